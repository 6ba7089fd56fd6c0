#include <QTest>
#include <cmath>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"

using model::DrawingState;
using platform::Point;
using platform::Primitive;
using symbols_testing::describe;
using symbols_testing::ofKind;
using testing_support::colourAlong;
using testing_support::colourNear;
using testing_support::Form1Fixture;
using testing_support::kRed;

namespace {

// Where every transistor is placed, well inside the surface.
constexpr Point kEntry{3000, 2500};

// The menu item of each transistor, its family and where it leaves the point.
struct Transistor {
    const char* item;
    int DrawingState::*askFlag;
    Point end;
    bool movesMarker;
};

const Transistor kTransistors[] = {
    {"emitter", &DrawingState::asknpn, {430, -200}, true},
    {"base", &DrawingState::asknpn, {700, 0}, true},
    {"collector", &DrawingState::asknpn, {430, -200}, true},
    {"emitter1", &DrawingState::askpnp, {430, -200}, true},
    {"base1", &DrawingState::askpnp, {700, 0}, true},
    {"collector1", &DrawingState::askpnp, {430, -200}, true},
    {"nchannel", &DrawingState::askjfet, {0, 1660}, false},
    {"pchannel", &DrawingState::askjfet, {0, 1660}, false},
};

const Transistor& transistor(const QString& item) {
    for (const Transistor& t : kTransistors)
        if (item == t.item) return t;
    qFatal("no transistor %s", qPrintable(item));
}

void addTransistorRows() {
    QTest::addColumn<QString>("item");
    for (const Transistor& t : kTransistors) QTest::newRow(t.item) << QString(t.item);
}

Point at(Point offset) {
    return {kEntry.x + offset.x, kEntry.y + offset.y};
}

// A fixture whose current point stands at the entry point, with the transistor colour red.
void prepare(Form1Fixture& f) {
    f.state().x = kEntry.x;
    f.state().y = kEntry.y;
    f.state().transcol = kRed;
}

// Places the transistor from its menu item, answering Yes if it asks.
void place(Form1Fixture& f, const Transistor& t) {
    if (f.state().*t.askFlag == 1) f.dialogs.messageAnswers.push_back(platform::answer::kYes);
    QVERIFY(f.trigger(t.item));
}

// The drawing the transistor makes at the entry point with its question answered Yes.
QStringList drawingOf(const Transistor& t, int dirn = 1) {
    Form1Fixture f;
    prepare(f);
    f.state().dirn = dirn;
    place(f, t);
    return describe(f.drawn);
}

// An arrow: two short strokes that meet at its tip.
struct Arrow {
    Point tip;
    Point tails[2];
};

double length(const Primitive& line) {
    return std::hypot(line.b.x - line.a.x, line.b.y - line.a.y);
}

std::vector<Arrow> arrowsIn(const std::vector<Primitive>& drawn) {
    const auto lines = ofKind(drawn, Primitive::Kind::Line);
    std::vector<Arrow> arrows;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            if (length(lines[i]) >= 200 || length(lines[j]) >= 200) continue;
            for (const auto& [p, pOther] :
                 {std::pair{lines[i].a, lines[i].b}, {lines[i].b, lines[i].a}})
                for (const auto& [q, qOther] :
                     {std::pair{lines[j].a, lines[j].b}, {lines[j].b, lines[j].a}})
                    if (p == q) arrows.push_back({p, {pOther, qOther}});
        }
    return arrows;
}

}  // namespace

class TransistorsTest : public QObject {
    Q_OBJECT
private slots:
    void asksThenDrawsInTheTransistorColour_data() { addTransistorRows(); }
    void asksThenDrawsInTheTransistorColour() {
        QFETCH(QString, item);
        const Transistor& t = transistor(item);
        Form1Fixture f;
        prepare(f);
        QCOMPARE(f.state().*t.askFlag, 1);
        place(f, t);

        QCOMPARE(f.dialogs.askedOf("message").size(), std::size_t(1));

        QVERIFY(!f.drawn.empty());
        for (const Primitive& p : f.drawn) QCOMPARE(p.colour, kRed);
        QCOMPARE(f.surface().penColour(), kRed);
        QCOMPARE((Point{f.state().x, f.state().y}), at(t.end));
        const Point marker =
            t.movesMarker ? Point{at(t.end).x, at(t.end).y - 300} : Point{1600, 1200};
        QCOMPARE(f.form->markerPlace(), marker);
        QCOMPARE(f.state().saved, 0);
    }

