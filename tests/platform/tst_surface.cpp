/*
 * Draws on platform::Surface in twips, 15 to a pixel, and checks the outcome in the raw image and
 * through colourAt and coloursAlong, which take twips as well. The helpers ahead of the test class
 * look for pixels that differ from the back colour, so a background picture counts as ink to them
 * just as a stroke does. In the test rows a Point is in twips, while a QPoint or QRect is in
 * pixels. Circles are also compared with an image that QPainter paints. Each test builds its own
 * surfaces, so nothing drawn in one reaches another.
 */
#include <QList>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>
#include <vector>

#include "platform/surface.h"
#include "support/test_main.h"

using platform::ColourValue;
using platform::Point;
using platform::Primitive;
using platform::Surface;

// Test rows store their values as Qt meta types, so a column of Point or of a drawing function
// needs its type declared. The macro has to stand outside any namespace, ahead of the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Point)
Q_DECLARE_METATYPE(std::function<void(Surface&)>)

namespace {

// The packed form keeps red in the lowest byte, as colourAtGivesTheColourValue pins down with
// 0x030201 for (1, 2, 3). Red is therefore 0x0000FF here, the reverse of the order in a QRgb.
constexpr ColourValue kRed = platform::rgbValue(255, 0, 0);
constexpr ColourValue kBlue = platform::rgbValue(0, 0, 255);

// The colour of one pixel, in the drawing's colour form.
ColourValue pixel(const Surface& surface, int x, int y) {
    // QImage::pixel returns a QRgb, whose byte order differs from ColourValue, so the two must not
    // be compared directly. The position has to lie inside the image, because QImage gives no
    // defined colour outside it.
    return platform::fromQColor(QColor(surface.image().pixel(x, y)));
}

// Ink is whatever differs from the present back colour. A stroke drawn in the back colour goes
// unnoticed, and after setBackColour the same pixel may be judged differently.
bool inked(const Surface& surface, int x, int y) {
    return pixel(surface, x, y) != surface.backColour();
}

// The smallest rectangle holding every pixel that differs from the back colour.
QRect inkBounds(const Surface& surface) {
    // A default QRect is null, and uniting a null rectangle with another gives the other, so the
    // first inked pixel sets the bounds without a special case. With no ink the result stays null,
    // which is what allBackColour tests.
    QRect bounds;
    for (int y = 0; y < surface.size().height(); ++y)
        for (int x = 0; x < surface.size().width(); ++x)
            if (inked(surface, x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The number of separate strokes: groups of inked pixels that touch, corners included.
int inkedPieces(const Surface& surface) {
    const QSize size = surface.size();
    // One flag for each pixel, at index y * width + x. In an image 300 wide, pixel (7, 2) has
    // index 607, and 607 % 300 and 607 / 300 give 7 and 2 back.
    std::vector<bool> seen(size.width() * size.height());
    int pieces = 0;
    for (int start = 0; start < int(seen.size()); ++start) {
        // A pixel already seen belongs to a piece counted earlier, so only the first pixel met of
        // each piece gets past this line and adds to the count.
        if (seen[start] || !inked(surface, start % size.width(), start / size.width())) continue;
        ++pieces;
        std::vector<int> todo{start};
        // Pixels are marked when they are pushed, not when they are popped. Otherwise a pixel with
        // several inked neighbours would be put on the list once for each of them.
        seen[start] = true;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % size.width() + dx, y = at / size.width() + dy;
                    // The edge check must come before the index is formed. At x = -1 and y = 5 in
                    // an image 300 wide, the index would be 1499, which is pixel (299, 4), and
                    // strokes at opposite edges would seem to touch.
                    if (x < 0 || y < 0 || x >= size.width() || y >= size.height()) continue;
                    const int next = y * size.width() + x;
                    if (seen[next] || !inked(surface, x, y)) continue;
                    seen[next] = true;
                    todo.push_back(next);
                }
        }
    }
    return pieces;
}

bool allBackColour(const Surface& surface) {
    return inkBounds(surface).isNull();
}

QImage filledPicture(QSize size, ColourValue colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(platform::toQColor(colour));
    return picture;
}

// One wire segment as an arrow key draws it: five circles of 10 twips, 10 twips apart.
void wireSegment(Surface& surface, Point from, Point step) {
    // The centres run from 0 to 4 steps, so a step of 10 twips puts the last one 40 twips from the
    // start. A following segment begins at 50 twips, which keeps the same spacing across the join.
    std::vector<Point> centres;
    for (int i = 0; i < 5; ++i) centres.push_back({from.x + i * step.x, from.y + i * step.y});
    surface.circles(centres, 10);
}

// A circle as Qt itself paints it round a centre pixel: the outline in the pen or, where the
// pen is wider than the circle, the pen's disc swept round it in fine steps.
void paintQtCircle(QPainter& painter, QPoint centre, double radius, int width, QColor colour) {
    // Radius and width are both in pixels here. A radius of 10 twips is 0.67 pixels, so with a pen
    // of 2 the diameter of 1.33 is less than the pen and the disc is swept. With 30 twips the
    // diameter is 4, and the plain outline is used.
    if (width > 1 && 2 * radius < width) {
        // The disc is filled without a pen, since an outline of its own would make it wider than
        // half the pen width on every side.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (int degree = 0; degree < 360; ++degree) {
            const double angle = degree * std::numbers::pi / 180;
            painter.drawEllipse(
                QPointF(centre) + radius * QPointF(std::cos(angle), std::sin(angle)), width / 2.0,
                width / 2.0);
        }
        return;
    }
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

// The first pixel where two images differ, for the failure message.
QString firstDifference(const QImage& seen, const QImage& expected) {
    // Both images must have the same size, because the loops follow the first one alone. QImage's
    // == also takes the format into account, so "same pixels" in a failure message points to a
    // difference other than a pixel's colour.
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen.pixel(x, y) != expected.pixel(x, y))
                return QString("first difference at pixel %1, %2").arg(x).arg(y);
    return "same pixels";
}

}  // namespace

