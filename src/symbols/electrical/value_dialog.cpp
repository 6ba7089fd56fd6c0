/*
 * Builds the supply and battery controls once, hidden, and then runs them by showing, enabling and
 * hiding. batter() or suppl() opens a frame with no kind chosen; a click on a kind reveals the
 * value box and Ok; Ok or Cancel puts everything away again. The checked radio button is the only
 * record of the choice, and Ok reads it to decide what to store and draw. All four kinds share one
 * exclusive group, so a battery and a supply cannot be selected together. Values reach the drawing
 * functions through DrawingState, so they are stored before the drawing call.
 */
#include "symbols/electrical/value_dialog.h"

#include <qdrawutil.h>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "model/pictures.h"
#include "platform/control_place.h"
#include "platform/number_text.h"
#include "platform/units.h"
#include "symbols/electrical/supplies.h"
#include "symbols/electrical/value_refusal.h"

namespace symbols::electrical {

namespace {

// The character code of a carriage return, compared with the text of the key event and not with a
// Qt key constant.
constexpr int kEnter = 13;

// A frame with its whole face in the back colour and its caption standing on the border line.
// Qt's own group box puts the caption above a tinted panel, which reads as text on the drawing.
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    // Replaces the group box's own painting entirely. The border starts at the middle of the
    // caption's height: with a font 16 high, the caption's centre and so the top line lie at y =
    // 7.
    void paintEvent(QPaintEvent*) override {
        constexpr int kCaptionLeft = 6;
        constexpr int kCaptionPadding = 2;
        const QFontMetrics metrics = fontMetrics();
        const QRect caption(kCaptionLeft, 0,
                            metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                            metrics.height());
        QPainter painter(this);
        qDrawShadeRect(&painter, rect().adjusted(0, caption.center().y(), 0, 0), palette(), true);
        // Painted after the border, so that it cuts a gap in the line for the caption; the other
        // way round the line would run through the text.
        painter.fillRect(caption, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title());
    }
};

// Both frames get the same rectangle, so only one should be on show at a time. The parent owns the
// box, as it does the widgets made by the helpers below.
QGroupBox* frame(QWidget* parent, const char* name, const char* caption) {
    auto* box = new Frame(QString::fromLatin1(caption), parent);
    box->setObjectName(name);
    box->setGeometry(platform::twipsRect(3600, 4200, 3375, 2295));
    box->setFont(platform::controlFont("MS Sans Serif", 9.75, true));
    platform::paintBackground(box, platform::toQColor(platform::kWhite));
    box->hide();
    return box;
}

QLabel* caption(QWidget* parent, const char* name, const char* text, QRect place, double points) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(platform::controlFont("Times New Roman", points, true));
    // Lets the frame's face show through, so the label needs no repainting when setBackColour
    // changes the frame.
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->hide();
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, QRect place) {
    auto* push = new QPushButton(QString::fromLatin1(text), parent);
    push->setObjectName(name);
    push->setGeometry(place);
    push->setCursor(model::pictures::handCursor());
    push->hide();
    return push;
}

}  // namespace

// The canvas owns this object as its Qt parent. The context is held by reference and must outlive
// the dialog.
ValueDialog::ValueDialog(QWidget* canvas, SymbolContext& context)
    : QObject(canvas), canvas_(canvas), context_(context) {
    setObjectName("valueDialog");
    build();
}

