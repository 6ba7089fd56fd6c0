// The seven logic gates placed from their menu items: where they leave the current point and
// the marker for each direction, the colour they draw in, what their outlines show on the
// surface, and how they join the next symbol.
#include <QList>
#include <QTest>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"

using platform::Point;
using platform::Primitive;
using symbols_testing::describe;
using symbols_testing::ofKind;
using namespace testing_support;

namespace {

void addGateRows() {
    QTest::addColumn<QString>("item");
    for (const char* item : {"and", "nand", "or", "nor", "not", "exor", "exnor"})
        QTest::newRow(item) << QString(item);
}

Point pointOf(Form1Fixture& f) {
    return {f.state().x, f.state().y};
}

// A fixture at (x0, y0) facing `dirn`, gates drawn in red without being asked.
void startAt(Form1Fixture& f, double x0, double y0, int dirn = 1) {
    f.state().x = x0;
    f.state().y = y0;
    f.state().dirn = dirn;
    f.state().gatecol = kRed;
    f.state().askgate = 0;
}

bool drewLine(const std::vector<Primitive>& drawn, Point from, Point to) {
    for (const Primitive& p : ofKind(drawn, Primitive::Kind::Line))
        if (p.a == from && p.b == to) return true;
    return false;
}

}  // namespace

