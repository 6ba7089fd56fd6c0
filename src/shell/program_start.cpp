#include "shell/program_start.h"

#include <QTimer>

#include "shell/form1.h"
#include "windows/form6.h"

namespace shell {

ProgramStart::ProgramStart(platform::Dialogs& dialogs, platform::Printer& printer)
    : dialogs_(dialogs), printer_(printer) {}

// The splash deletes itself once it has shown the main window; one the program ends on first
// goes here.
ProgramStart::~ProgramStart() {
    delete splash_;
}

void ProgramStart::begin(std::function<void()> mainWindowShown) {
    splash_ = new windows::Form6([this, shown = std::move(mainWindowShown)] {
        buildMainWindow();
        mainWindow_->show();
        if (shown) shown();
    });
    splash_->show();
    // Once the splash is up; its bar only starts after a second.
    QTimer::singleShot(0, splash_, [this] { buildMainWindow(); });
}

void ProgramStart::buildMainWindow() {
    if (!mainWindow_) mainWindow_ = std::make_unique<Form1>(dialogs_, printer_);
}

}  // namespace shell
