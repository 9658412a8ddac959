#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The three programs of a build, run as a user runs them: --version and --help answer with
# exit 0, an unknown option is refused with a usage message and exit 2, and the window
# without a display says so in one line and exits 1 instead of Qt's abort.
# Usage: check_command_lines.sh <build folder> <version>
set -uo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -p "$HOME"

# run <program> <args...>: sets code, out (stdout) and err (stderr) of one run.
run() {
  "$@" >"$work/out" 2>"$work/err" </dev/null
  code=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}

for entry in "pc-lumetra:$build/pc-lumetra" "lumetra-cli:$build/cli/lumetra-cli" \
             "lumetra-sim:$build/sim/lumetra-sim"; do
  name=${entry%%:*} program=${entry#*:}
  run env QT_QPA_PLATFORM=offscreen "$program" --version
  [ "$code" -eq 0 ] && [ "$out" = "$name $version" ] ||
    fail "$name --version: exit $code, '$out' (wanted '$name $version')"
  run env QT_QPA_PLATFORM=offscreen "$program" --help
  [ "$code" -eq 0 ] && grep -qi "^usage: $name" <<<"$out" || fail "$name --help: exit $code, '${out:0:80}'"
  run env QT_QPA_PLATFORM=offscreen "$program" --no-such-option
  [ "$code" -eq 2 ] || fail "$name --no-such-option: exit $code, not 2"
  grep -q -- "--no-such-option" <<<"$err" && grep -qi "usage: $name" <<<"$err" ||
    fail "$name --no-such-option: no message naming it and no usage on stderr: '$err'"
  [ -z "$out" ] || fail "$name --no-such-option printed on stdout: '$out'"
done

# The window with no display: no DISPLAY, no WAYLAND_DISPLAY, as on a server or in a bare
# ssh session; with xcb asked for, and with no platform asked for (Qt's default).
for platform in xcb ""; do
  run env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" "$build/pc-lumetra"
  lines=$(printf '%s' "$err" | grep -c '')
  [ "$code" -eq 1 ] || fail "no display (QT_QPA_PLATFORM='$platform'): exit $code, not 1: $err"
  [ "$lines" -eq 1 ] || fail "no display (QT_QPA_PLATFORM='$platform'): $lines lines, not one: $err"
  grep -q "^pc-lumetra: no graphical display" <<<"$err" ||
    fail "no display (QT_QPA_PLATFORM='$platform'): the line does not say so: $err"
done
# A display named on the command line's platform is the one looked at.
run env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$build/pc-lumetra" -platform xcb
[ "$code" -eq 1 ] && grep -q "'xcb': DISPLAY is not set" <<<"$err" ||
  fail "-platform xcb without DISPLAY: exit $code: $err"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "command lines: --version, --help, unknown options and the window without a display as expected"
