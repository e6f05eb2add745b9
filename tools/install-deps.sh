#!/usr/bin/env bash
# Installs the Debian packages the drill programs need, when missing.
#   bash tools/install-deps.sh        to build, run and test them (all of it)
#   bash tools/install-deps.sh --run  to build and start a program only (no test packages)
# Needs root or sudo to install; without either it names what is missing and how to install it.
set -euo pipefail
run_packages=(build-essential cmake pkg-config libcairo2-dev libsdl2-dev libx11-dev
  fonts-ipafont-gothic fonts-liberation2)
test_packages=(libgtest-dev libbenchmark-dev xvfb xdotool xauth)
case "${1:-}" in
  --run) packages=("${run_packages[@]}") ;;
  "") packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: bash tools/install-deps.sh [--run]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    {
      echo "install-deps: these packages are missing: ${missing[*]}"
      echo "Neither root nor sudo is at hand to install them. As root, run:"
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
      echo "then run this command again."
    } >&2
    exit 1
  fi
  sudo=(sudo)
fi
# sudo resets the environment, so the setting goes in through env.
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
