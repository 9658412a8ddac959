#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into temporary prefixes, as each of its three components (the three
# Debian packages) and as a whole, and checks what a Linux desktop, a distribution's
# reviewer and the program itself need to find there.
# Usage: check_install.sh <build folder> <version>
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
app_id=example.corvanta.PCLumetra
manual=PC_LUMETRA_V2_User_manual

# Each component holds exactly its package's files (folders left out), so that nothing
# lands in two packages or in none.
declare -A expected
expected[pc-lumetra]="bin/pc-lumetra
lib/udev/rules.d/70-pc-lumetra.rules
share/applications/$app_id.desktop
share/doc/pc-lumetra/$manual.html
share/doc/pc-lumetra/$manual.pdf
$(for size in 16 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x${size}/apps/pc-lumetra.png"; done)
share/icons/hicolor/scalable/apps/pc-lumetra.svg
share/man/man1/pc-lumetra.1
share/metainfo/$app_id.metainfo.xml
share/pc-lumetra/$manual.html
share/pc-lumetra/$manual.pdf
share/pc-lumetra/lng/english.lng
share/pc-lumetra/lng/french.lng
share/pc-lumetra/lng/german.lng
$(for area in app display messages replay replay_pages ribbon settings; do for code in de fr; do
    echo "share/pc-lumetra/translations/lumetra_${area}_$code.qm"; done; done)"
expected[lumetra-cli]="bin/lumetra-cli
share/bash-completion/completions/lumetra-cli
share/man/man1/lumetra-cli.1"
expected[lumetra-sim]="bin/lumetra-sim
share/man/man1/lumetra-sim.1"
for component in pc-lumetra lumetra-cli lumetra-sim; do
  root=$work/$component
  cmake --install "$build" --prefix "$root" --component "$component" >"$work/install.log" ||
    { cat "$work/install.log"; exit 1; }
  found=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
  wanted=$(LC_ALL=C sort <<<"${expected[$component]}")
  [ "$found" = "$wanted" ] ||
    fail "component $component: $(diff <(echo "$wanted") <(echo "$found") | grep '^[<>]' | tr '\n' ' ')"
  # Its program runs from there and says its version.
  out=$("$root/bin/$component" --version 2>&1) && [ "$out" = "$component $version" ] ||
    fail "$component --version from the component's prefix: '$out'"
done

# lumetra-cli for a computer without a display: QtCore, nothing of the window's libraries.
needed=$(objdump -p "$work/lumetra-cli/bin/lumetra-cli" | awk '/NEEDED/ {print $2}')
grep -q '^libQt6Core' <<<"$needed" || fail "lumetra-cli does not link QtCore: $needed"
if grep -E '^libQt6(Gui|Widgets|Svg|SvgWidgets|Network|Pdf|OpenGL)' <<<"$needed"; then
  fail "lumetra-cli links more of Qt than QtCore"
fi

# The whole installation, as the three packages together put it under /usr.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

# Each fixed-size icon is a PNG of its folder's size (width and height from the IHDR chunk).
for size in 16 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/pc-lumetra.png
  if [ ! -s "$png" ]; then fail "no ${size}x${size} icon"; continue; fi
  header=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
  magic=${header:0:16} w=${header:32:8} h=${header:40:8}
  [ "$magic" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  [ $((16#$w)) -eq "$size" ] && [ $((16#$h)) -eq "$size" ] ||
    fail "$png is $((16#$w))x$((16#$h)), not ${size}x${size}"
done

# The manual: a PDF and a standalone HTML (its pictures inside it), and the documentation
# folder's links reach them.
pdf=$prefix/share/pc-lumetra/$manual.pdf html=$prefix/share/pc-lumetra/$manual.html
[ -s "$pdf" ] && [ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "the manual is not a PDF"
grep -q '<title>PC-LUMETRA' "$html" || fail "the HTML manual has no title"
grep -q '<img src="data:image/png;base64,' "$html" || fail "the HTML manual's pictures are not inside it"
if grep -o '<img src="[^"]*"' "$html" | grep -v 'src="data:'; then
  fail "the HTML manual points at picture files"
fi
for f in "$manual.pdf" "$manual.html"; do
  link=$prefix/share/doc/pc-lumetra/$f
  [ -L "$link" ] && cmp -s "$link" "$prefix/share/pc-lumetra/$f" ||
    fail "share/doc/pc-lumetra/$f is no link to share/pc-lumetra/$f"
done

# The manual pages: groff reads each without a warning, man shows it, and it is the
# version installed.
for page in pc-lumetra lumetra-cli lumetra-sim; do
  file=$prefix/share/man/man1/$page.1
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$file" 2>&1) || fail "groff fails on $page.1"
  [ -z "$warnings" ] || fail "groff warns on $page.1: $warnings"
  shown=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$file" 2>"$work/man.err") || fail "man -l $page.1 fails"
  [ ! -s "$work/man.err" ] || fail "man -l $page.1 says: $(cat "$work/man.err")"
  grep -q "^NAME" <<<"$shown" && grep -q "PC-LUMETRA $version" <<<"$shown" ||
    fail "$page.1 shows no NAME section or not version $version"
done

# The bash completion is valid bash and completes the commands.
completion=$prefix/share/bash-completion/completions/lumetra-cli
if [ -r /usr/share/bash-completion/bash_completion ]; then
  words=$(bash -c 'source /usr/share/bash-completion/bash_completion; source "$1"
    COMP_LINE="lumetra-cli st"; COMP_POINT=${#COMP_LINE}; COMP_WORDS=(lumetra-cli st); COMP_CWORD=1
    _lumetra_cli; echo "${COMPREPLY[*]}"' _ "$completion") || fail "the completion does not run"
  [ "$words" = "stream stats" ] || fail "the completion of 'lumetra-cli st' is '$words'"
else
  bash -n "$completion" || fail "the completion is not valid bash"
fi

# The desktop entry and the AppStream metadata, as the desktop's own tools read them.
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry invalid"
grep -qx "Exec=pc-lumetra" "$prefix/share/applications/$app_id.desktop" || fail "Exec line"
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log"; fail "AppStream metadata invalid"; }
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "the metainfo's licence"
if grep -q '@[A-Z_]*@' "$metainfo" "$prefix/share/applications/$app_id.desktop" "$prefix"/share/man/man1/*.1; then
  fail "a value was not written in"
fi

# The installed program, with no settings or data folder of the user's, finds its files
# under the prefix; moved elsewhere as a whole, it finds them in the new place.
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_DATA_DIRS=$work/no-system-data
mkdir -p "$HOME"
check_where() { # <program> <data root the files should be found under>
  local program=$1 root=$2 out
  if ! out=$("$program" --where); then fail "$program --where: $out"; return; fi
  grep -qx "manual: $root/share/pc-lumetra/$manual.pdf" <<<"$out" ||
    fail "the manual is not found under $root: $out"
  grep -qx "languages: $root/share/pc-lumetra/lng: english.lng, french.lng, german.lng" <<<"$out" ||
    fail "the language files are not found under $root: $out"
}
check_where "$prefix/bin/pc-lumetra" "$prefix"
mv "$prefix" "$work/moved"
check_where "$work/moved/bin/pc-lumetra" "$work/moved"

# Help needs nothing of share/doc, which a system may leave out (dpkg's path-exclude).
rm -r "$work/moved/share/doc"
check_where "$work/moved/bin/pc-lumetra" "$work/moved"

# A program started from elsewhere finds the files in the system's data folders.
mkdir -p "$work/elsewhere"
cp "$work/moved/bin/pc-lumetra" "$work/elsewhere/"
XDG_DATA_DIRS=$work/no-system-data:$work/moved/share check_where "$work/elsewhere/pc-lumetra" "$work/moved"

# And it says so when the manual is gone.
rm "$work/moved/share/pc-lumetra/$manual.pdf"
if out=$("$work/moved/bin/pc-lumetra" --where); then
  fail "--where reports success without the manual: $out"
else
  grep -q "^manual: not found" <<<"$out" || fail "no 'manual: not found' line: $out"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "install layout: each component's files in place, manual pages, metadata valid, the program finds its manual and languages"
