#include <QApplication>
#include <QPointer>
#include <memory>

#include "platform/qt_dialogs.h"
#include "platform/qt_printer.h"
#include "shell/form1.h"
#include "windows/form6.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trellwick 2.0");
    platform::QtDialogs dialogs;
    platform::QtPrinter printer;
    std::unique_ptr<shell::Form1> mainWindow;
    // The program starts with the splash window; it creates and shows the main window when its
    // bar is full, and deletes itself.
    QPointer<windows::Form6> splash = new windows::Form6([&] {
        if (!mainWindow) mainWindow = std::make_unique<shell::Form1>(dialogs, printer);
        mainWindow->show();
    });
    splash->show();
    const int status = QApplication::exec();
    delete splash;
    return status;
}
