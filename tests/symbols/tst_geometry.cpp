/*
 * Checks that joined lays step lists end to end, whether they come as named arrays or as a braced
 * list written in the call. The results are constexpr, so their sizes are checked while compiling
 * and their contents when the test runs.
 */
#include <QTest>

#include "support/test_main.h"
#include "symbols/geometry.h"

using namespace symbols;

namespace {

constexpr Step kHead[] = {line(0, 0, 10, 0), label(5, -20, "h")};
constexpr Step kTail[] = {circle(0, 0, 5)};

}  // namespace

class GeometryTest : public QObject {
    Q_OBJECT
private slots:
    // Pieces are laid one after another, each in its own order, none dropped or repeated.
    void joinedKeepsEveryPieceInOrder() {
        constexpr auto steps = joined(kHead, {line(1, 2, 3, 4), penBlack()}, kTail);
        // Two steps from kHead, two from the braced list and one from kTail make five.
        static_assert(steps.size() == 5);
        QCOMPARE(steps[0].kind, Step::Kind::Line);
        QCOMPARE(steps[0].b.dx, 10.0);
        QCOMPARE(QString(steps[1].text), QString("h"));
        QCOMPARE(steps[2].kind, Step::Kind::Line);
        QCOMPARE(steps[2].a.dy, 2.0);
        QCOMPARE(steps[3].kind, Step::Kind::PenBlack);
        QCOMPARE(steps[4].kind, Step::Kind::Circle);
        QCOMPARE(steps[4].radius, 5.0);
    }

    void aSinglePieceIsItself() {
        constexpr auto steps = joined(kTail);
        static_assert(steps.size() == 1);
        QCOMPARE(steps[0].kind, Step::Kind::Circle);
    }
};

TRELLWICK_TEST_MAIN(GeometryTest)
#include "tst_geometry.moc"
