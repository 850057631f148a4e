#!/usr/bin/env bash
# Builds lettrix and starts the game (installs what the build needs on first use).
# It builds in a folder of its own, build-play, with neither tests nor benchmarks:
# the folder `build` of the by-hand commands (README) keeps its own options.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLETTRIX_BUILD_TESTS=OFF \
    -DLETTRIX_BUILD_BENCH=OFF >/dev/null
cmake --build build-play --target lettrix webopen
exec ./build-play/lettrix "$@"
