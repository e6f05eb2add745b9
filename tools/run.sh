#!/usr/bin/env bash
# Builds a drill program (installing what the build needs) and starts it:
# quenby (the default), vantile, solvane, tarrock or pelmora.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-quenby}"
case "$program" in
  quenby | vantile | solvane | tarrock | pelmora) ;;
  *) echo "usage: bash tools/run.sh [quenby|vantile|solvane|tarrock|pelmora]" >&2; exit 2 ;;
esac
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target "$program"
exec "./build/$program"
