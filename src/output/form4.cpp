#include "output/form4.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>

#include "platform/colour.h"
#include "platform/control_place.h"
#include "platform/units.h"

namespace output {

namespace {

using platform::twipsToPixels;

constexpr platform::ColourValue kLightYellow = 12648447;
constexpr double kCaptionLeft = 360;
constexpr double kValueLeft = 3360;
// Right of the widest value as much room as the captions have on their left.
constexpr double kRightMargin = kCaptionLeft;
// The longest text the general number format gives.
constexpr char kWidestValue[] = "-1.23456789012345E+308";

struct LabelPlace {
    const char* name;
    const char* text;  // the design text; every value label starts as "0"
    double left;
    double top;
    QString ValueTexts::*value = nullptr;  // set for the nine value labels
    bool highlighted = false;
};

// In the order in which the labels are made visible.
const LabelPlace kLabels[] = {
    {"Label29", "( in ohm )", 2000, 240},
    {"Label14", "0", kValueLeft, 3120, &ValueTexts::label14},
    {"Label15", "0", kValueLeft, 2760, &ValueTexts::label15},
    {"Label18", "0", kValueLeft, 240, &ValueTexts::label18, true},
    {"Label19", "0", kValueLeft, 600, &ValueTexts::label19, true},
    {"Label20", "0", kValueLeft, 960, &ValueTexts::label20, true},
    {"Label21", "0", kValueLeft, 1320, &ValueTexts::label21},
    {"Label22", "0", kValueLeft, 2400, &ValueTexts::label22},
    {"Label23", "0", kValueLeft, 1680, &ValueTexts::label23},
    {"Label24", "0", kValueLeft, 2040, &ValueTexts::label24},
    {"Label1", "Total Resistance", kCaptionLeft, 240},
    {"Label2", "Total Inductance  ( in henry )", kCaptionLeft, 600},
    {"Label3", "Total Capacitance  ( in farad )", kCaptionLeft, 960},
    {"Label4", "Resonance Frequency ", kCaptionLeft, 1320},
    {"Label5", "Quality Factor is", kCaptionLeft, 1680},
    {"Label6", "Inductive Reactance", kCaptionLeft, 2040},
    {"Label7", "Capacitive Reactance", kCaptionLeft, 2400},
    {"Label16", "Supplied Voltage  ( in volts )", kCaptionLeft, 3120},
    {"Label17", "Supplied Current  ( in ampere )", kCaptionLeft, 2760},
};

}  // namespace

Form4::Form4(platform::Dialogs& dialogs, platform::Printer& printer)
    : dialogs_(dialogs), printer_(printer) {
    setObjectName("Form4");
    setWindowTitle("Output");
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed tool window: a close box only, no sizing, no task bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    QAction* print = menuBar()->addAction("&Print Form");
    print->setObjectName("print");
    connect(print, &QAction::triggered, this, &Form4::print_Click);

    client_ = new QWidget(this);
    client_->setObjectName("client");
    client_->setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    const QFont font = platform::controlFont("MS Sans Serif", 9.75, false);
    for (const LabelPlace& place : kLabels) {
        auto* label = new QLabel(client_);
        label->setObjectName(QString::fromLatin1(place.name));
        label->setFont(font);
        label->move(twipsToPixels(place.left), twipsToPixels(place.top));
        if (place.highlighted) platform::paintBackground(label, platform::toQColor(kLightYellow));
        setText(label, QString::fromLatin1(place.text));
    }

    Form_Load();
}

void Form4::Form_Load() {
    for (const LabelPlace& place : kLabels)
        if (place.value) setText(label(QString::fromLatin1(place.name)), "0");
    fitWidth();
}

void Form4::print_Click() {
    const platform::PrintResult result = printer_.print(image());
    if (result.status != platform::PrintResult::Status::Printed)
        dialogs_.messageBox(result.message, platform::buttons::kOkOnly, QString());
}

ValueTexts Form4::values() const {
    ValueTexts texts;
    for (const LabelPlace& place : kLabels)
        if (place.value) texts.*place.value = label(QString::fromLatin1(place.name))->text();
    return texts;
}

void Form4::setValues(const ValueTexts& texts) {
    for (const LabelPlace& place : kLabels)
        if (place.value) setText(label(QString::fromLatin1(place.name)), texts.*place.value);
    fitWidth();
}

void Form4::showLabels() {
    for (const LabelPlace& place : kLabels) label(QString::fromLatin1(place.name))->show();
}

void Form4::hideLabels() {
    for (const LabelPlace& place : kLabels) label(QString::fromLatin1(place.name))->hide();
}

QLabel* Form4::label(const QString& objectName) const {
    return client_->findChild<QLabel*>(objectName, Qt::FindDirectChildrenOnly);
}

QImage Form4::image() const {
    return client_->grab().toImage();
}

void Form4::setText(QLabel* label, const QString& text) {
    // Labels size themselves to their text.
    label->setText(text);
    label->adjustSize();
}

void Form4::fitWidth() {
    // Room for the longest number any value can show, and for whatever the values show now, so
    // that no value is ever cut off at the window's edge. The number is measured the way a label
    // sizes itself to its text.
    int widest = 0;
    for (const LabelPlace& place : kLabels) {
        if (!place.value) continue;
        const QLabel* value = label(QString::fromLatin1(place.name));
        const QRect number = value->fontMetrics().boundingRect(QRect(), Qt::TextSingleLine,
                                                               QString::fromLatin1(kWidestValue));
        widest = std::max({widest, value->width(), number.width()});
    }
    const int width = std::max(twipsToPixels(kClientWidth),
                               twipsToPixels(kValueLeft) + widest + twipsToPixels(kRightMargin));
    client_->setFixedWidth(width);
    setFixedSize(width, client_->height() + menuBar()->sizeHint().height());
}

}  // namespace output
