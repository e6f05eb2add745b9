#!/usr/bin/env bash
# Builds the programs (installing what they need) and starts one: quenby (default) or vantile.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-quenby}"
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target "$program"
exec "./build/$program"
