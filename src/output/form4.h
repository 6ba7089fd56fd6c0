#pragma once

#include <QMainWindow>

#include "output/output_computation.h"
#include "platform/dialogs.h"
#include "platform/printer.h"

class QLabel;

namespace output {

// The output window: nine rows of a caption and a value, and a menu that prints the window.
// It is created hidden by the main window and deletes itself when the user closes it.
class Form4 : public QMainWindow {
    Q_OBJECT
public:
    // The client area below the menu bar, in twips. The window is wider than this where the
    // values need the room.
    static constexpr double kClientWidth = 5355;
    static constexpr double kClientHeight = 3705;

    Form4(platform::Dialogs& dialogs, platform::Printer& printer);

    // Writes "0" into the nine value labels.
    void Form_Load();
    // Prints the window's image, without a question.
    void print_Click();

    ValueTexts values() const;
    void setValues(const ValueTexts& texts);

    // All nineteen labels, shown or hidden together; the window itself stays as it is.
    void showLabels();
    void hideLabels();

    QLabel* label(const QString& objectName) const;
    // The window's client area as it looks now, as it goes to the printer.
    QImage image() const;

private:
    void setText(QLabel* label, const QString& text);
    void fitWidth();

    platform::Dialogs& dialogs_;
    platform::Printer& printer_;
    QWidget* client_ = nullptr;
};

}  // namespace output
