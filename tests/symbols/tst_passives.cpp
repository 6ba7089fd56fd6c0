/*
 * Drives the resistor, inductor and capacitor routines through their menu items and checks what
 * each leaves behind: the drawing, the current point, the marker, the pen colour and the running
 * total. A test builds a fresh Form1Fixture, sets the state fields it depends on, calls place with
 * the text to type, then reads the recorded primitives, the dialogs and the state. Where a test
 * sets neither point nor direction, the symbol starts at (1600, 1500) and goes right.
 */
#include <QAbstractButton>
#include <QTest>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"

using platform::Point;
using platform::Primitive;
using symbols_testing::describe;
using symbols_testing::ofKind;
using testing_support::colourNear;
using testing_support::Form1Fixture;
using testing_support::kRed;

namespace {

// The menu item of each routine, the value prompt it shows and the total it feeds.
struct Passive {
    const char* item;
    const char* prompt;
    const char* title;
    // A pointer to member, so that one test body can set and read whichever total belongs to its
    // row, as in f.state().*p.total.
    double model::DrawingState::*total;
};

const Passive kResistor{"resistance", " Enter Value of Resistance ", " RESISTANCE ",
                        &model::DrawingState::resist};
const Passive kInductor{"inductance", " Enter Value of Inductance ", " INDUCTANCE ",
                        &model::DrawingState::induc};
const Passive kCapacitor{"capacitance", " Enter Value of Capacitance ", " CAPACITANCE ",
                         &model::DrawingState::capac};

// Data rows carry only a name, and this turns it back into the table entry. Any name other than
// "inductor" and "capacitor" gives the resistor, so a new routine needs its own branch here.
const Passive& passive(const QString& name) {
    if (name == "inductor") return kInductor;
    if (name == "capacitor") return kCapacitor;
    return kResistor;
}

// Places the passive from its menu item with the answer typed into its prompt.
void place(Form1Fixture& f, const Passive& p, const QString& answer) {
    // The prompt is answered while trigger runs, so the answer has to be queued first. A failed
    // QVERIFY here returns only from this helper, and the calling test goes on to its own checks.
    f.dialogs.inputAnswers.push_back(answer);
    QVERIFY(f.trigger(p.item));
}

void addPassiveRows() {
    // The column name must equal the variable that QFETCH declares in the test.
    QTest::addColumn<QString>("routine");
    for (const char* routine : {"resistor", "inductor", "capacitor"})
        QTest::newRow(routine) << QString(routine);
}

}  // namespace

