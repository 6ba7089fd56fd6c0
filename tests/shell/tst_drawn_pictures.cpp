/*
 * Checks the pictures that the shell and model code draw, pixel by pixel. The functions at the top
 * turn a pixmap into an image and answer simple questions about it: whether a pixel is drawn, how
 * many are, how far a row reaches. Most tests ask the drawing functions for a picture and probe
 * chosen points, sizes and colours. The last one builds the form and compares what its labels and
 * actions hold with the same functions' results, so it relies on the earlier tests for the look
 * itself.
 */
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "model/pictures.h"
#include "shell/pictures.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"

namespace {

// "Exit" is left out because its picture must be blank; the first test checks it separately.
const QStringList kButtonKeys = {"New",  "Open", "Save",   "Print", "Output", "ToolBox", "Eraser",
                                 "Line", "Box",  "Pencil", "Fore",  "Back",   "Help"};
// "Image7" is missing as it is 14 by 14, not 41 by 41, and would fail the size check of the loop
// over these names.
const QStringList kToolImages = {"Image15", "Image16", "Image17", "Image18", "Image19", "Image1",
                                 "Image2",  "Image3",  "Image4",  "Image5",  "Image20"};

QImage imageOf(const QPixmap& pixmap) {
    // One fixed format, so that comparing two images does not depend on the format a pixmap hands
    // back.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

bool opaque(const QImage& image, int x, int y) {
    // Half-transparent edge pixels count as clear: alpha 128 is clear, 129 is opaque.
    return qAlpha(image.pixel(x, y)) > 128;
}

int opaqueCount(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += opaque(image, x, y);
    return count;
}

// The opaque pixels of one row: first and last column, or {-1, -1} when the row is clear.
std::pair<int, int> rowSpan(const QImage& image, int y) {
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (opaque(image, x, y)) {
            // Set once, at the first hit, while last keeps moving. Columns 2 to 5 give {2, 5}; a
            // gap between them would not show.
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

bool light(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

}  // namespace

// Qt Test runs the private slots one by one. A failed check leaves its slot at once, so the loops
// pass the key or name as the message to tell which picture failed.
class DrawnPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void toolBarPicturesAreDistinctAndDrawn() {
        QList<QImage> seen;
        for (const QString& key : kButtonKeys) {
            const QImage image = imageOf(shell::pictures::toolBarButton(key));
            QCOMPARE(image.size(), QSize(24, 24));
            QVERIFY2(opaqueCount(image) >= 18, qPrintable(key));
            QVERIFY2(!seen.contains(image), qPrintable(key));
            seen << image;
        }
        QCOMPARE(opaqueCount(imageOf(shell::pictures::toolBarButton("Exit"))), 0);
    }

    // The line tool's picture is one thin diagonal; the rectangle's an outline with a clear
    // middle.
    void lineAndRectanglePictures() {
        const QImage line = imageOf(shell::pictures::toolBarButton("Line"));
        // Rows count downwards, so the line rises from bottom left (4, 19) to top right (19, 4);
        // the other two corners must stay clear.
        QVERIFY(opaque(line, 4, 19));
        QVERIFY(opaque(line, 19, 4));
        QVERIFY(!opaque(line, 4, 4));
        QVERIFY(!opaque(line, 19, 19));
        QVERIFY(opaqueCount(line) < 60);
        const QImage box = imageOf(shell::pictures::toolBarButton("Box"));
        QVERIFY(opaque(box, 12, 6));
        QVERIFY(opaque(box, 12, 17));
        QVERIFY(opaque(box, 3, 12));
        QVERIFY(opaque(box, 20, 12));
        QVERIFY(!opaque(box, 12, 12));
    }

    // Light drawings on dark squares, each its own.
    void toolBoxPicturesAreLightOnDark() {
        QList<QImage> seen;
        for (const QString& name : kToolImages) {
            const QImage image = imageOf(shell::pictures::toolBoxImage(name));
            QCOMPARE(image.size(), QSize(41, 41));
            const QRgb ground = image.pixel(0, 0);
            // Red is left free here; the ground needs strong blue and little green.
            QVERIFY2(qBlue(ground) >= 100 && qGreen(ground) < 40, qPrintable(name));
            for (QPoint corner : {QPoint(40, 0), QPoint(0, 40), QPoint(40, 40)})
                QCOMPARE(image.pixel(corner), ground);
            int lightPixels = 0;
            for (int y = 0; y < 41; ++y)
                for (int x = 0; x < 41; ++x) lightPixels += light(image.pixel(x, y));
            QVERIFY2(lightPixels > 30, qPrintable(name));
            QVERIFY2(!seen.contains(image), qPrintable(name));
            seen << image;
        }
    }

    void closeButtonIsACyanCrossOnBlack() {
        const QImage close = imageOf(shell::pictures::toolBoxImage("Image7"));
        QCOMPARE(close.size(), QSize(14, 14));
        for (QPoint corner : {QPoint(0, 0), QPoint(13, 0), QPoint(0, 13), QPoint(13, 13)})
            QCOMPARE(close.pixel(corner), qRgb(0, 0, 0));
        for (QPoint arm : {QPoint(4, 4), QPoint(9, 4), QPoint(4, 9), QPoint(9, 9), QPoint(7, 7)})
            QCOMPARE(close.pixel(arm), qRgb(0, 255, 255));
        QCOMPARE(close.pixel(7, 1), qRgb(0, 0, 0));
    }

    // A purple arrow pointing down: a narrow shaft on top, the widest row below the middle and
    // a narrow tip at the bottom, centred; clear around it.
    void markerIsAPurpleArrowPointingDown() {
        const QImage marker = imageOf(model::pictures::marker());
        QCOMPARE(marker.size(), QSize(8, 16));
        QVERIFY(!opaque(marker, 0, 0));
        QVERIFY(!opaque(marker, 7, 0));
        const auto [shaftLeft, shaftRight] = rowSpan(marker, 1);
        QVERIFY(shaftLeft >= 2 && shaftRight <= 5);
        int widestRow = 0, widest = 0, lastRow = 0;
        for (int y = 0; y < 16; ++y) {
            const auto [left, right] = rowSpan(marker, y);
            // Clear rows are skipped, so lastRow ends as the lowest drawn row.
            if (left < 0) continue;
            lastRow = y;
            // The strict comparison keeps the topmost of equally wide rows.
            if (right - left + 1 > widest) widest = right - left + 1, widestRow = y;
            // In 8 columns an exactly centred span sums to 7, such as 0 + 7 or 3 + 4. A one-pixel
            // tip can only give 6 (column 3) or 8 (column 4), hence the range.
            QVERIFY(left + right >= 6 && left + right <= 8);  // centred
        }
        QVERIFY(widestRow >= 8);
        QCOMPARE(widest, 8);
        QVERIFY(lastRow >= 14);
        const auto [tipLeft, tipRight] = rowSpan(marker, lastRow);
        QVERIFY(tipRight - tipLeft + 1 <= 2);
        const QRgb purple = marker.pixel(3, 4);
        QVERIFY(qRed(purple) > 90 && qBlue(purple) > 90 && qGreen(purple) < 40);
    }

    void handPointerHasItsHotSpotAtTheFingerTip() {
        const QCursor hand = model::pictures::handCursor();
        QCOMPARE(hand.shape(), Qt::BitmapCursor);
        // The hot spot is the pixel that does the pointing, so it must lie on a drawn one, as
        // checked below.
        QCOMPARE(hand.hotSpot(), QPoint(6, 1));
        const QImage image = imageOf(hand.pixmap());
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY(opaque(image, 6, 1));
        QVERIFY(!opaque(image, 12, 2));  // nothing else that high: the finger stands alone
        QVERIFY(opaqueCount(image) > 150);
    }

    // The window shows these very pictures.
    void windowShowsThePictures() {
        testing_support::Form1Fixture f;
        for (const QString& name : kToolImages + QStringList{"Image7"}) {
            auto* label = f.form->findChild<QLabel*>(name);
            QCOMPARE(imageOf(label->pixmap()), imageOf(shell::pictures::toolBoxImage(name)));
        }
        QVERIFY(f.markerShownAt(testing_support::Form1Fixture::pixelOf(1600, 1200)));
        for (const QString& key : kButtonKeys) {
            QAction* action = f.form->action("Toolbar1_" + key);
            // Asked for at the size it is drawn, so that scaling does not alter the pixels
            // compared.
            QCOMPARE(imageOf(action->icon().pixmap(24, 24)),
                     imageOf(shell::pictures::toolBarButton(key)));
        }
    }
};

// The moc include has to come after the class, whose full definition it needs.
TRELLWICK_TEST_MAIN(DrawnPicturesTest)
#include "tst_drawn_pictures.moc"
