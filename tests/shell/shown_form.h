#pragma once

// The main window shown on the screen, so that the mouse goes through the window system to
// whatever control lies under it, as a user's would; and an account of everything a command can
// be seen to have done, to tell two ways of running a command apart.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "output/form4.h"
#include "shell/status_bar.h"
#include "support/form1_fixture.h"
#include "windows/form2.h"
#include "windows/form3.h"

namespace testing_support {

class ShownForm : public Form1Fixture {
public:
    // False when the window did not come up. The help window that opens once by itself after
    // start-up counts as shown already, so that only the commands under test open it.
    bool show() {
        state().helpshown = 1;
        form->show();
        QApplication::setActiveWindow(form.get());
        return QTest::qWaitForWindowActive(form.get());
    }

    QWidget* control(const QString& name) { return form->findChild<QWidget*>(name); }

    // A place on a control, in the window's own coordinates; the control's centre by default.
    QPoint onControl(QWidget* widget, std::optional<QPoint> at = std::nullopt) {
        return widget->mapTo(form.get(), at.value_or(widget->rect().center()));
    }
    QPoint onDrawing(double x, double y) { return canvas()->mapTo(form.get(), pixelOf(x, y)); }

    void clickAt(QPoint windowPoint) {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPoint);
    }
    void moveTo(QPoint windowPoint) { QTest::mouseMove(form->windowHandle(), windowPoint); }
    void click(const QString& name) { clickAt(onControl(control(name))); }
    void hover(const QString& name) { moveTo(onControl(control(name))); }

    QString message() { return form->statusPanel()->message(); }

    // The tool bar button with that key.
    QToolButton* button(const QString& key) {
        for (auto* button : form->findChildren<QToolButton*>())
            if (button->defaultAction() && button->defaultAction()->data() == key) return button;
        return nullptr;
    }
};

inline QString describe(const platform::Primitive& p) {
    return QString("%1 (%2, %3) (%4, %5) r%6 '%7' colour %8 width %9")
        .arg(int(p.kind))
        .arg(p.a.x)
        .arg(p.a.y)
        .arg(p.b.x)
        .arg(p.b.y)
        .arg(p.radius)
        .arg(p.text)
        .arg(p.colour)
        .arg(p.penWidth);
}

// What a user or a later command can see: the questions asked, the drawing, the drawing state
// that commands set, the controls and windows that show, the caption and the printouts.
inline QStringList observed(Form1Fixture& f) {
    QStringList seen;
    for (const auto& asked : f.dialogs.asked)
        seen << QString("asked %1 '%2' '%3'").arg(asked.kind, asked.prompt, asked.title);
    seen << f.dialogs.unexpected;
    for (const auto& p : f.drawn) seen << "drew " + describe(p);
    const model::DrawingState& s = f.state();
    seen << QString("point (%1, %2) marker (%3, %4) dirn %5 saved %6")
                .arg(s.x)
                .arg(s.y)
                .arg(f.form->markerPlace().x)
                .arg(f.form->markerPlace().y)
                .arg(s.dirn)
                .arg(s.saved);
    seen << QString("totals %1 %2 %3 %4 %5")
                .arg(s.resist)
                .arg(s.induc)
                .arg(s.capac)
                .arg(s.supvolt)
                .arg(s.supcur);
    seen << QString("tools line %1 rect %2 pencil %3 erasing %4 pen width %5")
                .arg(s.linemode)
                .arg(s.rectmode)
                .arg(s.pencmode)
                .arg(s.erasing)
                .arg(f.surface().penWidth());
    seen << QString("colours fore %1 back %2").arg(s.forecol).arg(s.backcol);
    for (const char* name : {"Toolbar1", "sb", "Frame2", "Label27", "sup", "bat"})
        seen << QString("%1 %2").arg(
            name, f.form->findChild<QWidget*>(name)->isHidden() ? "hidden" : "shown");
    for (const char* item : {"lll", "sss", "toolbox"})
        seen << QString("%1 %2").arg(item, f.form->action(item)->isChecked() ? "marked" : "clear");
    const output::Form4* outputWindow = f.form->outputWindow();
    seen << QString("output window %1")
                .arg(outputWindow && outputWindow->isVisible() ? "shown" : "not shown");
    for (const QWidget* window : {static_cast<const QWidget*>(f.form->helpWindow()),
                                  static_cast<const QWidget*>(f.form->aboutBox())})
        if (window && window->isVisible()) seen << "window " + window->windowTitle();
    seen << "caption " + f.form->windowTitle();
    seen << QString("printed %1").arg(f.printer.printed.size());
    seen << "message " + f.form->statusPanel()->message();
    return seen;
}

}  // namespace testing_support
