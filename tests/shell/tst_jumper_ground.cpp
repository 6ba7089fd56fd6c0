// The jumper hop and the ground symbol: where they stand, where they leave the current point,
// which colour they take, and that they count as changes to the drawing.
#include <QTest>
#include <cmath>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"

using platform::Point;
using platform::Primitive;
using namespace testing_support;

namespace {

Point pointOf(Form1Fixture& f) {
    return {f.state().x, f.state().y};
}

}  // namespace

class JumperGroundTest : public QObject {
    Q_OBJECT
private slots:
    void jumperRightFromStartUp() {
        Form1Fixture f;
        f.surface().setPenColour(kRed);
        QVERIFY(f.trigger("jumper"));
        const auto drawn = f.takeDrawn();
        QCOMPARE(drawn.size(), 1u);
        QCOMPARE(drawn[0].kind, Primitive::Kind::Arc);
        QCOMPARE(drawn[0].a, (Point{1700, 1500}));
        QCOMPARE(drawn[0].radius, 100.0);
        QCOMPARE(pointOf(f), (Point{1800, 1500}));
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
        QCOMPARE(f.surface().penColour(), kRed);
        QCOMPARE(f.surface().penPosition(), (Point{1700, 1500}));
    }

    // Each hop: it starts near the entry point, lands on the far side with its centre half-way,
    // and bulges to one side only, all in the pen colour (the horizontal hops too).
    void hopShape_data() {
        QTest::addColumn<int>("arrow");
        QTest::addColumn<Point>("far");
        QTest::addColumn<Point>("bulge");
        QTest::addColumn<Point>("otherSide");
        QTest::newRow("right") << int(Qt::Key_Right) << Point{200, 0} << Point{100, 100}
                               << Point{100, -100};
        QTest::newRow("left") << int(Qt::Key_Left) << Point{-200, 0} << Point{-100, 100}
                              << Point{-100, -100};
        QTest::newRow("up") << int(Qt::Key_Up) << Point{0, -220} << Point{100, -110}
                            << Point{-100, -110};
        QTest::newRow("down") << int(Qt::Key_Down) << Point{0, 220} << Point{100, 110}
                              << Point{-100, 110};
    }
    void hopShape() {
        QFETCH(int, arrow);
        QFETCH(Point, far);
        QFETCH(Point, bulge);
        QFETCH(Point, otherSide);
        Form1Fixture f;
        f.state().forecol = kGreen;
        f.key(Qt::Key(arrow));
        const Point entry = pointOf(f);
        f.takeDrawn();
        QVERIFY(f.trigger("jumper"));

        QCOMPARE(pointOf(f), (Point{entry.x + far.x, entry.y + far.y}));
        const auto drawn = f.takeDrawn();
        QCOMPARE(drawn.size(), 1u);
        QCOMPARE(drawn[0].colour, kGreen);
        // Centred half-way across, between the entry point and where the hop lands.
        QCOMPARE(drawn[0].kind, Primitive::Kind::Arc);
        QCOMPARE(drawn[0].a, (Point{entry.x + far.x / 2, entry.y + far.y / 2}));
        QCOMPARE(drawn[0].radius, 100.0);
        QVERIFY(colourNear(f.surface(), {entry.x + bulge.x, entry.y + bulge.y}, kGreen));
        QVERIFY(!colourNear(f.surface(), {entry.x + otherSide.x, entry.y + otherSide.y}, kGreen));
        // The hop's ends lie near the line of the wire, at the entry point and the far side.
        const Point centre = drawn[0].a;
        for (double angle : {drawn[0].start, drawn[0].end}) {
            const Point end{centre.x + 100 * std::cos(angle), centre.y - 100 * std::sin(angle)};
            const double offLine =
                far.y == 0 ? std::abs(end.y - entry.y) : std::abs(end.x - entry.x);
            QVERIFY2(offLine <= 40, qPrintable(QString::number(offLine)));
            QVERIFY(colourNear(f.surface(), end, kGreen));
        }
    }

    void jumperAfterUpArrowIsVertical() {
        Form1Fixture f;
        f.key(Qt::Key_Up);
        QVERIFY(f.trigger("jumper"));
        QCOMPARE(pointOf(f), (Point{1600, 1450 - 220}));
        // And a further up arrow carries on from the far side.
        f.takeDrawn();
        f.key(Qt::Key_Up);
        QCOMPARE(f.takeDrawn().front().a, (Point{1600, 1230}));
    }

    void groundHangsFromThePoint() {
        Form1Fixture f;
        f.state().x = 3000;
        f.state().y = 2010;
        QVERIFY(f.trigger("ground"));
        QCOMPARE(pointOf(f), (Point{3000, 2010}));
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
        QCOMPARE(f.surface().penPosition(), (Point{3025, 2160}));

        // Four bars, each shorter and lower than the one before, centred under the point.
        const struct {
            double below, halfWidth;
        } bars[] = {{0, 200}, {55, 125}, {100, 75}, {150, 25}};
        const auto& s = f.surface();
        for (const auto& bar : bars) {
            const double y = 2010 + bar.below;
            QVERIFY(colourNear(s, {3000, y}, platform::kBlack, 0));
            QVERIFY(colourNear(s, {3000 - bar.halfWidth + 15, y}, platform::kBlack, 0));
            QVERIFY(colourNear(s, {3000 + bar.halfWidth - 15, y}, platform::kBlack, 0));
            QVERIFY(!colourNear(s, {3000 - bar.halfWidth - 30, y}, platform::kBlack));
            QVERIFY(!colourNear(s, {3000 + bar.halfWidth + 30, y}, platform::kBlack));
        }
        QVERIFY(!colourNear(s, {3000, 2010 + 30}, platform::kBlack, 0));

        f.takeDrawn();
        f.key(Qt::Key_Right);
        QCOMPARE(f.takeDrawn().front().a, (Point{3000, 2010}));
    }

    // Neither sets a colour of its own: whatever the pen holds is what they draw in.
    void drawnInThePenColourOfTheMoment_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("jumper") << "jumper";
        QTest::newRow("ground") << "ground";
    }
    void drawnInThePenColourOfTheMoment() {
        QFETCH(QString, item);
        Form1Fixture f;
        f.state().forecol = kGreen;
        f.key(Qt::Key_Right);
        f.takeDrawn();
        QVERIFY(f.trigger(item));
        for (const Primitive& p : f.takeDrawn()) QCOMPARE(p.colour, kGreen);

        // After erasing, the pen holds the back colour: they vanish into the background.
        QVERIFY(f.trigger("eraser"));
        moveMouse(f, 6000, 6000, Qt::LeftButton);
        QVERIFY(f.trigger("eraser"));
        f.takeDrawn();
        QVERIFY(f.trigger(item));
        for (const Primitive& p : f.takeDrawn()) QCOMPARE(p.colour, f.state().backcol);
    }

    // A hop or a ground is a change like any other: the next New must offer to save it.
    void markTheDrawingChanged_data() { drawnInThePenColourOfTheMoment_data(); }
    void markTheDrawingChanged() {
        QFETCH(QString, item);
        Form1Fixture f;
        QCOMPARE(f.state().saved, 100);
        QVERIFY(f.trigger(item));
        QCOMPARE(f.state().saved, 0);
    }
};

TRELLWICK_TEST_MAIN(JumperGroundTest)
#include "tst_jumper_ground.moc"