void ValueDialog::build() {
    // The frames are made before the shared controls because Qt stacks later siblings on top; made
    // afterwards, they would cover the options, the value box and Ok.
    sup_ = frame(canvas_, "sup", "Supply");
    // As wide as its battery twin: at 1725 twips the bold serif loses the last letter.
    label11_ =
        caption(sup_, "Label11", "Type of Supply is", platform::twipsRect(840, 360, 1875, 285), 12);
    label12_ = caption(sup_, "Label12", "Enter the Value",
                       platform::twipsRect(240, 1320, 1935, 255), 11.25);
    command8_ = button(sup_, "Command8", "Cancel", platform::twipsRect(1920, 1800, 975, 375));
    command8_->setToolTip("Cancel");

    bat_ = frame(canvas_, "bat", "Battery");
    label13_ = caption(bat_, "Label13", "Type of Battery is ",
                       platform::twipsRect(840, 360, 1875, 285), 12);
    label28_ = caption(bat_, "Label28", "Enter the Value",
                       platform::twipsRect(240, 1320, 1935, 255), 11.25);
    command7_ = button(bat_, "Command7", "Cancel", platform::twipsRect(1800, 1800, 975, 375));
    command7_->setFont(platform::controlFont("MS Sans Serif", 9.75, false));

    // The options, the value box and Ok lie over both frames but belong to the window, so
    // hiding a frame leaves them as they are. Option1, off the window, completes the group.
    group_ = new QButtonGroup(this);
    // From -1000 with a width of 975 it ends at -25, still left of the window's edge.
    option1_ = option("Option1", "Option1", "", platform::twipsRect(-1000, 960, 975, 255));
    option2_ =
        option("Option2", "&Current", "Current Supply", platform::twipsRect(4080, 5040, 1095, 255));
    option3_ =
        option("Option3", "&Voltage", "Voltage Supply", platform::twipsRect(5400, 5040, 1095, 255));
    // Options 4 and 5 stand at the same places as 2 and 3, so the two pairs must never be visible
    // together.
    option4_ = option("Option4", "&Positive", "Positive Battery",
                      platform::twipsRect(4080, 5040, 1095, 225));
    option5_ = option("Option5", "&Negative", "Negative Battery",
                      platform::twipsRect(5400, 5040, 1215, 225));
    connect(option2_, &QRadioButton::clicked, this, &ValueDialog::Option2_Click);
    connect(option3_, &QRadioButton::clicked, this, &ValueDialog::Option3_Click);
    connect(option4_, &QRadioButton::clicked, this, &ValueDialog::Option4_Click);
    connect(option5_, &QRadioButton::clicked, this, &ValueDialog::Option5_Click);

    text11_ = new QLineEdit(canvas_);
    text11_->setObjectName("Text11");
    text11_->setGeometry(platform::twipsRect(5520, 5520, 975, 330));
    // The filter sees keys before the line edit does, which lets Enter act as Ok.
    text11_->installEventFilter(this);
    text11_->hide();

    command3_ = button(canvas_, "Command3", "Ok", platform::twipsRect(4320, 6000, 855, 375));
    command3_->setToolTip("Ok");
    connect(command3_, &QPushButton::clicked, this, &ValueDialog::Command3_Click);
    connect(command7_, &QPushButton::clicked, this, &ValueDialog::Command7_Click);
    connect(command8_, &QPushButton::clicked, this, &ValueDialog::Command8_Click);
}

QRadioButton* ValueDialog::option(const char* name, const char* text, const char* toolTip,
                                  QRect place) {
    auto* radio = new QRadioButton(QString::fromLatin1(text), canvas_);
    radio->setObjectName(name);
    radio->setGeometry(place);
    radio->setToolTip(QString::fromLatin1(toolTip));
    radio->setFont(platform::controlFont("Arial", 9.75, true));
    radio->setCursor(model::pictures::handCursor());
    platform::paintBackground(radio, platform::toQColor(platform::kWhite));
    radio->hide();
    // group_ must exist by now, so build() creates it before the first call.
    group_->addButton(radio);
    return radio;
}

// Unchecks one button and leaves the rest of the group alone. setChecked does not emit clicked, so
// no Option handler runs.
void ValueDialog::clear(QRadioButton* radio) {
    // An exclusive group never lets its selected button go by itself.
    group_->setExclusive(false);
    radio->setChecked(false);
    group_->setExclusive(true);
}

void ValueDialog::setBackColour(platform::ColourValue colour) {
    // The element type is spelled out because radio buttons and group boxes give the list no
    // common type to deduce.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{option2_, option3_, option4_, option5_, bat_, sup_})
        platform::paintBackground(widget, platform::toQColor(colour));
}

void ValueDialog::clearOptions() {
    for (QRadioButton* radio : {option2_, option3_, option4_, option5_}) clear(radio);
}

// Both kinds are enabled again here because an earlier Ok disabled the one not chosen and an
// earlier Cancel disabled both. They are cleared so that the last choice does not carry over.
void ValueDialog::batter() {
    bat_->show();
    option4_->setEnabled(true);
    option5_->setEnabled(true);
    option1_->show();
    label13_->show();
    option4_->show();
    option5_->show();
    clear(option4_);
    clear(option5_);
    // Label28 belongs to the frame but keeps its own shown state while the frame is hidden, so
    // after an earlier entry it would come back with the frame before a kind is chosen.
    label28_->hide();
}

void ValueDialog::suppl() {
    option1_->setEnabled(true);
    sup_->show();
    option2_->setEnabled(true);
    option3_->setEnabled(true);
    clear(option2_);
    clear(option3_);
    label11_->show();
    option1_->show();
    option2_->show();
    option3_->show();
}

// Reached only after a kind is chosen, so Ok appears together with a selection for it to read.
void ValueDialog::showBatteryEntry() {
    label28_->show();
    command3_->show();
    command7_->show();
    text11_->show();
    text11_->setFocus();
}

void ValueDialog::showSupplyEntry() {
    label12_->show();
    command3_->show();
    command8_->show();
    text11_->show();
    text11_->setFocus();
}

// Relies on the click having checked Option4. A direct call shows the entry controls but selects
// nothing for Ok to act on.
void ValueDialog::Option4_Click() {
    clear(option5_);
    showBatteryEntry();
}

