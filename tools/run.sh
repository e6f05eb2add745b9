#!/usr/bin/env bash
# Builds a drill program (installing what building and starting it need, no test packages) and
# starts it: quenby (the default), vantile, solvane, tarrock or pelmora.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-quenby}"
case "$program" in
  quenby | vantile | solvane | tarrock | pelmora) ;;
  *) echo "usage: bash tools/run.sh [quenby|vantile|solvane|tarrock|pelmora]" >&2; exit 2 ;;
esac
bash tools/install-deps.sh --run
# A build of its own without the tests, so that no test package is needed.
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRILLS_TESTS=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target "$program"
exec "./build-run/$program"
