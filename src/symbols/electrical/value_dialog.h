#pragma once

#include <QObject>
#include <initializer_list>

#include "platform/colour.h"
#include "symbols/symbol_context.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace symbols::electrical {

// The supply and battery panel laid over the drawing: two frames at one place sharing the kind
// options, the value box and Ok. Ok reads the value, grows a supply's total and draws the chosen
// symbol at the current point; Cancel closes without drawing. The handlers show, hide, enable and
// clear the controls one step at a time, because Ok draws by whichever option the earlier steps
// leave selected.
class ValueDialog : public QObject {
    Q_OBJECT
public:
    // The controls become children of the drawing surface's widget, at their twips places.
    ValueDialog(QWidget* canvas, SymbolContext& context);

    // Open the battery or the supply frame at the kind choice.
    void batter();
    void suppl();

    // Start-up: the options and frames take the back colour; no option is selected.
    void setBackColour(platform::ColourValue colour);
    void clearOptions();

    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Text11_KeyPress(int keyAscii);
    void Command3_Click();
    void Command7_Click();
    void Command8_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QRadioButton* option(const char* name, const char* caption, const char* toolTip, QRect place);
    void clear(QRadioButton* button);
    void showSupplyEntry();
    void showBatteryEntry();
    void giveFocusBack();
    // A Cancel: the keyboard goes back to the drawing, then the controls go.
    void close(std::initializer_list<QWidget*> disabled, std::initializer_list<QWidget*> hidden);
    void hideAll(std::initializer_list<QWidget*> widgets);

    QWidget* canvas_;
    SymbolContext& context_;

    QGroupBox* bat_ = nullptr;
    QLabel* label13_ = nullptr;
    QLabel* label28_ = nullptr;
    QPushButton* command7_ = nullptr;
    QGroupBox* sup_ = nullptr;
    QLabel* label11_ = nullptr;
    QLabel* label12_ = nullptr;
    QPushButton* command8_ = nullptr;

    QButtonGroup* group_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option3_ = nullptr;
    QRadioButton* option4_ = nullptr;
    QRadioButton* option5_ = nullptr;
    QLineEdit* text11_ = nullptr;
    QPushButton* command3_ = nullptr;
};

}  // namespace symbols::electrical
