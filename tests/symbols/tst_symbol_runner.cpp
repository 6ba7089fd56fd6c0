/*
 * Checks runSymbol, the frame that draws a symbol from a table of steps, against a context with no
 * window. The order it pins down is: ask if the flag is 1, set the pen colour, ask for the value,
 * draw the steps, move the point, and then place the marker. A test changes the fields of a
 * FakeContext, runs either the shared gate-like symbol or a small one of its own, and reads the
 * results back from the context. The outcome tells a No (Declined) from a run that ended without a
 * drawing (NotDrawn).
 */
#include <QTest>

#include "support/drawing_probe.h"
#include "support/scripted_dialogs.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"
#include "symbols/symbol_runner.h"

using model::DrawingState;
using platform::Primitive;
using namespace symbols;
using symbols_testing::describe;
using testing_support::kBlue;
using testing_support::kRed;

namespace {

// A symbol context without a window: the marker is only remembered, with the pen colour it
// was placed under, so the order of the last two steps can be seen.
class FakeContext : public SymbolContext {
public:
    DrawingState drawingState;
    platform::Surface drawingSurface{QSize(780, 532)};
    testing_support::ScriptedDialogs scripted;
    // Filled by the surface's listener in the order of drawing, so comparing the list also checks
    // the order of the steps.
    std::vector<Primitive> drawn;
    std::vector<platform::Point> markerPlaces;
    // Grows together with markerPlaces, so the entries at one index belong to the same placing of
    // the marker.
    std::vector<platform::ColourValue> penAtMarker;

    FakeContext() {
        drawingState.x = 1600;
        drawingState.y = 1500;
        drawingState.dirn = 1;
        // A value other than zero, so that the reset to 0 after a drawing can be told from a run
        // that leaves the count alone.
        drawingState.saved = 100;
        // The listener holds a pointer to this object, so a FakeContext has to stay where it was
        // built and must not be copied or moved.
        drawingSurface.setListener([this](const Primitive& p) { drawn.push_back(p); });
    }

    DrawingState& state() override { return drawingState; }
    platform::Surface& surface() override { return drawingSurface; }
    platform::Dialogs& dialogs() override { return scripted; }
    void moveMarkerToCurrentPoint() override {
        // Reads the point at the moment of the call, so a marker placed before the point had moved
        // would be recorded at the old position.
        markerPlaces.push_back({drawingState.x, drawingState.y - 300});
        penAtMarker.push_back(drawingSurface.penColour());
    }
};

// A gate-like test symbol that draws only rightwards: a line, a fixed label, a value label, a
// change to black and one more line, so that every kind of step is seen.
constexpr Step kRightSteps[] = {
    line(0, 0, 0, 250),    label(20, -300, "T"), circle(150, 0, 30),    valueLabel(-50, 300),
    arc(200, 0, 40, 0, 3), penBlack(),           line(300, 0, 325, 50),
};
// The second member is how far the point moves after the steps, here to the end of the last line.
constexpr Table kRightOnly{kRightSteps, {325, 50}};
// The tables stand in the order of the direction numbers 1 to 4. The three null entries let the
// same symbol serve the tests of a direction that has no drawing.
constexpr Symbol kTestGate{.title = "This draws a TEST GATE",
                           .askFlag = &DrawingState::askgate,
                           .penColour = &DrawingState::gatecol,
                           .byDirection = {&kRightOnly, nullptr, nullptr, nullptr},
                           .movesMarker = true};

// Works on a copy, so the shared symbol stays the same for the other tests.
constexpr Symbol withFinalPen(FinalPen pen) {
    Symbol symbol = kTestGate;
    symbol.finalPen = pen;
    return symbol;
}

}  // namespace

