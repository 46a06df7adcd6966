#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build and test, when missing.
set -euo pipefail
packages=(g++ cmake make pkg-config libncurses-dev libchafa-dev libglib2.0-dev libgtest-dev
          libbenchmark-dev libvterm-dev tmux)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
