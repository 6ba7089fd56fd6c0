#include <QTest>
#include <algorithm>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"

using platform::Point;
using platform::Primitive;
using testing_support::colourNear;
using testing_support::Form1Fixture;
using testing_support::kBlue;
using testing_support::kRed;

namespace {

constexpr Point kStart{4000, 3000};

struct Diode {
    const char* name;
    const char* item;
};

constexpr Diode kDiodes[] = {
    {"PN", "pndoide"},
    {"NP", "npdiode"},
    {"zener", "diode"},
    {"tunnel", "tunneldiode"},
};

const Diode& diodeNamed(const QString& name) {
    return *std::find_if(std::begin(kDiodes), std::end(kDiodes),
                         [&](const Diode& d) { return name == d.name; });
}

void addDiodeRows() {
    QTest::addColumn<QString>("diode");
    for (const Diode& d : kDiodes) QTest::newRow(d.name) << QString(d.name);
}

// A window with the current point well inside the drawing, the diodes in red, and the pen in
// blue as some earlier symbol might have left it.
struct DiodeFixture : Form1Fixture {
    explicit DiodeFixture(int dirn = 1) {
        state().x = kStart.x;
        state().y = kStart.y;
        state().dirn = dirn;
        state().diodecol = kRed;
        surface().setPenColour(kBlue);
    }
    Point current() { return {state().x, state().y}; }
    // Places the diode from its menu item, answering its question with Yes.
    void place(const Diode& d) {
        dialogs.messageAnswers.push_back(platform::answer::kYes);
        QVERIFY(trigger(d.item));
    }
    bool redNear(double dx, double dy) {
        return colourNear(surface(), {kStart.x + dx, kStart.y + dy}, kRed);
    }
};

// The smallest box round everything drawn, as offsets from the start.
struct Extent {
    Point low{1e9, 1e9};
    Point high{-1e9, -1e9};
    void take(Point p) {
        low = {std::min(low.x, p.x - kStart.x), std::min(low.y, p.y - kStart.y)};
        high = {std::max(high.x, p.x - kStart.x), std::max(high.y, p.y - kStart.y)};
    }
};

Extent extentOf(const std::vector<Primitive>& drawn) {
    Extent e;
    for (const Primitive& p : drawn) {
        if (p.kind == Primitive::Kind::Circle) {
            e.take({p.a.x - p.radius, p.a.y - p.radius});
            e.take({p.a.x + p.radius, p.a.y + p.radius});
        } else {
            e.take(p.a);
            e.take(p.b);
        }
    }
    return e;
}

}  // namespace

class DiodesTest : public QObject {
    Q_OBJECT
private slots:
    // Where each diode lies and where it leaves the point; the zener and the tunnel diode ignore
    // the direction.
    void placesPerDirection_data() {
        QTest::addColumn<QString>("diode");
        QTest::addColumn<int>("dirn");
        QTest::addColumn<Point>("move");
        QTest::addColumn<Point>("low");
        QTest::addColumn<Point>("high");
        const char* const directions[] = {"right", "left", "up", "down"};
        const auto row = [&](const char* diode, int dirn) {
            return &(QTest::addRow("%s %s", diode, directions[dirn - 1]) << QString(diode) << dirn);
        };
        // The PN diode's back edge passes through the point; rightwards it goes 230, not 220.
        *row("PN", 1) << Point{230, 0} << Point{0, -150} << Point{200, 170};
        *row("PN", 2) << Point{-220, 0} << Point{-200, -150} << Point{0, 170};
        *row("PN", 3) << Point{0, -220} << Point{-150, -200} << Point{150, 0};
        *row("PN", 4) << Point{0, 220} << Point{-150, 0} << Point{150, 200};
        // The NP diode's bar passes through the point only rightwards; otherwise it lies 20
        // ahead and the point ends 20 beyond the back edge.
        *row("NP", 1) << Point{220, 0} << Point{0, -150} << Point{200, 150};
        *row("NP", 2) << Point{-240, 0} << Point{-220, -150} << Point{-20, 170};
        *row("NP", 3) << Point{0, -240} << Point{-150, -220} << Point{150, -20};
        *row("NP", 4) << Point{0, 240} << Point{-150, 20} << Point{150, 220};
        for (int dirn = 1; dirn <= 4; ++dirn) {
            *row("zener", dirn) << Point{230, 0} << Point{0, -200} << Point{300, 220};
            *row("tunnel", dirn) << Point{0, 620} << Point{-300, 0} << Point{300, 600};
        }
    }
    void placesPerDirection() {
        QFETCH(QString, diode);
        QFETCH(int, dirn);
        QFETCH(Point, move);
        QFETCH(Point, low);
        QFETCH(Point, high);
        DiodeFixture f(dirn);
        const Point marker = f.form->markerPlace();
        f.place(diodeNamed(diode));
        QCOMPARE(f.current(), (Point{kStart.x + move.x, kStart.y + move.y}));
        const Extent e = extentOf(f.drawn);
        QCOMPARE(e.low, low);
        QCOMPARE(e.high, high);
        for (const Primitive& p : f.drawn) QCOMPARE(p.colour, kRed);
        QCOMPARE(f.surface().penColour(), platform::kBlack);
        QCOMPARE(f.form->markerPlace(), marker);
        QCOMPARE(f.state().saved, 0);
    }

