// Start-up as the user sees it: the time from the splash window's creation to the main window
// on the screen (the splash's timers make it 2 050 ms), and the processor time the program then
// takes while it waits for input.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/qt_dialogs.h"
#include "platform/qt_printer.h"
#include "quiet_messages.h"
#include "shell/program_start.h"

namespace {

using Clock = std::chrono::steady_clock;

// The help window opens once, 100 ms after the main window; the waiting starts after that.
constexpr int kSettleMilliseconds = 500;
constexpr int kIdleMilliseconds = 2000;

void runEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Program {
    platform::QtDialogs dialogs;
    platform::QtPrinter printer;
    shell::ProgramStart start{dialogs, printer};
};

// Seconds from the splash window's creation to the main window on the screen.
double splashToMainWindow(Program& program) {
    QEventLoop loop;
    const auto begun = Clock::now();
    double shown = 0;
    program.start.begin([&] {
        shown = std::chrono::duration<double>(Clock::now() - begun).count();
        loop.quit();
    });
    loop.exec();
    return shown;
}

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void BM_MainWindowAfterSplash(benchmark::State& state) {
    for (auto _ : state) {
        Program program;
        state.SetIterationTime(splashToMainWindow(program));
    }
}
BENCHMARK(BM_MainWindowAfterSplash)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(2)
    ->Unit(benchmark::kMillisecond);

// The main window left alone after start-up: its blinking marker and clock are all it does.
void BM_IdleProcessor(benchmark::State& state) {
    Program program;
    splashToMainWindow(program);
    runEventsFor(kSettleMilliseconds);
    double share = 0;
    for (auto _ : state) {
        const double before = processSeconds();
        runEventsFor(kIdleMilliseconds);
        share = (processSeconds() - before) / (kIdleMilliseconds / 1000.0);
    }
    state.counters["core_percent"] = 100 * share;
}
BENCHMARK(BM_IdleProcessor)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    passOnlyCriticalMessages();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    std::printf(
        "\nmain window after the splash: target within 1%% of 2050 ms (2030 to 2071)\n"
        "idle processor: target at most 0.2%% of a core\n");
    benchmark::Shutdown();
    return 0;
}
