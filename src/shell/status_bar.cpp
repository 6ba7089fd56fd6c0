/*
 * Lays out a row of sunken labels from a constant table and keeps them current. The first panel
 * shows whatever message it is given, while a timer rereads the lock keys and the clock every
 * second and rewrites the four panels after it. The remaining panels keep their fixed text.
 */
#include "shell/status_bar.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include "platform/control_place.h"
#include "platform/keyboard_locks.h"
#include "platform/units.h"

namespace shell {

using platform::controlFont;

namespace {

struct PanelDesign {
    double width;  // twips
    const char* text;
    const char* toolTip;
};

// The order is binding: setMessage and refresh address panels by index, 0 for the message, 1 and 2
// for the locks, 3 for the time and 4 for the date.
constexpr PanelDesign kPanels[StatusBar::kPanelCount] = {
    {2650, "", ""},
    {1440, "CAPS", "CAPS LOCK Status"},
    {1440, "NUM", "NUM LOCK Status"},
    {1440, "", "Current Time"},
    {1440, "", "Current Date"},
    {2190, "Trellwick", "Trellwick"},
    {1061, "version 2.0", "version 2.0"},
};

}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName("sb");
    setAutoFillBackground(true);
    // Bold MS Sans Serif, at the size at which its stand-in fits the longest message,
    // " Press 'E' to return to normal mode ", into the first panel.
    setFont(controlFont("MS Sans Serif", 7.5, true));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < kPanelCount; ++i) {
        auto* label = new QLabel(QString::fromLatin1(kPanels[i].text), this);
        // Names count from 1, so panels_[0] is "sbPanel1".
        label->setObjectName(QString("sbPanel%1").arg(i + 1));
        label->setToolTip(QString::fromLatin1(kPanels[i].toolTip));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setFixedWidth(platform::twipsToPixels(kPanels[i].width));
        label->setContentsMargins(2, 0, 2, 0);
        layout->addWidget(label);
        panels_[i] = label;
    }
    // Takes up the spare width, so the panels stay together at the left.
    layout->addStretch(1);
    setFixedHeight(platform::twipsToPixels(kHeight));

    clock_ = new QTimer(this);
    connect(clock_, &QTimer::timeout, this, &StatusBar::refresh);
    clock_->start(1000);
    // Fills in the time, date and lock states at once instead of after the first second.
    refresh();
}

QString StatusBar::message() const {
    return panels_[0]->text();
}

void StatusBar::setMessage(const QString& text) {
    panels_[0]->setText(text);
}

void StatusBar::refresh() {
    const platform::KeyboardLocks locks = platform::keyboardLocks();
    // A lock that is off greys its label. The state is polled, so a key press may take up to a
    // second to show.
    panels_[1]->setEnabled(locks.capsLock);
    panels_[2]->setEnabled(locks.numLock);
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    panels_[3]->setText(locale.toString(now.time(), QLocale::ShortFormat));
    panels_[4]->setText(locale.toString(now.date(), QLocale::ShortFormat));
}

}  // namespace shell
