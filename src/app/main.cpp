#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

#include "platform/qt_dialogs.h"
#include "platform/qt_printer.h"
#include "shell/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trellwick 2.0");
    platform::QtDialogs dialogs;
    platform::QtPrinter printer;
    shell::Form1 window(dialogs, printer);
    window.show();
    return QApplication::exec();
}
