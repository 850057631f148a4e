#!/usr/bin/env bash
# Builds everything (programs, tests, benchmarks) and runs every test: all the tests
# headless, then the engine's tests again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
jobs=$(nproc 2>/dev/null || echo 2)

# --- Format ------------------------------------------------------------------------------
# Every C++ file as the repository's .clang-format lays it out (clang-format -i fixes it).
mapfile -t cxx_files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')
clang-format --dry-run -Werror "${cxx_files[@]}"

export QT_QPA_PLATFORM=offscreen
# What the tests leave in the temporary folder is looked for among files newer than this.
run_stamp=$(mktemp)
fuzz_scratch=""
trap 'rm -rf "$run_stamp" $fuzz_scratch' EXIT

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLETTRIX_BUILD_TESTS=ON -DLETTRIX_BUILD_BENCH=ON \
    -DLETTRIX_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# --- A read-only folder, for real -----------------------------------------------------
# Root writes into read-only folders, so under root those tests skip: run them once more
# as an ordinary user (nobody) when that user can reach the test program.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null &&
    setpriv --reuid=65534 --regid=65534 --clear-groups test -x build/tests/records_tests 2>/dev/null; then
    setpriv --reuid=65534 --regid=65534 --clear-groups env TMPDIR=/tmp build/tests/records_tests \
        --gtest_filter='Files/EveryWriter.AReadOnly*:SettingsFile.AReadOnly*'
fi

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLETTRIX_BUILD_UI=OFF -DLETTRIX_BUILD_BENCH=OFF \
    -DLETTRIX_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
# --- Install tree, Debian package, desktop entry and AppStream (desktop) ---------------
# The program installed into a temporary prefix, then the tree moved elsewhere: started
# far from the build folder, it must find its own word list, help and sound.
(
    installed=$(mktemp -d)
    trap 'rm -rf "$installed"' EXIT # this subshell's own temporary folder
    cmake --install build --prefix "$installed/usr" >/dev/null
    mv "$installed/usr" "$installed/copie"
    check_installed() { # BIN_DIR DATA_DIR: --verifier of that program must find everything in DATA_DIR
        local out
        out=$(cd "$installed" && env -i PATH="$PATH" HOME="$installed/home" XDG_RUNTIME_DIR="$installed/run" \
            TMPDIR="$installed" "$1/lettrix" --verifier) || { echo "$out"; return 1; }
        echo "$out"
        grep -qF "Liste de mots : $2/Odmdic.ret (" <<<"$out" && grep -qF "AideMM.html : $2/AideMM.html" <<<"$out" \
            && grep -qF "coucou.wav : $2/coucou.wav" <<<"$out"
    }
    mkdir -p "$installed/run" && chmod 700 "$installed/run"
    check_installed "$installed/copie/games" "$installed/copie/share/lettrix"
    # The installed game itself starts offscreen as a brand-new player and keeps running.
    status=0
    (cd "$installed" && env -i PATH="$PATH" HOME="$installed/home2" XDG_RUNTIME_DIR="$installed/run" \
        QT_QPA_PLATFORM=offscreen timeout 4 "$installed/copie/games/lettrix") || status=$?
    [ "$status" = 124 ] || { echo "Le programme installé s'est arrêté (statut $status)."; exit 1; }

    # The Debian package: contents, dependencies from the binaries, lintian, then the
    # package's own files started and validated.
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
    rm -f build/lettrix_*.deb
    (cd build && cpack -G DEB >/dev/null)
    deb="build/lettrix_${version}-1_amd64.deb"
    contents=$(dpkg-deb -c "$deb")
    for f in usr/games/lettrix usr/games/webopen usr/share/lettrix/Odmdic.ret usr/share/lettrix/AideMM.html \
        usr/share/lettrix/coucou.wav usr/share/applications/lettrix.desktop \
        usr/share/icons/hicolor/scalable/apps/lettrix.svg usr/share/metainfo/io.github.lettrix.lettrix.metainfo.xml \
        usr/share/mime/packages/lettrix.xml usr/share/icons/hicolor/scalable/mimetypes/application-x-lettrix-partie.svg \
        usr/share/man/man6/lettrix.6.gz usr/share/man/man6/webopen.6.gz usr/share/doc/lettrix/copyright \
        usr/share/doc/lettrix/changelog.Debian.gz; do
        grep -qF "./$f" <<<"$contents" || { echo "$deb ne contient pas $f"; exit 1; }
    done
    dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || { echo "$deb : dépendances non calculées"; exit 1; }
    # Debian's own checks, the pedantic ones and the informational ones included: none may say more
    # than "I:" nor "P:" (no error, no warning).
    lintian_out=$(lintian -I -E --pedantic --tag-display-limit 0 "$deb" 2>&1) || true
    echo "$lintian_out"
    if grep -qE '^(E|W): ' <<<"$lintian_out"; then echo "lintian : erreurs ou avertissements sur $deb"; exit 1; fi
    dpkg-deb -x "$deb" "$installed/paquet"
    check_installed "$installed/paquet/usr/games" "$installed/paquet/usr/share/lettrix"
    desktop-file-validate "$installed/paquet/usr/share/applications/lettrix.desktop"
    appstreamcli validate --no-net "$installed/paquet/usr/share/metainfo/io.github.lettrix.lettrix.metainfo.xml"
    echo "Paquet $deb vérifié."
)

# --- The engine built with Clang as well (desktop) -------------------------------------
# Optimised and with warnings as errors, so that a fault one compiler lets pass shows here.
cmake -S . -B build-clang -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    -DLETTRIX_BUILD_UI=OFF -DLETTRIX_BUILD_BENCH=OFF -DLETTRIX_BUILD_TESTS=ON -DLETTRIX_WERROR=ON
cmake --build build-clang -j "$jobs"
ctest --test-dir build-clang --output-on-failure -j "$jobs"

# --- Window tests under AddressSanitizer and UBSan ----------------------------------
# A Debug build with the windows on, only the window test programs, run headless.
cmake -S . -B build-sanitize-ui -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLETTRIX_BUILD_UI=ON -DLETTRIX_BUILD_BENCH=OFF \
    -DLETTRIX_SANITIZE=ON
window_tests=(base pictures words records game)
window_targets=()
for library in "${window_tests[@]}"; do window_targets+=("windows_${library}_tests"); done
cmake --build build-sanitize-ui -j "$jobs" --target "${window_targets[@]}"
# One process for each window library's tests: a sanitized Qt start-up per test would cost minutes.
for library in "${window_tests[@]}"; do
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 build-sanitize-ui/tests/windows_"$library"_tests
done

# --- Fuzz targets: a short run of each, fixed seed ---------------------------------
# Every reader of outside data and every parser of typed text under libFuzzer with
# ASan + UBSan, from the committed seeds in fuzz/corpus/. Long runs: fuzz/run-long.sh.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DLETTRIX_FUZZ=ON -DLETTRIX_BUILD_UI=OFF -DLETTRIX_BUILD_TESTS=OFF -DLETTRIX_BUILD_BENCH=OFF -DLETTRIX_WERROR=OFF
cmake --build build-fuzz -j "$jobs"
fuzz_scratch=$(mktemp -d)
for target in field_reader options settings saved_game best_scores word_list text typed_text whole_game turn_records; do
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
