/*
 * Opens the supply or battery entry through a menu item, picks a kind, gives a value and ends with
 * Ok, Enter or Cancel, then checks the outcome. Results are read from several sides: which
 * controls show, what the fixture recorded as drawn, the numbers in the form's state, the marker's
 * place and the keyboard focus. The order matters, since the value box and Ok appear only once a
 * kind is chosen. Each test builds its own fixture, so nothing typed or summed in one reaches the
 * next. The last tests check colours, border, places, fonts and cursors of the same controls.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "model/pictures.h"
#include "support/form1_fixture.h"
#include "support/shown_colour.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"
#include "symbols/value_dialog_driver.h"

using platform::Point;
using platform::Primitive;
using namespace symbols_testing;
using testing_support::Form1Fixture;
using testing_support::mostlyShown;

namespace {

// The controls of both frames, for checking what is seen.
const char* const kAllControls[] = {"bat",     "Label13", "Label28",  "Command7", "sup",
                                    "Label11", "Label12", "Command8", "Option2",  "Option3",
                                    "Option4", "Option5", "Text11",   "Command3"};

// The names come back in the order of kAllControls, not in order of appearance. The expected lists
// are compared item by item, so they must keep that order too, with Text11 and Command3 last.
QStringList shownControls(Form1Fixture& f) {
    QStringList names;
    for (const char* name : kAllControls)
        if (shown(f, name)) names << name;
    return names;
}

// The name must be that of a button. For a frame, a label or the value box the cast in buttonOf
// gives null, which is dereferenced here.
bool checked(Form1Fixture& f, const char* name) {
    return buttonOf(f, name)->isChecked();
}

// Qt reports a focus widget only for an active window, so tests that compare the focus call this
// first. On a timeout QVERIFY records the failure and returns from this helper, not from the
// calling test.
void showAndActivate(Form1Fixture& f) {
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row.
class ValueDialogTest : public QObject {
    Q_OBJECT
private slots:
    void nothingIsSeenAtStart() {
        Form1Fixture f;
        QCOMPARE(shownControls(f), QStringList());
        // Option1 is not in kAllControls, so the list above says nothing about it and it is asked
        // for separately.
        QVERIFY(!shown(f, "Option1"));
    }

    // Opening gives the frame, its type label and two options only. The value label, the box, Ok
    // and Cancel wait for a kind to be chosen.
    void openingShowsTheKindChoice_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("battery") << "battery"
                                 << QStringList{"bat", "Label13", "Option4", "Option5"};
        QTest::newRow("supply") << "supply" << QStringList{"sup", "Label11", "Option2", "Option3"};
    }
    void openingShowsTheKindChoice() {
        QFETCH(QString, item);
        QFETCH(QStringList, seen);
        Form1Fixture f;
        QVERIFY(f.trigger(item));
        QCOMPARE(shownControls(f), seen);
        // All four options are checked, the other item's pair included, so opening leaves no kind
        // preset.
        for (const char* name : {"Option2", "Option3", "Option4", "Option5"})
            QVERIFY(!checked(f, name));
        QVERIFY(f.drawn.empty());
        // Opening alone draws nothing and leaves the marker here. The extra parentheses keep the
        // comma inside the braces from splitting the macro's arguments.
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
    }

    // Choosing a kind adds four controls. The value label and Cancel belong to the item, while
    // Text11 and Command3 serve both items.
    void choosingTheKindShowsTheEntry_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("seen");
        const QStringList battery{"bat",     "Label13", "Label28", "Command7",
                                  "Option4", "Option5", "Text11",  "Command3"};
        const QStringList supply{"sup",     "Label11", "Label12", "Command8",
                                 "Option2", "Option3", "Text11",  "Command3"};
        QTest::newRow("positive") << "battery"
                                  << "Option4" << battery;
        QTest::newRow("negative") << "battery"
                                  << "Option5" << battery;
        QTest::newRow("current") << "supply"
                                 << "Option2" << supply;
        QTest::newRow("voltage") << "supply"
                                 << "Option3" << supply;
    }
    void choosingTheKindShowsTheEntry() {
        QFETCH(QString, item);
        QFETCH(QString, option);
        QFETCH(QStringList, seen);
        Form1Fixture f;
        showAndActivate(f);
        QVERIFY(f.trigger(item));
        click(f, qPrintable(option));
        QCOMPARE(shownControls(f), seen);
        QVERIFY(checked(f, qPrintable(option)));
        // Focus can arrive through the event loop, so the comparison is retried until it holds or
        // times out. The cast gives both sides the same pointer type, which the macro needs.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(valueBox(f)));
    }

    void okClosesAndGivesTheKeysBack_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("partner");
        QTest::newRow("positive") << "battery"
                                  << "Option4"
                                  << "Option5";
        QTest::newRow("negative") << "battery"
                                  << "Option5"
                                  << "Option4";
        QTest::newRow("current") << "supply"
                                 << "Option2"
                                 << "Option3";
        QTest::newRow("voltage") << "supply"
                                 << "Option3"
                                 << "Option2";
    }
    void okClosesAndGivesTheKeysBack() {
        QFETCH(QString, item);
        QFETCH(QString, option);
        QFETCH(QString, partner);
        Form1Fixture f;
        showAndActivate(f);
        enter(f, qPrintable(item), qPrintable(option), "7");
        QCOMPARE(shownControls(f), QStringList());
        // The chosen option stays checked after the entry has closed, and its partner is left
        // disabled. These are hidden leftovers that the next opening has to undo.
        QVERIFY(checked(f, qPrintable(option)));
        QVERIFY(!checked(f, qPrintable(partner)));
        QVERIFY(!buttonOf(f, qPrintable(partner))->isEnabled());
        QCOMPARE(valueBox(f)->text(), QString());
        QVERIFY(!f.drawn.empty());
        // With the focus back on the canvas, the next keys go to the drawing and not to a hidden
        // box.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.canvas()));
    }

    void okWithAnEmptyBoxDrawsZero_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("option");
        QTest::newRow("positive battery") << "battery"
                                          << "Option4";
        QTest::newRow("negative battery") << "battery"
                                          << "Option5";
        QTest::newRow("voltage supply") << "supply"
                                        << "Option3";
        QTest::newRow("current supply") << "supply"
                                        << "Option2";
    }
    void okWithAnEmptyBoxDrawsZero() {
        QFETCH(QString, item);
        QFETCH(QString, option);
        Form1Fixture f;
        // The totals start above zero so that adding 0 can be told from overwriting: 2 + 0 stays
        // 2, while storing the new value would leave 0.
        f.state().supvolt = 2;
        f.state().supcur = 3;
        enter(f, qPrintable(item), qPrintable(option), "");
        const auto texts = ofKind(f.drawn, Primitive::Kind::Text);
        QVERIFY(!texts.empty());
        // The label is the value with a blank on each side, and an empty box reads as 0.
        QCOMPARE(texts.front().text, QString(" 0 "));
        QCOMPARE(f.state().supvolt, 2.0);
        QCOMPARE(f.state().supcur, 3.0);
        // A zero value still draws its symbol and moves the drawing point on to the right.
        QVERIFY(f.state().x > 1600);
    }

    // Voltage and current supplies add to separate totals. Two entries of 1.5 give 3.0, where
    // replacing would give 1.5, and the 0.25 of current leaves that 3.0 alone.
    void suppliesGrowTheirTotals() {
        Form1Fixture f;
        enter(f, "supply", "Option3", "1.5");
        enter(f, "supply", "Option3", "1.5");
        QCOMPARE(f.state().supvolt, 3.0);
        QCOMPARE(f.state().supcur, 0.0);
        enter(f, "supply", "Option2", "0.25");
        QCOMPARE(f.state().supcur, 0.25);
        QCOMPARE(f.state().supvolt, 3.0);
    }

    // A battery's value goes to posbat or negbat by its kind. The 9 is still there after the 12 is
    // entered, so the second battery does not disturb the first.
    void batteriesAddToNoTotal() {
        Form1Fixture f;
        enter(f, "battery", "Option4", "9");
        enter(f, "battery", "Option5", "12");
        QCOMPARE(f.state().supvolt, 0.0);
        QCOMPARE(f.state().supcur, 0.0);
        QCOMPARE(f.state().resist, 0.0);
        QCOMPARE(f.state().posbat, 9.0);
        QCOMPARE(f.state().negbat, 12.0);
    }

    // Reading skips leading blanks and stops at the first character that cannot belong to the
    // number, so "12V" gives 12. Text with no number at the front gives 0, and no message is
    // raised for it.
    void valueIsTheLeadingNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::newRow("12V") << "12V" << 12.0;
        QTest::newRow("blanks first") << "  4.5" << 4.5;
        QTest::newRow("not a number") << "abc" << 0.0;
    }
    void valueIsTheLeadingNumber() {
        QFETCH(QString, typed);
        QFETCH(double, value);
        Form1Fixture f;
        enter(f, "supply", "Option3", typed);
        QCOMPARE(f.state().svalue, value);
        // The total starts at 0 in a new fixture, so after one supply it equals the value just
        // read.
        QCOMPARE(f.state().supvolt, value);
        QVERIFY(f.dialogs.asked.empty());
    }

    // Each frame has its own Cancel button, hence the third column.
    void cancelKeepsTheTypedValue_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("battery") << "battery"
                                 << "Option4"
                                 << "Command7";
        QTest::newRow("supply") << "supply"
                                << "Option3"
                                << "Command8";
    }
    void cancelKeepsTheTypedValue() {
        QFETCH(QString, item);
        QFETCH(QString, option);
        QFETCH(QString, cancel);
        Form1Fixture f;
        // The drawing point is moved away from the marker on purpose. Cancel must leave the two
        // apart, at 3000 and 1600, whereas Ok brings the marker to the drawing point.
        f.state().x = 3000;
        QVERIFY(f.trigger(item));
        click(f, qPrintable(option));
        valueBox(f)->setText("9");
        click(f, qPrintable(cancel));

        QCOMPARE(shownControls(f), QStringList());
        QVERIFY(f.drawn.empty());
        QCOMPARE(f.state().supvolt, 0.0);
        QCOMPARE(f.state().x, 3000.0);
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));

        // Opening again enables the options; choosing a kind shows the 9 again.
        QVERIFY(f.trigger(item));
        click(f, qPrintable(option));
        QCOMPARE(valueBox(f)->text(), QString("9"));
        click(f, "Command3");
        // The box was not filled again after the cancel, so this 9 can only be the one typed
        // before it.
        QCOMPARE(ofKind(f.drawn, Primitive::Kind::Text).front().text, QString(" 9 "));
        // After Ok the marker stands at the new x and 300 above the new y. It is compared with the
        // state because drawing has moved the point.
        QCOMPARE(f.form->markerPlace(), (Point{f.state().x, f.state().y - 300}));
    }

    // The same supply is entered twice, in one fixture through Ok and in the other by real key
    // presses. Equal drawings, totals and end points show that Return takes the same path.
    void enterActsAsOk() {
        Form1Fixture byOk;
        enter(byOk, "supply", "Option3", "5");

        Form1Fixture f;
        showAndActivate(f);
        QVERIFY(f.trigger("supply"));
        click(f, "Option3");
        QTest::keyClicks(valueBox(f), "5");
        QTest::keyClick(valueBox(f), Qt::Key_Return);

        QCOMPARE(describe(f.drawn), describe(byOk.drawn));
        QCOMPARE(f.state().supvolt, 5.0);
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{byOk.state().x, byOk.state().y}));
        QCOMPARE(shownControls(f), QStringList());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.canvas()));
    }

    void keysTypedIntoTheValueBoxStayThere() {
        Form1Fixture f;
        showAndActivate(f);
        QVERIFY(f.trigger("battery"));
        click(f, "Option4");
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(valueBox(f)));
        // The text mixes letters, a blank and a digit, and the Up key follows. If the drawing also
        // took these keys, the numbers checked below could change.
        QTest::keyClicks(valueBox(f), "Rice 1");
        QTest::keyClick(valueBox(f), Qt::Key_Up);
        QCOMPARE(valueBox(f)->text(), QString("Rice 1"));
        QVERIFY(f.dialogs.asked.empty());
        QCOMPARE(f.state().saved, 100);
        QCOMPARE(f.state().erasing, 0);
        QCOMPARE(f.state().dirn, 1);
    }

    void okWithNoKindChosenOnlyTidies() {
        Form1Fixture f;
        showAndActivate(f);
        f.state().x = 2500;
        QVERIFY(f.trigger("battery"));
        click(f, "Option4");
        // Opening again clears the kind but leaves the entry.
        QVERIFY(f.trigger("battery"));
        QVERIFY(!checked(f, "Option4"));
        QVERIFY(shown(f, "Text11"));
        QVERIFY(!shown(f, "Label28"));
        // Elsewhere choosing a kind moves the focus into the box. No kind is chosen after this
        // second opening, so the test sets the focus itself.
        valueBox(f)->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(valueBox(f)));
        QTest::keyClicks(valueBox(f), "4");
        // This is the keypad's Enter, a different key code from the Return used in enterActsAsOk,
        // so both keys are covered.
        QTest::keyClick(valueBox(f), Qt::Key_Enter);

        QVERIFY(f.drawn.empty());
        // With no kind to draw, the box and Ok disappear but the frame and its options stay, ready
        // for a choice.
        QCOMPARE(shownControls(f), (QStringList{"bat", "Label13", "Option4", "Option5"}));
        QCOMPARE(valueBox(f)->text(), QString());
        // The marker follows x to 2500 although nothing was drawn. Cancel, by contrast, leaves it
        // where it was.
        QCOMPARE(f.form->markerPlace(), (Point{2500, 1200}));
        // The Enter was the value box's: it did not reach the drawing as a key of its own.
        QCOMPARE(f.state().saved, 100);
    }

    void positiveThenNegativeDrawsNegative() {
        Form1Fixture f;
        QVERIFY(f.trigger("battery"));
        click(f, "Option4");
        // The options exclude each other, so the second click unchecks the first and the value
        // counts for the negative battery alone.
        click(f, "Option5");
        QVERIFY(!checked(f, "Option4"));
        valueBox(f)->setText("6");
        click(f, "Command3");
        // Only lines are kept, in drawing order, so index 2 is the third line: upright at x 1700
        // and 350 long, from 1650 to 1300.
        const QStringList lines = describe(ofKind(f.drawn, Primitive::Kind::Line));
        // The long plate comes second in a negative battery.
        QCOMPARE(lines.at(2), QString("line 1700,1650 1700,1300 #0"));
        QCOMPARE(f.state().negbat, 6.0);
        QCOMPARE(f.state().posbat, 0.0);
    }

    void startUpClearsTheKindAndPaintsTheBackColour() {
        Form1Fixture f;
        QVERIFY(f.trigger("battery"));
        click(f, "Option4");
        const char* const coloured[] = {"Option2", "Option3", "Option4", "Option5", "bat", "sup"};
        // Form Color > Backcolor gives them its colour.
        f.dialogs.colourAnswers.push_back(platform::rgbValue(255, 0, 0));
        // The colour answer has to be queued before this call, because the menu item asks for it
        // while it runs.
        QVERIFY(f.trigger("bc"));
        // Seeing red first proves that the later white comes from start-up and is not simply a
        // colour that never changed.
        for (const char* name : coloured) QCOMPARE(mostlyShown(*control(f, name)), QColor(Qt::red));
        f.form->Form_Load();
        QVERIFY(!checked(f, "Option4"));
        // What shows, not only the palette: an option button fills from another role than a
        // frame, and a grey patch on the white frame is what a user would see.
        for (const char* name : coloured)
            QCOMPARE(mostlyShown(*control(f, name)), QColor(Qt::white));
    }

    // The frame's caption stands on its border line, which runs level with the caption's middle;
    // above the line the frame shows its back colour, as around it.
    void frameCaptionStandsOnTheBorder() {
        Form1Fixture f;
        QVERIFY(f.trigger("supply"));
        QWidget* frame = control(f, "sup");
        // grab renders the frame into an image without the window being on screen.
        const QImage shown = frame->grab().toImage();
        const QFontMetrics metrics(frame->font());
        // With a font height of 16, for example, the middle is row 8, and the samples below are
        // taken at rows 5, 8 and 11.
        const int middle = metrics.height() / 2;
        const int right = shown.width() - 10;  // beyond the caption
        QCOMPARE(shown.pixelColor(right, middle - 3), QColor(Qt::white));
        QVERIFY(shown.pixelColor(right, middle) != QColor(Qt::white));
        QCOMPARE(shown.pixelColor(right, middle + 3), QColor(Qt::white));
        // The caption's letters lie across the line.
        int ink = 0;
        // Pixels darker than 96 on the 0 to 255 grey scale count as ink. The extra 10 columns
        // leave room for the caption's offset from the left edge, and the measured word must match
        // the frame's title.
        for (int x = 0; x < metrics.horizontalAdvance("Supply") + 10; ++x)
            for (int y = 0; y < metrics.height(); ++y)
                if (qGray(shown.pixel(x, y)) < 96) ++ink;
        QVERIFY(ink > 20);
    }

    // Places are in twips, relative to the parent widget. The two frames share one rectangle, and
    // so nearly do their option pairs, which works because one item's controls show at a time.
    void controlsStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("sup") << "sup" << QRect(3600, 4200, 3375, 2295) << "Supply"
                             << "";
        QTest::newRow("bat") << "bat" << QRect(3600, 4200, 3375, 2295) << "Battery"
                             << "";
        // Its right edge is at -1000 + 975 = -25, so it lies wholly to the left of its parent's
        // area.
        QTest::newRow("Option1") << "Option1" << QRect(-1000, 960, 975, 255) << "Option1"
                                 << "";
        QTest::newRow("Option2") << "Option2" << QRect(4080, 5040, 1095, 255) << "&Current"
                                 << "Current Supply";
        QTest::newRow("Option3") << "Option3" << QRect(5400, 5040, 1095, 255) << "&Voltage"
                                 << "Voltage Supply";
        QTest::newRow("Option4") << "Option4" << QRect(4080, 5040, 1095, 225) << "&Positive"
                                 << "Positive Battery";
        QTest::newRow("Option5") << "Option5" << QRect(5400, 5040, 1215, 225) << "&Negative"
                                 << "Negative Battery";
        QTest::newRow("Text11") << "Text11" << QRect(5520, 5520, 975, 330) << ""
                                << "";
        QTest::newRow("Command3") << "Command3" << QRect(4320, 6000, 855, 375) << "Ok"
                                  << "Ok";
        // Inside their frames.
        QTest::newRow("Label11") << "Label11" << QRect(840, 360, 1875, 285) << "Type of Supply is"
                                 << "";
        // Counted from the frame's corner: 4200 + 1320 = 5520, which is the top of Text11, so the
        // label stands level with the box.
        QTest::newRow("Label12") << "Label12" << QRect(240, 1320, 1935, 255) << "Enter the Value"
                                 << "";
        QTest::newRow("Command8") << "Command8" << QRect(1920, 1800, 975, 375) << "Cancel"
                                  << "Cancel";
        // The blank at the end belongs to the caption, as the comparison is exact.
        QTest::newRow("Label13") << "Label13" << QRect(840, 360, 1875, 285) << "Type of Battery is "
                                 << "";
        QTest::newRow("Label28") << "Label28" << QRect(240, 1320, 1935, 255) << "Enter the Value"
                                 << "";
        QTest::newRow("Command7") << "Command7" << QRect(1800, 1800, 975, 375) << "Cancel"
                                  << "";
    }
    void controlsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        Form1Fixture f;
        QWidget* widget = control(f, qPrintable(name));
        // One pixel is 15 twips, so a width of 3375 becomes 225. Position and size are rounded
        // separately: -1000 gives -66.67 and so -67.
        const auto pixels = [](int t) { return qRound(t / 15.0); };
        QCOMPARE(widget->geometry(), QRect(pixels(twips.x()), pixels(twips.y()),
                                           pixels(twips.width()), pixels(twips.height())));
        QCOMPARE(widget->toolTip(), toolTip);
        // A widget matches at most one of these casts. Text11 is a line edit and matches none, so
        // its text stays empty, as its row expects.
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget)) text = box->title();
        QCOMPARE(text, caption);
    }

    // The font each control shows, whatever it would take over from the frame it lies in.
    void controlFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        for (const char* frame : {"sup", "bat"})
            QTest::newRow(frame) << frame << "MS Sans Serif" << 9.75 << true;
        for (const char* option : {"Option2", "Option3", "Option4", "Option5"})
            QTest::newRow(option) << option << "Arial" << 9.75 << true;
        for (const char* typeLabel : {"Label11", "Label13"})
            QTest::newRow(typeLabel) << typeLabel << "Times New Roman" << 12.0 << true;
        for (const char* valueLabel : {"Label12", "Label28"})
            QTest::newRow(valueLabel) << valueLabel << "Times New Roman" << 11.25 << true;
        // Command7 lies in the bold battery frame but is not bold itself, so this row would fail
        // if it took over the frame's font.
        QTest::newRow("Command7") << "Command7"
                                  << "MS Sans Serif" << 9.75 << false;
    }
    void controlFonts() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        Form1Fixture f;
        const QFont font = control(f, qPrintable(name))->font();
        // family gives the name that was asked for, even where the system draws with a substitute,
        // so the check does not depend on the installed fonts.
        QCOMPARE(font.family(), family);
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
    }

    // Only the cursor's shape value is compared, so for a cursor made from a picture this does not
    // check the picture itself.
    void buttonsAndOptionsShowTheHand() {
        Form1Fixture f;
        const Qt::CursorShape hand = model::pictures::handCursor().shape();
        for (const char* name :
             {"Command3", "Command7", "Command8", "Option2", "Option3", "Option4", "Option5"})
            QCOMPARE(control(f, name)->cursor().shape(), hand);
    }
};

// The class is defined in a .cpp file, so the code generated for its Q_OBJECT has to be included
// after it. Without that include the test would not link.
TRELLWICK_TEST_MAIN(ValueDialogTest)
#include "tst_value_dialog.moc"
