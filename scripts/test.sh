#!/usr/bin/env bash
# Builds everything (programs, tests, benchmarks) and runs every test: all the tests
# headless, then the engine's tests again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
# What the tests leave in the temporary folder is looked for among files newer than this.
run_stamp=$(mktemp)
fuzz_scratch=""
trap 'rm -rf "$run_stamp" $fuzz_scratch' EXIT

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLETTRIX_BUILD_TESTS=ON -DLETTRIX_BUILD_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLETTRIX_BUILD_UI=OFF -DLETTRIX_BUILD_BENCH=OFF \
    -DLETTRIX_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# --- Window tests under AddressSanitizer and UBSan ----------------------------------
# A Debug build with the windows on, only the window test program, run headless.
cmake -S . -B build-sanitize-ui -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLETTRIX_BUILD_UI=ON -DLETTRIX_BUILD_BENCH=OFF \
    -DLETTRIX_SANITIZE=ON
cmake --build build-sanitize-ui -j "$jobs" --target ui_tests
# One process for every window test: a sanitized Qt start-up per test would cost minutes.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 build-sanitize-ui/tests/ui_tests

# --- Fuzz targets: a short run of each, fixed seed ---------------------------------
# Every reader of outside data and every parser of typed text under libFuzzer with
# ASan + UBSan, from the committed seeds in fuzz/corpus/. Long runs: fuzz/run-long.sh.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DLETTRIX_FUZZ=ON -DLETTRIX_BUILD_UI=OFF -DLETTRIX_BUILD_TESTS=OFF -DLETTRIX_BUILD_BENCH=OFF -DLETTRIX_WERROR=OFF
cmake --build build-fuzz -j "$jobs"
fuzz_scratch=$(mktemp -d)
for target in field_reader options saved_game best_scores word_list text typed_text; do
    mkdir -p "$fuzz_scratch/$target"
    build-fuzz/fuzz/fuzz_"$target" -seed=1 -max_total_time=4 -max_len=8192 -timeout=60 \
        -artifact_prefix="$fuzz_scratch/" "$fuzz_scratch/$target" "fuzz/corpus/$target" >"$fuzz_scratch/$target.log" 2>&1 ||
        { cat "$fuzz_scratch/$target.log"; echo "fuzz_$target a trouvé une faute."; exit 1; }
    echo "fuzz_$target : $(grep -o 'Done [0-9]* runs' "$fuzz_scratch/$target.log")"
done

# --- Nothing left behind in the temporary folder -----------------------------------
leftovers=$(find "${TMPDIR:-/tmp}" -maxdepth 1 -name 'lettrix-*' ! -name 'lettrix-[0-9]*' -newer "$run_stamp" 2>/dev/null || true)
if [ -n "$leftovers" ]; then
    echo "Les tests ont laissé dans le dossier temporaire :"
    echo "$leftovers"
    exit 1
fi

echo "Tous les tests sont passés."
