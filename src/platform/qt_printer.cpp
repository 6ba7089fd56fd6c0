#include "platform/qt_printer.h"

#include <cups/cups.h>

#include <QEventLoop>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

using Clock = std::chrono::steady_clock;

// One print job on its own thread; shared, because a job the print system never answers
// outlives the window's wait for it.
struct QtPrinter::Run {
    void answer(PrintResult given) {
        const std::lock_guard lock(mutex_);
        result_ = std::move(given);
    }

    std::optional<PrintResult> result() {
        const std::lock_guard lock(mutex_);
        return result_;
    }

    // The window has stopped waiting and told the user that nothing was printed: a print
    // server that answers late must not print after all.
    void abandon() {
        const std::lock_guard lock(mutex_);
        abandoned_ = true;
    }
    bool abandoned() {
        const std::lock_guard lock(mutex_);
        return abandoned_;
    }

    // Waits for the answer until the deadline and tells whether it came. The window's event
    // loop keeps turning meanwhile: paints and timers go on, user input waits, so that no other
    // command starts halfway through this one.
    bool waitUntil(Clock::time_point deadline) {
        if (result()) return true;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (result() || Clock::now() >= deadline) loop.quit();
        });
        // The print thread cannot safely reach into this loop once the wait is over, so the
        // loop looks for the answer instead.
        poll.start(10);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return result().has_value();
    }

private:
    std::mutex mutex_;
    std::optional<PrintResult> result_;
    bool abandoned_ = false;
};

namespace {

PrintResult noPrinter() {
    return {PrintResult::Status::NoPrinter, "No printer is installed, so nothing was printed."};
}

PrintResult noAnswer() {
    return {PrintResult::Status::NoAnswer,
            "The print system does not answer, so nothing was printed."};
}

// Everything that talks to the print system. It runs on the print thread from start to end,
// because CUPS keeps its connection and its last error per thread: the error read after the
// job is then the job's own.
PrintResult printOnDefaultPrinter(const QImage& image, QtPrinter::Run& run) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) return noPrinter();
    QString name = QString::fromLocal8Bit(dest->name);
    if (dest->instance) name += '/' + QString::fromLocal8Bit(dest->instance);
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || std::strcmp(accepting, "false") != 0;
    cupsFreeDests(1, dest);
    if (!accepts)
        return {PrintResult::Status::NotAccepting,
                QString("The printer %1 is not accepting jobs, so nothing was printed.").arg(name)};

    if (run.abandoned()) return noAnswer();

    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    // Gone since the question above.
    if (info.isNull()) return noPrinter();
    QPrinter printer(info, QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer))
        return {PrintResult::Status::Failed,
                QString("The printer %1 could not be started.").arg(name)};
    // The window's image at its size on the screen, scaled down only if the page is smaller.
    const QRect page = painter.viewport();
    const double scale = printer.resolution() / 96.0;
    QSize size = (QSizeF(image.size()) * scale).toSize();
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), image);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return {PrintResult::Status::Failed,
                QString("The printer %1 could not print the picture.").arg(name)};
    // Qt hands the job to CUPS without looking at the answer: a refused job shows only here.
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        return {PrintResult::Status::Refused,
                QString("The printer %1 refused the job, so nothing was printed: %2")
                    .arg(name, QString::fromLocal8Bit(cupsLastErrorString()))};
    return {};
}

}  // namespace

PrintResult QtPrinter::print(const QImage& image) {
    const Clock::time_point deadline = Clock::now() + kAnswerBound;
    if (unanswered_) {
        if (!unanswered_->waitUntil(deadline)) return noAnswer();
        unanswered_.reset();
    }
    auto run = std::make_shared<Run>();
    std::thread([run, image] { run->answer(printOnDefaultPrinter(image, *run)); }).detach();
    if (!run->waitUntil(deadline)) {
        run->abandon();
        unanswered_ = run;
        return noAnswer();
    }
    return *run->result();
}

}  // namespace platform
