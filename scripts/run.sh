#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts PC-LUMETRA. When no meter answers on this
# machine's serial ports, a simulated monitor is started on a pseudo-terminal and the
# program is pointed at it, so Connect shows live readings either way.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "PC-LUMETRA is a desktop program and needs a graphical display, but none is available" >&2
  echo "here (DISPLAY and WAYLAND_DISPLAY are not set). Start it from a desktop session, or" >&2
  echo "under a virtual display: xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi

bash scripts/setup.sh
build_dir=${LUMETRA_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${LUMETRA_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build_dir" --target pc-lumetra lumetra-sim lumetra-cli

sim_pid=""
cleanup() { [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true; }
trap cleanup EXIT

if env -u LUMETRA_PORTS "$build_dir/cli/lumetra-cli" scan >/dev/null 2>&1; then
  echo "A LUMETRA monitor answers on this machine: press Connect to use it."
else
  sim_out=$(mktemp)
  "$build_dir/sim/lumetra-sim" ${LUMETRA_SIM_OPTIONS:-} >"$sim_out" &
  sim_pid=$!
  for _ in $(seq 50); do
    [ -s "$sim_out" ] && break
    sleep 0.1
  done
  port=$(head -n 1 "$sim_out")
  rm -f "$sim_out"
  if [ -z "$port" ]; then
    echo "The simulated monitor did not start." >&2
    exit 1
  fi
  echo "No meter found: the simulated monitor serves $port. Press Connect to use it."
  export LUMETRA_PORTS="$port${LUMETRA_PORTS:+:$LUMETRA_PORTS}"
fi

"$build_dir/pc-lumetra" "$@"