// Qt Test runs the private slots and takes the slot with the same name plus _data as the source of
// its rows, so such a pair must be renamed together. QFETCH finds a column by the name of its
// variable, so the two spellings must agree as well.
class SurfaceTest : public QObject {
    Q_OBJECT
private slots:
    // Other tests lean on this state: those that set no pen draw in black with one pixel, and
    // white is what they expect wherever nothing was drawn.
    void startsWhiteWithABlackPenOfOnePixel() {
        Surface surface({120, 80});
        QCOMPARE(surface.size(), QSize(120, 80));
        QCOMPARE(surface.backColour(), platform::kWhite);
        QCOMPARE(surface.penColour(), platform::kBlack);
        QCOMPARE(surface.penWidth(), 1);
        QCOMPARE(surface.penPosition(), (Point{0, 0}));
        QVERIFY(allBackColour(surface));
        QVERIFY(!surface.hasBackgroundPicture());
    }

    void lineCoversItsEndPixelsAndNoMore_data() {
        QTest::addColumn<Point>("from");
        QTest::addColumn<Point>("to");
        QTest::addColumn<int>("width");
        QTest::addColumn<QRect>("ink");
        // A point belongs to the pixel its twips fall in: 1500 / 15 is 100 and 2250 / 15 is 150.
        // Both end pixels count, so the line covers 51 pixels.
        QTest::newRow("horizontal") << Point{1500, 1500} << Point{2250, 1500} << 1
                                    << QRect(QPoint(100, 100), QPoint(150, 100));
        QTest::newRow("vertical, drawn upwards")
            << Point{600, 2000} << Point{600, 900} << 1 << QRect(QPoint(40, 60), QPoint(40, 133));
        QTest::newRow("diagonal") << Point{300, 300} << Point{1800, 1800} << 1
                                  << QRect(QPoint(20, 20), QPoint(120, 120));
        // Twips are rounded down to a pixel, not to the nearest one: 1514 / 15 is 100.9 and gives
        // 100, and 1649 / 15 is 109.9 and gives 109.
        QTest::newRow("twips inside a pixel") << Point{1514, 1509} << Point{1649, 1500} << 1
                                              << QRect(QPoint(100, 100), QPoint(109, 100));
        // A pen of five reaches two pixels past the line on each side and at each end, so pixels
        // 100 to 150 become 98 to 152, and the rows run from 98 to 102.
        QTest::newRow("five pixels wide") << Point{1500, 1500} << Point{2250, 1500} << 5
                                          << QRect(QPoint(98, 98), QPoint(152, 102));
    }
    void lineCoversItsEndPixelsAndNoMore() {
        QFETCH(Point, from);
        QFETCH(Point, to);
        QFETCH(int, width);
        QFETCH(QRect, ink);
        Surface surface({200, 150});
        surface.setPenWidth(width);
        surface.line(from, to);
        // A wide pen's round ends may reach a pixel further on one side than on the other.
        const QRect bounds = inkBounds(surface);
        // For a thin pen the slack is 0, and the two containment checks together demand exactly
        // the expected rectangle. For a wide pen each side may fall short by one pixel, but none
        // may stick out.
        const int slack = width > 1 ? 1 : 0;
        QVERIFY(ink.contains(bounds));
        QVERIFY(bounds.contains(ink.adjusted(slack, slack, -slack, -slack)));
        // Half the width leads from the corner of the ink back to the line's own end: for the wide
        // pen 98 + 2 is pixel 100. This catches a line whose bounds are right but whose ends are
        // missing.
        QVERIFY(inked(surface, ink.left() + width / 2, ink.top() + width / 2));
        QVERIFY(inked(surface, ink.right() - width / 2, ink.bottom() - width / 2));
        // The pen keeps the exact twips it was given. In the row that ends at 1649 it must not be
        // rounded to 1635, where pixel 109 starts.
        QCOMPARE(surface.penPosition(), to);
    }

