# shellcheck shell=bash disable=SC2034 # the package lists are read by the sourcing scripts
# Steps shared by run.sh and test.sh: install what the build needs, configure, build.
# Sourced, not run; the caller sets `set -euo pipefail`.

TRELLWICK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building and starting the program needs.
BUILD_PACKAGES=(g++ cmake ninja-build qt6-base-dev libqt6printsupport6 libcups2-dev libx11-dev zlib1g-dev
    fonts-dejavu-core fonts-liberation x11-utils)
# What the tests, the sanitizer build, the fuzzer, the benchmarks and the end-to-end run add.
TEST_PACKAGES=(libbenchmark-dev clang libclang-rt-14-dev xvfb xauth xdotool imagemagick
    openbox cups printer-driver-cups-pdf poppler-utils)
# Qt's other raster readers, and its SVG reader, which Open must refuse even where it is installed.
TEST_PACKAGES+=(qt6-image-formats-plugins libqt6svg6)

say() { printf '==> %s\n' "$*"; }
fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

jobs_count() { nproc 2>/dev/null || echo 4; }

# Installs the Debian packages given that are not installed yet; apt is left alone when all are.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} == 0)) && return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "missing packages (${missing[*]}): run as root or install sudo"
        as_root=(sudo)
    fi
    command -v apt-get >/dev/null || fail "missing packages (${missing[*]}) and no apt-get to install them"
    say "installing ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# configure_build DIR [cmake option...]: configures DIR for the source tree (Debug, Ninja).
configure_build() {
    local dir="$1"
    shift
    say "configuring $dir"
    cmake -S "$TRELLWICK_ROOT" -B "$TRELLWICK_ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@"
}

# build DIR [target...]: builds the targets (all when none are given).
build() {
    local dir="$1"
    shift
    local targets=()
    (($# > 0)) && targets=(--target "$@")
    say "building $dir"
    cmake --build "$TRELLWICK_ROOT/$dir" -j "$(jobs_count)" "${targets[@]}"
}
