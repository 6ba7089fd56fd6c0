// Every text a user reads shows whole: in every window each label, button, status panel, frame
// caption, check box and option button holds its text (measured in the control's own font) inside
// the room the control gives it, and inside its window. Measured with the program's own fonts,
// not a test font, since a face or size that falls back to the default is what cuts texts.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include "output/form4.h"
#include "platform/number_text.h"
#include "shell/status_bar.h"
#include "support/form1_fixture.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form6.h"

namespace {

// Where a text stands in a label: the contents less the margin and, for a framed label, the
// indent Qt then puts on the aligned side.
QRect labelTextRoom(const QLabel& label) {
    const int margin = label.margin();
    QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label.alignment();
        if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight) room.setRight(room.right() - indent);
        if (align & Qt::AlignTop) room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    }
    return room;
}

struct Room {
    QRect text;   // where the text must stay, in the control's coordinates
    int flags;    // how the control lays its text out
    QRect other;  // a part that must show whole besides the text (a check box's box), or empty
};

Room roomOf(const QWidget& control) {
    const QStyle* style = control.style();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return {labelTextRoom(*label),
                int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0),
                {}};
    // A frame's caption stands on its top edge.
    if (qobject_cast<const QGroupBox*>(&control))
        return {control.rect(), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic), {}};
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (qobject_cast<const QCheckBox*>(button))
        return {style->subElementRect(QStyle::SE_CheckBoxContents, &option, button),
                int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic),
                style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button)};
    if (qobject_cast<const QRadioButton*>(button))
        return {style->subElementRect(QStyle::SE_RadioButtonContents, &option, button),
                int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic),
                style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)};
    return {style->subElementRect(QStyle::SE_PushButtonContents, &option, button),
            int(Qt::AlignCenter | Qt::TextShowMnemonic),
            {}};
}

QString textOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) return box->title();
    return static_cast<const QAbstractButton&>(control).text();
}

bool showsText(const QWidget& control) {
    if (qobject_cast<const QLabel*>(&control) || qobject_cast<const QGroupBox*>(&control))
        return true;
    // Tool bar buttons show their pictures only.
    if (const auto* tool = qobject_cast<const QToolButton*>(&control))
        return tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
    return qobject_cast<const QAbstractButton*>(&control);
}

QString describe(const QRect& r) {
    return QString("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What is cut in the window, one line per control; empty when every text shows whole. Controls
// that lie wholly outside their window are never seen and are passed over.
QStringList cutTexts(QWidget& window) {
    QStringList cut;
    const QRect windowRect = window.rect();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!showsText(*control)) continue;
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!windowRect.intersects(place)) continue;
        const QString text = textOf(*control);
        const Room room = roomOf(*control);
        const QString name =
            control->objectName().isEmpty() ? QString("\"%1\"").arg(text) : control->objectName();
        if (!room.other.isEmpty() && !control->rect().contains(room.other))
            cut << QString("%1: its box %2 is not whole in %3")
                       .arg(name, describe(room.other), describe(control->rect()));
        if (text.isEmpty()) continue;
        const QRect needed = control->fontMetrics().boundingRect(room.text, room.flags, text);
        const QRect inWindow(control->mapTo(&window, needed.topLeft()), needed.size());
        if (!room.text.contains(needed))
            cut << QString("%1: \"%2\" in %3 %4 needs %5, has %6")
                       .arg(name, text, control->font().family())
                       .arg(control->font().pointSizeF())
                       .arg(describe(needed), describe(room.text));
        else if (!windowRect.contains(inWindow))
            cut << QString("%1: \"%2\" at %3 leaves its window %4")
                       .arg(name, text, describe(inWindow), describe(windowRect));
    }
    return cut;
}

// Names every cut text in the failure message.
#define EXPECT_WHOLE(window)                                                          \
    do {                                                                              \
        const QStringList cut = cutTexts(window);                                     \
        QVERIFY2(cut.isEmpty(), qPrintable("cut texts:\n    " + cut.join("\n    "))); \
    } while (false)

void show(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("window not exposed");
}

}  // namespace

class TextsFitTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindow() {
        testing_support::Form1Fixture f;
        show(*f.form);
        // The value dialog's controls are hidden until asked for, but their texts are fixed.
        EXPECT_WHOLE(*f.form);
    }

    // Every text the program writes into the first status panel.
    void statusMessages_data() {
        QTest::addColumn<QString>("text");
        for (const char* text :
             {" Press F1 for Help ", " Press 'E' to return to normal mode ",
              " Click to Close the ToolBox ", " Click to draw RESISTANCE",
              " Click to draw INDUCTANCE ", " Click to draw CAPACITANCE ", " Click to draw SUPPLY",
              " Click to draw BATTERY", " Click to draw AND Gate ", " Click to draw OR Gate ",
              " Click to draw NOT Gate ", " Click to draw NOR Gate ", " Click to draw NAND Gate ",
              " Click to get ERASER"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void statusMessages() {
        QFETCH(QString, text);
        testing_support::Form1Fixture f;
        show(*f.form);
        f.form->statusPanel()->setMessage(text);
        EXPECT_WHOLE(*f.form->statusPanel());
    }

    void outputWindow() {
        testing_support::Form1Fixture f;
        output::Form4& window = *f.form->outputWindow();
        show(window);
        window.showLabels();
        EXPECT_WHOLE(window);
        // A value with all fifteen digits and a sign, and the longest the number format makes:
        // those digits with a three-digit exponent.
        for (const double number : {-2.0 / 3.0, -1.23456789012345E+308, -1.23456789012345E-300}) {
            const QString longValue =
                QString::fromStdString(platform::number_text::generalFormat(number));
            output::ValueTexts values;
            for (QString* value : {&values.label14, &values.label15, &values.label18,
                                   &values.label19, &values.label20, &values.label21,
                                   &values.label22, &values.label23, &values.label24})
                *value = longValue;
            window.setValues(values);
            EXPECT_WHOLE(window);
        }
    }

    void helpWindow() {
        windows::Form2 window;
        show(window);
        QCOMPARE(window.outerWidth(), windows::Form2::kCollapsedWidth);
        EXPECT_WHOLE(window);
        while (window.outerWidth() != windows::Form2::kExpandedWidth) window.Timer2_Timer();
        EXPECT_WHOLE(window);
    }

    void aboutBox() {
        windows::Form3 window;
        show(window);
        EXPECT_WHOLE(window);
    }

    void splash() {
        windows::Form6 window([] {});
        show(window);
        EXPECT_WHOLE(window);
    }
};

// The program's own start: its fonts, not a test's.
int main(int argc, char** argv) {
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    TextsFitTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_texts_fit.moc"
