// Help > How to use, the pop-up menu's Help and Help > About: the help window and the about box.
#include <QPointer>

#include "shell/form1.h"
#include "shell/ownerless_window.h"
#include "windows/form2.h"
#include "windows/form3.h"

namespace shell {

namespace {

// A window already on the screen only comes to the front.
template <class Window>
void showOwnerless(QPointer<Window>& window, QObject* mainWindow) {
    Window& shown = ownerlessWindow(window, mainWindow);
    shown.show();
    shown.raise();
}

}  // namespace

void Form1::showHelpWindow(bool takeFocus) {
    windows::Form2& help = ownerlessWindow(form2_, this);
    // Opened by itself after start-up, the help window stands beside the drawing and leaves the
    // keyboard to it: the first keys a user types draw. Some platforms activate every window
    // they show, so the keyboard is handed back as well. Asked for, it takes the keyboard.
    const bool drawingHadKeyboard = isActiveWindow();
    help.setAttribute(Qt::WA_ShowWithoutActivating, !takeFocus);
    help.show();
    help.raise();
    if (takeFocus)
        help.activateWindow();
    else if (drawingHadKeyboard)
        activateWindow();
}

windows::Form2* Form1::helpWindow() const {
    return form2_;
}

windows::Form3* Form1::aboutBox() const {
    return form3_;
}

void Form1::htu_Click() {
    showHelpWindow(true);
}

void Form1::hheellpp_Click() {
    showHelpWindow(true);
}

void Form1::about_Click() {
    showOwnerless(form3_, this);
}

}  // namespace shell
