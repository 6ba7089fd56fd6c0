#!/bin/sh
# Fuzzes the number readers for about 20 seconds; fails on any finding and prints the run count.
# Needs only clang++ (Debian's clang package) and src/platform/number_text.cpp, not Qt.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-20}"
mkdir -p "$out/corpus"
rm -f "$out"/crash-* "$out"/timeout-* "$out"/leak-* "$out"/oom-*

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -Wall -Wextra -Wpedantic -I"$root/src" \
    "$root/fuzz/fuzz_number_text.cpp" "$root/src/platform/number_text.cpp" \
    -o "$out/fuzz_number_text"

# New inputs go into build-fuzz/corpus; the checked-in seeds are only read. A finding is written
# into build-fuzz as crash-*, timeout-* or leak-*.
status=0
"$out/fuzz_number_text" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$out/" -print_final_stats=1 \
    "$out/corpus" "$root/fuzz/seeds" >"$out/fuzz.log" 2>&1 || status=$?

runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$out/fuzz.log" | tail -n 1)
if [ "$status" -ne 0 ] || [ -z "$runs" ]; then
    tail -n 40 "$out/fuzz.log" >&2
    echo "fuzz: FAILED (exit $status); see $out/fuzz.log" >&2
    exit 1
fi
echo "fuzz: $runs runs in ${seconds} s, no findings"
