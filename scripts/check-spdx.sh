#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, CMake, shell and Python file of ours says its licence in its first line
# (the second after a #! line): names each file that does not, and exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."
tag='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
while IFS= read -r file; do
  head=$(head -n 1 "$file")
  [[ $head == '#!'* ]] && head=$(sed -n 2p "$file")
  if [[ $head != "// $tag" && $head != "# $tag" ]]; then
    echo "check-spdx: $file does not start with the licence line" >&2
    missing=$((missing + 1))
  fi
done < <(git ls-files src cli sim tests bench fuzz tools packaging scripts cmake CMakeLists.txt |
         grep -E '\.(cpp|h|cmake|sh|py)$|\.h\.in$|(^|/)CMakeLists\.txt$')
[ "$missing" -eq 0 ] || exit 1
echo "check-spdx: every source file carries $tag"
