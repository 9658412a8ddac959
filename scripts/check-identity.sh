#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# debian/control and debian/changelog cannot be written by CMake: checks that they say what
# cmake/Identity.cmake and the project's version say (maintainer, homepage, version).
# Exits 1 naming each value that differs.
set -euo pipefail
cd "$(dirname "$0")/.."

identity() { # the value of set(NAME value) in cmake/Identity.cmake, ${...} of earlier ones expanded
  local name=$1 line value
  line=$(grep -E "^set\($name " cmake/Identity.cmake) || { echo "check-identity: no $name" >&2; exit 1; }
  value=${line#set($name }
  value=${value%)}
  value=${value#\"}
  value=${value%\"}
  while [[ $value =~ \$\{([A-Z_]+)\} ]]; do
    value=${value//"${BASH_REMATCH[0]}"/$(identity "${BASH_REMATCH[1]}")}
  done
  echo "$value"
}

failures=0
expect() { # what, found, wanted
  if [ "$2" != "$3" ]; then
    echo "check-identity: $1 is '$2', cmake/Identity.cmake says '$3'" >&2
    failures=$((failures + 1))
  fi
}

control=packaging/debian/control
version=$(sed -n 's/^project(PC_LUMETRA VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
expect "debian/control's Maintainer" "$(sed -n 's/^Maintainer: //p' $control)" "$(identity LUMETRA_MAINTAINER)"
expect "debian/control's Homepage" "$(sed -n 's/^Homepage: //p' $control)" "$(identity LUMETRA_HOMEPAGE)"
expect "debian/changelog's version" \
  "$(sed -n '1s/^pc-lumetra (\([^)]*\)).*/\1/p' packaging/debian/changelog)" "$version"
expect "debian/changelog's signer" \
  "$(sed -n '0,/^ -- /s/^ -- \(.*>\)  .*/\1/p' packaging/debian/changelog)" "$(identity LUMETRA_MAINTAINER)"

[ "$failures" -eq 0 ] || exit 1
echo "check-identity: debian/control and debian/changelog agree with cmake/Identity.cmake ($version)"
