// Help > How to use, the pop-up menu's Help and Help > About: the help window and the about box.
#include <QPointer>

#include "shell/form1.h"
#include "windows/form2.h"
#include "windows/form3.h"

namespace shell {

namespace {

// Shows the window, creating it first when there is none. The window has no owner, so it goes
// when the main window goes. A window already on the screen only comes to the front.
template <class Window>
void showOwnerless(QPointer<Window>& window, QObject* mainWindow) {
    if (!window) {
        window = new Window;
        QObject::connect(mainWindow, &QObject::destroyed, window,
                         [created = window.data()] { delete created; });
    }
    window->show();
    window->raise();
}

}  // namespace

void Form1::showHelpWindow() {
    showOwnerless(form2_, this);
}

windows::Form2* Form1::helpWindow() const {
    return form2_;
}

windows::Form3* Form1::aboutBox() const {
    return form3_;
}

void Form1::htu_Click() {
    showHelpWindow();
}

void Form1::hheellpp_Click() {
    showHelpWindow();
}

void Form1::about_Click() {
    showOwnerless(form3_, this);
}

}  // namespace shell