class GatesTest : public QObject {
    Q_OBJECT
private slots:
    // Where each gate leaves the point and the marker, after Yes to its question. AND, NAND, OR
    // and NOR draw only facing right, NOT in the four directions, EX-OR and EX-NOR whatever the
    // direction; the ones that draw nothing still take the gates' colour and place the marker.
    void endsAfterYes_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("dirn");
        QTest::addColumn<Point>("move");
        QTest::addColumn<bool>("draws");
        QTest::addColumn<bool>("movesMarker");
        const struct {
            const char* item;
            Point move;
        } rightOnly[] = {
            {"and", {325, 50}}, {"nand", {385, 75}}, {"or", {300, 90}}, {"nor", {375, 90}}};
        for (const auto& gate : rightOnly) {
            QTest::addRow("%s right", gate.item) << gate.item << 1 << gate.move << true << true;
            for (int dirn : {2, 3, 4, 0})
                QTest::addRow("%s dirn %d", gate.item, dirn)
                    << gate.item << dirn << Point{} << false << true;
        }
        QTest::newRow("not right") << "not" << 1 << Point{375, 75} << true << true;
        QTest::newRow("not left") << "not" << 2 << Point{-375, 75} << true << true;
        QTest::newRow("not up") << "not" << 3 << Point{75, -375} << true << true;
        QTest::newRow("not down") << "not" << 4 << Point{75, 375} << true << true;
        QTest::newRow("not dirn 0") << "not" << 0 << Point{} << false << true;
        QTest::newRow("not dirn 5") << "not" << 5 << Point{} << false << true;
        for (int dirn : {1, 2, 3, 4}) {
            QTest::addRow("exor dirn %d", dirn)
                << "exor" << dirn << Point{380, 90} << true << false;
            QTest::addRow("exnor dirn %d", dirn)
                << "exnor" << dirn << Point{480, 100} << true << false;
        }
    }
    void endsAfterYes() {
        QFETCH(QString, item);
        QFETCH(int, dirn);
        QFETCH(Point, move);
        QFETCH(bool, draws);
        QFETCH(bool, movesMarker);
        Form1Fixture f;
        startAt(f, 4000, 3000, dirn);
        f.state().askgate = 1;
        f.surface().setPenColour(kGreen);
        const Point markerBefore = f.form->markerPlace();
        f.dialogs.messageAnswers.push_back(platform::answer::kYes);

        QVERIFY(f.trigger(item));

        QCOMPARE(f.dialogs.askedOf("message").size(), std::size_t(1));

        QCOMPARE(pointOf(f), (Point{4000 + move.x, 3000 + move.y}));
        const Point markerAfter =
            movesMarker ? Point{f.state().x, f.state().y - 300} : markerBefore;
        QCOMPARE(f.form->markerPlace(), markerAfter);
        QCOMPARE(f.surface().penColour(), kRed);
        QCOMPARE(f.drawn.empty(), !draws);
        for (const Primitive& p : f.drawn) QCOMPARE(p.colour, kRed);
        // Only a drawing counts as a change.
        QCOMPARE(f.state().saved, draws ? 0 : 100);
        QCOMPARE(f.state().dirn, dirn);
        QCOMPARE(f.state().askgate, 1);
    }

    // What the outline shows: points on it are inked in the gates' colour, points inside it or
    // just beyond its ends are not. Offsets from the entry point (4000, 3000).
    void outlineOnTheSurface_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("dirn");
        QTest::addColumn<QList<Point>>("inked");
        QTest::addColumn<QList<Point>>("blank");
        QTest::newRow("and")
            << "and" << 1 << QList<Point>{{0, 100}, {300, 75}, {250, 200}, {250, -50}, {210, -100}}
            << QList<Point>{{150, 75}, {245, -100}, {350, 50}};
        QTest::newRow("nand") << "nand" << 1 << QList<Point>{{300, 75}, {380, 70}, {350, 40}}
                              << QList<Point>{{150, 75}, {350, 130}};
        QTest::newRow("or") << "or" << 1 << QList<Point>{{50, 125}, {20, -25}, {145, 190}, {145, 0}}
                            << QList<Point>{{150, 100}, {0, 125}, {340, 90}};
        QTest::newRow("nor") << "nor" << 1 << QList<Point>{{145, 190}, {350, 100}, {320, 130}}
                             << QList<Point>{{150, 100}, {400, 100}};
        // Facing right the base stops at 75 above the entry point; in the other directions it
        // reaches 100 beyond it.
        QTest::newRow("not right")
            << "not" << 1 << QList<Point>{{0, 100}, {0, -60}, {150, 0}, {150, 162}, {360, 75}}
            << QList<Point>{{0, -100}, {100, 75}, {400, 75}};
        QTest::newRow("not left") << "not" << 2
                                  << QList<Point>{{0, -90}, {-150, -12}, {-150, 162}, {-360, 75}}
                                  << QList<Point>{{-100, 75}, {-400, 75}};
        QTest::newRow("not up") << "not" << 3
                                << QList<Point>{{-90, 0}, {240, 0}, {162, -150}, {75, -360}}
                                << QList<Point>{{75, -100}, {75, -400}};
        QTest::newRow("not down") << "not" << 4
                                  << QList<Point>{{-90, 0}, {240, 0}, {162, 150}, {75, 360}}
                                  << QList<Point>{{75, 100}, {75, 400}};
        QTest::newRow("exor") << "exor" << 1
                              << QList<Point>{{130, 125}, {50, 125}, {15, 260}, {225, 190}}
                              << QList<Point>{{90, 125}, {250, 90}, {420, 90}};
        QTest::newRow("exnor") << "exnor" << 4 << QList<Point>{{225, 190}, {440, 100}}
                               << QList<Point>{{250, 90}, {480, 100}};
    }
    void outlineOnTheSurface() {
        QFETCH(QString, item);
        QFETCH(int, dirn);
        QFETCH(QList<Point>, inked);
        QFETCH(QList<Point>, blank);
        Form1Fixture f;
        startAt(f, 4000, 3000, dirn);
        QVERIFY(f.trigger(item));
        const auto at = [](Point o) { return Point{4000 + o.x, 3000 + o.y}; };
        for (const Point& o : inked)
            QVERIFY2(colourNear(f.surface(), at(o), kRed),
                     qPrintable(symbols_testing::pointText(o)));
        for (const Point& o : blank)
            QVERIFY2(!colourNear(f.surface(), at(o), kRed, 0),
                     qPrintable(symbols_testing::pointText(o)));
    }

    // The worked examples: lines that must be there (each from one point to the next), where
    // the point ends and where the marker stands.
    void workedExamples_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("dirn");
        QTest::addColumn<Point>("start");
        QTest::addColumn<QList<Point>>("lines");
        QTest::addColumn<Point>("end");
        QTest::addColumn<Point>("marker");
        // The top edge overshoots the upper chamfer's corner by 20.
        QTest::newRow("and") << "and" << 1 << Point{1600, 1500}
                             << QList<Point>{{1600, 1400}, {1820, 1400}, {1900, 1500}, {1800, 1400}}
                             << Point{1925, 1550} << Point{1925, 1250};
        QTest::newRow("nand") << "nand" << 1 << Point{3000, 2000} << QList<Point>{}
                              << Point{3385, 2075} << Point{3385, 1775};
        // The two sides miss each other at the tip: the point ends between their ends.
        QTest::newRow("or") << "or" << 1 << Point{3000, 2000}
                            << QList<Point>{{2990, 2300}, {3300, 2080}, {2990, 1900}, {3300, 2100}}
                            << Point{3300, 2090} << Point{3300, 1790};
        QTest::newRow("not right")
            << "not" << 1 << Point{1600, 1500}
            << QList<Point>{{1600, 1750}, {1600, 1425}, {1600, 1425}, {1900, 1575}}
            << Point{1975, 1575} << Point{1975, 1275};
        QTest::newRow("not left") << "not" << 2 << Point{3000, 2000}
                                  << QList<Point>{{3000, 2250},
                                                  {3000, 1900},
                                                  {3000, 1900},
                                                  {2700, 2075}}
                                  << Point{2625, 2075} << Point{2625, 1775};
        QTest::newRow("not up") << "not" << 3 << Point{3000, 4000}
                                << QList<Point>{{2900, 4000}, {3250, 4000}} << Point{3075, 3625}
                                << Point{3075, 3325};
        QTest::newRow("not down") << "not" << 4 << Point{3000, 2000} << QList<Point>{}
                                  << Point{3075, 2375} << Point{3075, 2075};
        // The second back curve is lopsided: 150 above its straight middle, 120 below. The
        // marker stays where start-up put it.
        QTest::newRow("exor") << "exor" << 1 << Point{1600, 1500}
                              << QList<Point>{{1580, 1400}, {1650, 1550}, {1650, 1550},
                                              {1650, 1700}, {1650, 1700}, {1580, 1820}}
                              << Point{1980, 1590} << Point{1600, 1200};
        QTest::newRow("exnor") << "exnor" << 1 << Point{3000, 2000} << QList<Point>{}
                               << Point{3480, 2100} << Point{1600, 1200};
    }
    void workedExamples() {
        QFETCH(QString, item);
        QFETCH(int, dirn);
        QFETCH(Point, start);
        QFETCH(QList<Point>, lines);
        QFETCH(Point, end);
        QFETCH(Point, marker);
        Form1Fixture f;
        startAt(f, start.x, start.y, dirn);
        QVERIFY(f.trigger(item));
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
            QVERIFY2(drewLine(f.drawn, lines[i], lines[i + 1]),
                     qPrintable(symbols_testing::pointText(lines[i]) + " " +
                                symbols_testing::pointText(lines[i + 1])));
        QCOMPARE(pointOf(f), end);
        QCOMPARE(f.form->markerPlace(), marker);
    }

    void twoAndGatesInARow() {
        Form1Fixture f;
        startAt(f, 3000, 2000);
        QVERIFY(f.trigger("and"));
        f.takeDrawn();
        QVERIFY(f.trigger("and"));
        QCOMPARE(f.drawn.front().a, (Point{3325, 2050}));
        QCOMPARE(pointOf(f), (Point{3650, 2100}));
    }

    // The bubbles: last drawn, radius 30.
    void bubbles_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("dirn");
        QTest::addColumn<Point>("centre");
        QTest::newRow("nand") << "nand" << 1 << Point{350, 70};
        QTest::newRow("nor") << "nor" << 1 << Point{320, 100};
        QTest::newRow("not right") << "not" << 1 << Point{330, 75};
        QTest::newRow("not left") << "not" << 2 << Point{-330, 75};
        QTest::newRow("not up") << "not" << 3 << Point{75, -330};
        QTest::newRow("not down") << "not" << 4 << Point{75, 330};
        QTest::newRow("exnor") << "exnor" << 1 << Point{410, 100};
    }
    void bubbles() {
        QFETCH(QString, item);
        QFETCH(int, dirn);
        QFETCH(Point, centre);
        Form1Fixture f;
        startAt(f, 4000, 3000, dirn);
        QVERIFY(f.trigger(item));
        QCOMPARE(ofKind(f.drawn, Primitive::Kind::Circle).size(), std::size_t(1));
        QCOMPARE(f.drawn.back().kind, Primitive::Kind::Circle);
        QCOMPARE(f.drawn.back().a, (Point{4000 + centre.x, 3000 + centre.y}));
        QCOMPARE(f.drawn.back().radius, 30.0);
    }

    // The procedure the tool box runs draws what the menu item draws.
    void notgateDrawsAsTheMenuItem() {
        Form1Fixture menu;
        startAt(menu, 3000, 2000, 2);
        QVERIFY(menu.trigger("not"));

        Form1Fixture direct;
        startAt(direct, 3000, 2000, 2);
        direct.form->notgate(direct.state().x, direct.state().y);

        QCOMPARE(describe(direct.drawn), describe(menu.drawn));
        QCOMPARE(pointOf(direct), pointOf(menu));
        QCOMPARE(direct.form->markerPlace(), menu.form->markerPlace());
    }

    // The next wire starts where the gate left the point, and a symbol without a colour of its
    // own, placed next, is in the gates' colour.
    void joinsTheNextSymbol_data() { addGateRows(); }
    void joinsTheNextSymbol() {
        QFETCH(QString, item);
        Form1Fixture f;
        startAt(f, 4000, 3000);
        QVERIFY(f.trigger(item));
        const Point end = pointOf(f);
        f.takeDrawn();

        QVERIFY(f.trigger("jumper"));
        const auto hop = f.takeDrawn();
        QCOMPARE(hop.size(), std::size_t(1));
        QCOMPARE(hop[0].colour, kRed);
        QCOMPARE(hop[0].a, (Point{end.x + 100, end.y}));

        f.key(Qt::Key_Right);
        QVERIFY(!f.drawn.empty());
        QCOMPARE(f.drawn.front().a.y, end.y);
        QCOMPARE(f.drawn.front().colour, platform::kBlack);
    }
};

TRELLWICK_TEST_MAIN(GatesTest)
#include "tst_gates.moc"
