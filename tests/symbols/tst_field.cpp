/*
 * Places the field winding through its menu item and checks it twice over: as the list of
 * primitives drawn, with exact coordinates, and as pixels on the surface. Expected positions are
 * offsets in twips from kEntry, with negative y above it. Each test builds its own fixture, so the
 * point, the colours and the recorded drawing start afresh.
 */
#include <QTest>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"
#include "symbols/placing.h"

using platform::Point;
using platform::Primitive;
using symbols_testing::colourInArea;
using symbols_testing::fromEntry;
using symbols_testing::kEntry;
using symbols_testing::ofKind;
using symbols_testing::placeAt;
using testing_support::colourNear;
using testing_support::Form1Fixture;
using testing_support::kRed;

class FieldTest : public QObject {
    Q_OBJECT
private slots:
    // Five overlapping turns between two leads along the point's height.
    void coilBetweenTwoLeads() {
        Form1Fixture f;
        placeAt(f, "field", kEntry);

        const auto circles = ofKind(f.drawn, Primitive::Kind::Circle);
        QCOMPARE(circles.size(), std::size_t(5));
        // The centres lie at 450, 600, 750, 900 and 1050 from the entry, so with radius 150 the
        // coil spans 300 to 1200, just the gap between the leads.
        for (std::size_t i = 0; i < circles.size(); ++i) {
            QCOMPARE(circles[i].radius, 150.0);
            QCOMPARE(circles[i].a.y, kEntry.y);
            // Each centre lies on the outline of the turn before.
            if (i > 0) QCOMPARE(circles[i].a.x - circles[i - 1].a.x, 150.0);
        }
        const auto leads = ofKind(f.drawn, Primitive::Kind::Line);
        QCOMPARE(leads.size(), std::size_t(2));
        QCOMPARE(leads[0].a, kEntry);
        QCOMPARE(leads[0].b, fromEntry(300, 0));
        QCOMPARE(circles.front().a.x - 150, leads[0].b.x);
        QCOMPARE(circles.back().a.x + 150, leads[1].a.x);
        QCOMPARE(leads[1].a, fromEntry(1200, 0));
        QCOMPARE(leads[1].b, fromEntry(1500, 0));

        // The state's point and the surface's pen are separate values, and both must end at the
        // right lead's tip.
        QCOMPARE((Point{f.state().x, f.state().y}), fromEntry(1500, 0));
        QCOMPARE(f.surface().penPosition(), fromEntry(1500, 0));
        QCOMPARE(f.state().turn, 6);
        // On the image: both leads, the coil's top and bottom, and nothing above the coil.
        for (const Point at :
             {fromEntry(150, 0), fromEntry(1350, 0), fromEntry(750, -150), fromEntry(1050, 150)})
            QVERIFY(colourNear(f.surface(), at, platform::kBlack, 0));
        // A reach of 0 looks at the one pixel, with no slack for neighbours.
        QVERIFY(!colourNear(f.surface(), fromEntry(750, -250), platform::kBlack, 0));
    }

    // "FF" over the right lead first, then "F" over the left one.
    void terminalLabelsAboveTheLeads() {
        Form1Fixture f;
        // The colour must be set before placing, because the labels take it as they are drawn.
        f.state().fldcol = kRed;
        placeAt(f, "field", kEntry);
        const auto texts = ofKind(f.drawn, Primitive::Kind::Text);
        QCOMPARE(texts.size(), std::size_t(2));
        QCOMPARE(texts[0].text, QString("FF"));
        QCOMPARE(texts[0].a, fromEntry(1300, -300));
        QCOMPARE(texts[1].text, QString("F"));
        QCOMPARE(texts[1].a, fromEntry(150, -300));
        for (const Primitive& text : texts) {
            QCOMPARE(text.colour, kRed);
            QVERIFY(colourInArea(f.surface(), text.a, {200, 200}, kRed));
        }
    }

    // The second winding's left lead starts where the first one's right lead ends.
    void twoWindingsJoin() {
        Form1Fixture f;
        placeAt(f, "field", kEntry);
        const auto first = ofKind(f.takeDrawn(), Primitive::Kind::Line);
        // Triggered directly, since placeAt would put the point back at kEntry; the question stays
        // off from the first placement.
        QVERIFY(f.trigger("field"));
        const auto second = ofKind(f.takeDrawn(), Primitive::Kind::Line);
        QCOMPARE(second.front().a, first.back().b);
        QCOMPARE((Point{f.state().x, f.state().y}), fromEntry(3000, 0));
        // 1400 lies on the first winding's right lead, 1500 is the joint and 1600 lies on the
        // second one's left lead.
        for (const double dx : {1400.0, 1500.0, 1600.0})
            QVERIFY(colourNear(f.surface(), fromEntry(dx, 0), platform::kBlack, 0));
    }
};

TRELLWICK_TEST_MAIN(FieldTest)
#include "tst_field.moc"
