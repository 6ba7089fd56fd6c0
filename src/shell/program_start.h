#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "platform/dialogs.h"
#include "platform/printer.h"

namespace windows {
class Form6;
}

namespace shell {

class Form1;

// The program's start: the splash window first, then the main window when the splash's bar is
// full. The main window is built while the splash waits out its first second, so that the
// splash's last tick only has to show it and it appears on the moment.
class ProgramStart {
public:
    ProgramStart(platform::Dialogs& dialogs, platform::Printer& printer);
    ~ProgramStart();

    // Shows the splash; `mainWindowShown` runs once the main window is on the screen.
    void begin(std::function<void()> mainWindowShown = {});
    Form1* mainWindow() const { return mainWindow_.get(); }

private:
    void buildMainWindow();

    platform::Dialogs& dialogs_;
    platform::Printer& printer_;
    std::unique_ptr<Form1> mainWindow_;
    QPointer<windows::Form6> splash_;
};

}  // namespace shell
