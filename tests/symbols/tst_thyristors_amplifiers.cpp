/*
 * Drives the menu items for four thyristors, a buffer and an op-amp through a form fixture and
 * checks what they leave behind: recorded primitives, pixels on the surface, the pen colour, the
 * current point and the marker. Expected end points sit in one table as offsets from the entry
 * point, so tests add them to wherever they place the symbol. Most tests start from a helper that
 * clears the question flags and sets point and direction; the others clear a flag themselves or
 * queue a Yes before triggering. Where several symbols are drawn in one fixture, the record is
 * emptied in between so that the next check sees only the newest symbol.
 */
#include <QTest>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"
#include "symbols/placing.h"

using model::DrawingState;
using platform::ColourValue;
using platform::Point;
using platform::Primitive;
using symbols_testing::colourInArea;
using symbols_testing::describe;
using symbols_testing::ofKind;
using testing_support::colourNear;
using testing_support::Form1Fixture;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;

namespace {

// What a user sees of each routine: its menu item, its pen colour, and where it leaves the
// current point when drawn facing right.
struct Routine {
    const char* item;
    // A pointer to member used only as a yes/no mark: null means the symbol keeps the current pen.
    // The tests set bufcol and ampcol by name.
    ColourValue DrawingState::*penColour;  // none for the thyristors
    // An offset from the entry point, not a surface position. For the buffer it holds only for
    // dirn 1; the other directions have their own rows in bufferFacesTheDirection.
    Point end;
    // When true, the marker ends up 300 above the new point; when false, it stays at its start-up
    // place, 1600,1200.
    bool movesMarker;
};

// The y offsets agree with the gaps in thyristorsChain_data: 1650 plus the gap, so 1670 for the
// TRIAC with its gap of 20. Change both together.
const Routine kRoutines[] = {
    {"SCR", nullptr, {0, 1650}, false},
    {"TRIAC", nullptr, {200, 1670}, false},
    {"DIAC", nullptr, {0, 1670}, false},
    {"UJT", nullptr, {0, 1660}, false},
    {"buffering", &DrawingState::bufcol, {300, 0}, true},
    {"opamp", &DrawingState::ampcol, {600, 0}, false},
};

// Returns a reference into the static table, so callers may keep it for the whole test. The item
// must match an entry exactly.
const Routine& routine(const QString& item) {
    for (const Routine& r : kRoutines)
        if (item == r.item) return r;
    // qFatal ends the program, so a mistyped item name stops the whole run instead of failing one
    // row, and no return is needed after it.
    qFatal("no routine %s", qPrintable(item));
}

// With these flags at 0 the tests trigger items without queuing a message answer.
// colourAndMarkerAfterYes leaves them as the fixture sets them and queues a Yes instead.
void noQuestions(Form1Fixture& f) {
    f.state().askthy = f.state().askbuf = f.state().askamp = 0;
}

// A fixture with the point away from the marker's start-up place and no questions asked.
struct Placed {
    Form1Fixture f;
    // The state is written directly, so the marker does not follow and is still at 1600,1200 when
    // the symbol is triggered. The default dirn of 1 faces right, the direction the table's end
    // points assume.
    Placed(double x, double y, int dirn = 1) {
        noQuestions(f);
        f.state().x = x;
        f.state().y = y;
        f.state().dirn = dirn;
    }
    // Reads the live state, so it gives the entry point before a trigger and the end point after
    // it.
    Point point() { return {f.state().x, f.state().y}; }
};

// Moves an offset to a surface position. Y grows downwards, so a negative y offset such as the
// marker's -300 lies above the point.
Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

}  // namespace