void ValueDialog::Option5_Click() {
    clear(option4_);
    showBatteryEntry();
}

// No clearing here: on a click the exclusive group has already unchecked the other kind.
void ValueDialog::Option2_Click() {
    showSupplyEntry();
}
void ValueDialog::Option3_Click() {
    showSupplyEntry();
}

void ValueDialog::Text11_KeyPress(int keyAscii) {
    if (keyAscii == kEnter) Command3_Click();
}

bool ValueDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text11_ && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys without a character, such as the arrows, have an empty text and go straight on to
        // the line edit. A letter passes through Text11_KeyPress without effect and is then typed
        // as usual.
        if (text.size() == 1 && text.at(0).unicode() < 256) {
            const int keyAscii = text.at(0).unicode();
            Text11_KeyPress(keyAscii);
            // After Ok the drawing has the focus again: Enter must not reach it as a key of its
            // own.
            if (keyAscii == kEnter) return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ValueDialog::giveFocusBack() {
    canvas_->setFocus();
}

// Reads the box, puts the controls away, then stores and draws by the checked option. With no
// option checked it only clears up and places the marker.
void ValueDialog::Command3_Click() {
    model::DrawingState& state = context_.state();
    // Copied before the box is cleared further down, so a refusal can still quote it.
    const QString typed = text11_->text();
    const double value = platform::number_text::leadingNumber(typed.toStdString());
    // Read as 0 like a text without a number, such a value would draw a supply or battery of 0:
    // it is refused, as the resistor, inductor and capacitor prompts refuse it.
    const bool tooLarge = platform::number_text::beginsWithTooLargeNumber(typed.toStdString());

    // Comes before the hiding, because Qt passes the focus to another widget when the focused one
    // is hidden.
    giveFocusBack();
    command7_->hide();
    command8_->hide();
    // Set for batteries too, but only the supply symbols print it.
    state.svalue = value;
    text11_->hide();
    label12_->hide();
    command3_->hide();

    if (option4_->isChecked() || option5_->isChecked()) {
        const bool positive = option4_->isChecked();
        QRadioButton* partner = positive ? option5_ : option4_;
        clear(partner);
        // Stays disabled until batter() opens the frame again.
        partner->setEnabled(false);
        hideAll({option1_, option2_, option3_, label11_, label12_, option4_, option5_, label13_,
                 bat_, sup_});
        if (tooLarge) {
            refuseValue(context_, Refusal::NotANumber, typed, "voltage", "Battery");
        } else if (positive) {
            // A battery's value replaces the last one and joins no total. It must be stored before
            // the call, which reads it from the state.
            state.posbat = value;
            positiveBattery(context_);
        } else {
            state.negbat = value;
            negativeBattery(context_);
        }
    }
    text11_->clear();

    if (option3_->isChecked() || option2_->isChecked()) {
        const bool voltage = option3_->isChecked();
        QRadioButton* partner = voltage ? option2_ : option3_;
        clear(partner);
        partner->setEnabled(false);
        hideAll({option1_, option2_, option3_, label11_, label12_, text11_, command3_, bat_, sup_});
        // A reference into the state, so the addition below changes supvolt or supcur itself.
        double& total = voltage ? state.supvolt : state.supcur;
        const QString quantity = voltage ? "supplied voltage" : "supplied current";
        if (tooLarge) {
            refuseValue(context_, Refusal::NotANumber, typed, quantity, "Supply");
        } else if (!std::isfinite(total + value)) {
            // An infinite total would make every later output meaningless.
            refuseValue(context_, Refusal::TotalOverflows, typed, quantity, "Supply");
        } else {
            // The total grows but the symbol prints svalue: with supvolt at 12, an entry of 5
            // makes it 17 and draws 5.
            total += value;
            if (voltage)
                voltageSupply(context_);
            else
                currentSupply(context_);
        }
    }
    // The supply and battery symbols do not move the marker themselves. This runs after a refusal
    // as well.
    context_.moveMarkerToCurrentPoint();
    text11_->clear();
}

// The labels of the frame are not listed, as they vanish with it. The options, the box and Ok are
// children of the canvas and must be named.
void ValueDialog::Command7_Click() {
    close({option4_, option5_, option1_},
          {bat_, command3_, command7_, option4_, option5_, text11_});
}

void ValueDialog::Command8_Click() {
    close({option2_, option3_, option1_},
          {sup_, command3_, command8_, option2_, option3_, label11_, label12_, text11_});
}

// Changes no value and no selection; the next batter() or suppl() enables and clears its own pair
// of options.
void ValueDialog::close(std::initializer_list<QWidget*> disabled,
                        std::initializer_list<QWidget*> hidden) {
    giveFocusBack();
    for (QWidget* widget : disabled) widget->setEnabled(false);
    hideAll(hidden);
}

void ValueDialog::hideAll(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets) widget->hide();
}

}  // namespace symbols::electrical
