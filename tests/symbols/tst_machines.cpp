#include <QTest>
#include <cmath>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"
#include "symbols/placing.h"

using model::DrawingState;
using platform::Point;
using platform::Primitive;
using symbols_testing::colourInArea;
using symbols_testing::describe;
using symbols_testing::kEntry;
using symbols_testing::ofKind;
using symbols_testing::placeAt;
using testing_support::colourAlong;
using testing_support::colourNear;
using testing_support::Form1Fixture;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;

namespace {

// The machines, the field winding and the transformers, each with its family's colour, where
// it leaves the point, and a point where the drawing must show, as offsets from the entry point.
struct Routine {
    const char* item;
    platform::ColourValue DrawingState::*colour;
    Point move;
    Point drawnAt;
};

const Routine kRoutines[] = {
    {"acgenerator", &DrawingState::gencol, {0, 820}, {300, 410}},
    {"dcgenerator", &DrawingState::gencol, {0, 820}, {300, 410}},
    {"acmotor", &DrawingState::motcol, {0, 820}, {300, 410}},
    {"dcmotor", &DrawingState::motcol, {0, 820}, {300, 410}},
    {"armature", &DrawingState::armcol, {0, 820}, {300, 410}},
    {"field", &DrawingState::fldcol, {1500, 0}, {750, -150}},
    {"singlephase", &DrawingState::transcol, {0, 0}, {650, 850}},
    {"centertapped", &DrawingState::transcol, {0, 0}, {650, 850}},
};

const Routine& routineOf(const QString& item) {
    for (const Routine& routine : kRoutines)
        if (item == routine.item) return routine;
    return kRoutines[0];
}

void addRoutineRows() {
    QTest::addColumn<QString>("item");
    for (const Routine& routine : kRoutines) QTest::newRow(routine.item) << QString(routine.item);
}

Point offset(Point p, Point by) {
    return {p.x + by.x, p.y + by.y};
}

// The primitives moved by an offset, for comparing drawings made at different points.
QStringList describeMoved(std::vector<Primitive> drawn, Point by) {
    for (Primitive& p : drawn) {
        p.a = offset(p.a, by);
        p.b = offset(p.b, by);
    }
    return describe(drawn);
}

}  // namespace

class MachinesTest : public QObject {
    Q_OBJECT
private slots:
    // Shared by all eight routines.

    void drawsInItsFamilysColour_data() { addRoutineRows(); }
    void drawsInItsFamilysColour() {
        QFETCH(QString, item);
        const Routine& r = routineOf(item);
        Form1Fixture f;
        DrawingState& s = f.state();
        // Every other pen colour different, so that a wrong field shows.
        s.rescol = s.indcol = s.capcol = s.motcol = s.gencol = s.transcol = kBlue;
        s.armcol = s.fldcol = s.gatecol = s.diodecol = s.ampcol = s.bufcol = kGreen;
        s.*r.colour = kRed;
        placeAt(f, r.item, kEntry);

        QVERIFY(!f.drawn.empty());
        for (const Primitive& p : f.drawn) QCOMPARE(p.colour, kRed);
        QVERIFY(colourNear(f.surface(), offset(kEntry, r.drawnAt), kRed));
        QCOMPARE(f.surface().penColour(), kRed);
    }

