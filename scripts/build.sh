#!/usr/bin/env bash
# Configures and builds the suite and its tests into build/ (stage directory
# build/stage). VALDOR_SANITIZE=ON builds them under the address and
# undefined-behaviour sanitizers into build-sanitize/ instead;
# VALDOR_WERROR=ON makes a compiler warning fail the build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=build
if [ "${VALDOR_SANITIZE:-OFF}" = ON ]; then dir=build-sanitize; fi
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALDOR_TESTS=ON \
  -DVALDOR_SANITIZE="${VALDOR_SANITIZE:-OFF}" -DVALDOR_WERROR="${VALDOR_WERROR:-OFF}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
