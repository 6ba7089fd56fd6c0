#include "platform/qt_printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

PrintResult QtPrinter::print(const QImage& image) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {PrintResult::Status::NoPrinter, "No printer is installed, so nothing was printed."};
    QPrinter printer(info, QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer))
        return {PrintResult::Status::Failed,
                QString("The printer %1 could not be started.").arg(info.printerName())};
    // The window's image at its size on the screen, scaled down only if the page is smaller.
    const QRect page = painter.viewport();
    const double scale = printer.resolution() / 96.0;
    QSize size = (QSizeF(image.size()) * scale).toSize();
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), image);
    // A job the print system turns down shows only here.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return {PrintResult::Status::Failed,
                QString("The printer %1 could not print the picture.").arg(info.printerName())};
    return {};
}

}  // namespace platform
