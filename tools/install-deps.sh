#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the drill programs.
set -euo pipefail
packages=(build-essential cmake pkg-config libcairo2-dev libsdl2-dev libx11-dev libgtest-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-liberation2 xvfb xdotool xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
