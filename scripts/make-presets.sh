#!/usr/bin/env bash
# Regenerates the factory bank in presets/ from tools/presets/bank.txt, each
# file written by the processor's own preset writer. The same bank gives the
# same bytes, so a clean tree after this means the files are current.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-presets -DCMAKE_BUILD_TYPE=Release \
    -DGATEVOX_BUILD_FORMATS=OFF -DGATEVOX_BUILD_TESTS=OFF -DGATEVOX_BUILD_BENCH=OFF
cmake --build build-presets --target gatevox_presets -j "$(nproc)"

# Written beside presets/ first, so a refused bank leaves the old files.
fresh=$(mktemp -d presets.XXXXXX)
trap 'rm -rf "$fresh"' EXIT
build-presets/gatevox-presets tools/presets/bank.txt "$fresh"
mkdir -p presets
rm -f presets/*.xml
mv "$fresh"/*.xml presets/
echo "presets/: $(ls presets/*.xml | wc -l) presets"
