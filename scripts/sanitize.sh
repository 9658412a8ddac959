#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the project under the sanitizers and runs its tests there:
#   1. AddressSanitizer + UndefinedBehaviorSanitizer: the whole project, every ctest test;
#   2. ThreadSanitizer: the link, reader and session tests, the ones that run threads.
# Usage: bash scripts/sanitize.sh [--asan-only | --tsan-only] [ctest arguments...]
# Build folders: LUMETRA_ASAN_BUILD_DIR (build-asan) and LUMETRA_TSAN_BUILD_DIR (build-tsan);
# LUMETRA_SANITIZE_BUILD_TYPE (Debug) and LUMETRA_JOBS (2) tune the builds.
# The suppressions for faults inside system libraries live in scripts/sanitizers/.
set -euo pipefail
cd "$(dirname "$0")/.."

run_asan=1
run_tsan=1
while [ $# -gt 0 ]; do
  case "$1" in
    --asan-only) run_tsan=0 ;;
    --tsan-only) run_asan=0 ;;
    --help | -h)
      sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *) break ;;
  esac
  shift
done
if [ $run_asan -eq 0 ] && [ $run_tsan -eq 0 ]; then
  echo "sanitize: --asan-only and --tsan-only exclude each other" >&2
  exit 2
fi

bash scripts/setup.sh

export QT_QPA_PLATFORM=offscreen
# Debug: no inlining, so every frame of a report is there, Q_ASSERT is live, and it
# compiles faster than an optimised build on a shared two-core machine.
build_type=${LUMETRA_SANITIZE_BUILD_TYPE:-Debug}
jobs=${LUMETRA_JOBS:-2}
supp_dir="$PWD/scripts/sanitizers"
failed=()

# step <name> <command...>: runs one step, remembers it when it fails, goes on.
step() {
  local name=$1
  shift
  echo "sanitize: == $name"
  if ! "$@"; then
    echo "sanitize: FAILED: $name" >&2
    failed+=("$name")
    return 1
  fi
}

configure() { # <dir> <sanitizer flags>
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
    -DCMAKE_CXX_FLAGS="$2 -fno-omit-frame-pointer" \
    -DCMAKE_EXE_LINKER_FLAGS="$2" -DCMAKE_SHARED_LINKER_FLAGS="$2"
}

# build <dir> [cmake --build options...]: goes on past a failed target, so one run names
# every target that does not build.
build() {
  local dir=$1
  shift
  cmake --build "$dir" -j "$jobs" "$@" -- -k 0
}

if [ $run_asan -eq 1 ]; then
  asan_dir=${LUMETRA_ASAN_BUILD_DIR:-build-asan}
  asan_flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:suppressions=$supp_dir/asan.supp"
  export LSAN_OPTIONS="suppressions=$supp_dir/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp_dir/ubsan.supp"
  if step "ASan+UBSan configure ($asan_dir)" configure "$asan_dir" "$asan_flags" &&
    step "ASan+UBSan build" build "$asan_dir"; then
    step "ASan+UBSan tests" ctest --test-dir "$asan_dir" --output-on-failure --timeout 300 "$@" || true
  fi
  unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
fi

if [ $run_tsan -eq 1 ]; then
  tsan_dir=${LUMETRA_TSAN_BUILD_DIR:-build-tsan}
  # The tests whose code runs on more than one thread: reader thread, monitor, sessions,
  # the histogram's worker, the acquisition recorder, and (beside the recorder's tests, run
  # with them in their folder) the worker that reads a recorded file again.
  tsan_tests=(record:test_record link_transport:test_link_transport link_monitor:test_link_monitor
    link_session:test_link_session model:test_histogram_worker)
  tsan_targets=(test_replay)
  for t in "${tsan_tests[@]}"; do tsan_targets+=("${t#*:}"); done
  export TSAN_OPTIONS="suppressions=$supp_dir/tsan.supp:halt_on_error=1:second_deadlock_stack=1:history_size=4"
  if step "TSan configure ($tsan_dir)" configure "$tsan_dir" "-fsanitize=thread" &&
    step "TSan build" build "$tsan_dir" --target "${tsan_targets[@]}"; then
    # Only these targets are built, so ctest runs in their folders, not over the whole tree,
    # and leaves out the other targets of a folder (ctest lists them as *_NOT_BUILT).
    for t in "${tsan_tests[@]}"; do
      step "TSan tests: ${t#*:}" ctest --test-dir "$tsan_dir/tests/${t%%:*}" \
        --output-on-failure --timeout 300 -E '_NOT_BUILT$' "$@" || true
    done
  fi
  unset TSAN_OPTIONS
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "sanitize: failed steps:" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "sanitize: every step passed"
