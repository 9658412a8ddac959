#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Soak run: the program's real reading path against the simulated monitor's counting pattern
# at the full turbo rate, with acquisitions recording, for a given time; checks that no
# reading was lost, that memory stayed flat and that the window never stalled, and ends with
# a one-line verdict ("soak: PASS ..." or "soak: FAIL ...").
#   bash scripts/soak.sh            10 minutes
#   bash scripts/soak.sh 60         one hour (minutes as the argument)
#   bash scripts/soak.sh --replug 30
#                                   the same while the monitor is lost once a minute and comes
#                                   back a few seconds later: the window must take it up again
#                                   each time and lose nothing outside the gaps
set -euo pipefail
cd "$(dirname "$0")/.."

replug=()
if [ "${1:-}" = "--replug" ]; then
  replug=(--replug)
  shift
fi
minutes=${1:-10}
if [ $# -gt 1 ] || ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -lt 1 ]; then
  echo "usage: bash scripts/soak.sh [--replug] [minutes, at least 1; default 10]" >&2
  exit 2
fi
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
build_dir=${LUMETRA_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${LUMETRA_BUILD_TYPE:-RelWithDebInfo} \
      -DLUMETRA_BUILD_BENCH=ON >/dev/null
cmake --build "$build_dir" --target soak lumetra-sim
exec "$build_dir/bench/soak" "${replug[@]}" $((minutes * 60))
