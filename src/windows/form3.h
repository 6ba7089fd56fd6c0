#pragma once

#include <QWidget>

namespace windows {

// The about box: the product's banner and two buttons that both hide it. Its title-bar close
// box deletes it.
class Form3 : public QWidget {
    Q_OBJECT
public:
    static constexpr double kClientWidth = 7500;
    static constexpr double kClientHeight = 1665;

    Form3();

    void Command1_Click();
    void Command2_Click();
};

}  // namespace windows
