#!/usr/bin/env bash
# Builds the Debian package of PC-LUMETRA: installs what is missing, makes a release build
# for /usr in its own folder, and packs it. Prints the package's path; install it with
#   sudo apt install ./<that path>
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
build_dir=${LUMETRA_PACKAGE_DIR:-build-package}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DLUMETRA_BUILD_TESTS=OFF -DLUMETRA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir"
(cd "$build_dir" && cpack -G DEB >/dev/null)
package=$(ls -t "$build_dir"/pc-lumetra_*.deb | head -n 1)
echo "package: $(realpath "$package")"
