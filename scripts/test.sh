#!/usr/bin/env bash
# Builds Trellwick 2.0 and runs every test: the suite in a normal and in a sanitized build, the
# end-to-end run under Xvfb, the fuzzer when there is one, a short run of each benchmark, and the
# speed figures from a Release build.
# Stops at the first failure with a non-zero status; the output ends with the suite's summary.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
cd "$TRELLWICK_ROOT"

# run_suite DIR: runs the CTest suite of DIR, keeping its output in DIR/ctest.log.
run_suite() {
    say "running the test suite in $1"
    (cd "$1" && ctest --output-on-failure --no-tests=error -j "$(jobs_count)") 2>&1 | tee "$1/ctest.log"
}

# The summary lines of a suite's run, from "...% tests passed" on.
suite_summary() { sed -n '/tests passed/,$p' "$1/ctest.log"; }

# A short run of every benchmark program, enough to see each one work; counts them in
# BENCHMARKS_RUN.
BENCHMARKS_RUN=0
run_benchmarks() {
    local source name
    for source in bench/bench_*.cpp; do
        [[ -e "$source" ]] || continue
        name="$(basename "$source" .cpp)"
        [[ -x "build/bench/$name" ]] || fail "benchmark $name was not built"
        say "running $name briefly"
        QT_QPA_PLATFORM=offscreen "build/bench/$name" --benchmark_min_time=0.01 \
            >"build/bench/$name.log" 2>&1 ||
            fail "benchmark $name failed; see build/bench/$name.log"
        BENCHMARKS_RUN=$((BENCHMARKS_RUN + 1))
    done
}

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

configure_build build -DTRELLWICK_TESTS=ON -DTRELLWICK_BENCH=ON
build build
run_suite build

# Built with clang, so that both compilers build the tree. Stop at the first error; leaks count
# as errors.
configure_build build-asan -DCMAKE_CXX_COMPILER=clang++ -DTRELLWICK_SANITIZE=ON -DTRELLWICK_TESTS=ON -DTRELLWICK_BENCH=OFF
build build-asan
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
    UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
    run_suite build-asan

say "running the end-to-end test under Xvfb"
mkdir -p build/e2e
xvfb-run -a -f build/e2e/Xauthority -e build/e2e/xvfb.log \
    tests/e2e/e2e.sh build/trellwick build/e2e | tee build/e2e/e2e.log

say "running the print run against a print server of its own, under Xvfb"
mkdir -p build/e2e-print
xvfb-run -a -f build/e2e-print/Xauthority -e build/e2e-print/xvfb.log \
    tests/e2e/print.sh build/trellwick build/tests/tst_qt_printer build/e2e-print |
    tee build/e2e-print/print.log

fuzz="not present"
if [[ -f scripts/fuzz.sh ]]; then
    say "running the fuzzer"
    bash scripts/fuzz.sh
    fuzz="passed"
fi

run_benchmarks

# The arrow step's and start-up's figures, measured as a user runs the program: a Release build.
configure_build build-release -DCMAKE_BUILD_TYPE=Release -DTRELLWICK_TESTS=OFF -DTRELLWICK_BENCH=ON
build build-release bench_wire_step bench_startup
for name in bench_wire_step bench_startup; do
    say "measuring with $name"
    QT_QPA_PLATFORM=offscreen "build-release/bench/$name" --benchmark_color=false \
        >"build-release/$name.log" 2>&1 ||
        fail "benchmark $name failed; see build-release/$name.log"
done

say "summary"
echo "sanitized suite: $(suite_summary build-asan | head -n 1)"
tail -n 1 build/e2e/e2e.log
tail -n 1 build/e2e-print/print.log
echo "fuzz: $fuzz"
echo "benchmarks: $BENCHMARKS_RUN built and run briefly"
echo "measured in Release (load $(cut -d ' ' -f 1-3 /proc/loadavg)):"
grep -h -e 'target' -e 'AfterSplash.*manual_time ' -e '^BM_IdleProcessor' \
    build-release/bench_{wire_step,startup}.log
suite_summary build