// Qt Test runs each private slot once per row of the slot with the same name plus _data. Every
// test builds its fixtures inside the function, so no drawing state carries over from one row to
// the next.
class ThyristorsAmplifiersTest : public QObject {
    Q_OBJECT
private slots:
    // The buffer and the op-amp draw in their own colour, black while it is unset; the
    // thyristors keep the pen of the moment. Only the buffer places the marker.
    void colourAndMarkerAfterYes_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("colourSet");
        for (const Routine& r : kRoutines)
            for (bool colourSet : {false, true})
                QTest::addRow("%s, colour %s", r.item, colourSet ? "set" : "unset")
                    << QString(r.item) << colourSet;
    }
    void colourAndMarkerAfterYes() {
        QFETCH(QString, item);
        QFETCH(bool, colourSet);
        const Routine& r = routine(item);
        Form1Fixture f;
        // Both colours get the same value, so one expectation serves the buffer and the op-amp
        // alike.
        if (colourSet) f.state().bufcol = f.state().ampcol = kBlue;
        // Green differs from both the blue and the black expected of the amplifiers, so a symbol
        // that wrongly keeps or replaces the pen shows up.
        f.surface().setPenColour(kGreen);
        f.state().x = 4000;
        f.state().y = 2000;
        // The question flags were not cleared here, so the answer must be queued before the
        // trigger.
        f.dialogs.messageAnswers.push_back(platform::answer::kYes);

        QVERIFY(f.trigger(item));

        // Thyristors expect the green pen in both rows; the buffer and op-amp expect blue when set
        // and black when not.
        const ColourValue expected = !r.penColour ? kGreen : (colourSet ? kBlue : platform::kBlack);
        QVERIFY(!f.drawn.empty());
        for (const Primitive& p : f.drawn) QCOMPARE(p.colour, expected);
        // The symbol's colour stays in the pen afterwards, which is what a following thyristor
        // draws with.
        QCOMPARE(f.surface().penColour(), expected);
        const Point end = Point{4000, 2000} + r.end;
        // For the buffer the end is 4300,2000 and the marker 4300,1700.
        const Point marker = r.movesMarker ? end + Point{0, -300} : Point{1600, 1200};
        QCOMPARE(f.form->markerPlace(), marker);
    }

    // Every routine but the buffer ignores the direction: the same drawing, the same end.
    void endsWhateverTheDirection_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("dirn");
        for (const Routine& r : kRoutines)
            if (QString(r.item) != "buffering")
                for (int dirn : {1, 2, 3, 4})
                    QTest::addRow("%s, dirn %d", r.item, dirn) << QString(r.item) << dirn;
    }
    void endsWhateverTheDirection() {
        QFETCH(QString, item);
        QFETCH(int, dirn);
        const Routine& r = routine(item);
        // The reference is drawn in a fixture of its own from the same entry point, because the
        // descriptions hold absolute coordinates and would differ if the second symbol followed
        // the first.
        Placed right(4000, 2000);
        QVERIFY(right.f.trigger(item));
        Placed p(4000, 2000, dirn);
        QVERIFY(p.f.trigger(item));

        QCOMPARE(describe(p.f.drawn), describe(right.f.drawn));
        QCOMPARE(p.point(), (Point{4000, 2000} + r.end));
        // The direction is left as it was, so a wire or buffer drawn next still faces the user's
        // way.
        QCOMPARE(p.f.state().dirn, dirn);
        // The marker stays where start-up put it.
        QCOMPARE(p.f.form->markerPlace(), (Point{1600, 1200}));
        QCOMPARE(p.f.state().saved, 0);
    }

    // The thyristors draw, labels included, in whatever colour the last drawing left the pen.
    void thyristorsDrawInThePenOfTheMoment_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("item");
        QTest::addColumn<ColourValue>("colour");
        QTest::newRow("TRIAC after a buffer") << "buffering"
                                              << "TRIAC" << kBlue;
        QTest::newRow("DIAC after an op-amp") << "opamp"
                                              << "DIAC" << kRed;
        QTest::newRow("SCR after a resistor") << "resistance"
                                              << "SCR" << platform::kBlack;
        QTest::newRow("UJT after a capacitor") << "capacitance"
                                               << "UJT" << platform::kBlack;
        QTest::newRow("SCR after a wire") << "wire"
                                          << "SCR" << kGreen;
    }
    void thyristorsDrawInThePenOfTheMoment() {
        QFETCH(QString, before);
        QFETCH(QString, item);
        QFETCH(ColourValue, colour);
        Placed p(3000, 1000);
        DrawingState& s = p.f.state();
        s.bufcol = kBlue;
        s.ampcol = kRed;
        // Red here, yet the resistor and capacitor rows expect black: those symbols leave the pen
        // black, not in their own colour.
        s.rescol = s.capcol = kRed;
        s.forecol = kGreen;
        if (before == "wire") {
            p.f.key(Qt::Key_Right);
        } else {
            // Queued for every row, though only parts that ask for a value need it; the other
            // tests draw the buffer and op-amp without one.
            p.f.dialogs.inputAnswers.push_back("47");
            QVERIFY(p.f.trigger(before));
        }
        // Drops the first part's primitives, which may have another colour, so the checks below
        // cover the thyristor alone.
        p.f.takeDrawn();

        QVERIFY(p.f.trigger(item));

        // Without this, the colour loop would still pass if no label had been drawn.
        QVERIFY(!ofKind(p.f.drawn, Primitive::Kind::Text).empty());
        for (const Primitive& prim : p.f.drawn) QCOMPARE(prim.colour, colour);
        QCOMPARE(p.f.surface().penColour(), colour);
        // The terminal circle at the top is really on the image.
        QVERIFY(colourNear(p.f.surface(), p.f.drawn.front().a + Point{50, 0}, colour));
    }

    // Each thyristor hangs straight down: its first terminal circle touches the entry point, its
    // last one ends just above where it leaves the point.
    void thyristorsChain_data() {
        QTest::addColumn<QString>("item");
        // The blank space between the last circle of one symbol and the first circle of the next;
        // shift is how far sideways one symbol moves the point.
        QTest::addColumn<double>("gap");
        QTest::addColumn<double>("shift");
        QTest::newRow("SCR") << "SCR" << 0.0 << 0.0;
        QTest::newRow("TRIAC") << "TRIAC" << 20.0 << 200.0;
        QTest::newRow("DIAC") << "DIAC" << 20.0 << 0.0;
        QTest::newRow("UJT") << "UJT" << 10.0 << 0.0;
    }
    void thyristorsChain() {
        QFETCH(QString, item);
        QFETCH(double, gap);
        QFETCH(double, shift);
        Placed p(4000, 500);
        QVERIFY(p.f.trigger(item));
        const auto first = ofKind(p.f.takeDrawn(), Primitive::Kind::Circle);
        QVERIFY(p.f.trigger(item));
        const auto second = ofKind(p.f.takeDrawn(), Primitive::Kind::Circle);

        const Primitive& top = first.front();
        // Centre 550 less radius 50 puts the top edge at 500, exactly on the entry point.
        QCOMPARE(top.a, (Point{4000, 550}));
        QCOMPARE(top.radius, 50.0);
        const Primitive& bottom = first.back();
        const Primitive& next = second.front();
        QCOMPARE(bottom.a.x, 4000 + shift);
        QCOMPARE(next.a.x, bottom.a.x);
        // For the TRIAC the point ends at 2170, so the next circle is centred at 2220 with its top
        // at 2170. The last circle's lower edge is at 2150, which leaves 20.
        QCOMPARE((next.a.y - next.radius) - (bottom.a.y + bottom.radius), gap);
        // Two symbols add up: two TRIACs end at 4400,3840.
        QCOMPARE(p.point(), (Point{4000 + 2 * shift, 500 + 2 * (1650 + gap)}));
    }

    // Where a user looks for each thyristor's parts, in the pen colour of the moment.
    void thyristorsAreSeen_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Point>("drawn");
        QTest::addColumn<Point>("blank");
        // The SCR's body is centred on its leads, the TRIAC's between its two leads.
        QTest::newRow("SCR body") << "SCR" << Point{300, 750} << Point{400, 750};
        QTest::newRow("SCR gate") << "SCR" << Point{-580, 1050} << Point{-530, 1050};
        // At the same height the SCR shows ink at 300 and nothing at 400, so the TRIAC's right
        // edge lies further right, in keeping with a body centred between leads at 0 and 200.
        QTest::newRow("TRIAC body") << "TRIAC" << Point{400, 750} << Point{-300, 750};
        QTest::newRow("TRIAC T2 lead") << "TRIAC" << Point{200, 1200} << Point{0, 1200};
        QTest::newRow("DIAC lower bar") << "DIAC" << Point{-150, 850} << Point{-100, 800};
        QTest::newRow("DIAC left triangle") << "DIAC" << Point{-150, 750} << Point{-100, 800};
        // No body circle round the UJT; its gate reaches 1300 to the left.
        QTest::newRow("UJT gate") << "UJT" << Point{-1300, 650} << Point{300, 750};
        // The base bar is 500 long.
        QTest::newRow("UJT base bar") << "UJT" << Point{-300, 1000} << Point{-300, 1100};
    }
    void thyristorsAreSeen() {
        QFETCH(QString, item);
        QFETCH(Point, drawn);
        QFETCH(Point, blank);
        Placed p(4000, 1500);
        p.f.surface().setPenColour(kBlue);
        QVERIFY(p.f.trigger(item));
        QVERIFY(colourNear(p.f.surface(), Point{4000, 1500} + drawn, kBlue));
        // The blank point is read as one exact pixel, so it has to lie clear of every line and
        // label.
        QCOMPARE(p.f.surface().colourAt(Point{4000, 1500} + blank), platform::kWhite);
    }

    void thyristorLabels_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Point>("first");
        QTest::addColumn<Point>("last");
        QTest::newRow("SCR") << "SCR" << QStringList{"A", "G", "C"} << Point{150, -50}
                             << Point{150, 1500};
        QTest::newRow("TRIAC") << "TRIAC" << QStringList{"T1", "G", "T2", "T3"} << Point{150, -50}
                               << Point{300, 1500};
        QTest::newRow("DIAC") << "DIAC" << QStringList{"T1", "T2"} << Point{150, -50}
                              << Point{150, 1500};
        QTest::newRow("UJT") << "UJT" << QStringList{"B2", "G", "B1"} << Point{150, -50}
                             << Point{150, 1500};
    }
    void thyristorLabels() {
        QFETCH(QString, item);
        QFETCH(QStringList, texts);
        QFETCH(Point, first);
        QFETCH(Point, last);
        Placed p(4000, 1500);
        QVERIFY(p.f.trigger(item));
        const auto printed = ofKind(p.f.drawn, Primitive::Kind::Text);
        QStringList seen;
        for (const Primitive& t : printed) seen << t.text;
        // Compares order as well as content, since the position checks below rely on it.
        QCOMPARE(seen, texts);
        QCOMPARE(printed.front().a, (Point{4000, 1500} + first));
        // The TRIAC's "T3" is the only text without a place of its own.
        const std::size_t lastPlaced = printed.size() - (item == "TRIAC" ? 2 : 1);
        // The TRIAC prints four texts, so index 2 picks "T2"; the SCR's three also give index 2,
        // and the DIAC's two give 1.
        QCOMPARE(printed[lastPlaced].a, (Point{4000, 1500} + last));
    }

    // "T3" goes where "T2" left the pen: the surface's left edge, one text line lower.
    void triacPrintsT3AtTheLeftEdge_data() {
        QTest::addColumn<double>("x");
        // Two entry positions show that the place of "T3" does not move with the symbol.
        QTest::newRow("x 4000") << 4000.0;
        QTest::newRow("x 1600") << 1600.0;
    }
    void triacPrintsT3AtTheLeftEdge() {
        QFETCH(double, x);
        Placed p(x, 2000);
        QVERIFY(p.f.trigger("TRIAC"));
        const auto texts = ofKind(p.f.drawn, Primitive::Kind::Text);
        QCOMPARE(texts.back().text, QString("T3"));
        const double lineHeight = p.f.surface().textLineHeight();
        // 3500 is the y of "T2": the entry at 2000 plus its offset of 1500.
        QCOMPARE(texts.back().a, (Point{0, 3500 + lineHeight}));
        QVERIFY(colourInArea(p.f.surface(), {0, 3500 + lineHeight}, {300, lineHeight},
                             platform::kBlack));
        // Nothing of "T3" beside the symbol, under "T2".
        QVERIFY(!colourInArea(p.f.surface(), {x + 300, 3500 + lineHeight}, {300, lineHeight},
                              platform::kBlack));
    }

    void bufferFacesTheDirection_data() {
        QTest::addColumn<int>("dirn");
        QTest::addColumn<Point>("baseFrom");
        QTest::addColumn<Point>("baseTo");
        QTest::addColumn<Point>("apex");
        // Kept apart from the apex because they differ: facing right the point stops on the apex
        // at 300, while the other three directions go 10 beyond it.
        QTest::addColumn<Point>("end");
        QTest::newRow("right") << 1 << Point{0, 150} << Point{0, -150} << Point{300, 0}
                               << Point{300, 0};
        QTest::newRow("left") << 2 << Point{0, 150} << Point{0, -150} << Point{-300, 0}
                              << Point{-310, 0};
        QTest::newRow("up") << 3 << Point{-150, 0} << Point{150, 0} << Point{0, -300}
                            << Point{0, -310};
        QTest::newRow("down") << 4 << Point{-150, 0} << Point{150, 0} << Point{0, 300}
                              << Point{0, 310};
    }
    void bufferFacesTheDirection() {
        QFETCH(int, dirn);
        QFETCH(Point, baseFrom);
        QFETCH(Point, baseTo);
        QFETCH(Point, apex);
        QFETCH(Point, end);
        const Point start{4000, 3000};
        Placed p(start.x, start.y, dirn);
        p.f.state().bufcol = kRed;
        QVERIFY(p.f.trigger("buffering"));

        const auto lines = ofKind(p.f.drawn, Primitive::Kind::Line);
        // The order is fixed: a line starting at the entry point, the base, then the side to the
        // apex and the side back from it. The checks below index into it.
        QCOMPARE(lines.size(), std::size_t(4));
        QCOMPARE(lines[0].a, start);
        QCOMPARE(lines[1].a, start + baseFrom);
        QCOMPARE(lines[1].b, start + baseTo);
        QCOMPARE(lines[2].b, start + apex);
        QCOMPARE(lines[3].a, start + apex);
        // A closed triangle.
        QCOMPARE(lines[2].a, lines[1].b);
        QCOMPARE(lines[3].b, lines[1].a);
        for (const Primitive& l : lines) QCOMPARE(l.colour, kRed);
        QCOMPARE(p.point(), start + end);
        // The marker stands above the point whatever the direction; facing up, that is 3000 - 310
        // - 300 = 2390.
        QCOMPARE(p.f.form->markerPlace(), (start + end + Point{0, -300}));
        QCOMPARE(p.f.surface().penColour(), kRed);
        QVERIFY(colourNear(p.f.surface(), start + apex, kRed));
        QCOMPARE(p.f.state().saved, 0);
    }

    void bufferFromTheStartUpPoint() {
        Form1Fixture f;
        f.state().askbuf = 0;
        QVERIFY(f.trigger("buffering"));
        // The start-up point is 1600,1500 and faces right, so the buffer adds 300 to x. The marker
        // keeps its height and moves along by the same 300.
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{1900, 1500}));
        QCOMPARE(f.form->markerPlace(), (Point{1900, 1200}));
        QVERIFY(colourNear(f.surface(), {1600, 1350}, platform::kBlack));
        QVERIFY(colourNear(f.surface(), {1600, 1650}, platform::kBlack));
        QVERIFY(colourNear(f.surface(), {1900, 1500}, platform::kBlack));
    }

    // A dirn of 0 draws no line and leaves the point alone, but the pen colour and marker are
    // still set, so neither may depend on a direction being chosen.
    void bufferWithoutDirectionOnlyColoursAndPlacesTheMarker() {
        Placed p(4000, 3000, 0);
        p.f.state().bufcol = kRed;
        QVERIFY(p.f.trigger("buffering"));
        QVERIFY(p.f.drawn.empty());
        QCOMPARE(p.point(), (Point{4000, 3000}));
        QCOMPARE(p.f.surface().penColour(), kRed);
        QCOMPARE(p.f.form->markerPlace(), (Point{4000, 2700}));
    }

    void opampFromTheStartUpPoint() {
        Form1Fixture f;
        f.state().askamp = 0;
        f.state().ampcol = kBlue;
        QVERIFY(f.trigger("opamp"));

        const auto lines = ofKind(f.drawn, Primitive::Kind::Line);
        QCOMPARE(lines.front().a, (Point{1600, 1200}));
        QCOMPARE(lines.front().b, (Point{1600, 1800}));
        QCOMPARE(lines[1].b, (Point{2000, 1500}));
        // 16711680 is kBlue in decimal, 255 times 65536. The output lead runs 200 on from the
        // apex, to the new point 600 right of the entry.
        QCOMPARE(describe(lines.back()), QString("line 2000,1500 2200,1500 #16711680"));
        // Input leads from x 1300 to 1600, at y 1350 and 1600.
        QVERIFY(colourNear(f.surface(), {1300, 1350}, kBlue));
        QVERIFY(colourNear(f.surface(), {1300, 1600}, kBlue));
        // Just beyond the lead's end, so this limits the lead's length to the left.
        QCOMPARE(f.surface().colourAt({1250, 1350}), platform::kWhite);
        QVERIFY(colourNear(f.surface(), {2100, 1500}, kBlue));
        const auto texts = ofKind(f.drawn, Primitive::Kind::Text);
        QCOMPARE(describe(texts),
                 (QStringList{"text 1650,1200 '_' #16711680", "text 1650,1500 '+' #16711680"}));
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{2200, 1500}));
        // Still the start-up place although the point has moved on by 600.
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
        QCOMPARE(f.surface().penColour(), kBlue);
    }

    // The next symbol starts where the last one left the point.
    void symbolsJoin() {
        // The points follow from the table: 2000 + 600 = 2600 after the op-amp, then + 300 = 2900
        // after the buffer. The SCR's first circle is centred 50 below its entry, hence 2050.
        Placed p(2000, 2000);
        QVERIFY(p.f.trigger("opamp"));
        p.f.takeDrawn();
        QVERIFY(p.f.trigger("buffering"));
        QCOMPARE(p.f.takeDrawn().front().a, (Point{2600, 2000}));
        QVERIFY(p.f.trigger("SCR"));
        QCOMPARE(p.f.takeDrawn().front().a, (Point{2900, 2050}));
        // The wire carries on from the SCR's cathode.
        p.f.key(Qt::Key_Down);
        QCOMPARE(p.f.drawn.front().a.x, 2900.0);
        // Only a lower bound: the wire may begin at or below 3650, where the SCR left the point.
        QVERIFY(p.f.drawn.front().a.y >= 2000 + 1650);
    }
};

// The .moc include has to come after the class, since it holds the meta-object code that Q_OBJECT
// declares; without it the program does not link.
TRELLWICK_TEST_MAIN(ThyristorsAmplifiersTest)
#include "tst_thyristors_amplifiers.moc"
