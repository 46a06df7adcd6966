#!/usr/bin/env bash
# Builds the suite and runs every test (VALDOR_SANITIZE=ON: under the
# sanitizers, in build-sanitize/; see scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
dir=build
if [ "${VALDOR_SANITIZE:-OFF}" = ON ]; then dir=build-sanitize; fi
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
