/*
 * Places the two supplies and two batteries through the value dialog and compares what was drawn,
 * the running totals, the drawing point, the marker and the messages with exact numbers. A test
 * builds its own Form1Fixture, sets the direction, pen or totals it cares about, and calls place,
 * which turns the name of a kind into a menu item and an option for the shared dialog driver. The
 * primitives collect in f.drawn until it is cleared, so a test that checks only a later drawing
 * clears it first. Answers to messages must be queued before the call that raises them.
 */
#include <QTest>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"
#include "symbols/value_dialog_driver.h"

using platform::Point;
using platform::Primitive;
using namespace symbols_testing;
using testing_support::colourNear;
using testing_support::Form1Fixture;
using testing_support::kRed;

namespace {

// What the dialog driver needs to reach one kind of part: the menu item to trigger and the option
// to choose. Two kinds share each item, so the item alone does not tell them apart.
struct Kind {
    const char* item;
    const char* option;
};

// A name that matches none of the tests gives the voltage supply. A new kind therefore needs its
// own line before the last return, or its rows would quietly test the voltage supply.
Kind kindNamed(const QString& name) {
    if (name == "positive battery") return {"battery", "Option4"};
    if (name == "negative battery") return {"battery", "Option5"};
    if (name == "current supply") return {"supply", "Option2"};
    return {"supply", "Option3"};
}

void place(Form1Fixture& f, const QString& kind, const QString& value) {
    const Kind k = kindNamed(kind);
    enter(f, k.item, k.option, value);
}

}  // namespace