    // The pen move before a label: a line of no length, or of one twip, shows nothing.
    void penMoveDrawsNothing_data() {
        QTest::addColumn<Point>("to");
        QTest::newRow("zero length") << Point{1500, 1500};
        // 1500 is the first twip of pixel 100 and 1499 the last of pixel 99, so the ends lie in
        // different pixels. Comparing pixels alone would not recognise this as a mere pen move.
        QTest::newRow("one twip across a pixel edge") << Point{1499, 1500};
    }
    void penMoveDrawsNothing() {
        QFETCH(Point, to);
        Surface surface({200, 150});
        std::vector<Primitive> seen;
        surface.setListener([&](const Primitive& p) { seen.push_back(p); });
        // With a pen this wide, a painted point would leave a blot ten pixels across instead of a
        // single dot.
        surface.setPenWidth(10);
        surface.line({1500, 1500}, to);
        QVERIFY(allBackColour(surface));
        QCOMPARE(surface.penPosition(), to);
        // The listener is still told of the move although the image stays blank, so what it
        // records follows the calls and not the pixels.
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen[0].kind, Primitive::Kind::Line);
    }

    void boxIsAnOutline_data() {
        QTest::addColumn<Point>("corner1");
        QTest::addColumn<Point>("corner2");
        QTest::newRow("top left first") << Point{300, 450} << Point{1500, 1200};
        // The same box with its corners swapped must give the same ink, while the pen ends at
        // whichever corner was named second.
        QTest::newRow("bottom right first") << Point{1500, 1200} << Point{300, 450};
    }
    void boxIsAnOutline() {
        QFETCH(Point, corner1);
        QFETCH(Point, corner2);
        Surface surface({200, 150});
        surface.box(corner1, corner2);
        // In pixels the corners are 300 / 15 = 20 and 450 / 15 = 30, then 1500 / 15 = 100 and 1200
        // / 15 = 80.
        QCOMPARE(inkBounds(surface), QRect(QPoint(20, 30), QPoint(100, 80)));
        for (QPoint edge : {QPoint(60, 30), QPoint(60, 80), QPoint(20, 55), QPoint(100, 55)})
            QVERIFY2(inked(surface, edge.x(), edge.y()), qPrintable(QString::number(edge.x())));
        QVERIFY(!inked(surface, 60, 55));
        // This pixel lies diagonally inside the top left corner. If it is blank, the outline there
        // is one pixel thick and has not spread inwards.
        QVERIFY(!inked(surface, 21, 31));
        QCOMPARE(surface.penPosition(), corner2);
    }

    void circleIsAnOutlineAroundItsCentre() {
        Surface surface({200, 150});
        surface.circle({1500, 1500}, 150);
        // A radius of 150 twips is 10 pixels. The ink spans 21 pixels each way: the centre pixel
        // and ten on either side of it.
        QCOMPARE(inkBounds(surface), QRect(QPoint(90, 90), QPoint(110, 110)));
        for (QPoint rim : {QPoint(90, 100), QPoint(110, 100), QPoint(100, 90), QPoint(100, 110)})
            QVERIFY(inked(surface, rim.x(), rim.y()));
        QVERIFY(!inked(surface, 100, 100));
        QCOMPARE(surface.penPosition(), (Point{1500, 1500}));
    }

    // Small circles are stamped from a pattern rather than painted; the pixels must be Qt's own
    // for every centre (each pixel offset and each twip within a pixel, cut off at the edges),
    // pen and colour. The eraser's pen is checked where Qt has a circle of its own to compare:
    // on circles wider than the pen.
    void circlesMatchQtPixelForPixel_data() {
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("width");
        const auto row = [](double radius, int width) {
            QTest::newRow(qPrintable(QString("radius %1, pen %2").arg(radius).arg(width)))
                << radius << width;
        };
        for (int width : {1, 2})
            for (double radius : {10.0, 30.0, 100.0, 150.0, 700.0}) row(radius, width);
        // The two smallest radii are left out for the wide pen: 30 twips make a diameter of 4
        // pixels, less than the pen's 10. At 100 twips the diameter is 13.3, so an ordinary
        // outline exists to compare with.
        for (double radius : {100.0, 150.0, 700.0}) row(radius, 10);
    }
    void circlesMatchQtPixelForPixel() {
        QFETCH(double, radius);
        QFETCH(int, width);
        constexpr int kCell = 40;
        // A pixel has 15 twips, so 15 cells each way let i and j take every offset from 0 to 14 in
        // every combination, 225 circles in all.
        constexpr int kCells = 15;
        constexpr int kSide = kCell * kCells;
        // Cell (i, j) holds a circle i twips right and j twips below its pixel's corner.
        std::vector<Point> centres;
        // The centre stands in the middle pixel of its cell, moved by the offset. For i = 3 that
        // is (120 + 20) * 15 + 3 = 2103 twips, which is still pixel 140.
        for (int i = 0; i < kCells; ++i)
            for (int j = 0; j < kCells; ++j)
                centres.push_back(
                    {(i * kCell + kCell / 2) * 15.0 + i, (j * kCell + kCell / 2) * 15.0 + j});
        // These four centres lie just outside the left, right, top and bottom edges. The side is
        // 600 pixels, so 600 * 15 + 7 falls in pixel 600, one past the last, and only part of the
        // circle can show.
        for (const Point edge : {Point{-30, 4500}, Point{kSide * 15 + 7, 1500}, Point{4500, -20},
                                 Point{3000, kSide * 15 + 3}})
            centres.push_back(edge);
        // The third colour has three different components, so a mix-up of red, green and blue
        // would show. Black would hide it.
        for (const ColourValue colour : {platform::kBlack, kRed, platform::rgbValue(18, 52, 86)}) {
            Surface surface({kSide, kSide});
            surface.setPenWidth(width);
            surface.setPenColour(colour);
            // This circle is one pixel larger in radius and is wiped at once. What could still
            // spoil the comparison is something the surface keeps from one circle to the next.
            surface.circle({3000, 3000}, radius + 15);
            surface.clear();
            QImage expected(kSide, kSide, QImage::Format_RGB32);
            expected.fill(Qt::white);
            QPainter painter(&expected);
            for (const Point centre : centres) {
                surface.circle(centre, radius);
                // Rounding must go down for negative centres too. -20 / 15 is -1.33, which floor
                // turns into -2, while a plain cast would give -1 and move the expected circle by
                // a pixel.
                paintQtCircle(
                    painter, QPoint(int(std::floor(centre.x / 15)), int(std::floor(centre.y / 15))),
                    radius / 15, width, platform::toQColor(colour));
            }
            // The painter has to finish with the image before the image is read and compared.
            painter.end();
            QVERIFY2(surface.image() == expected,
                     qPrintable(firstDifference(surface.image(), expected)));
            // Drawn as one change, the same circles give the same pixels. A circle of another
            // radius (above) or pen (here) drawn before changes none of them.
            Surface together({kSide, kSide});
            together.setPenColour(colour);
            together.setPenWidth(width + 1);
            together.circle({3000, 3000}, radius);
            together.setPenWidth(width);
            together.clear();
            together.circles(centres, radius);
            QVERIFY2(together.image() == expected,
                     qPrintable(firstDifference(together.image(), expected)));
        }
    }

    // Several circles drawn as one change: the listener sees each in order, the view is told
    // once, and the pen ends at the last centre.
    void circlesAreOneChange() {
        Surface surface({300, 200});
        std::vector<Primitive> seen;
        surface.setListener([&](const Primitive& p) { seen.push_back(p); });
        std::vector<QRect> reported;
        surface.setChangeNotifier([&](const QRect& r) { reported.push_back(r); });
        // The last centre lies between the other two in both directions, so a pen left at the
        // outermost point, or circles reported in sorted order, would fail.
        const std::vector<Point> centres = {{300, 300}, {4000, 2500}, {1500, 600}};
        surface.circles(centres, 30);
        QCOMPARE(seen.size(), centres.size());
        for (size_t i = 0; i < centres.size(); ++i) {
            QCOMPARE(seen[i].kind, Primitive::Kind::Circle);
            QCOMPARE(seen[i].a, centres[i]);
            QCOMPARE(seen[i].radius, 30.0);
        }
        QCOMPARE(reported.size(), size_t(1));
        // A single rectangle has to enclose all three circles, including the empty space between
        // them.
        QVERIFY(reported[0].contains(inkBounds(surface)));
        QCOMPARE(surface.penPosition(), centres.back());
        // An empty list changes no pixel, so the notifier must not be called and the count stays
        // at one.
        surface.circles({}, 30);
        QCOMPARE(reported.size(), size_t(1));
    }

    // A circle smaller than the pen is the pen's disc moved round it: solid, not a thin ring.
    void wideOutlineOfASmallCircle_data() {
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("arc");
        QTest::addColumn<bool>("solidCentre");
        QTest::newRow("wire circle") << 10.0 << false << true;
        QTest::newRow("inversion bubble") << 30.0 << false << true;
        QTest::newRow("small arc") << 30.0 << true << true;
        // The radius of 150 twips is 10 pixels and half the pen is 5, so about 5 pixels around the
        // centre stay blank. In the other rows the radius is at most 2 pixels, and the pen covers
        // the centre.
        QTest::newRow("coil circle keeps its hole") << 150.0 << false << false;
    }
    void wideOutlineOfASmallCircle() {
        QFETCH(double, radius);
        QFETCH(bool, arc);
        QFETCH(bool, solidCentre);
        Surface surface({200, 150});
        surface.setPenWidth(10);
        if (arc)
            surface.arc({1500, 1500}, radius, 3.5, 0);
        else
            surface.circle({1500, 1500}, radius);
        QCOMPARE(inked(surface, 100, 100), solidCentre);
        // The pen reaches half its width beyond the circle, and no further.
        const QRect ink = inkBounds(surface);
        // For a radius of 30 twips the reach is 2 + 5 = 7 pixels. The ink must then stay within 8
        // pixels of the centre and, for a full circle, be at least 12 wide.
        const int reach = int(std::ceil(radius / 15 + 5));
        QVERIFY(QRect(QPoint(100 - reach - 1, 100 - reach - 1),
                      QPoint(100 + reach + 1, 100 + reach + 1))
                    .contains(ink));
        // An arc covers only part of the way round and may be narrower than the circle, so a least
        // width is asked of full circles alone.
        if (!arc) QVERIFY(ink.width() >= 2 * reach - 2);
    }

    // Angles count counter-clockwise on the screen from three o'clock; the arc runs
    // counter-clockwise from its start to its end.
    void arcRunsCounterClockwise_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QPoint>("onIt");
        QTest::addColumn<QPoint>("offIt");
        // Centre (100, 100) in pixels, radius 20.
        QTest::newRow("3.5 to 0 bulges downwards")
            << 3.5 << 0.0 << QPoint(100, 120) << QPoint(100, 80);
        // 5 radians is about 286 degrees and 1.5 about 86. The end is smaller than the start, so
        // the arc passes through 0, the rightmost point, on its way.
        QTest::newRow("5 to 1.5 bulges to the right")
            << 5.0 << 1.5 << QPoint(120, 100) << QPoint(80, 100);
        // The probe lies at 45 degrees: 20 * cos 45° is 14.1, which gives (114, 86), since y falls
        // as the angle rises towards the top of the image.
        QTest::newRow("0 to pi/2 is the upper right quarter")
            << 0.0 << std::numbers::pi / 2 << QPoint(114, 86) << QPoint(86, 114);
        // Swapping the two angles must give the other three quarters and not the same arc
        // backwards, so the probes change places.
        QTest::newRow("pi/2 to 0 is all but that quarter")
            << std::numbers::pi / 2 << 0.0 << QPoint(86, 114) << QPoint(114, 86);
    }
    void arcRunsCounterClockwise() {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QPoint, onIt);
        QFETCH(QPoint, offIt);
        Surface surface({200, 150});
        // The pen of three leaves a margin of a pixel around the outline, so rounding of the arc
        // cannot make the probe miss it.
        surface.setPenWidth(3);
        surface.arc({1500, 1500}, 300, start, end);
        QVERIFY(inked(surface, onIt.x(), onIt.y()));
        QVERIFY(!inked(surface, offIt.x(), offIt.y()));
        QCOMPARE(surface.penPosition(), (Point{1500, 1500}));
    }

    // The arc's ends lie where its angles point, at its radius from the centre.
    void arcEndsWhereItsAnglesPoint_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::newRow("hop of a horizontal jumper") << 3.5 << 0.0;
        QTest::newRow("hop of a vertical jumper") << 5.0 << 1.5;
        QTest::newRow("upper right quarter") << 0.0 << std::numbers::pi / 2;
    }
    void arcEndsWhereItsAnglesPoint() {
        QFETCH(double, start);
        QFETCH(double, end);
        Surface surface({200, 150});
        surface.arc({1500, 1500}, 300, start, end);
        for (double angle : {start, end}) {
            // The sine is subtracted because y grows downwards in the image. For 3.5 radians the
            // cosine is -0.94 and the sine -0.35, so the tip is at (81, 107).
            const QPoint tip(std::lround(100 + 20 * std::cos(angle)),
                             std::lround(100 - 20 * std::sin(angle)));
            // A hit in the three by three block around the tip is enough, which allows one pixel
            // of rounding each way.
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near = near || inked(surface, tip.x() + dx, tip.y() + dy);
            QVERIFY2(near, qPrintable(QString("angle %1").arg(angle)));
        }
    }

    // The look-ahead reads a point on the drawing: it must find a wire where the wire was drawn.
    void wireSegmentIsFoundAlongItsLength_data() {
        QTest::addColumn<Point>("step");
        QTest::newRow("right") << Point{10, 0};
        QTest::newRow("left") << Point{-10, 0};
        QTest::newRow("up") << Point{0, -10};
        QTest::newRow("down") << Point{0, 10};
    }
    void wireSegmentIsFoundAlongItsLength() {
        QFETCH(Point, step);
        Surface surface({250, 200});
        surface.setPenColour(kRed);
        // From every place within a pixel: the current point moves in steps of 50 twips, which
        // land anywhere inside one.
        for (int dx = 0; dx < 15; ++dx)
            for (int dy = 0; dy < 15; ++dy) {
                const Point from{1600.0 + dx, 1500.0 + dy};
                // The pen colour is set once before the loops, so this relies on clear leaving it
                // alone. Without the clear, segments from earlier starts would hide a gap in this
                // one.
                surface.clear();
                wireSegment(surface, from, step);
                // One count of t moves a single twip, because the step is ten. The range ends at
                // 40, where the last of the five centres lies.
                for (int t = 0; t <= 40; ++t) {
                    const Point p{from.x + t * step.x / 10, from.y + t * step.y / 10};
                    QVERIFY2(surface.colourAt(p) == kRed,
                             qPrintable(QString("%1, %2").arg(p.x).arg(p.y)));
                }
                // This point is 110 twips from the start and 70 beyond the last centre, far
                // outside a circle of 10 twips. It shows that the wire does not spread ahead of
                // its end.
                QCOMPARE(surface.colourAt({from.x + 11 * step.x, from.y + 11 * step.y}),
                         platform::kWhite);
            }
    }

    // Ten arrow keys in a row: one unbroken wire, found all along, with the pen of start-up and
    // the 2-pixel pen that follows erase mode.
    void consecutiveSegmentsJoin_data() {
        QTest::addColumn<Point>("step");
        QTest::addColumn<int>("width");
        for (int width : {1, 2}) {
            const QByteArray pen = " pen " + QByteArray::number(width);
            QTest::newRow("right" + pen) << Point{10, 0} << width;
            QTest::newRow("left" + pen) << Point{-10, 0} << width;
            QTest::newRow("up" + pen) << Point{0, -10} << width;
            QTest::newRow("down" + pen) << Point{0, 10} << width;
        }
    }
    void consecutiveSegmentsJoin() {
        QFETCH(Point, step);
        QFETCH(int, width);
        Surface surface({300, 300});
        surface.setPenColour(kRed);
        surface.setPenWidth(width);
        // Neither coordinate is a multiple of 15 (2213 is 8 twips into its pixel and 2207 is 2),
        // so the joins fall at varying places within a pixel.
        const Point start{2213, 2207};
        // Each segment starts five steps, or 50 twips, after the one before. The tenth starts at
        // 450 and has its last centre at 490, which is why the next loop stops there.
        for (int key = 0; key < 10; ++key)
            wireSegment(surface, {start.x + key * 5 * step.x, start.y + key * 5 * step.y}, step);
        for (int t = 0; t <= 490; ++t) {
            const Point p{start.x + t * step.x / 10, start.y + t * step.y / 10};
            QVERIFY2(surface.colourAt(p) == kRed, qPrintable(QString("%1, %2").arg(p.x).arg(p.y)));
        }
        // The reads above follow the centre line only. Counting the pieces also rules out ink
        // beside the wire that is not joined to it.
        QCOMPARE(inkedPieces(surface), 1);
    }

    // A wire going up at x 1710 is seen 110 twips ahead of (1600, y) for every y along it.
    void crossingWireIsSeenAhead() {
        Surface surface({250, 200});
        surface.setPenColour(kRed);
        // The starts go from 1700 down to 1350, and the last segment has its final centre at 1310.
        // The reads from 1360 to 1700 therefore stay on the wire, and 1800 is well below it.
        for (double y = 1700; y > 1300; y -= 50) wireSegment(surface, {1710, y}, {0, -10});
        for (double y = 1360; y <= 1700; y += 5) QCOMPARE(surface.colourAt({1600 + 110, y}), kRed);
        QCOMPARE(surface.colourAt({1600 + 110, 1800}), platform::kWhite);
    }

    void lineAtOddTwipsIsFoundOnIt() {
        Surface surface({250, 200});
        surface.setPenColour(kBlue);
        surface.line({1607, 1503}, {2407, 1503});
        surface.line({1003, 1111}, {1003, 2222});
        // Steps of 7 twips are shorter than a pixel, so no pixel between the first and last reads
        // is skipped, and they hit the line at different places within its pixels.
        for (double x = 1607; x <= 2407; x += 7) QCOMPARE(surface.colourAt({x, 1503}), kBlue);
        for (double y = 1111; y <= 2222; y += 7) QCOMPARE(surface.colourAt({1003, y}), kBlue);
    }

    void colourAtGivesTheColourValue() {
        Surface surface({100, 100});
        const ColourValue odd = platform::rgbValue(1, 2, 3);
        surface.setPenColour(odd);
        // 1485 / 15 is 99, the last pixel of the row. The reads below show that the whole pixel
        // answers, up to twip (1499, 14), and that one twip further down is the next row.
        surface.line({0, 0}, {1485, 0});
        QCOMPARE(surface.colourAt({0, 0}), odd);
        // The literal ties down the byte order itself. Comparing with rgbValue alone would still
        // pass if it and colourAt changed together.
        QCOMPARE(surface.colourAt({0, 0}), 0x030201);
        QCOMPARE(surface.colourAt({1499, 14}), odd);
        QCOMPARE(surface.colourAt({1499, 15}), platform::kWhite);
    }

    void colourAtOutsideIsMinusOne_data() {
        QTest::addColumn<Point>("point");
        // One twip to the left must count as pixel -1. Cutting -1 / 15 off towards zero would give
        // pixel 0 and report the colour of the edge instead.
        QTest::newRow("just left") << Point{-1, 0};
        QTest::newRow("just above") << Point{0, -1};
        QTest::newRow("just right") << Point{1500, 0};
        QTest::newRow("just below") << Point{0, 1500};
        // Converting a number this large, or one that is not a number, to an int is undefined in
        // C++, so the range has to be checked while the coordinates are still doubles.
        QTest::newRow("far away") << Point{1e300, -1e300};
        QTest::newRow("not a number") << Point{std::nan(""), 0};
    }
    void colourAtOutsideIsMinusOne() {
        QFETCH(Point, point);
        Surface surface({100, 100});
        QCOMPARE(surface.colourAt(point), -1);
        QCOMPARE(surface.colourAt({1499, 1499}), platform::kWhite);
    }

    void textHasItsTopLeftAtThePenAndEndsTheLine() {
        Surface surface({200, 150});
        surface.setPenColour(kRed);
        surface.setPenPosition({1500, 750});
        surface.print("Ag");
        const double lineHeight = surface.textLineHeight();
        QVERIFY(lineHeight > 0);
        // The line height is a whole number of pixels in twips, so successive lines of text keep
        // the same position within a pixel.
        QCOMPARE(std::fmod(lineHeight, 15.0), 0.0);
        const QRect ink = inkBounds(surface);
        QVERIFY(!ink.isNull());
        // A glyph may leave a little space before its first ink, so up to two blank pixels are
        // accepted, but nothing may lie left of the pen.
        QVERIFY2(ink.left() >= 100 && ink.left() < 103, qPrintable(QString::number(ink.left())));
        // lineHeight / 30 is half the line height in pixels, so the ink has to begin in the upper
        // half of the line. Text set with its baseline at the pen would start above row 50.
        QVERIFY2(ink.top() >= 50 && ink.top() < 50 + lineHeight / 30,
                 qPrintable(QString::number(ink.top())));
        QVERIFY(ink.bottom() < 50 + lineHeight / 15);
        QCOMPARE(surface.penPosition(), (Point{0, 750 + lineHeight}));

        // Without a pen move of its own the next text starts at the left edge, a line lower.
        Surface next({200, 150});
        next.setPenPosition({1500, 750});
        next.print("Ag");
        const QRect first = inkBounds(next);
        next.print("Ag");
        const QRect both = inkBounds(next);
        QVERIFY(both.left() < 3);
        // Both lines hold the same letters, so their lowest ink differs by exactly one line
        // height, whatever the font leaves blank beneath it.
        QCOMPARE(both.bottom() - first.bottom(), int(lineHeight / 15));
    }

    void textIsDrawnWithoutSmoothingOrErasing() {
        Surface surface({200, 150});
        surface.setPenColour(kBlue);
        // The blue line runs along row 1575 / 15 = 105, five pixels below the top of the text, so
        // the letters are written across it.
        surface.line({0, 1575}, {2985, 1575});
        surface.setPenColour(kRed);
        surface.setPenPosition({1500, 1500});
        surface.print("WM@ #");
        bool blueLeft = false;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) {
                const ColourValue c = pixel(surface, x, y);
                // Smoothed edges would blend red with the white or blue behind them and give a
                // fourth colour.
                QVERIFY(c == platform::kWhite || c == kRed || c == kBlue);
                // Only columns 100 to 139 count, where the text begins. Blue outside them would
                // survive even if print filled a box behind its letters.
                blueLeft = blueLeft || (c == kBlue && x >= 100 && x < 140);
            }
        QVERIFY(blueLeft);
        // Blanks print nothing at all.
        Surface blanks({200, 150});
        blanks.setPenPosition({1500, 1500});
        blanks.print("   ");
        QVERIFY(allBackColour(blanks));
    }

    void clearErasesDrawingButKeepsThePicture() {
        Surface surface({200, 150});
        surface.setBackgroundPicture(filledPicture({50, 40}, kBlue));
        surface.line({0, 300}, {2985, 300});
        surface.setPenPosition({1000, 1000});
        surface.clear();
        QCOMPARE(surface.penPosition(), (Point{0, 0}));
        // The line ran through row 20, across the picture as well. Blue here means that the
        // picture was painted afresh and not merely left as it was.
        QCOMPARE(pixel(surface, 10, 20), kBlue);
        QCOMPARE(pixel(surface, 100, 20), platform::kWhite);
        QCOMPARE(inkBounds(surface), QRect(0, 0, 50, 40));
        QVERIFY(surface.hasBackgroundPicture());
    }

    void backColourRepaintsEverything() {
        Surface surface({200, 150});
        surface.circle({1500, 1500}, 300);
        surface.setPenPosition({450, 450});
        surface.setBackColour(kBlue);
        QCOMPARE(surface.backColour(), kBlue);
        QVERIFY(allBackColour(surface));
        // The radius is 300 twips, or 20 pixels, so this point lay on the top of the black circle.
        // Changing the back colour drops the drawing and does not just recolour what was blank.
        QCOMPARE(surface.colourAt({1500, 1200}), kBlue);
        // Unlike clear, a change of back colour leaves the pen where it was.
        QCOMPARE(surface.penPosition(), (Point{450, 450}));
    }

    void backgroundPictureRestartsTheImage() {
        Surface surface({200, 150});
        surface.line({0, 300}, {2985, 300});
        surface.setBackgroundPicture(filledPicture({50, 40}, kBlue));
        QCOMPARE(inkBounds(surface), QRect(0, 0, 50, 40));
        QCOMPARE(pixel(surface, 49, 39), kBlue);

        surface.line({0, 1500}, {2985, 1500});
        // Passing no picture takes the old one away and restarts the image too, so the line on row
        // 100 goes with it.
        surface.setBackgroundPicture(std::nullopt);
        QVERIFY(!surface.hasBackgroundPicture());
        QVERIFY(allBackColour(surface));
    }

    void growingKeepsTheDrawing() {
        Surface surface({100, 80});
        // The picture has to be set before the line, because setting one wipes the drawing. It is
        // 150 wide on a surface of 100, so its right third is cut off at first.
        surface.setBackgroundPicture(filledPicture({150, 20}, kBlue));
        surface.setPenColour(kRed);
        surface.line({0, 600}, {1485, 600});
        surface.ensureSize({160, 120});
        QCOMPARE(surface.size(), QSize(160, 120));
        QCOMPARE(pixel(surface, 50, 40), kRed);
        QCOMPARE(pixel(surface, 99, 40), kRed);
        QCOMPARE(pixel(surface, 100, 40), platform::kWhite);
        // The part of the picture the smaller image cut off shows now.
        QCOMPARE(pixel(surface, 140, 10), kBlue);
        QCOMPARE(pixel(surface, 155, 10), platform::kWhite);
        // Drawing reaches the new area.
        surface.line({0, 1650}, {2385, 1650});
        QCOMPARE(pixel(surface, 150, 110), kRed);

        // A smaller size is ignored, so the surface only grows through ensureSize and no part of
        // the drawing is cut away.
        surface.ensureSize({50, 50});
        QCOMPARE(surface.size(), QSize(160, 120));
    }

    void listenerSeesEveryPrimitiveInTwips() {
        Surface surface({200, 150});
        std::vector<Primitive> seen;
        surface.setListener([&](const Primitive& p) { seen.push_back(p); });
        surface.setPenColour(kRed);
        surface.setPenWidth(2);
        surface.line({10, 20}, {30, 40});
        surface.box({50, 60}, {70, 80});
        surface.setPenColour(kBlue);
        surface.circle({1600, 1500}, 10);
        surface.setPenWidth(10);
        surface.arc({1700, 1500}, 100, 3.5, 0);
        surface.setPenPosition({300, 400});
        surface.print(" 5 ");

        // Two lines or shapes, a circle, an arc and a text make five. Setting the colour, the
        // width or the pen position reports nothing by itself.
        QCOMPARE(seen.size(), size_t(5));
        QCOMPARE(seen[0].kind, Primitive::Kind::Line);
        QCOMPARE(seen[0].a, (Point{10, 20}));
        QCOMPARE(seen[0].b, (Point{30, 40}));
        QCOMPARE(seen[0].colour, kRed);
        QCOMPARE(seen[0].penWidth, 2);
        QCOMPARE(seen[1].kind, Primitive::Kind::Box);
        QCOMPARE(seen[1].b, (Point{70, 80}));
        QCOMPARE(seen[2].kind, Primitive::Kind::Circle);
        QCOMPARE(seen[2].a, (Point{1600, 1500}));
        QCOMPARE(seen[2].radius, 10.0);
        QCOMPARE(seen[2].colour, kBlue);
        // Each primitive carries the pen of the moment it was drawn: the circle has the new blue
        // but still the width of 2, as the pen of 10 came later.
        QCOMPARE(seen[2].penWidth, 2);
        QCOMPARE(seen[3].kind, Primitive::Kind::Arc);
        // The angles arrive as they were given, with the end still smaller than the start, so a
        // listener has to apply the counter-clockwise rule itself.
        QCOMPARE(seen[3].start, 3.5);
        QCOMPARE(seen[3].end, 0.0);
        QCOMPARE(seen[3].radius, 100.0);
        QCOMPARE(seen[3].penWidth, 10);
        QCOMPARE(seen[4].kind, Primitive::Kind::Text);
        QCOMPARE(seen[4].a, (Point{300, 400}));
        QCOMPARE(seen[4].text, QString(" 5 "));
        QCOMPARE(seen[4].colour, kBlue);
    }

    // A view repaints only what the surface reports changed: every changed pixel must lie in it.
    void changeNotifierCoversWhatChanged_data() {
        QTest::addColumn<std::function<void(Surface&)>>("draw");
        // The line runs from bottom right to top left, so a rectangle built from its ends without
        // sorting them would be inside out and cover nothing. The lambda is wrapped because a
        // row's value must have exactly the column's type.
        QTest::newRow("line") << std::function<void(Surface&)>([](Surface& s) {
            s.line({2900, 2200}, {100, 40});
        });
        QTest::newRow("box") << std::function<void(Surface&)>([](Surface& s) {
            s.box({2900, 2200}, {100, 40});
        });
        QTest::newRow("circle") << std::function<void(Surface&)>([](Surface& s) {
            s.circle({1500, 1100}, 700);
        });
        QTest::newRow("arc") << std::function<void(Surface&)>([](Surface& s) {
            s.arc({1500, 1100}, 700, 5, 1.5);
        });
        QTest::newRow("circles") << std::function<void(Surface&)>([](Surface& s) {
            s.circles(std::vector<Point>{{200, 300}, {3100, 2400}, {1500, 1100}}, 100);
        });
        QTest::newRow("text") << std::function<void(Surface&)>([](Surface& s) {
            s.setPenPosition({1000, 1000});
            s.print("Wide text");
        });
    }
    void changeNotifierCoversWhatChanged() {
        QFETCH(std::function<void(Surface&)>, draw);
        // The wide pen paints beyond the bare shape, so a report built from the coordinates alone
        // would pass with width 1 and fail with 10.
        for (int width : {1, 10}) {
            Surface surface({220, 170});
            surface.setPenWidth(width);
            QRect reported;
            // The reports are united, so a shape may announce its change in one rectangle or in
            // several.
            surface.setChangeNotifier([&](const QRect& r) { reported |= r; });
            // The copy keeps the old pixels: QImage shares its data until one side is changed, and
            // drawing then leaves this one as it was.
            const QImage before = surface.image();
            draw(surface);
            for (int y = 0; y < 170; ++y)
                for (int x = 0; x < 220; ++x)
                    if (surface.image().pixel(x, y) != before.pixel(x, y))
                        QVERIFY2(reported.contains(x, y),
                                 qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    }

    // The pixels of a run in order from its first point's pixel to its last's, both included,
    // whichever way it runs; outside the surface -1.
    void coloursAlongARun_data() {
        QTest::addColumn<Point>("from");
        QTest::addColumn<Point>("to");
        QTest::addColumn<QList<ColourValue>>("colours");
        const ColourValue w = platform::kWhite, r = kRed, b = kBlue;
        // Pixels 10 and 12 of row 20 are red and blue, and so are pixels 10 and 12 of column 30.
        QTest::newRow("rightwards")
            << Point{139, 300} << Point{195, 307} << QList<ColourValue>{w, r, w, b, w};
        // 195 / 15 is pixel 13 and 150 / 15 is pixel 10, so four pixels are read from right to
        // left. The y values 300 and 314 both lie in row 20.
        QTest::newRow("leftwards")
            << Point{195, 300} << Point{150, 314} << QList<ColourValue>{w, b, w, r};
        QTest::newRow("downwards")
            << Point{450, 150} << Point{464, 194} << QList<ColourValue>{r, w, b};
        QTest::newRow("upwards") << Point{450, 209} << Point{459, 140}
                                 << QList<ColourValue>{w, b, w, r, w};
        // Both ends fall in pixel (10, 20), and a run without length still gives that one pixel
        // instead of an empty list.
        QTest::newRow("one pixel") << Point{151, 301} << Point{164, 314} << QList<ColourValue>{r};
        // 20 twips is pixel 1 and -20 rounds down to pixel -2, so the run covers 1, 0, -1 and -2.
        // Places outside keep their entry as -1 and do not shorten the list.
        QTest::newRow("off the left edge")
            << Point{20, 300} << Point{-20, 300} << QList<ColourValue>{w, w, -1, -1};
        QTest::newRow("off the bottom edge")
            << Point{450, 1485} << Point{450, 1520} << QList<ColourValue>{w, -1, -1};
    }
    void coloursAlongARun() {
        QFETCH(Point, from);
        QFETCH(Point, to);
        QFETCH(QList<ColourValue>, colours);
        Surface surface({100, 100});
        for (const auto& [x, y, colour] : {std::tuple{10, 20, kRed}, std::tuple{12, 20, kBlue},
                                           std::tuple{30, 10, kRed}, std::tuple{30, 12, kBlue}}) {
            surface.setPenColour(colour);
            // The line covers the 14 twips from the first to the last of one pixel, so it marks
            // that pixel alone. From 150 to 164, for example, it stays in pixel 10.
            surface.line({x * 15.0, y * 15.0}, {x * 15.0, y * 15.0 + 14});
            surface.line({x * 15.0, y * 15.0}, {x * 15.0 + 14, y * 15.0});
        }
        const std::vector<ColourValue> seen = surface.coloursAlong(from, to);
        // The result is copied into a QList because QCOMPARE wants the same type on both sides and
        // the column holds a QList.
        QCOMPARE(QList<ColourValue>(seen.begin(), seen.end()), colours);
    }

    void emptySurfaceTakesDrawingCalmly() {
        Surface surface({0, 0});
        surface.line({0, 0}, {150, 150});
        surface.print("x");
        QCOMPARE(surface.colourAt({0, 0}), -1);
        // Drawing on the empty surface is dropped and not stored: pixel (0, 0) is white after
        // growing, although the black line started there.
        surface.ensureSize({10, 10});
        QCOMPARE(surface.colourAt({0, 0}), platform::kWhite);
    }
};

// The class is declared with Q_OBJECT in a source file, so the moc output has to be included here,
// after the class is complete.
TRELLWICK_TEST_MAIN(SurfaceTest)
#include "tst_surface.moc"
