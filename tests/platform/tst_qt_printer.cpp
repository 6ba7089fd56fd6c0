#include <QPrinterInfo>
#include <QTest>

#include "platform/qt_printer.h"
#include "support/test_main.h"

class QtPrinterTest : public QObject {
    Q_OBJECT
private slots:
    void withoutAPrinterNothingIsPrinted() {
        // Never send a job to a real printer from a test.
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here");
        QImage window(400, 300, QImage::Format_RGB32);
        window.fill(Qt::white);
        platform::QtPrinter printer;
        const platform::PrintResult result = printer.print(window);
        QCOMPARE(result.status, platform::PrintResult::Status::NoPrinter);
        QVERIFY(!result.message.isEmpty());
        // Asking again is just as calm.
        QCOMPARE(printer.print(QImage()).status, platform::PrintResult::Status::NoPrinter);
    }
};

TRELLWICK_TEST_MAIN(QtPrinterTest)
#include "tst_qt_printer.moc"
