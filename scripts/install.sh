#!/usr/bin/env bash
# Installs the suite into PREFIX, the first time and at every update alike:
# builds it without the tests into build-install/ and installs the stripped
# programs and the picture files. The data files are kept.
#
#   bash scripts/install.sh PREFIX                    for one account
#   bash scripts/install.sh PREFIX SUPERVISOR GROUP   for several trainees, as root
#
# For several trainees the directory and every file belong to GROUP, the
# directory with its set-group-ID and sticky bits; the programs and the
# pictures are root's, ADMIN and CONFIG SUPERVISOR's alone (mode 700); the
# data files and the printer file already there, and what CONFIG left
# beside them, become SUPERVISOR's and GROUP's with mode 660, whoever made
# them. The new files are made ready in a scratch directory inside PREFIX
# and then renamed over the old ones: no program is ever there with other
# rights, and a program that is running goes on undisturbed.
#
# With --build-dir DIR it installs what a build in DIR has made instead of
# building.
set -euo pipefail

usage() {
  echo "usage: $0 [--build-dir DIR] PREFIX [SUPERVISOR GROUP]" >&2
  exit 2
}
build=""
if [ "${1:-}" = --build-dir ]; then
  [ $# -ge 2 ] || usage
  build=$(realpath "$2")
  shift 2
fi
[ $# -eq 1 ] || [ $# -eq 3 ] || usage
prefix=$(realpath -m "$1")
supervisor=${2:-}
group=${3:-}
if [ -n "$supervisor" ] && [ "$(id -u)" -ne 0 ]; then
  echo "$0: an installation for several trainees is made as root" >&2
  exit 1
fi

cd "$(dirname "$0")/.."
if [ -z "$build" ]; then
  build=$PWD/build-install
  bash scripts/setup.sh --no-tests
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALDOR_TESTS=OFF \
    -DVALDOR_SANITIZE=OFF -DVALDOR_WERROR=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)"
fi

mkdir -p "$prefix"
new=$(mktemp -d "$prefix/.install.XXXXXX")
trap 'rm -rf "$new"' EXIT
cmake --install "$build" --prefix "$new" --strip >/dev/null
if [ -n "$supervisor" ]; then
  # An unknown group or account stops the installation here, before
  # anything in PREFIX has changed.
  chgrp -R "$group" "$new"
  chown "$supervisor" "$new/ADMIN" "$new/CONFIG"
  chmod 700 "$new/ADMIN" "$new/CONFIG"
  chgrp "$group" "$prefix"
  chmod 3775 "$prefix"
fi
for file in "$new"/*; do
  mv -f "$file" "$prefix/"
done
if [ -n "$supervisor" ]; then
  shopt -s nullglob
  for file in "$prefix"/CONFIG[123].DAT* "$prefix"/LPT1.PRN; do
    [ -e "$file" ] || continue
    chown "$supervisor:$group" "$file"
    chmod 660 "$file"
  done
fi
echo "Installed into $prefix"