class SymbolRunnerTest : public QObject {
    Q_OBJECT
private slots:
    void noChangesNothingAtAll() {
        FakeContext c;
        c.drawingState.askgate = 1;
        c.drawingState.gatecol = kBlue;
        c.drawingSurface.setPenColour(kRed);
        c.scripted.messageAnswers = {platform::answer::kNo};

        // The entry function would supply a value, so the No alone must be what stops the run.
        QCOMPARE(runSymbol(c, kTestGate, [] { return std::optional<QString>("v"); }),
                 Outcome::Declined);

        QVERIFY(c.drawn.empty());
        // The gate's colour is blue and the pen was red: still red means that the question comes
        // before the pen is set.
        QCOMPARE(c.drawingSurface.penColour(), kRed);
        QCOMPARE(c.drawingState.x, 1600.0);
        QCOMPARE(c.drawingState.y, 1500.0);
        QVERIFY(c.markerPlaces.empty());
        QCOMPARE(c.drawingState.saved, 100);
        const auto asked = c.scripted.askedOf("message");
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked[0].prompt, QString(" Do you want to Continue ?"));
        QCOMPARE(asked[0].buttons, 36);
        QCOMPARE(asked[0].title, QString("This draws a TEST GATE"));
    }

    void valueEntryIsNotAskedAfterNo() {
        FakeContext c;
        c.drawingState.askgate = 1;
        c.scripted.messageAnswers = {platform::answer::kNo};
        bool entered = false;
        // The result is not needed here; the entry function only records whether it was called.
        runSymbol(c, kTestGate, [&] {
            entered = true;
            return std::optional<QString>("v");
        });
        QVERIFY(!entered);
    }

    void drawingIsTheSameAskedOrNot_data() {
        QTest::addColumn<int>("askFlag");
        QTest::addColumn<bool>("asks");
        QTest::newRow("flag 0: not asked") << 0 << false;
        QTest::newRow("flag 1: asked, Yes") << 1 << true;
        // Only a flag of exactly 1 asks; 2 counts as not asking, so a plain test for a value other
        // than zero would fail this row.
        QTest::newRow("flag 2: not asked") << 2 << false;
    }
    void drawingIsTheSameAskedOrNot() {
        QFETCH(int, askFlag);
        QFETCH(bool, asks);
        // The reference is the run that was asked and answered Yes. The rows are compared with it
        // rather than with a fixed list, so the test table can change without touching this test.
        FakeContext reference;
        reference.drawingState.askgate = 1;
        reference.scripted.messageAnswers = {platform::answer::kYes};
        runSymbol(reference, kTestGate, [] { return std::optional<QString>("v"); });

        FakeContext c;
        c.drawingState.askgate = askFlag;
        if (asks) c.scripted.messageAnswers = {platform::answer::kYes};
        QCOMPARE(runSymbol(c, kTestGate, [] { return std::optional<QString>("v"); }),
                 Outcome::Drawn);

        QCOMPARE(c.scripted.askedOf("message").size(), std::size_t(asks ? 1 : 0));
        QVERIFY(c.scripted.unexpected.isEmpty());
        QCOMPARE(describe(c.drawn), describe(reference.drawn));
        QCOMPARE(c.drawingState.x, reference.drawingState.x);
        QCOMPARE(c.drawingState.y, reference.drawingState.y);
    }

    void drawsFromTheEntryPointInTableOrder() {
        FakeContext c;
        c.drawingState.gatecol = kBlue;
        runSymbol(c, kTestGate, [] { return std::optional<QString>(" 12 "); });

        // Offsets are added to the entry point (1600, 1500): the label at (20, -300) lands at
        // 1620, 1200. Seven steps give six primitives because the change to black records none; it
        // shows only in the last line's #0 after the blue #16711680.
        const QStringList expected = {
            "line 1600,1500 1600,1750 #16711680", "text 1620,1200 'T' #16711680",
            "circle 1750,1500 r30 #16711680",     "text 1550,1800 ' 12 ' #16711680",
            "arc 1800,1500 r40 0-3 #16711680",    "line 1900,1500 1925,1550 #0",
        };
        QCOMPARE(describe(c.drawn), expected);
        // The end offset (325, 50) is added once, after all the steps, giving 1600 + 325 and 1500
        // + 50. Moving the point earlier would shift the steps that follow.
        QCOMPARE(c.drawingState.x, 1925.0);
        QCOMPARE(c.drawingState.y, 1550.0);
        // Placed after the move: left edge at x, top 300 above y.
        QCOMPARE(c.markerPlaces, (std::vector<platform::Point>{{1925, 1250}}));
        // Drawing counts as a change to the drawing.
        QCOMPARE(c.drawingState.saved, 0);
    }

    void labelPrintsAtItsPointWithThePenLeftBelow() {
        FakeContext c;
        // The tables are static because a constexpr symbol can hold the address of a table only if
        // that table has static storage.
        static constexpr Step steps[] = {line(0, 0, 500, 0), label(-100, 40, "AB")};
        static constexpr Table table{steps, {0, 0}};
        static constexpr Symbol symbol{.anyDirection = &table};
        runSymbol(c, symbol);
        const auto texts = symbols_testing::ofKind(c.drawn, Primitive::Kind::Text);
        QCOMPARE(texts.size(), std::size_t(1));
        // The pen move places the text itself, not where the line left the pen.
        QCOMPARE(texts[0].a, (platform::Point{1500, 1540}));
        // A text leaves the pen at the left edge of the surface, x = 0 and not the symbol's own x,
        // and one line below where it was printed.
        QCOMPARE(c.drawingSurface.penPosition(),
                 (platform::Point{0, 1540 + c.drawingSurface.textLineHeight()}));
        // A pen move draws nothing.
        QCOMPARE(c.drawn.size(), std::size_t(2));
    }

    // The first label prints at (1900, 1600) and sends the pen to the left edge one line lower,
    // where T3 follows. The line then ends at 1600 + 200 = 1800, and X prints there.
    void textAtPenPrintsWhereThePenStands() {
        FakeContext c;
        static constexpr Step steps[] = {label(300, 100, "T2"), textAtPen("T3"), line(0, 0, 200, 0),
                                         textAtPen("X")};
        static constexpr Table table{steps, {0, 0}};
        static constexpr Symbol symbol{.anyDirection = &table};
        runSymbol(c, symbol);
        const auto texts = symbols_testing::ofKind(c.drawn, Primitive::Kind::Text);
        QCOMPARE(texts.size(), std::size_t(3));
        const double lineHeight = c.drawingSurface.textLineHeight();
        // After a text the pen is at the left edge, one line lower; after a line, at its end.
        QCOMPARE(texts[1].text, QString("T3"));
        QCOMPARE(texts[1].a, (platform::Point{0, 1600 + lineHeight}));
        QCOMPARE(texts[2].a, (platform::Point{1800, 1500}));
    }

    void unsetColourDrawsBlack() {
        FakeContext c;
        c.drawingSurface.setPenColour(kRed);
        runSymbol(c, kTestGate, [] { return std::optional<QString>("v"); });
        // The first primitive is the one to look at: it comes before the table's own change to
        // black, so its black can only come from the colour field that was never set.
        QCOMPARE(c.drawn.front().colour, platform::kBlack);
    }

    // With no colour field named the frame leaves the pen alone, where a field that is named but
    // unset would turn it black.
    void symbolWithoutColourKeepsThePen() {
        FakeContext c;
        c.drawingSurface.setPenColour(kRed);
        static constexpr Step steps[] = {line(0, 0, 100, 0)};
        static constexpr Table table{steps, {100, 0}};
        static constexpr Symbol symbol{.anyDirection = &table};
        runSymbol(c, symbol);
        QCOMPARE(c.drawn.front().colour, kRed);
        QCOMPARE(c.drawingSurface.penColour(), kRed);
    }

    void directionNotDrawnStillColoursAndPlacesTheMarker_data() {
        QTest::addColumn<int>("dirn");
        QTest::newRow("left") << 2;
        QTest::newRow("up") << 3;
        QTest::newRow("down") << 4;
        // 0 and 7 lie outside the four table entries, so they must be caught before the direction
        // is used as an index; 2 to 4 find an entry that is null.
        QTest::newRow("no direction") << 0;
        QTest::newRow("beyond the four") << 7;
    }
    void directionNotDrawnStillColoursAndPlacesTheMarker() {
        QFETCH(int, dirn);
        FakeContext c;
        c.drawingState.dirn = dirn;
        c.drawingState.askgate = 1;
        c.drawingState.gatecol = kBlue;
        c.drawingSurface.setPenColour(kRed);
        c.scripted.messageAnswers = {platform::answer::kYes};
        bool entered = false;
        // The lambda notes the pen colour at the moment it is called, so entered is true only if
        // it ran and the pen was already blue.
        const Outcome outcome = runSymbol(c, kTestGate, [&] {
            // The value is asked after the pen colour is set.
            entered = c.drawingSurface.penColour() == kBlue;
            return std::optional<QString>("v");
        });

        QCOMPARE(outcome, Outcome::NotDrawn);
        QVERIFY(entered);
        QVERIFY(c.drawn.empty());
        QCOMPARE(c.drawingSurface.penColour(), kBlue);
        QCOMPARE(c.drawingState.x, 1600.0);
        QCOMPARE(c.drawingState.y, 1500.0);
        QCOMPARE(c.markerPlaces, (std::vector<platform::Point>{{1600, 1200}}));
        // Nothing was drawn, so the drawing does not count as changed, although the pen and the
        // marker were both set.
        QCOMPARE(c.drawingState.saved, 100);
    }

    void noValueDrawsNothingButEnds_data() {
        // The enum travels as an int, which Qt Test can store in a column without the type being
        // registered, and is cast back in the test.
        QTest::addColumn<int>("finalPen");
        QTest::addColumn<platform::ColourValue>("penAtMarker");
        QTest::newRow("pen left") << int(FinalPen::Unchanged) << kBlue;
        QTest::newRow("black, then marker") << int(FinalPen::BlackBeforeMarker) << platform::kBlack;
        QTest::newRow("marker, then black") << int(FinalPen::BlackAfterMarker) << kBlue;
    }
    void noValueDrawsNothingButEnds() {
        QFETCH(int, finalPen);
        QFETCH(platform::ColourValue, penAtMarker);
        const bool endsBlack = FinalPen(finalPen) != FinalPen::Unchanged;
        for (const bool withValue : {true, false}) {
            FakeContext c;
            c.drawingState.gatecol = kBlue;
            const Outcome outcome = runSymbol(c, withFinalPen(FinalPen(finalPen)), [&] {
                return withValue ? std::optional<QString>("v") : std::nullopt;
            });
            QCOMPARE(outcome, withValue ? Outcome::Drawn : Outcome::NotDrawn);
            QCOMPARE(c.drawn.empty(), !withValue);
            // The marker is placed once whether or not a value came, so leaving the entry empty
            // skips the drawing but not the closing steps.
            QCOMPARE(c.penAtMarker.size(), std::size_t(1));
            // The test table ends in black itself, so only the undrawn run shows the colour the
            // frame leaves at the marker.
            if (!withValue) QCOMPARE(c.penAtMarker[0], penAtMarker);
            // With a value the table's own change to black decides the colour. Without one the
            // gate's blue stays unless the final pen is one of the two black settings.
            QCOMPARE(c.drawingSurface.penColour(),
                     endsBlack || withValue ? platform::kBlack : kBlue);
        }
    }

    // A coil's loop counter is left one past its last turn only when the coil is drawn.
    void turnCounterOnlyAfterADrawing_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("withValue");
        QTest::addColumn<int>("dirn");
        QTest::addColumn<int>("turn");
        // Five turns leave the counter at 6. The other rows stop at the question, the value and
        // the direction in turn, and each leaves it at its starting 0.
        QTest::newRow("drawn") << platform::answer::kYes << true << 1 << 6;
        QTest::newRow("declined") << platform::answer::kNo << true << 1 << 0;
        QTest::newRow("no value") << platform::answer::kYes << false << 1 << 0;
        QTest::newRow("direction not drawn") << platform::answer::kYes << true << 2 << 0;
    }
    void turnCounterOnlyAfterADrawing() {
        QFETCH(int, answer);
        QFETCH(bool, withValue);
        QFETCH(int, dirn);
        QFETCH(int, turn);
        Symbol coil = kTestGate;
        coil.countsTurns = true;
        FakeContext c;
        c.drawingState.askgate = 1;
        c.drawingState.dirn = dirn;
        c.scripted.messageAnswers = {answer};
        runSymbol(c, coil, [&] { return withValue ? std::optional<QString>("v") : std::nullopt; });
        QCOMPARE(c.drawingState.turn, turn);

        // The same symbol without countsTurns is drawn as well, to show that drawing alone does
        // not touch the counter.
        FakeContext plain;
        runSymbol(plain, kTestGate, [] { return std::optional<QString>("v"); });
        QCOMPARE(plain.drawingState.turn, 0);
    }

    void oneTableServesEveryDirection_data() {
        QTest::addColumn<int>("dirn");
        // 0 and 9 are included because a symbol with one table for any direction must not look at
        // the direction at all, not even to refuse an odd one.
        for (int dirn : {0, 1, 2, 3, 4, 9}) QTest::addRow("dirn %d", dirn) << dirn;
    }
    void oneTableServesEveryDirection() {
        QFETCH(int, dirn);
        FakeContext c;
        c.drawingState.dirn = dirn;
        static constexpr Step steps[] = {circle(0, 410, 300), line(-135, 810, 170, 810)};
        static constexpr Table table{steps, {0, 820}};
        static constexpr Symbol symbol{.anyDirection = &table};
        QCOMPARE(runSymbol(c, symbol), Outcome::Drawn);
        // The offsets are used as they stand and are not turned with the direction: the circle is
        // 410 below the point, 1500 + 410 = 1910, in every row.
        QCOMPARE(describe(c.drawn),
                 (QStringList{"circle 1600,1910 r300 #0", "line 1465,2310 1770,2310 #0"}));
        QCOMPARE(c.drawingState.y, 2320.0);
        // This symbol does not set movesMarker, so the point moves by 820 while the marker stays
        // where it was.
        QVERIFY(c.markerPlaces.empty());
    }
};
TRELLWICK_TEST_MAIN(SymbolRunnerTest)
#include "tst_symbol_runner.moc"
