#include "windows/form3.h"

#include <QPushButton>

#include "model/pictures.h"
#include "platform/control_place.h"
#include "windows/banner.h"

namespace windows {

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption, double top) {
    auto* push = new QPushButton(QString::fromLatin1(caption), parent);
    push->setObjectName(QString::fromLatin1(name));
    push->setGeometry(platform::twipsRect(6360, top, 975, 375));
    push->setCursor(model::pictures::handCursor());
    // Enter presses the button that has the focus; neither is the default or the cancel button.
    push->setAutoDefault(true);
    return push;
}

}  // namespace

Form3::Form3() {
    setObjectName("Form3");
    setWindowTitle("About Trellwick v2.0");
    // A fixed dialog border with a close box only, and no task bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(platform::twipsToPixels(kClientWidth), platform::twipsToPixels(kClientHeight));
    // The face of a dialog is the buttons' colour.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    bannerBox(this, 120, 120);
    QPushButton* ok = button(this, "Command1", "&Ok", 240);
    connect(ok, &QPushButton::clicked, this, &Form3::Command1_Click);
    QPushButton* cancel = button(this, "Command2", "&Cancel", 960);
    connect(cancel, &QPushButton::clicked, this, &Form3::Command2_Click);
    ok->setFocus();
}

void Form3::Command1_Click() {
    hide();
}

void Form3::Command2_Click() {
    hide();
}

}  // namespace windows
