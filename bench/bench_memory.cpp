// Memory a user's session takes: opening a picture far larger than the screen, and a long run of
// keys, symbols and dialogs through the real main window with Qt's real dialogs, each answered as
// soon as it is up. The figures are resident memory as the system counts it.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/printer.h"
#include "platform/qt_dialogs.h"
#include "quiet_messages.h"
#include "shell/form1.h"

namespace {

constexpr int kLargeSide = 8000;
constexpr int kActions = 20000;
constexpr int kSettledAfter = 1000;

struct Memory {
    double residentMb = 0;
    double residentPeakMb = 0;
};

Memory memoryNow() {
    QFile status("/proc/self/status");
    Memory memory;
    if (!status.open(QIODevice::ReadOnly)) return memory;
    const auto megabytes = [](const QByteArray& line) {
        return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    };
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) memory.residentMb = megabytes(line);
        if (line.startsWith("VmHWM:")) memory.residentPeakMb = megabytes(line);
    }
    return memory;
}

// Starts the peak over from what is resident now.
void resetPeak() {
    QFile clearRefs("/proc/self/clear_refs");
    if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}

QByteArray littleEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A 24-bit bitmap as Save writes it, row by row, so that the benchmark never holds it whole.
void writeBitmap(const QString& path, int side) {
    const qint64 rowBytes = (side * 3 + 3) / 4 * 4;
    const qint64 pixelBytes = rowBytes * side;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write("BM" + littleEndian32(54 + pixelBytes) + littleEndian32(0) + littleEndian32(54) +
               littleEndian32(40) + littleEndian32(side) + littleEndian32(side) +
               QByteArray("\x01\0\x18\0", 4) + littleEndian32(0) + littleEndian32(pixelBytes) +
               QByteArray(16, '\0'));
    QByteArray row(rowBytes, '\0');
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < rowBytes; ++x) row[x] = char((x + y) & 0xff);
        file.write(row);
    }
}

// Nothing is printed: the print question is what is exercised.
class NoPrinter : public platform::Printer {
public:
    platform::PrintResult print(const QImage&) override { return {}; }
};

// Answers every modal dialog as soon as it is up: message boxes with their default button, the
// value prompts with a value, the colour dialog with its colour, the open dialog with the file
// set here (or Cancel when there is none) and the save dialog with Cancel.
class Answerer {
public:
    Answerer() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    void setFileToOpen(const QString& path) { fileToOpen_ = path; }

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QPushButton* button = box->defaultButton())
                button->click();
            else
                box->accept();
        } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            input->setTextValue("47");
            input->accept();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (files->acceptMode() != QFileDialog::AcceptOpen || fileToOpen_.isEmpty()) {
                files->reject();
                return;
            }
            files->selectFile(fileToOpen_);
            static_cast<QDialog*>(files)->accept();
        } else if (auto* colours = qobject_cast<QColorDialog*>(modal)) {
            colours->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    }

    QTimer timer_;
    QString fileToOpen_;
};

struct Session {
    platform::QtDialogs dialogs;
    NoPrinter printer;
    shell::Form1 form{dialogs, printer};
    Answerer answerer;

    Session() {
        form.setEndProgram([] {});
        form.show();
        QCoreApplication::processEvents();
    }
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void BM_OpenLargeBitmap(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("large.bmp");
    writeBitmap(path, kLargeSide);
    Session session;
    session.answerer.setFileToOpen(path);
    for (auto _ : state) {
        session.settle();
        const Memory before = memoryNow();
        resetPeak();
        session.form.open_Click();
        session.settle();
        const Memory after = memoryNow();
        if (!session.form.windowTitle().startsWith("large.bmp")) {
            state.SkipWithError("the picture did not open");
            break;
        }
        state.counters["kept_MB"] = after.residentMb - before.residentMb;
        state.counters["peak_MB"] = after.residentPeakMb - before.residentMb;
        std::printf(
            "opening an %d x %d bitmap: %.1f MB kept, %.1f MB at the peak "
            "(targets: at most 40 MB kept, a peak at most twice that)\n",
            kLargeSide, kLargeSide, after.residentMb - before.residentMb,
            after.residentPeakMb - before.residentMb);
    }
}
BENCHMARK(BM_OpenLargeBitmap)->Iterations(1)->Unit(benchmark::kMillisecond);

// What a user does over and over: wire with the arrow keys, place symbols from their menus and
// keys, answer their questions and value prompts, pick colours, start anew, print, open a
// picture larger than the screen, and show and close the other windows.
std::vector<std::function<void(Session&)>> userActions() {
    std::vector<std::function<void(Session&)>> actions;
    const auto key = [](int code) { return [code](Session& s) { s.form.Form_KeyDown(code, 0); }; };
    const auto letter = [](char letter) {
        return [letter](Session& s) {
            s.form.Form_KeyDown(letter, 0);
            s.form.Form_KeyPress(letter);
        };
    };
    const auto menu = [](const char* name) {
        return [name](Session& s) {
            if (QAction* item = s.form.action(name)) item->trigger();
        };
    };
    for (int arrow : {39, 39, 40, 40, 37, 38}) actions.push_back(key(arrow));
    for (char symbol : {'R', 'I', 'C', 'S', 'B'}) actions.push_back(letter(symbol));
    for (const char* item :
         {"acmotor", "emitter", "nchannel", "diode",  "and",     "not",         "SCR",
          "opamp",   "ground",  "jumper",   "supply", "battery", "singlephase", "resistancecolor",
          "bc",      "print",   "new",      "open",   "output",  "about",       "htu"})
        actions.push_back(menu(item));
    // The user closes what the last three opened, so each is made anew the next time.
    actions.push_back([](Session& s) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &s.form && window->isVisible()) window->close();
    });
    return actions;
}

void BM_LongUse(benchmark::State& state) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("picture.bmp");
    writeBitmap(picture, 1000);
    Session session;
    session.answerer.setFileToOpen(picture);
    const std::vector<std::function<void(Session&)>> actions = userActions();
    for (auto _ : state) {
        Memory settled;
        for (int i = 1; i <= kActions; ++i) {
            // Keeps the drawing on the surface however long the session runs.
            session.form.state().x = 2000 + (i * 50) % 7000;
            session.form.state().y = 1500 + (i / 140 % 40) * 130;
            actions[i % actions.size()](session);
            session.settle();
            if (i == kSettledAfter) settled = memoryNow();
            if (i % 2000 == 0)
                std::printf("after %5d actions: %.1f MB resident\n", i, memoryNow().residentMb);
        }
        const Memory end = memoryNow();
        state.counters["after_1000_MB"] = settled.residentMb;
        state.counters["end_MB"] = end.residentMb;
        state.counters["growth_MB"] = end.residentMb - settled.residentMb;
        std::printf(
            "resident over %d actions: %.1f MB after %d, %.1f MB at the end, %+.1f MB "
            "(target: within 2 MB)\n",
            kActions, settled.residentMb, kSettledAfter, end.residentMb,
            end.residentMb - settled.residentMb);
    }
}
BENCHMARK(BM_LongUse)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    passOnlyCriticalMessages();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
