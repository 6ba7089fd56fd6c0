#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QTimer;

namespace shell {

// The status bar `sb`: a message panel, the caps-lock and num-lock state, the time, the date and
// two fixed texts. The clock and lock panels keep themselves current.
class StatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanelCount = 7;
    static constexpr double kHeight = 240;  // twips

    explicit StatusBar(QWidget* parent = nullptr);

    // The first panel's text (the message panel).
    QString message() const;
    void setMessage(const QString& text);
    // Panels numbered 1 to 7 from the left.
    QLabel* panel(int number) const { return panels_.at(number - 1); }

    void refresh();

private:
    std::array<QLabel*, kPanelCount> panels_{};
    QTimer* clock_ = nullptr;
};

}  // namespace shell
