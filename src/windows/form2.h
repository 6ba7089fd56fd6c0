#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace windows {

// The help window: eight tips, a "&Close" button and the "Show Shortcut Keys" check box, which
// widens the window step by step over the shortcut list beside the tips, or narrows it again.
// "&Close" hides the window; its title-bar close box deletes it.
class Form2 : public QWidget {
    Q_OBJECT
public:
    // Outer widths in twips: the client area and the window's border of 45 twips each side.
    static constexpr int kCollapsedWidth = 3210;
    static constexpr int kExpandedWidth = 5055;
    static constexpr int kWideningStep = 100;
    static constexpr int kBorderWidth = 90;
    static constexpr double kClientHeight = 6150;

    Form2();

    // The window's outer width in twips.
    int outerWidth() const { return width_; }

    void Command1_Click();
    void Check1_Click();
    void Label23_Click();
    void Timer2_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOuterWidth(int width);
    void buildTips(QWidget* frame);
    void buildShortcutList();

    int width_ = 0;
    QPushButton* command1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QLabel* label23_ = nullptr;
    bool label23Pressed_ = false;
    QTimer* timer2_ = nullptr;
};

}  // namespace windows
