# Installs the Debian packages given as arguments when some are missing
# (apt-get as root, through sudo otherwise). Sourced by play.sh and test.sh.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installation des paquets manquants : ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
}

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libxcb1-dev
    fonts-dejavu-core fonts-liberation2)
TEST_PACKAGES=(ccache libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb x11-utils)
# The Debian package and its checks (dpkg-shlibdeps, lintian, desktop-file-validate,
# appstreamcli) and the second compiler the engine is built with.
PACKAGING_PACKAGES=(dpkg-dev lintian desktop-file-utils appstream clang)
# The fuzz targets (fuzz/): clang with libFuzzer and the sanitizers' run-time.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
