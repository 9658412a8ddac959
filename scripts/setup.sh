#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package that building, testing and running PC-LUMETRA need, and
# the extra packages named as arguments (scripts that need more, such as fuzz.sh, pass
# theirs). Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev libgl-dev
  # lrelease builds the translations, lupdate checks them; Qt's own texts (the buttons of
  # its boxes) in German and French
  qt6-l10n-tools qt6-translations-l10n
  # QtNetwork's TLS backend loads OpenSSL; https needs the certificate authorities too
  libqt6network6 libssl3 ca-certificates
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation xvfb xauth
  # the installation test validates the desktop entry and the AppStream metadata, reads the
  # manual pages (groff, man) and runs lumetra-cli's bash completion
  desktop-file-utils appstream groff-base man-db bash-completion
  # a lost monitor's port is watched for through udev's monitor
  libudev-dev
  # a real VISA client talks to the instrument server in the tests
  python3 python3-pyvisa python3-pyvisa-py
  # the CSV conversion's test turns time stamps into UTC in a named time zone
  tzdata
  # the end of a run is a desktop notice over D-Bus; its test starts a bus of its own
  dbus-daemon
  # the PDF report's test reads the report's text back
  poppler-utils
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo="sudo"
  else
    echo "setup: these packages are missing and this user cannot install them: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