    void unknownDirectionDrawsNothingButEndsBlack_data() {
        QTest::addColumn<QString>("diode");
        QTest::addColumn<int>("dirn");
        for (const char* diode : {"PN", "NP"})
            for (int dirn : {0, 5}) QTest::addRow("%s %d", diode, dirn) << QString(diode) << dirn;
    }
    void unknownDirectionDrawsNothingButEndsBlack() {
        QFETCH(QString, diode);
        QFETCH(int, dirn);
        DiodeFixture f(dirn);
        f.place(diodeNamed(diode));
        QVERIFY(f.drawn.empty());
        QCOMPARE(f.current(), kStart);
        QCOMPARE(f.surface().penColour(), platform::kBlack);
    }

    // The next symbol starts where the diode left the point, and one without a colour of its own
    // comes out black.
    void groundAfterwardsJoinsInBlack_data() { addDiodeRows(); }
    void groundAfterwardsJoinsInBlack() {
        QFETCH(QString, diode);
        DiodeFixture f;
        f.place(diodeNamed(diode));
        const Point end = f.current();
        f.drawn.clear();
        QVERIFY(f.trigger("ground"));
        QVERIFY(!f.drawn.empty());
        const Primitive& bar = f.drawn.front();
        QCOMPARE((Point{(bar.a.x + bar.b.x) / 2, bar.a.y}), end);
        for (const Primitive& p : f.drawn) QCOMPARE(p.colour, platform::kBlack);
    }

    void pnRightThenLeftDoesNotComeBack() {
        DiodeFixture f;
        f.place(diodeNamed("PN"));
        f.state().dirn = 2;
        f.place(diodeNamed("PN"));
        QCOMPARE(f.current(), (Point{kStart.x + 10, kStart.y}));
    }

    void diodMovesThePointItIsGiven() {
        DiodeFixture f;
        f.state().askdiode = 0;
        double x = 6000;
        double y = 2000;
        f.form->diod(x, y);
        QCOMPARE((Point{x, y}), (Point{6230, 2000}));
        QCOMPARE(f.current(), kStart);
        QVERIFY(!f.drawn.empty());
        QCOMPARE(f.drawn.front().a, (Point{6000, 2000}));
    }

    // Points of the drawn diode that must show in its colour, and points nearby that must stay
    // empty.
    void inkedWhereTheDiodeStands_data() {
        QTest::addColumn<QString>("diode");
        QTest::addColumn<QList<Point>>("inked");
        QTest::addColumn<QList<Point>>("empty");
        // The back edge's ends, the apex, the bar's ends and the lower side; the triangle is
        // open inside and nothing lies beyond the bar.
        QTest::newRow("PN triangle and bar")
            << "PN"
            << QList<Point>{{0, -150}, {0, 150}, {200, 0}, {200, -150}, {200, 165}, {100, 75}}
            << QList<Point>{{80, 0}, {260, 0}};
        // Rightwards the NP diode's bar passes through the point and its sides open from there
        // to the back edge; nothing lies before the bar or beyond the back edge.
        QTest::newRow("NP bar through the point")
            << "NP" << QList<Point>{{0, 0}, {0, -150}, {0, 150}, {100, 75}, {200, -150}, {200, 150}}
            << QList<Point>{{150, 0}, {-60, 0}, {260, 0}};
        // The upper wing goes right, the lower one left.
        QTest::newRow("zener wings point opposite ways")
            << "zener" << QList<Point>{{300, -200}, {100, 220}}
            << QList<Point>{{100, -200}, {300, 220}};
        // The envelope's top at the point, its sides and bottom, the hooks and the lower lead;
        // between the hooks and the envelope, below the bar, it is empty.
        QTest::newRow("tunnel envelope hangs from the point")
            << "tunnel" << QList<Point>{{0, 0},      {-300, 300}, {300, 300}, {0, 600},
                                        {-200, 350}, {200, 350},  {0, 500}}
            << QList<Point>{{-150, 500}, {150, 500}};
    }
    void inkedWhereTheDiodeStands() {
        QFETCH(QString, diode);
        QFETCH(QList<Point>, inked);
        QFETCH(QList<Point>, empty);
        DiodeFixture f;
        f.place(diodeNamed(diode));
        for (const Point p : inked)
            QVERIFY2(f.redNear(p.x, p.y), qPrintable(symbols_testing::pointText(p)));
        for (const Point p : empty)
            QVERIFY2(!f.redNear(p.x, p.y), qPrintable(symbols_testing::pointText(p)));
    }
};

TRELLWICK_TEST_MAIN(DiodesTest)
#include "tst_diodes.moc"
