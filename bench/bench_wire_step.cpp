// One arrow-key step through the real key handler, on drawings that already hold 0, 1 000 and
// 10 000 segments, beside the bare cost of painting the same five circles on an image of the
// same size. A step must cost about the same however much is drawn: it touches only the few
// pixels it changes and tells the view only that rectangle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "platform/qt_dialogs.h"
#include "platform/qt_printer.h"
#include "shell/form1.h"

namespace {

constexpr int kRightArrow = 39;
constexpr double kLeftEdge = 1000;
constexpr double kRightEdge = 11000;
constexpr double kTopEdge = 900;
constexpr double kBottomEdge = 7500;
constexpr double kRowSpacing = 30;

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
        form_.show();
        QCoreApplication::processEvents();
        for (int i = 0; i < segments; ++i) step();
        QCoreApplication::processEvents();
    }

    // Moves the point where the walker says (outside the timing), then times one key.
    double timedStep() {
        walker_.step();
        form_.state().x = walker_.x;
        form_.state().y = walker_.y;
        const auto start = std::chrono::steady_clock::now();
        form_.Form_KeyDown(kRightArrow, 0);
        const auto stop = std::chrono::steady_clock::now();
        // Between two keys the event loop repaints what the step changed, as it does for a user.
        QCoreApplication::processEvents();
        return std::chrono::duration<double>(stop - start).count();
    }

private:
    void step() {
        walker_.step();
        form_.state().x = walker_.x;
        form_.state().y = walker_.y;
        form_.Form_KeyDown(kRightArrow, 0);
    }

    platform::QtDialogs dialogs_;
    platform::QtPrinter printer_;
    shell::Form1 form_;
    Walker walker_;
};

void BM_WireStep(benchmark::State& state) {
    Drawing drawing(static_cast<int>(state.range(0)));
    for (auto _ : state) state.SetIterationTime(drawing.timedStep());
}
BENCHMARK(BM_WireStep)->Arg(0)->Arg(1000)->Arg(10000)->UseManualTime();

void BM_BareFiveCircles(benchmark::State& state) {
    QImage image(platform::twipsToPixels(shell::Form1::kClientWidth),
                 platform::twipsToPixels(shell::Form1::kClientHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPen pen(Qt::black);
    pen.setWidth(1);
    pen.setCapStyle(Qt::RoundCap);
    const double radius = platform::toPixels(10);
    Walker walker;
    for (auto _ : state) {
        walker.step();
        const auto start = std::chrono::steady_clock::now();
        {
            QPainter painter(&image);
            painter.setPen(pen);
            for (int i = 0; i < 5; ++i)
                painter.drawEllipse(
                    QPointF(platform::toPixels(walker.x + 10 * i), platform::toPixels(walker.y)),
                    radius, radius);
        }
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
}
BENCHMARK(BM_BareFiveCircles)->UseManualTime();

// The console report, followed by the two ratios the figures are judged by.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                nanoseconds_[run.benchmark_name()] =
                    run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond   ? 1e3
                                                 : run.time_unit == benchmark::kMillisecond ? 1e6
                                                                                            : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        const double bare = value("BM_BareFiveCircles/manual_time");
        const double at0 = value("BM_WireStep/0/manual_time");
        if (bare <= 0 || at0 <= 0) return;
        std::printf("\n");
        for (const char* segments : {"0", "1000", "10000"}) {
            const double step = value(std::string("BM_WireStep/") + segments + "/manual_time");
            std::printf("handler / bare drawing at %5s segments: %.2fx (target <= 3x)\n", segments,
                        step / bare);
        }
        const double at10000 = value("BM_WireStep/10000/manual_time");
        std::printf("cost at 10000 / cost at 0: %.3f (target within 10%%)\n", at10000 / at0);
    }

private:
    double value(const std::string& name) const {
        const auto found = nanoseconds_.find(name);
        return found == nanoseconds_.end() ? 0 : found->second;
    }
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes about window hints would drown the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
