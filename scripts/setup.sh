#!/usr/bin/env bash
# Installs the Debian packages the suite needs, when missing: to build and
# test it, or with --no-tests only to build it for an installation.
set -euo pipefail
packages=(g++ cmake make pkg-config libncurses-dev libchafa-dev libglib2.0-dev)
case "${1:-}" in
  "") packages+=(libgtest-dev libbenchmark-dev libvterm-dev tmux) ;;
  --no-tests) ;;
  *) echo "usage: $0 [--no-tests]" >&2; exit 2 ;;
esac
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
