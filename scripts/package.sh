#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages of PC-LUMETRA (pc-lumetra, lumetra-cli, lumetra-sim and their
# -dbgsym packages) from packaging/debian with dpkg-buildpackage, in a copy of the sources
# under build-package/, so that the repository itself stays clean; then checks them with
# lintian. Prints the packages' paths; install them with
#   sudo apt install ./build-package/pc-lumetra_<version>_<arch>.deb ./build-package/lumetra-cli_...
# Tracked files are copied as they are in the work tree (a new file counts once `git add`ed).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh debhelper dpkg-dev fakeroot lintian
# The values debian/control repeats from cmake/Identity.cmake must agree with it.
bash scripts/check-identity.sh

out=$(realpath -m "${LUMETRA_PACKAGE_DIR:-build-package}")
version=$(sed -n 's/^project(PC_LUMETRA VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
source_dir=$out/pc-lumetra-$version
rm -rf "$out"
mkdir -p "$source_dir"
git ls-files -z --cached | tar --null -T - -cf - | tar -xf - -C "$source_dir"
cp -r packaging/debian "$source_dir/debian"

(cd "$source_dir" && dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1) || {
  tail -n 40 "$out/build.log" >&2
  echo "package: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
}

changes=$(ls "$out"/pc-lumetra_"$version"_*.changes)
# lintian's default level: any error or warning fails the build of the packages.
lintian --fail-on error,warning "$changes" | tee "$out/lintian.txt"
lintian --pedantic --display-info "$changes" >"$out/lintian-pedantic.txt" || true
for package in "$out"/*.deb; do echo "package: $package"; done
echo "lintian: $out/lintian.txt (default level), $out/lintian-pedantic.txt (--pedantic)"