// Qt Test calls the private slots as tests and feeds each the rows of the slot with the same name
// plus _data. Every test has its own fixture, so totals and the current point start afresh for
// each row.
class PassivesTest : public QObject {
    Q_OBJECT
private slots:
    void promptsForItsValue_data() { addPassiveRows(); }
    void promptsForItsValue() {
        QFETCH(QString, routine);
        const Passive& p = passive(routine);
        Form1Fixture f;
        place(f, p, "47");
        const auto asked = f.dialogs.askedOf("input");
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked[0].prompt, QString(p.prompt));
        QCOMPARE(asked[0].title, QString(p.title));
        QCOMPARE(asked[0].defaultText, QString("10"));
        // A valid number brings up no message box; only refused entries do.
        QVERIFY(f.dialogs.askedOf("message").empty());
    }

    void zeroEntriesDrawNothing_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("answer");
        for (const char* routine : {"resistor", "inductor", "capacitor"}) {
            QTest::addRow("%s, 0", routine) << QString(routine) << QString("0");
            // The null string stands for both an emptied prompt and Cancel, which the routine
            // treats alike.
            QTest::addRow("%s, empty or Cancel", routine) << QString(routine) << QString();
        }
    }
    void zeroEntriesDrawNothing() {
        QFETCH(QString, routine);
        QFETCH(QString, answer);
        const Passive& p = passive(routine);
        Form1Fixture f;
        f.state().rescol = f.state().indcol = f.state().capcol = kRed;
        f.state().x = 2000;
        f.state().y = 3000;
        // A total that is not zero shows that the entry neither adds to it nor resets it.
        f.state().*p.total = 5;

        place(f, p, answer);

        QVERIFY(f.drawn.empty());
        QCOMPARE(f.state().*p.total, 5.0);
        QCOMPARE(f.state().x, 2000.0);
        QCOMPARE(f.state().y, 3000.0);
        // The marker stands 300 above the current point: 3000 - 300 = 2700.
        QCOMPARE(f.form->markerPlace(), (Point{2000, 2700}));
        // The family colours were set to red above, so black shows that no symbol colour stays on
        // the pen.
        QCOMPARE(f.surface().penColour(), platform::kBlack);
        // A symbol that is placed leaves saved at 0, as endsAndLabels checks; an entry that draws
        // nothing leaves it at 100.
        QCOMPARE(f.state().saved, 100);
    }

    // Only the exact text "0" and the empty text end the routine early. Other spellings of zero
    // are numbers like any other: the symbol is drawn, the point moves 1050 to the right, and the
    // total stays 3 because 0 is added.
    void numberZeroTextsDrawWithTheirText_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("00") << "00";
        QTest::newRow("0.0") << "0.0";
        QTest::newRow("blank 0") << " 0";
    }
    void numberZeroTextsDrawWithTheirText() {
        QFETCH(QString, answer);
        Form1Fixture f;
        f.state().resist = 3;
        place(f, kResistor, answer);
        const auto texts = ofKind(f.drawn, Primitive::Kind::Text);
        QCOMPARE(texts.size(), std::size_t(1));
        QCOMPARE(texts[0].text, answer);
        QCOMPARE(f.state().x, 1600.0 + 1050);
        QCOMPARE(f.state().resist, 3.0);
    }

    // Blanks round the number are ignored when it is read, but the label shows the text just as it
    // was typed.
    void valueKeepsItsBlanks() {
        Form1Fixture f;
        place(f, kResistor, " 47 ");
        QCOMPARE(f.state().resist, 47.0);
        const auto texts = ofKind(f.drawn, Primitive::Kind::Text);
        QCOMPARE(texts.size(), std::size_t(1));
        QCOMPARE(texts[0].text, QString(" 47 "));
    }

    // Resistances and inductances are summed with their sign: 47 - 5 = 42 and 0.5 + 2 = 2.5. The
    // drawn list is not emptied between placements, so text 1 is the label of the second resistor.
    void totalsGrow() {
        Form1Fixture f;
        place(f, kResistor, "47");
        place(f, kResistor, "-5");
        QCOMPARE(f.state().resist, 42.0);
        place(f, kInductor, "0.5");
        place(f, kInductor, "2");
        QCOMPARE(f.state().induc, 2.5);
        // A negative resistance is drawn like any other.
        QCOMPARE(ofKind(f.drawn, Primitive::Kind::Text).at(1).text, QString("-5"));
    }

    // The capacitance total holds the sum of 1/C, not of C: 1/2 + 1/2 = 1, then 1 - 1/4 = 0.75. An
    // entry equal to zero has to be left out of the sum, as its reciprocal is not finite.
    void capacitorSumsReciprocals() {
        Form1Fixture f;
        place(f, kCapacitor, "2");
        place(f, kCapacitor, "2");
        QCOMPARE(f.state().capac, 1.0);
        place(f, kCapacitor, "-4");
        QCOMPARE(f.state().capac, 0.75);
        // A capacitance of 0 adds nothing, and "0.0" is still drawn.
        const std::size_t before = f.drawn.size();
        place(f, kCapacitor, "0.0");
        QCOMPARE(f.state().capac, 0.75);
        QVERIFY(f.drawn.size() > before);
    }

    // The whole text must be a finite number. "10k" has a trailing letter, "1e999" is beyond the
    // range of a double, "nan" would turn the total into NaN for good, and "4,7" uses a comma
    // where a point is expected.
    void notANumberIsRefused_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("answer");
        for (const char* routine : {"resistor", "inductor", "capacitor"})
            for (const char* answer : {"10k", "abc", "1e999", "nan", "4,7"})
                QTest::addRow("%s, %s", routine, answer) << QString(routine) << QString(answer);
    }
    void notANumberIsRefused() {
        QFETCH(QString, routine);
        QFETCH(QString, answer);
        const Passive& p = passive(routine);
        Form1Fixture f;
        f.state().rescol = f.state().indcol = f.state().capcol = kRed;
        f.state().*p.total = 5;
        // The refusal shows a message box with an OK button, and its answer must be waiting before
        // the symbol is placed.
        f.dialogs.messageAnswers.push_back(platform::answer::kOk);

        place(f, p, answer);

        const auto messages = f.dialogs.askedOf("message");
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(messages[0].buttons, platform::buttons::kOkOnly);
        // The message quotes the refused text as typed, so the user can see which entry was meant.
        QVERIFY2(messages[0].prompt.contains('"' + answer + '"'), qPrintable(messages[0].prompt));
        QVERIFY(f.drawn.empty());
        QCOMPARE(f.state().*p.total, 5.0);
        QCOMPARE(f.state().x, 1600.0);
        QCOMPARE(f.state().y, 1500.0);
        // Ends as after Cancel: marker at the point, pen black.
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
        QCOMPARE(f.surface().penColour(), platform::kBlack);
    }

    // Each entry is a valid number by itself, and only the new total goes past the largest double,
    // about 1.797e308. The sums would be 2e308 and -2e308. For the capacitor, 1 / 3e-308 is about
    // 3.3e307, which is finite, but added to 1.7e308 it gives about 2.03e308.
    void totalThatWouldOverflowIsRefused_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("answer");
        QTest::newRow("resistance") << "resistor" << 1e308 << "1e308";
        QTest::newRow("inductance") << "inductor" << -1e308 << "-1e308";
        QTest::newRow("tiny capacitance") << "capacitor" << 1.7e308 << "3e-308";
    }
    void totalThatWouldOverflowIsRefused() {
        QFETCH(QString, routine);
        QFETCH(double, total);
        QFETCH(QString, answer);
        const Passive& p = passive(routine);
        Form1Fixture f;
        f.state().*p.total = total;
        f.dialogs.messageAnswers.push_back(platform::answer::kOk);

        place(f, p, answer);

        const auto messages = f.dialogs.askedOf("message");
        QCOMPARE(messages.size(), std::size_t(1));
        QVERIFY(messages[0].prompt.contains('"' + answer + '"'));
        // The total must be tested before it is stored, so a refused entry leaves the old one in
        // place.
        QCOMPARE(f.state().*p.total, total);
        QVERIFY(f.drawn.empty());
        QCOMPARE(f.state().x, 1600.0);
    }

    // Where each symbol leaves the current point and where its value stands, per direction.
    void endsAndLabels_data() {
        // Directions are 1 right, 2 left, 3 up and 4 down, and y grows downwards. Both points are
        // offsets from the start (4000, 3000): the resistor going up ends at (4000, 2250) with its
        // label at (3599, 2500). The resistor is the one symbol whose length depends on the
        // direction, 1050 across but 750 up or down.
        QTest::addColumn<QString>("routine");
        QTest::addColumn<int>("dirn");
        QTest::addColumn<Point>("end");
        QTest::addColumn<Point>("labelAt");
        QTest::newRow("resistor right") << "resistor" << 1 << Point{1050, 0} << Point{450, 200};
        QTest::newRow("resistor left") << "resistor" << 2 << Point{-1050, 0} << Point{-600, 100};
        QTest::newRow("resistor up") << "resistor" << 3 << Point{0, -750} << Point{-401, -500};
        QTest::newRow("resistor down") << "resistor" << 4 << Point{0, 750} << Point{101, 300};
        QTest::newRow("inductor right") << "inductor" << 1 << Point{900, 0} << Point{350, 201};
        QTest::newRow("inductor left") << "inductor" << 2 << Point{-900, 0} << Point{-550, 201};
        QTest::newRow("inductor up") << "inductor" << 3 << Point{0, -900} << Point{-450, -449};
        QTest::newRow("inductor down") << "inductor" << 4 << Point{0, 900} << Point{200, 449};
        QTest::newRow("capacitor right") << "capacitor" << 1 << Point{160, 0} << Point{0, 210};
        QTest::newRow("capacitor left") << "capacitor" << 2 << Point{-160, 0} << Point{-150, 200};
        QTest::newRow("capacitor up") << "capacitor" << 3 << Point{0, -160} << Point{-501, -150};
        QTest::newRow("capacitor down") << "capacitor" << 4 << Point{0, 160} << Point{180, 0};
    }
    void endsAndLabels() {
        QFETCH(QString, routine);
        QFETCH(int, dirn);
        QFETCH(Point, end);
        QFETCH(Point, labelAt);
        Form1Fixture f;
        f.state().x = 4000;
        f.state().y = 3000;
        f.state().dirn = dirn;
        place(f, passive(routine), "22");

        QCOMPARE((Point{f.state().x, f.state().y}), (Point{4000 + end.x, 3000 + end.y}));
        // The marker follows the new point, not the one where the symbol began.
        QCOMPARE(f.form->markerPlace(), (Point{f.state().x, f.state().y - 300}));
        const auto texts = ofKind(f.drawn, Primitive::Kind::Text);
        QCOMPARE(texts.size(), std::size_t(1));
        QCOMPARE(texts[0].text, QString("22"));
        QCOMPARE(texts[0].a, (Point{4000 + labelAt.x, 3000 + labelAt.y}));
        QCOMPARE(f.state().saved, 0);
    }

    // With direction 0 the entry is still accepted: the total grows to 47, although there is no
    // symbol and the point stays where it was. The closing steps run too, leaving the marker above
    // the point and the pen black.
    void noDirectionDrawsNothingButEnds() {
        Form1Fixture f;
        f.state().dirn = 0;
        place(f, kResistor, "47");
        QVERIFY(f.drawn.empty());
        QCOMPARE(f.state().resist, 47.0);
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
        QCOMPARE(f.surface().penColour(), platform::kBlack);
    }

    // One unbroken zig-zag across its band, ending a little off the axis while the point moves
    // on along it.
    void resistorZigZag_data() {
        QTest::addColumn<int>("dirn");
        QTest::addColumn<int>("segments");
        QTest::addColumn<Point>("zigZagEnd");
        QTest::addColumn<Point>("pointEnd");
        QTest::addColumn<double>("bandFrom");  // across the direction: y for right and left
        QTest::addColumn<double>("bandTo");
        // Opposite directions are half turns of each other: the end (1050, -40) becomes (-1050,
        // 40), and the band from -100 to 200 becomes -200 to 100.
        QTest::newRow("right") << 1 << 9 << Point{1050, -40} << Point{1050, 0} << -100.0 << 200.0;
        QTest::newRow("left") << 2 << 9 << Point{-1050, 40} << Point{-1050, 0} << -200.0 << 100.0;
        QTest::newRow("up") << 3 << 8 << Point{40, -750} << Point{0, -750} << -100.0 << 200.0;
        QTest::newRow("down") << 4 << 8 << Point{-40, 750} << Point{0, 750} << -200.0 << 100.0;
    }
    void resistorZigZag() {
        QFETCH(int, dirn);
        QFETCH(int, segments);
        QFETCH(Point, zigZagEnd);
        QFETCH(Point, pointEnd);
        QFETCH(double, bandFrom);
        QFETCH(double, bandTo);
        Form1Fixture f;
        f.state().x = 4000;
        f.state().y = 3000;
        f.state().dirn = dirn;
        place(f, kResistor, "10");
        const auto lines = ofKind(f.drawn, Primitive::Kind::Line);
        QCOMPARE(lines.size(), std::size_t(segments));
        QCOMPARE(lines.front().a, (Point{4000, 3000}));
        // For right and left the band is measured in y, for up and down in x.
        const bool horizontal = dirn <= 2;
        // Both start at 0, the axis, where the first segment begins. Later segments begin where
        // the one before ended, so looking at the end points alone covers every corner.
        double low = 0, high = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A gap or a change in drawing order would break this chain.
            if (i > 0) QCOMPARE(lines[i].a, lines[i - 1].b);
            const double across = horizontal ? lines[i].b.y - 3000 : lines[i].b.x - 4000;
            low = std::min(low, across);
            high = std::max(high, across);
            // Every segment is really on the image.
            const Point middle{(lines[i].a.x + lines[i].b.x) / 2,
                               (lines[i].a.y + lines[i].b.y) / 2};
            QVERIFY2(colourNear(f.surface(), middle, platform::kBlack),
                     qPrintable(QString::number(i)));
        }
        QCOMPARE(low, bandFrom);
        QCOMPARE(high, bandTo);
        QCOMPARE(lines.back().b, (Point{4000 + zigZagEnd.x, 3000 + zigZagEnd.y}));
        // The point ends on the axis, 40 away from the end of the last stroke, so the next symbol
        // stays in line with this one.
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{4000 + pointEnd.x, 3000 + pointEnd.y}));
    }

    // Going down from y = 1500, the centres lie at 1650, 1800, 1950, 2100 and 2250. The spacing
    // equals the radius, so each circle passes through its neighbours' centres, and the last one
    // reaches 2400, just where the point ends 900 below the start.
    void inductorCoilCirclesTouchEachOthersCentres() {
        Form1Fixture f;
        f.state().dirn = 4;
        place(f, kInductor, "1");
        const auto circles = ofKind(f.drawn, Primitive::Kind::Circle);
        QCOMPARE(circles.size(), std::size_t(5));
        for (std::size_t i = 0; i < circles.size(); ++i) {
            QCOMPARE(circles[i].radius, 150.0);
            QCOMPARE(circles[i].a, (Point{1600, 1500 + 150.0 * double(i + 1)}));
        }
        // The counter is left one past the number of circles drawn.
        QCOMPARE(f.state().turn, 6);
    }

    void capacitorPlatesStandAcross() {
        Form1Fixture f;
        place(f, kCapacitor, "1");
        // The lines are compared in drawing order. The first plate is drawn from the point up to
        // 1320 and then back down to 1710; the second stands 150 to the right. The point moves on
        // by 160, which is 10 past the second plate.
        QCOMPARE(describe(ofKind(f.drawn, Primitive::Kind::Line)),
                 (QStringList{"line 1600,1500 1600,1320 #0", "line 1600,1320 1600,1710 #0",
                              "line 1750,1700 1750,1300 #0"}));
    }

    void colouredResistorThenBlack() {
        Form1Fixture f;
        f.state().rescol = kRed;
        place(f, kResistor, "47");
        // takeDrawn hands over the primitives and empties the list, so the checks after it see
        // only what is drawn later.
        for (const Primitive& p : f.takeDrawn()) QCOMPARE(p.colour, kRed);
        QVERIFY(colourNear(f.surface(), {1650, 1450}, kRed));
        QCOMPARE(f.surface().penColour(), platform::kBlack);

        // The next wire is black, and starts where the resistor left the point.
        f.key(Qt::Key_Right);
        QVERIFY(!f.drawn.empty());
        // The zig-zag itself ended at y = 1460, so 1500 shows that the wire starts from the
        // current point and not from the last stroke.
        QCOMPARE(f.drawn.front().a.y, 1500.0);
        for (const Primitive& p : f.takeDrawn()) QCOMPARE(p.colour, platform::kBlack);

        // A symbol without a colour of its own, placed next, is black.
        f.state().svalue = 0;
        QVERIFY(f.trigger("battery"));
        // The battery is placed by two button clicks after its menu item, so its drawing is
        // checked only after the second.
        f.form->findChild<QAbstractButton*>("Option4")->click();
        f.form->findChild<QAbstractButton*>("Command3")->click();
        QVERIFY(!f.drawn.empty());
        for (const Primitive& p : f.drawn) QCOMPARE(p.colour, platform::kBlack);
    }

    void symbolsJoin() {
        Form1Fixture f;
        place(f, kResistor, "1");
        place(f, kCapacitor, "1");
        // Drops the resistor and the capacitor, so that front is the inductor's first primitive.
        f.takeDrawn();
        place(f, kInductor, "1");
        // The resistor moves the point by 1050 and the capacitor by 160, to x = 2810. The
        // inductor's first circle has its centre one radius, 150, further on, at 2960.
        QCOMPARE(f.drawn.front().a, (Point{1600 + 1050 + 160 + 150, 1500}));
    }
};

TRELLWICK_TEST_MAIN(PassivesTest)
#include "tst_passives.moc"
