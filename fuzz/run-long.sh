#!/usr/bin/env bash
# Long fuzz runs: each target until it has run RUNS inputs (1,000,000 by default),
# one after the other, niced. Builds the fuzz programs first (clang + libFuzzer).
#   bash fuzz/run-long.sh                 every target
#   RUNS=5000000 bash fuzz/run-long.sh saved_game options
# New inputs go to build-fuzz/corpus-<target> (never into the committed seeds);
# a crash, leak or sanitizer report stops the run and leaves build-fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-1000000}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(field_reader options settings saved_game best_scores word_list text typed_text whole_game turn_records)
if [ ! -f build-fuzz/build.ninja ]; then
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DLETTRIX_FUZZ=ON -DLETTRIX_BUILD_UI=OFF -DLETTRIX_BUILD_TESTS=OFF -DLETTRIX_BUILD_BENCH=OFF \
        -DLETTRIX_WERROR=OFF
fi
cmake --build build-fuzz -j 2
for t in "${targets[@]}"; do
    mkdir -p "build-fuzz/corpus-$t"
    echo "== fuzz_$t: $runs runs"
    nice build-fuzz/fuzz/fuzz_"$t" -runs="$runs" -max_len=8192 -timeout=120 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/crash-$t-" "build-fuzz/corpus-$t" "fuzz/corpus/$t" \
        2>&1 | tee "build-fuzz/long-$t.log" | grep -E "^#[0-9]+.*(pulse|DONE)|stat::|ERROR|check failed" || true
    if grep -qE "ERROR:|check failed|Test unit written" "build-fuzz/long-$t.log"; then
        echo "fuzz_$t found a fault: see build-fuzz/long-$t.log"
        exit 1
    fi
done
