#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "support/form1_fixture.h"

// Drives the supply and battery panel of a fixture's main window as a user does.
namespace symbols_testing {

inline QWidget* control(testing_support::Form1Fixture& f, const char* name) {
    QWidget* widget = f.form->findChild<QWidget*>(name);
    if (!widget) qFatal("no control %s", name);
    return widget;
}

inline QAbstractButton* buttonOf(testing_support::Form1Fixture& f, const char* name) {
    return qobject_cast<QAbstractButton*>(control(f, name));
}

inline QLineEdit* valueBox(testing_support::Form1Fixture& f) {
    return qobject_cast<QLineEdit*>(control(f, "Text11"));
}

// Whether the control would be seen once the window shows.
inline bool shown(testing_support::Form1Fixture& f, const char* name) {
    return control(f, name)->isVisibleTo(f.form.get());
}

inline void click(testing_support::Form1Fixture& f, const char* name) {
    QAbstractButton* button = buttonOf(f, name);
    if (!button->isVisibleTo(f.form.get()) || !button->isEnabled())
        qFatal("%s cannot be clicked", name);
    button->click();
}

// Opens the dialog from its menu item ("supply" or "battery"), picks the kind's option, types
// the value and presses Ok.
inline void enter(testing_support::Form1Fixture& f, const char* item, const char* option,
                  const QString& value) {
    if (!f.trigger(item)) qFatal("no menu item %s", item);
    click(f, option);
    valueBox(f)->setText(value);
    click(f, "Command3");
}

}  // namespace symbols_testing
