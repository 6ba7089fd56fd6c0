#include <QTest>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"
#include "symbols/placing.h"

using platform::Point;
using platform::Primitive;
using symbols_testing::describe;
using symbols_testing::fromEntry;
using symbols_testing::kEntry;
using symbols_testing::ofKind;
using symbols_testing::placeAt;
using testing_support::colourNear;
using testing_support::Form1Fixture;

namespace {

void addTransformerRows() {
    QTest::addColumn<QString>("item");
    QTest::newRow("single phase") << "singlephase";
    QTest::newRow("center tapped") << "centertapped";
}

bool shows(const platform::Surface& surface, double dx, double dy) {
    return colourNear(surface, fromEntry(dx, dy), platform::kBlack, 0);
}

}  // namespace

class TransformersTest : public QObject {
    Q_OBJECT
private slots:
    void endsWhereItStarted_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Point>("pen");
        QTest::newRow("single phase") << "singlephase" << fromEntry(650, 1400);
        QTest::newRow("center tapped") << "centertapped" << fromEntry(2000, 800);
    }
    void endsWhereItStarted() {
        QFETCH(QString, item);
        QFETCH(Point, pen);
        Form1Fixture f;
        placeAt(f, qPrintable(item), kEntry);
        QCOMPARE((Point{f.state().x, f.state().y}), kEntry);
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
        QCOMPARE(f.surface().penPosition(), pen);
        QCOMPARE(f.state().turn, 6);
        QVERIFY(ofKind(f.drawn, Primitive::Kind::Text).empty());
    }

    // Each winding: five turns 150 apart, from the end of the lead above to the lead below.
    void windingsBetweenTheirLeads_data() { addTransformerRows(); }
    void windingsBetweenTheirLeads() {
        QFETCH(QString, item);
        Form1Fixture f;
        placeAt(f, qPrintable(item), kEntry);
        const auto circles = ofKind(f.drawn, Primitive::Kind::Circle);
        QCOMPARE(circles.size(), std::size_t(10));
        // The primary is wound downwards, the secondary back upwards.
        for (std::size_t i = 0; i < 5; ++i) {
            QCOMPARE(circles[i].a, fromEntry(400, 550 + 150.0 * double(i)));
            QCOMPARE(circles[5 + i].a, fromEntry(1000, 1150 - 150.0 * double(i)));
        }
        const auto lines = ofKind(f.drawn, Primitive::Kind::Line);
        QCOMPARE(lines.front().a, kEntry);
        // The leads meet the windings' top and bottom.
        QCOMPARE(lines[1].b, fromEntry(400, 400));
        QCOMPARE(lines[2].a, fromEntry(400, 1300));
        QCOMPARE(lines[5].b, fromEntry(1000, 1300));
        QCOMPARE(lines[6].a, fromEntry(1000, 400));

        // On the image: the windings' outer edges, both core lines with a gap between them and
        // the windings, the four leads, and nothing left of the entry on the upper lead.
        for (const Point at :
             {Point{250, 850}, Point{1150, 1000}, Point{650, 850}, Point{750, 850}, Point{650, 320},
              Point{750, 1380}, Point{200, 0}, Point{-50, 1900}, Point{1950, 0}, Point{1950, 1900}})
            QVERIFY2(shows(f.surface(), at.x, at.y), qPrintable(symbols_testing::pointText(at)));
        for (const Point at : {Point{700, 850}, Point{600, 850}, Point{800, 850}, Point{-50, 0},
                               Point{2050, 0}, Point{700, 1600}})
            QVERIFY2(!shows(f.surface(), at.x, at.y), qPrintable(symbols_testing::pointText(at)));
    }

    void tapLineIsTheOnlyDifference() {
        Form1Fixture single;
        placeAt(single, "singlephase", kEntry);
        Form1Fixture tapped;
        placeAt(tapped, "centertapped", kEntry);
        QCOMPARE(describe(tapped.drawn), describe(single.drawn) << "line 4150,3300 5000,3300 #0");
        // The tap runs out from the secondary's right edge, 50 above its middle.
        QVERIFY(shows(tapped.surface(), 1500, 800));
        QVERIFY(!shows(single.surface(), 1500, 800));
        QVERIFY(!shows(tapped.surface(), 1500, 850));
    }

    // Drawn again at once, it lies exactly over the first.
    void secondTransformerCoversTheFirst_data() { addTransformerRows(); }
    void secondTransformerCoversTheFirst() {
        QFETCH(QString, item);
        Form1Fixture f;
        placeAt(f, qPrintable(item), kEntry);
        const auto first = f.takeDrawn();
        const QImage before = f.surface().image().copy();
        QVERIFY(f.trigger(item));
        QCOMPARE(describe(f.drawn), describe(first));
        QVERIFY(f.surface().image() == before);
    }
};

TRELLWICK_TEST_MAIN(TransformersTest)
#include "tst_transformers.moc"