    // The same drawing and the same move whatever the direction holds; the marker stays.
    void sameWhateverTheDirection_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("dirn");
        for (const Routine& r : kRoutines)
            for (int dirn : {1, 2, 3, 4, 0, 9})
                QTest::addRow("%s, dirn %d", r.item, dirn) << QString(r.item) << dirn;
    }
    void sameWhateverTheDirection() {
        QFETCH(QString, item);
        QFETCH(int, dirn);
        const Routine& r = routineOf(item);
        Form1Fixture reference;
        placeAt(reference, r.item, {1600, 1500});

        Form1Fixture f;
        f.state().dirn = dirn;
        placeAt(f, r.item, kEntry);

        QCOMPARE((Point{f.state().x, f.state().y}), offset(kEntry, r.move));
        QCOMPARE(describe(f.drawn), describeMoved(reference.drawn, {kEntry.x - 1600, 1000}));
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
        QCOMPARE(f.state().dirn, dirn);
        QCOMPARE(f.state().saved, 0);
    }

    // A wire drawn next goes on from where the routine left the point: below a machine's lower
    // bracket, at the end of the field's right lead, at a transformer's entry point.
    void wireGoesOnFromTheEnd_data() { addRoutineRows(); }
    void wireGoesOnFromTheEnd() {
        QFETCH(QString, item);
        const Routine& r = routineOf(item);
        Form1Fixture f;
        placeAt(f, r.item, kEntry);
        f.takeDrawn();
        f.key(Qt::Key_Down);
        QVERIFY(!f.drawn.empty());
        QCOMPARE(f.drawn.front().a, offset(kEntry, r.move));
        QVERIFY(colourNear(f.surface(), offset(kEntry, {r.move.x, r.move.y + 40}), platform::kBlack,
                           0));
    }

    // The machines.

    void bodyHangsBelowThePoint_data() {
        QTest::addColumn<QString>("item");
        for (const char* item : {"acgenerator", "dcgenerator", "acmotor", "dcmotor", "armature"})
            QTest::newRow(item) << QString(item);
    }
    void bodyHangsBelowThePoint() {
        QFETCH(QString, item);
        Form1Fixture f;
        placeAt(f, qPrintable(item), kEntry);
        const auto shows = [&](Point at) {
            return colourNear(f.surface(), offset(kEntry, at), platform::kBlack);
        };
        // The bars of both brackets, the legs and both sides of the body.
        QVERIFY(shows({0, 10}));
        QVERIFY(shows({0, 810}));
        QVERIFY(shows({-150, 90}));
        QVERIFY(shows({135, 90}));
        QVERIFY(shows({-135, 760}));
        QVERIFY(shows({170, 760}));
        QVERIFY(shows({-300, 410}));
        QVERIFY(shows({300, 410}));
        // Nothing above the point nor below the lower bracket; the body is hollow below its letter.
        QVERIFY(!shows({0, -60}));
        QVERIFY(!shows({0, 885}));
        QVERIFY(!shows({100, 600}));
    }

    // Each brush bracket is one unbroken piece: its bar runs from leg to leg, and each leg runs
    // from the bar into the body, past where it meets the circle.
    void bracketsTouchTheBody() {
        Form1Fixture f;
        placeAt(f, "acmotor", kEntry);
        const auto inkedAlong = [&](Point from, Point to) {
            return colourAlong(f.surface(), offset(kEntry, from), offset(kEntry, to),
                               platform::kBlack);
        };
        // Where a leg at dx meets the body (radius 300 round (0, 410)), above or below.
        const auto meetsBody = [](double dx, int side) {
            return Point{dx, 410 + side * std::sqrt(300.0 * 300.0 - dx * dx)};
        };
        QVERIFY(inkedAlong({-150, 10}, {135, 10}));
        QVERIFY(inkedAlong({-150, 10}, meetsBody(-150, -1)));
        QVERIFY(inkedAlong({135, 10}, meetsBody(135, -1)));
        QVERIFY(inkedAlong({-135, 810}, {170, 810}));
        QVERIFY(inkedAlong({-135, 810}, meetsBody(-135, 1)));
        QVERIFY(inkedAlong({170, 810}, meetsBody(170, 1)));
    }

    void directCurrentAddsOnlyTheBar_data() {
        QTest::addColumn<QString>("ac");
        QTest::addColumn<QString>("dc");
        QTest::newRow("generators") << "acgenerator"
                                    << "dcgenerator";
        QTest::newRow("motors") << "acmotor"
                                << "dcmotor";
    }
    void directCurrentAddsOnlyTheBar() {
        QFETCH(QString, ac);
        QFETCH(QString, dc);
        Form1Fixture a;
        placeAt(a, qPrintable(ac), kEntry);
        Form1Fixture d;
        placeAt(d, qPrintable(dc), kEntry);

        QCOMPARE(describe(d.drawn), describe(a.drawn) << "line 2950,2820 3090,2820 #0");
        // The bar stands over the letter, and the pen is left at its end.
        const auto letter = ofKind(d.drawn, Primitive::Kind::Text);
        QCOMPARE(letter.size(), std::size_t(1));
        QVERIFY(letter[0].a.y > 2820);
        QCOMPARE(d.surface().penPosition(), (Point{3090, 2820}));
        QVERIFY(colourNear(d.surface(), {3020, 2820}, platform::kBlack, 0));
        QVERIFY(!colourNear(a.surface(), {3020, 2820}, platform::kBlack, 0));
    }

    void generatorAndMotorDifferOnlyByTheLetter_data() {
        QTest::addColumn<QString>("generator");
        QTest::addColumn<QString>("motor");
        QTest::newRow("A.C.") << "acgenerator"
                              << "acmotor";
        QTest::newRow("D.C.") << "dcgenerator"
                              << "dcmotor";
    }
    void generatorAndMotorDifferOnlyByTheLetter() {
        QFETCH(QString, generator);
        QFETCH(QString, motor);
        Form1Fixture g;
        placeAt(g, qPrintable(generator), kEntry);
        Form1Fixture m;
        placeAt(m, qPrintable(motor), kEntry);
        QStringList expected = describe(g.drawn);
        expected.replaceInStrings("'G'", "'M'");
        QCOMPARE(describe(m.drawn), expected);
    }

    void lettersInsideTheBodyOrBesideIt_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("generator") << "acgenerator" << QStringList{"text 2950,2840 'G' #255"};
        QTest::newRow("motor") << "dcmotor" << QStringList{"text 2950,2840 'M' #255"};
        QTest::newRow("armature") << "armature"
                                  << QStringList{"text 3300,2510 'A' #255",
                                                 "text 3300,3210 'AA' #255"};
    }
    void lettersInsideTheBodyOrBesideIt() {
        QFETCH(QString, item);
        QFETCH(QStringList, texts);
        Form1Fixture f;
        f.state().gencol = f.state().motcol = f.state().armcol = kRed;
        placeAt(f, qPrintable(item), kEntry);
        const auto drawnTexts = ofKind(f.drawn, Primitive::Kind::Text);
        QCOMPARE(describe(drawnTexts), texts);
        // The letters are really painted, in the family's colour.
        for (const Primitive& text : drawnTexts)
            QVERIFY(colourInArea(f.surface(), text.a, {150, 200}, kRed));
    }

    // One machine below the other: 20 twips between the first's lower and the second's upper bar.
    void stackedMachinesLeaveAGap() {
        Form1Fixture f;
        placeAt(f, "acgenerator", kEntry);
        const auto first = f.takeDrawn();
        QVERIFY(f.trigger("dcmotor"));
        const auto second = f.takeDrawn();

        double firstLowest = 0;
        for (const Primitive& p : ofKind(first, Primitive::Kind::Line))
            firstLowest = std::max({firstLowest, p.a.y, p.b.y});
        double secondHighest = 1e9;
        for (const Primitive& p : ofKind(second, Primitive::Kind::Line))
            secondHighest = std::min({secondHighest, p.a.y, p.b.y});
        QCOMPARE(firstLowest, kEntry.y + 810);
        QCOMPARE(secondHighest, kEntry.y + 830);
        QCOMPARE(f.state().y, kEntry.y + 1640);
    }

    void newColourOnlyForTheNextMachine() {
        Form1Fixture f;
        placeAt(f, "acgenerator", kEntry);
        f.state().gencol = kRed;
        placeAt(f, "acgenerator", offset(kEntry, {1000, 0}));
        QVERIFY(colourNear(f.surface(), offset(kEntry, {300, 410}), platform::kBlack, 0));
        QVERIFY(colourNear(f.surface(), offset(kEntry, {1300, 410}), kRed, 0));
    }
};

TRELLWICK_TEST_MAIN(MachinesTest)
#include "tst_machines.moc"
