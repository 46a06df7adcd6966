#!/usr/bin/env bash
# Builds the suite, lays out a demo installation in build/demo and starts
# the menu program there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cmake --install build --prefix build/demo >/dev/null
cd build/demo
[ -f CONFIG1.DAT ] || ./CONFIG --demo
exec ./VLD
