#!/usr/bin/env bash
# Builds lettrix and starts the game (installs what the build needs on first use).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLETTRIX_BUILD_TESTS=OFF -DLETTRIX_BUILD_BENCH=OFF >/dev/null
cmake --build build --target lettrix webopen
exec ./build/lettrix