    void markerStandsAboveTheNewPoint_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Point>("marker");
        QTest::newRow("common emitter") << "emitter" << Point{430, -500};
        QTest::newRow("common collector") << "collector1" << Point{430, -500};
        QTest::newRow("common base") << "base" << Point{700, -300};
    }
    void markerStandsAboveTheNewPoint() {
        QFETCH(QString, item);
        QFETCH(Point, marker);
        Form1Fixture f;
        prepare(f);
        place(f, transistor(item));
        QCOMPARE(f.form->markerPlace(), at(marker));
    }

    void sameWhateverTheDirection_data() { addTransistorRows(); }
    void sameWhateverTheDirection() {
        QFETCH(QString, item);
        const Transistor& t = transistor(item);
        const QStringList rightwards = drawingOf(t, 1);
        for (int dirn : {0, 2, 3, 4, 9}) {
            Form1Fixture f;
            prepare(f);
            f.state().dirn = dirn;
            place(f, t);
            QCOMPARE(describe(f.drawn), rightwards);
            QCOMPARE((Point{f.state().x, f.state().y}), at(t.end));
        }
    }

    // What follows starts where the transistor left the point, and a part without a colour of
    // its own comes out in the transistor colour.
    void nextPartsJoinInTheTransistorColour_data() { addTransistorRows(); }
    void nextPartsJoinInTheTransistorColour() {
        QFETCH(QString, item);
        const Transistor& t = transistor(item);
        Form1Fixture f;
        prepare(f);
        place(f, t);
        f.takeDrawn();

        QVERIFY(f.trigger("ground"));
        const auto ground = f.takeDrawn();
        QVERIFY(!ground.empty());
        for (const Primitive& p : ground) QCOMPARE(p.colour, kRed);
        const Point firstBarMiddle{(ground[0].a.x + ground[0].b.x) / 2, ground[0].a.y};
        QCOMPARE(firstBarMiddle, at(t.end));

        f.dialogs.inputAnswers.push_back("1");
        QVERIFY(f.trigger("resistance"));
        QCOMPARE(f.drawn.front().a, at(t.end));
    }

    void endsWhereTheNextWireJoins_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Point>("leadEnd");
        // 10 right of the upper lead's end.
        QTest::newRow("npn common emitter") << "emitter" << Point{420, -200};
        QTest::newRow("pnp common collector") << "collector1" << Point{420, -200};
        // At the collector lead's end.
        QTest::newRow("npn common base") << "base" << Point{700, 0};
        QTest::newRow("pnp common base") << "base1" << Point{700, 0};
        // 10 below the source terminal.
        QTest::newRow("n channel") << "nchannel" << Point{0, 1650};
    }
    void endsWhereTheNextWireJoins() {
        QFETCH(QString, item);
        QFETCH(Point, leadEnd);
        Form1Fixture f;
        prepare(f);
        place(f, transistor(item));
        QVERIFY(colourNear(f.surface(), at(leadEnd), kRed));
        const Point end{f.state().x, f.state().y};
        QVERIFY(std::hypot(end.x - at(leadEnd).x, end.y - at(leadEnd).y) <= 10);
    }

    // Each arrow lies on its lead and points along it, away from the base bar (+1) or towards
    // it (-1); for the JFETs the lead is the gate lead, from the channel bar outwards.
    void arrowPointsAlongItsLead_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Point>("leadInner");
        QTest::addColumn<Point>("leadOuter");
        QTest::addColumn<int>("sense");
        QTest::newRow("npn common emitter") << "emitter" << Point{0, 100} << Point{300, 200} << 1;
        QTest::newRow("pnp common emitter") << "emitter1" << Point{0, 100} << Point{300, 200} << -1;
        QTest::newRow("npn common collector")
            << "collector" << Point{0, -80} << Point{420, -200} << 1;
        QTest::newRow("pnp common collector")
            << "collector1" << Point{0, -80} << Point{420, -200} << 1;
        QTest::newRow("npn common base: emitter") << "base" << Point{340, 250} << Point{0, 0} << 1;
        QTest::newRow("pnp common base: collector")
            << "base1" << Point{340, 250} << Point{700, 0} << 1;
        QTest::newRow("n channel: at the bar")
            << "nchannel" << Point{-300, 800} << Point{-800, 800} << -1;
        QTest::newRow("p channel: away from the bar")
            << "pchannel" << Point{-300, 800} << Point{-800, 800} << 1;
    }
    void arrowPointsAlongItsLead() {
        QFETCH(QString, item);
        QFETCH(Point, leadInner);
        QFETCH(Point, leadOuter);
        QFETCH(int, sense);
        Form1Fixture f;
        prepare(f);
        place(f, transistor(item));

        const auto arrows = arrowsIn(f.drawn);
        QCOMPARE(arrows.size(), std::size_t(1));
        const Arrow& arrow = arrows[0];
        const Point a = at(leadInner), b = at(leadOuter);
        const double leadX = b.x - a.x, leadY = b.y - a.y;
        const double fromLead =
            std::abs(leadX * (arrow.tip.y - a.y) - leadY * (arrow.tip.x - a.x)) /
            std::hypot(leadX, leadY);
        QVERIFY2(fromLead < 15, qPrintable(QString("tip %1 twips off the lead").arg(fromLead)));
        const double pointingX = arrow.tip.x - (arrow.tails[0].x + arrow.tails[1].x) / 2;
        const double pointingY = arrow.tip.y - (arrow.tails[0].y + arrow.tails[1].y) / 2;
        QCOMPARE(pointingX * leadX + pointingY * leadY > 0 ? 1 : -1, sense);
    }

    void pnpCommonCollectorIsTheNpnOne() {
        Form1Fixture npn;
        Form1Fixture pnp;
        prepare(npn);
        prepare(pnp);
        place(npn, transistor("collector"));
        place(pnp, transistor("collector1"));
        QVERIFY(!npn.drawn.empty());
        QCOMPARE(pnp.surface().image(), npn.surface().image());
    }

    void labels_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("common emitter") << "emitter1" << QStringList{" b", " c", "e"};
        QTest::newRow("common base") << "base" << QStringList{" e", " b", " c"};
        QTest::newRow("common collector") << "collector" << QStringList{" b", " e", "c"};
        QTest::newRow("jfet") << "pchannel" << QStringList{"D", "G", "S"};
    }
    void labels() {
        QFETCH(QString, item);
        QFETCH(QStringList, texts);
        Form1Fixture f;
        prepare(f);
        place(f, transistor(item));
        QStringList drawn;
        for (const Primitive& p : ofKind(f.drawn, Primitive::Kind::Text)) {
            drawn << p.text;
            // Some of each letter is inked in the transistor colour, right of and below its corner.
            bool inked = false;
            for (double dy = 0; dy < 200 && !inked; dy += 15)
                for (double dx = 0; dx < 200 && !inked; dx += 15)
                    inked = f.surface().colourAt({p.a.x + dx, p.a.y + dy}) == kRed;
            QVERIFY2(inked, qPrintable(p.text));
        }
        QCOMPARE(drawn, texts);
    }

    // How far each symbol reaches from its entry point: labels by their top-left corners,
    // circles by their outline.
    void reach_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::newRow("common emitter") << "emitter" << -350.0 << -330.0 << 1250.0;
        QTest::newRow("common collector") << "collector" << -350.0 << -400.0 << 1250.0;
        QTest::newRow("common base") << "base1" << 0.0 << -275.0 << 1450.0;
        QTest::newRow("jfet") << "nchannel" << -800.0 << -50.0 << 1650.0;
    }
    void reach() {
        QFETCH(QString, item);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, bottom);
        Form1Fixture f;
        prepare(f);
        place(f, transistor(item));
        double minX = 1e9, minY = 1e9, maxY = -1e9;
        for (const Primitive& p : f.drawn) {
            const double r = p.kind == Primitive::Kind::Circle ? p.radius : 0;
            const Point second = p.kind == Primitive::Kind::Line ? p.b : p.a;
            minX = std::min({minX, p.a.x - r, second.x});
            minY = std::min({minY, p.a.y - r, second.y});
            maxY = std::max({maxY, p.a.y + r, second.y});
        }
        QCOMPARE(minX - kEntry.x, left);
        QCOMPARE(minY - kEntry.y, top);
        QCOMPARE(maxY - kEntry.y, bottom);
    }

    // Points of the drawn symbol that must show in its colour.
    void inkedWhereTheSymbolStands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<Point>>("points");
        // Entry on the base bar, the long lead, the top ground bar, the body's right edge.
        const QList<Point> upright{{0, 0}, {300, 650}, {200, 1100}, {450, -25}};
        QTest::newRow("npn common emitter") << "emitter" << upright;
        QTest::newRow("pnp common collector") << "collector1" << upright;
        // Entry at the emitter's end, where the leads meet the bar, the long lead, the last bar.
        const QList<Point> flat{{0, 0}, {340, 250}, {340, 800}, {350, 1450}, {0, 75}};
        QTest::newRow("npn common base") << "base" << flat;
        QTest::newRow("pnp common base") << "base1" << flat;
        // Drain terminal's top, drain lead, channel bar, gate lead's end, source terminal.
        const QList<Point> jfet{{0, 0}, {0, 400}, {-300, 1000}, {-800, 800}, {0, 1650}};
        QTest::newRow("n channel") << "nchannel" << jfet;
        QTest::newRow("p channel") << "pchannel" << jfet;
    }
    void inkedWhereTheSymbolStands() {
        QFETCH(QString, item);
        QFETCH(QList<Point>, points);
        Form1Fixture f;
        prepare(f);
        QVERIFY(!colourNear(f.surface(), at(points[1]), kRed));
        place(f, transistor(item));
        for (const Point& p : points)
            QVERIFY2(colourNear(f.surface(), at(p), kRed),
                     qPrintable(QString("%1,%2").arg(p.x).arg(p.y)));
    }

    // The leads run unbroken from terminal to terminal: each row is a path of straight
    // stretches, every pixel of which shows in the transistor colour.
    void leadsJoinWithoutAGap_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<Point>>("path");
        // Up the base bar; from the base bar down the lower lead and the long lead to the top
        // ground bar; from the base bar up the upper lead.
        const QList<Point> baseBar{{0, 180}, {0, -230}};
        const QList<Point> downToGround{{0, 100}, {300, 200}, {300, 1100}};
        const QList<Point> upperLead{{0, -80}, {420, -200}};
        for (const char* item : {"emitter", "emitter1", "collector", "collector1"}) {
            QTest::addRow("%s: base bar", item) << QString(item) << baseBar;
            QTest::addRow("%s: down to the ground", item) << QString(item) << downToGround;
            QTest::addRow("%s: upper lead", item) << QString(item) << upperLead;
        }
        // From the emitter's end to the base bar, down the long lead to the top ground bar, and
        // from the base bar up to the collector's end.
        for (const char* item : {"base", "base1"}) {
            QTest::addRow("%s: emitter to ground", item)
                << QString(item) << QList<Point>{{0, 0}, {340, 250}, {340, 1300}};
            QTest::addRow("%s: collector", item)
                << QString(item) << QList<Point>{{340, 250}, {700, 0}};
            QTest::addRow("%s: base bar", item)
                << QString(item) << QList<Point>{{120, 250}, {580, 250}};
        }
        // From the drain terminal down to the channel bar, along it, and from it down to the
        // source terminal; the gate lead from the bar.
        for (const char* item : {"nchannel", "pchannel"}) {
            QTest::addRow("%s: drain to source", item)
                << QString(item)
                << QList<Point>{{0, 100}, {0, 650}, {-300, 650}, {-300, 950}, {0, 950}, {0, 1550}};
            QTest::addRow("%s: channel bar", item)
                << QString(item) << QList<Point>{{-300, 550}, {-300, 1050}};
            QTest::addRow("%s: gate lead", item)
                << QString(item) << QList<Point>{{-300, 800}, {-800, 800}};
        }
    }
    void leadsJoinWithoutAGap() {
        QFETCH(QString, item);
        QFETCH(QList<Point>, path);
        Form1Fixture f;
        prepare(f);
        place(f, transistor(item));
        for (qsizetype i = 1; i < path.size(); ++i)
            QVERIFY2(colourAlong(f.surface(), at(path[i - 1]), at(path[i]), kRed),
                     qPrintable(symbols_testing::pointText(path[i - 1]) + " to " +
                                symbols_testing::pointText(path[i])));
    }

    // Near the edge the symbol is cut off by the surface; the point still moves.
    void nearTheEdgeIsCutOff_data() { addTransistorRows(); }
    void nearTheEdgeIsCutOff() {
        QFETCH(QString, item);
        const Transistor& t = transistor(item);
        Form1Fixture f;
        f.state().x = 100;
        f.state().y = 7800;
        place(f, t);
        QVERIFY(!f.drawn.empty());
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{100 + t.end.x, 7800 + t.end.y}));
    }
};

TRELLWICK_TEST_MAIN(TransistorsTest)
#include "tst_transistors.moc"
