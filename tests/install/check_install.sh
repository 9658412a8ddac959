#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a Linux desktop and the
# program itself need to find there. Usage: check_install.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

app_id=example.corvanta.PCLumetra
for f in bin/pc-lumetra bin/lumetra-cli bin/lumetra-sim; do
  [ -x "$prefix/$f" ] || fail "$f is not installed as a program"
done
for f in share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
         share/icons/hicolor/scalable/apps/pc-lumetra.svg lib/udev/rules.d/70-pc-lumetra.rules \
         share/pc-lumetra/lng/english.lng share/pc-lumetra/lng/german.lng \
         share/pc-lumetra/lng/french.lng share/doc/pc-lumetra/PC_LUMETRA_V2_User_manual.pdf; do
  [ -s "$prefix/$f" ] || fail "$f is missing or empty"
done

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
manual=$prefix/share/doc/pc-lumetra/PC_LUMETRA_V2_User_manual.pdf
[ -s "$manual" ] && [ "$(head -c 5 "$manual")" = "%PDF-" ] || fail "the manual is not a PDF"

# The desktop entry and the AppStream metadata, as the desktop's own tools read them.
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop entry invalid"
grep -qx "Exec=pc-lumetra" "$prefix/share/applications/$app_id.desktop" || fail "Exec line"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log"; fail "AppStream metadata invalid"; }

# The installed program, with no settings or data folder of the user's, finds its files
# under the prefix; moved elsewhere as a whole, it finds them in the new place.
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
mkdir -p "$HOME"
check_where() {
  local root=$1 out
  if ! out=$("$root/bin/pc-lumetra" --where); then fail "pc-lumetra --where in $root: $out"; return; fi
  grep -qx "manual: $root/share/doc/pc-lumetra/PC_LUMETRA_V2_User_manual.pdf" <<<"$out" ||
    fail "the manual is not found under $root: $out"
  grep -qx "languages: $root/share/pc-lumetra/lng: english.lng, french.lng, german.lng" <<<"$out" ||
    fail "the language files are not found under $root: $out"
}
check_where "$prefix"
mv "$prefix" "$work/moved"
check_where "$work/moved"

# And it says so when the manual is gone.
rm "$work/moved/share/doc/pc-lumetra/PC_LUMETRA_V2_User_manual.pdf"
if out=$("$work/moved/bin/pc-lumetra" --where); then
  fail "--where reports success without the manual: $out"
else
  grep -q "^manual: not found" <<<"$out" || fail "no 'manual: not found' line: $out"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "install layout: every file in place, the program finds its manual and languages"
