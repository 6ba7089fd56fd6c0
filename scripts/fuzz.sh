#!/bin/sh
# Fuzzes the number readers and the picture loader for about 20 seconds each; fails on any
# finding and prints the run counts. Needs clang++ (Debian's clang package); the picture loader
# also Qt's headers and libraries.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-20}"
rm -f "$out"/crash-* "$out"/timeout-* "$out"/leak-* "$out"/oom-*

qt_headers=$(qmake6 -query QT_INSTALL_HEADERS)
qt_libraries=$(qmake6 -query QT_INSTALL_LIBS)

# fuzz NAME SEEDS SOURCE... [COMPILER ARGUMENT...]: builds fuzz/NAME.cpp with the sources and
# runs it. New inputs go into build-fuzz/NAME-corpus; the checked-in seeds are only read. A
# finding is written into build-fuzz as crash-*, timeout-*, oom-* or leak-*.
fuzz() {
    name="$1"
    seeds="$2"
    shift 2
    mkdir -p "$out/$name-corpus"
    clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -Wall -Wextra -Wpedantic -I"$root/src" "$root/fuzz/$name.cpp" "$@" -o "$out/$name"
    status=0
    "$out/$name" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -artifact_prefix="$out/" -print_final_stats=1 \
        "$out/$name-corpus" "$seeds" >"$out/$name.log" 2>&1 || status=$?
    runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$out/$name.log" | tail -n 1)
    if [ "$status" -ne 0 ] || [ -z "$runs" ]; then
        tail -n 40 "$out/$name.log" >&2
        echo "fuzz: $name FAILED (exit $status); see $out/$name.log" >&2
        exit 1
    fi
    echo "fuzz: $name: $runs runs in ${seconds} s, no findings"
}

fuzz fuzz_number_text "$root/fuzz/seeds" "$root/src/platform/number_text.cpp"
# Qt's own code is not instrumented; the loader's is, and Qt is linked as it is.
fuzz fuzz_pictures "$root/fuzz/picture_seeds" \
    "$root/src/platform/pictures.cpp" "$root/src/platform/picture_structure.cpp" \
    -fPIC -I"$qt_headers" -I"$qt_headers/QtCore" -I"$qt_headers/QtGui" \
    -L"$qt_libraries" -lQt6Gui -lQt6Core -lz
