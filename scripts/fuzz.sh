#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the fuzz targets of fuzz/ under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer.
# Usage: bash scripts/fuzz.sh [seconds per target, default 600] [target...]
# Targets are the names in fuzz/ (stream_framer, settings_file, ...); none given: all of them.
# Builds in build-fuzz with clang (everything the targets use is instrumented). Each target
# runs on its own work corpus, build-fuzz/corpus-work/<name>, seeded from fuzz/corpus/<name>
# (the repository's corpus is only read); crash files go to build-fuzz/crashes/<name>/,
# where those of earlier runs stay. Prints one line per target and ends non-zero when any
# target found a crash in this run (or failed to build or run). LUMETRA_FUZZ_BUILD_DIR moves
# the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
if [ $# -gt 0 ]; then
  case "$1" in
    --help | -h)
      sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *[!0-9]* | '')
      echo "fuzz: the first argument is the number of seconds per target, not '$1'" >&2
      exit 2
      ;;
  esac
  seconds=$1
  shift
fi

all_targets=()
for source in fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  all_targets+=("$name")
done
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=("${all_targets[@]}")
fi
for name in "${targets[@]}"; do
  if [ ! -f "fuzz/${name}_fuzz.cpp" ]; then
    echo "fuzz: no target '$name' (there are: ${all_targets[*]})" >&2
    exit 2
  fi
done

# The project's packages, and the compiler with its sanitizer and fuzzer runtimes.
bash scripts/setup.sh clang libclang-rt-14-dev

build_dir=${LUMETRA_FUZZ_BUILD_DIR:-build-fuzz}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMETRA_BUILD_BENCH=OFF -DLUMETRA_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags" >/dev/null

build_targets=()
for name in "${targets[@]}"; do
  build_targets+=("fuzz_$name")
done
ninja -C "$build_dir" -j1 "${build_targets[@]}"

export QT_QPA_PLATFORM=offscreen
supp_dir="$PWD/scripts/sanitizers"
# Leaks are looked for too: a parser that leaks on some input is a fault like any other.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:suppressions=$supp_dir/asan.supp"
export LSAN_OPTIONS="suppressions=$supp_dir/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp_dir/ubsan.supp"

found=0
summary=()
for name in "${targets[@]}"; do
  work="$build_dir/corpus-work/$name"
  crashes="$build_dir/crashes/$name"
  log="$build_dir/fuzz-$name.log"
  mkdir -p "$work" "$crashes"
  cp -n fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true
  # Crash files of earlier runs stay for reference; only this run's count.
  crashes_before=$(find "$crashes" -type f | wc -l)
  echo "fuzz: $name for ${seconds}s (log: $log)"
  status=0
  # The fuzzer writes each crash as crash-<sha1> (or leak-, timeout-, oom-) into $crashes.
  "$build_dir/fuzz/fuzz_$name" "$work" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$crashes/" >"$log" 2>&1 || status=$?

  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  # The last status line: "#N  DONE  cov: C ft: F corp: K/S ..." (or the last pulse).
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(echo "$last" | grep -o 'cov: [0-9]*' | grep -o '[0-9]*' || true)
  features=$(echo "$last" | grep -o 'ft: [0-9]*' | grep -o '[0-9]*' || true)
  corpus_files=$(find "$work" -type f | wc -l)
  crash_files=$(($(find "$crashes" -type f | wc -l) - crashes_before))
  if [ "$status" -ne 0 ] || [ "$crash_files" -gt 0 ]; then
    verdict="FOUND ($crash_files new file(s) in $crashes, exit $status)"
    found=1
  else
    verdict="nothing found"
  fi
  summary+=("$(printf '%-16s runs %-10s corpus %-6s coverage %s edges, %s features  %s' \
    "$name" "${runs:-?}" "$corpus_files" "${cov:-?}" "${features:-?}" "$verdict")")
done

echo "fuzz: ${seconds}s per target"
for line in "${summary[@]}"; do
  echo "fuzz: $line"
done
exit $found
