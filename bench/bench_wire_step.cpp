// One arrow-key step through the real key handler, on drawings that already hold 0, 1 000 and
// 10 000 segments, beside the bare cost of painting the same five circles on an image of the
// same size; and the step as the user waits for it, the handler with the repaint it causes,
// beside a bare widget that paints the same circles and repaints the same way. A step must cost
// about the same however much is drawn: it touches only the few pixels it changes and tells the
// view only that rectangle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/qt_dialogs.h"
#include "platform/qt_printer.h"
#include "quiet_messages.h"
#include "shell/form1.h"

namespace {

constexpr int kRightArrow = 39;
constexpr double kLeftEdge = 1000;
constexpr double kRightEdge = 11000;
constexpr double kTopEdge = 900;
constexpr double kBottomEdge = 7500;
constexpr double kRowSpacing = 30;
// Each case runs a few short times and counts its fastest: other work on a shared machine only
// ever slows a run down. Short enough to run with every test run.
constexpr double kMinTime = 0.05;
constexpr int kRepetitions = 5;

void measured(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->MinTime(kMinTime)
        ->Repetitions(kRepetitions)
        ->ComputeStatistics(
            "min",
            [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Walks the surface row by row, so every step draws on the surface and never off its edge.
struct Walker {
    double x = kLeftEdge;
    double y = kTopEdge;
    void step() {
        x += 50;
        if (x <= kRightEdge) return;
        x = kLeftEdge;
        y += kRowSpacing;
        if (y > kBottomEdge) y = kTopEdge;
    }
};

class Drawing {
public:
    explicit Drawing(int segments) : form_(dialogs_, printer_) {
        // The help window opens once, 100 ms after start-up; a user drawing has seen it long ago.
        form_.state().helpshown = 1;
        form_.show();
        QCoreApplication::processEvents();
        for (int i = 0; i < segments; ++i) {
            moveToNextPlace();
            form_.Form_KeyDown(kRightArrow, 0);
        }
        QCoreApplication::processEvents();
    }

    // Times one key alone; between two keys the event loop repaints what the step changed, as
    // it does for a user.
    double timedStep() {
        moveToNextPlace();
        const auto start = Clock::now();
        form_.Form_KeyDown(kRightArrow, 0);
        const double seconds = secondsSince(start);
        QCoreApplication::processEvents();
        return seconds;
    }

    // Times one key together with the repaint it causes.
    double timedFeltStep() {
        moveToNextPlace();
        const auto start = Clock::now();
        form_.Form_KeyDown(kRightArrow, 0);
        QCoreApplication::processEvents();
        return secondsSince(start);
    }

private:
    // Moves the point where the walker says, outside the timing.
    void moveToNextPlace() {
        walker_.step();
        form_.state().x = walker_.x;
        form_.state().y = walker_.y;
    }

    platform::QtDialogs dialogs_;
    platform::QtPrinter printer_;
    shell::Form1 form_;
    Walker walker_;
};

QImage blankClientImage() {
    QImage image(platform::twipsToPixels(shell::Form1::kClientWidth),
                 platform::twipsToPixels(shell::Form1::kClientHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The five circles of a segment at the walker's point, painted the plain way: one painter, one
// ellipse call each. Returns the pixels they cover.
QRect paintFiveCircles(QImage& image, const Walker& walker) {
    const double radius = platform::toPixels(10);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
    QRectF covered;
    for (int i = 0; i < 5; ++i) {
        const QPointF centre(platform::toPixels(walker.x + 10 * i), platform::toPixels(walker.y));
        painter.drawEllipse(centre, radius, radius);
        covered |= QRectF(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    }
    return covered.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// The floor for the felt step: a widget that shows an image and repaints what changed in it.
class BareCanvas : public QWidget {
public:
    BareCanvas() : image_(blankClientImage()) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(image_.size());
    }

    void step(const Walker& walker) { update(paintFiveCircles(image_, walker)); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect(), image_, event->rect());
    }

private:
    QImage image_;
};

void BM_WireStep(benchmark::State& state) {
    Drawing drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) state.SetIterationTime(drawing.timedStep());
}
BENCHMARK(BM_WireStep)->Arg(0)->Arg(1000)->Arg(10000)->Apply(measured);

void BM_BareFiveCircles(benchmark::State& state) {
    QImage image = blankClientImage();
    Walker walker;
    for (auto _ : state) {
        walker.step();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(paintFiveCircles(image, walker));
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_BareFiveCircles)->Apply(measured);

void BM_FeltStep(benchmark::State& state) {
    Drawing drawing(0);
    for (auto _ : state) state.SetIterationTime(drawing.timedFeltStep());
}
BENCHMARK(BM_FeltStep)->Apply(measured);

void BM_BareWidgetStep(benchmark::State& state) {
    BareCanvas canvas;
    canvas.show();
    QCoreApplication::processEvents();
    Walker walker;
    for (auto _ : state) {
        walker.step();
        const auto start = Clock::now();
        canvas.step(walker);
        QCoreApplication::processEvents();
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(BM_BareWidgetStep)->Apply(measured);

// The console report, followed by the ratios of the fastest runs, which the figures are judged
// by.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only, so that a log reads plainly.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                nanoseconds_[caseName(run)] =
                    run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond   ? 1e3
                                                 : run.time_unit == benchmark::kMillisecond ? 1e6
                                                                                            : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        std::printf("\n");
        const double bare = value("BM_BareFiveCircles");
        for (const char* segments : {"0", "1000", "10000"})
            ratio(std::string("handler / bare five circles at ") + segments + " segments",
                  value(std::string("BM_WireStep/") + segments), bare, "<= 0.6x");
        ratio("felt step / bare widget step", value("BM_FeltStep"), value("BM_BareWidgetStep"),
              "<= 1.5x");
        ratio("handler at 10000 segments / at 0", value("BM_WireStep/10000"),
              value("BM_WireStep/0"), "within 10%");
    }

private:
    static void ratio(const std::string& what, double numerator, double denominator,
                      const char* target) {
        if (numerator <= 0 || denominator <= 0) return;
        std::printf("%-45s %.2fx (target %s)\n", what.c_str(), numerator / denominator, target);
    }

    // The function with its argument, without the run's settings.
    static std::string caseName(const Run& run) {
        const std::string& args = run.run_name.args;
        return run.run_name.function_name + (args.empty() ? "" : "/" + args);
    }

    double value(const std::string& name) const {
        const auto found = nanoseconds_.find(name);
        return found == nanoseconds_.end() ? 0 : found->second;
    }
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    passOnlyCriticalMessages();
    QApplication app(argc, argv);
    // The cases' runs take turns in random order, so that a busy spell of the machine falls on
    // all of them alike; the ratios compare cases.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
