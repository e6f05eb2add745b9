#!/usr/bin/env bash
# Installs what the build needs (when missing), builds everything with warnings on and runs the
# tests. --sanitize builds and runs them under AddressSanitizer and UndefinedBehaviorSanitizer
# (in build-sanitize/); --werror makes every warning stop the build.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize=0
werror=OFF
for a in "$@"; do
  case "$a" in
    --sanitize) sanitize=1 ;;
    --werror) werror=ON ;;
    *) echo "usage: bash tools/test.sh [--sanitize] [--werror]" >&2; exit 2 ;;
  esac
done
bash tools/install-deps.sh
dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
timeout=300
if [ "$sanitize" = 1 ]; then
  dir=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=Debug -DDRILLS_SANITIZE=ON)
  # The slow unwinder names the frames inside the system libraries (built without frame
  # pointers), which the leak suppressions match.
  export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0
  timeout=900  # the slow unwinder makes every allocation dearer
  export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
# Given each time, so that a build directory does not keep the last run's choice.
flags+=(-DCMAKE_COMPILE_WARNING_AS_ERROR="$werror")
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
cd "$dir"
ctest --output-on-failure -j"$(nproc)" --timeout "$timeout"
