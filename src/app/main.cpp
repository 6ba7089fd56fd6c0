/*
 * Builds the program start from dialogs and a printer that outlive it, then lets the event loop
 * run it.
 */
#include <QApplication>

#include "platform/qt_dialogs.h"
#include "platform/qt_printer.h"
#include "shell/program_start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trellwick 2.0");
    platform::QtDialogs dialogs;
    platform::QtPrinter printer;
    shell::ProgramStart start(dialogs, printer);
    start.begin();
    return QApplication::exec();
}