class SuppliesTest : public QObject {
    Q_OBJECT
private slots:
    void voltageSupplyOfFiveRightwards() {
        Form1Fixture f;
        f.surface().setPenColour(kRed);
        place(f, "voltage supply", "5");
        // The circle takes the pen's red (#255) while the value and the letter print in black
        // (#0). Its centre is one radius along from the start, 1600 + 200 = 1800, so its edge
        // touches the start.
        QCOMPARE(describe(f.drawn),
                 (QStringList{"circle 1800,1500 r200 #255", "text 1600,1450 ' 5 ' #0",
                              "text 1850,1450 'V' #0"}));
        // The point moves 410 along, 1600 + 410 = 2010: the circle's diameter of 400 and 10 more.
        // The marker keeps its place 300 above the point.
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{2010, 1500}));
        QCOMPARE(f.form->markerPlace(), (Point{2010, 1200}));
        // The next wire or colourless symbol is black.
        QCOMPARE(f.surface().penColour(), platform::kBlack);
        // The top of the circle, 1500 - 200 = 1300, is looked up on the surface itself, so the
        // pixels are checked as well as the recorded primitives.
        QVERIFY(colourNear(f.surface(), {1800, 1300}, kRed));
        f.drawn.clear();
        f.key(Qt::Key_Right);
        QVERIFY(!f.drawn.empty());
        // A wire drawn next has to begin at or beyond the supply's new end point, not back inside
        // the circle.
        QVERIFY(f.drawn.front().a.x >= 2010);
        for (const Primitive& p : f.drawn) QCOMPARE(p.colour, platform::kBlack);
    }

    // A supply that would make its running total infinite is refused with a message: the total
    // keeps its value and nothing is drawn.
    void supplyOverflowingItsTotalIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("voltage") << "voltage supply";
        QTest::newRow("current") << "current supply";
    }
    // One value of 1e308 still fits in a double, but two add up to 2e308, beyond the largest at
    // about 1.8e308. So the first supply is accepted and the second, of the same kind, is the one
    // refused.
    void supplyOverflowingItsTotalIsRefused() {
        QFETCH(QString, kind);
        Form1Fixture f;
        place(f, kind, "1e308");
        const double voltage = f.state().supvolt;
        const double current = f.state().supcur;
        // Only the total of the kind placed has grown and the other is still zero, so the sum
        // suits both rows without asking which one is running.
        QCOMPARE(voltage + current, 1e308);
        const Point point{f.state().x, f.state().y};
        // The first supply was drawn, so the list must be emptied for the later check to speak of
        // the refused one alone.
        f.drawn.clear();
        f.dialogs.messageAnswers = {platform::answer::kOk};
        place(f, kind, "1e308");
        QCOMPARE(f.state().supvolt, voltage);
        QCOMPARE(f.state().supcur, current);
        QVERIFY(f.drawn.empty());
        QCOMPARE((Point{f.state().x, f.state().y}), point);
        const auto messages = f.dialogs.askedOf("message");
        QCOMPARE(messages.size(), size_t(1));
        QCOMPARE(messages[0].buttons, platform::buttons::kOkOnly);
        QVERIFY2(messages[0].prompt.contains("overflow"), qPrintable(messages[0].prompt));
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    // A value too large to hold reads as no number; rather than draw a part of 0 it is refused
    // with a message that names the text, as the resistor, inductor and capacitor refuse it.
    void valueTooLargeToHoldIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        for (const char* kind :
             {"voltage supply", "current supply", "positive battery", "negative battery"}) {
            // The expected title follows from the last word of the kind: both supplies share one
            // title and both batteries the other.
            const char* title = QByteArray(kind).endsWith("supply") ? "Supply" : "Battery";
            // The three texts cover an overflow of either sign and one with an upper-case exponent
            // and a unit behind it.
            for (const char* typed : {"1e999", "-1e400", "2E500V"})
                QTest::addRow("%s, %s", kind, typed) << kind << typed << title;
        }
    }
    void valueTooLargeToHoldIsRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        Form1Fixture f;
        // The totals start at values other than zero, so a refused text that was stored or added
        // as 0, or that cleared a total, would show in the comparisons below.
        f.state().supvolt = 2;
        f.state().supcur = 3;
        f.state().posbat = f.state().negbat = 7;
        f.dialogs.messageAnswers = {platform::answer::kOk};
        place(f, kind, typed);

        const auto messages = f.dialogs.askedOf("message");
        QCOMPARE(messages.size(), size_t(1));
        QCOMPARE(messages[0].buttons, platform::buttons::kOkOnly);
        QCOMPARE(messages[0].title, title);
        QVERIFY2(messages[0].prompt.startsWith('"' + typed + "\" is not a number."),
                 qPrintable(messages[0].prompt));
        QVERIFY(f.drawn.empty());
        QCOMPARE(f.state().supvolt, 2.0);
        QCOMPARE(f.state().supcur, 3.0);
        QCOMPARE(f.state().posbat, 7.0);
        QCOMPARE(f.state().negbat, 7.0);
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{1600, 1500}));
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
        QVERIFY(f.dialogs.unexpected.isEmpty());

        // The dialog is closed as after any Ok, and the next value is taken as usual.
        QVERIFY(!shown(f, "Text11"));
        QVERIFY(!shown(f, "Command3"));
        place(f, kind, "9");
        QCOMPARE(ofKind(f.drawn, Primitive::Kind::Text).front().text, QString(" 9 "));
    }

    // The same message as the resistor's for the same text, but for the quantity asked.
    void refusalWordedAsTheResistors() {
        Form1Fixture f;
        f.dialogs.messageAnswers = {platform::answer::kOk, platform::answer::kOk};
        f.dialogs.inputAnswers = {"1e999"};
        QVERIFY(f.trigger("resistance"));
        place(f, "voltage supply", "1e999");
        const auto messages = f.dialogs.askedOf("message");
        QCOMPARE(messages.size(), size_t(2));
        // Once the name of the quantity is swapped, the two prompts must be equal to the letter,
        // so a change to the wording of one has to be made to the other as well.
        QCOMPARE(QString(messages[1].prompt).replace("supplied voltage", "resistance"),
                 messages[0].prompt);
    }

    void currentSupplyIsLetteredA() {
        Form1Fixture f;
        place(f, "current supply", "2");
        QCOMPARE(describe(ofKind(f.drawn, Primitive::Kind::Text)),
                 (QStringList{"text 1600,1450 ' 2 ' #0", "text 1850,1450 'A' #0"}));
    }

    // Nine digits make a value much wider than the others used here, yet the letter stays at 1850,
    // 250 from the start, as it does for a single digit.
    void unitLetterStaysWhereverTheValueEnds() {
        Form1Fixture f;
        place(f, "voltage supply", "123456789");
        const auto texts = ofKind(f.drawn, Primitive::Kind::Text);
        QCOMPARE(texts.at(1).text, QString("V"));
        QCOMPARE(texts.at(1).a, (Point{1850, 1450}));
    }

    void endsPerDirection_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("dirn");
        QTest::addColumn<Point>("end");
        // The unit vectors are in the order of the direction numbers, so index d belongs to dirn d
        // + 1. Up is negative because y grows downwards.
        const Point along[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
        const char* const directions[] = {"right", "left", "up", "down"};
        for (int d = 0; d < 4; ++d) {
            // A supply advances the point by 410 and a battery by 120, whichever way it is drawn.
            for (const char* kind : {"voltage supply", "current supply"})
                QTest::addRow("%s %s", kind, directions[d])
                    << QString(kind) << d + 1 << Point{410 * along[d].x, 410 * along[d].y};
            for (const char* kind : {"positive battery", "negative battery"})
                QTest::addRow("%s %s", kind, directions[d])
                    << QString(kind) << d + 1 << Point{120 * along[d].x, 120 * along[d].y};
        }
    }
    void endsPerDirection() {
        QFETCH(QString, kind);
        QFETCH(int, dirn);
        QFETCH(Point, end);
        Form1Fixture f;
        // Starting further in leaves room for 410 in each of the four directions.
        f.state().x = 4000;
        f.state().y = 3000;
        f.state().dirn = dirn;
        place(f, kind, "3");
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{4000 + end.x, 3000 + end.y}));
        QCOMPARE(f.form->markerPlace(), (Point{f.state().x, f.state().y - 300}));
        QCOMPARE(f.state().saved, 0);
        // The first primitive starts at the point, or for a supply is the circle 200 along it.
        const Primitive& first = f.drawn.front();
        // Scaling the end by 200 / 410 gives the centre in any direction: for a supply drawn
        // upwards the end is (0, -410), so the centre is (4000, 3000 - 200).
        if (first.kind == Primitive::Kind::Circle)
            QCOMPARE(first.a, (Point{4000 + end.x * 200 / 410, 3000 + end.y * 200 / 410}));
        else
            QCOMPARE(first.a, (Point{4000, 3000}));
    }

    void supplyCircleTouchesTheWireOnBothSides() {
        Form1Fixture f;
        f.state().dirn = 3;
        place(f, "voltage supply", "1");
        // The circle passes through the point it started from; the point ends 10 beyond it.
        QVERIFY(colourNear(f.surface(), {1600, 1500}, platform::kBlack));
        // Drawn upwards from 1500 the centre is at 1300, so the far edge is at 1100 and the point
        // goes on to 1500 - 410 = 1090.
        QVERIFY(colourNear(f.surface(), {1600, 1100}, platform::kBlack));
        QVERIFY(!colourNear(f.surface(), {1600, 1300}, platform::kBlack));
        QCOMPARE(f.state().y, 1500.0 - 410);
    }

    // The two batteries advance 120 each and the second starts where the first ended.
    void positiveThenNegativeRightwardsMove240() {
        Form1Fixture f;
        place(f, "positive battery", "6");
        place(f, "negative battery", "6");
        QCOMPARE(f.state().x, 1600.0 + 240);
        QCOMPARE(f.state().y, 1500.0);
    }

    void positiveBatteryRightwards() {
        Form1Fixture f;
        place(f, "positive battery", "12");
        QCOMPARE(describe(f.drawn),
                 (QStringList{"line 1600,1500 1600,1350 #0", "text 1530,1100 ' 12 ' #0",
                              "line 1600,1350 1600,1700 #0", "line 1700,1600 1700,1400 #0"}));
    }

    // Unlike a supply, which prints its texts in black and leaves the pen black, a battery draws
    // its lines and text in the pen it finds and leaves that colour set.
    void batteryTakesThePenItFinds() {
        Form1Fixture f;
        // As after a gate in the gates' colour.
        f.surface().setPenColour(kRed);
        place(f, "negative battery", "3");
        QVERIFY(!f.drawn.empty());
        for (const Primitive& p : f.drawn) QCOMPARE(p.colour, kRed);
        QCOMPARE(f.surface().penColour(), kRed);
    }

    void printedValues_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("printed");
        // A value that is not negative prints with a space where the sign would stand, and a space
        // follows every number: 1.5 becomes ' 1.5 ' but -1.5 becomes '-1.5 '.
        QTest::newRow("zero") << "0"
                              << " 0 ";
        QTest::newRow("negative") << "-1.5"
                                  << "-1.5 ";
        QTest::newRow("fraction") << "1.5"
                                  << " 1.5 ";
        // Reading stops at the first character that cannot belong to the number, so the unit typed
        // is dropped from the print.
        QTest::newRow("trailing text") << "12V"
                                       << " 12 ";
    }
    void printedValues() {
        QFETCH(QString, typed);
        QFETCH(QString, printed);
        for (const char* kind : {"positive battery", "negative battery", "voltage supply"}) {
            // A new window for each kind keeps the first text in the list that of the kind being
            // tested.
            Form1Fixture f;
            place(f, kind, typed);
            QCOMPARE(ofKind(f.drawn, Primitive::Kind::Text).front().text, printed);
        }
    }

    // With no direction the value still counts towards the total and the dialog still closes; only
    // the drawing and the move are left out.
    void noDirectionDrawsNothing() {
        Form1Fixture f;
        f.state().dirn = 0;
        f.state().x = 2000;
        place(f, "voltage supply", "5");
        QVERIFY(f.drawn.empty());
        QCOMPARE(f.state().x, 2000.0);
        QCOMPARE(f.state().supvolt, 5.0);
        // The point was set to 2000 directly in the state, so a marker at 2000 shows that it was
        // placed again even though nothing was drawn.
        QCOMPARE(f.form->markerPlace(), (Point{2000, 1200}));
        QVERIFY(!shown(f, "sup"));
        QVERIFY(!shown(f, "Text11"));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it is included
// below, after the definition it depends on.
TRELLWICK_TEST_MAIN(SuppliesTest)
#include "tst_supplies.moc"
