// The mouse on the drawing: current point, line, rectangle and pencil tools, the pop-up menu,
// erase mode with its outline, banner and status text, and the dragged tool box.
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "shell/status_bar.h"
#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"

// Each test builds its own Form1Fixture, acts on it with the mouse and then checks what is left
// behind: the state fields, the primitives recorded in f.drawn, and in some tests the pixels or
// the widgets. Positions are in twips, 15 to a pixel, and pixelOf turns them into canvas pixels.
// Many tests hand events to the fixture directly; those that depend on which widget gets the event
// show the form and go through its window. Where a setup step may draw, takeDrawn empties the
// record before the action under test. The declaration here lets Primitive::Kind be a column in a
// test data table.
Q_DECLARE_METATYPE(platform::Primitive::Kind)

using platform::Point;
using platform::Primitive;
using namespace testing_support;

namespace {

// These lookups go by object name, and findChild gives null when nothing matches, so the names
// must change together with the form's.
QLabel* banner(Form1Fixture& f) {
    return f.form->findChild<QLabel*>("Label27");
}
QFrame* outline(Form1Fixture& f) {
    return f.form->findChild<QFrame*>("Shape1");
}
QMenu* popup(Form1Fixture& f) {
    return f.form->findChild<QMenu*>("rc");
}
QString statusText(Form1Fixture& f) {
    return f.form->statusPanel()->message();
}

// Erase mode shows in three places that must agree: flag, pen and banner. isHidden is asked rather
// than isVisible, which is false for any child of a form that is not shown.
bool eraseModeOn(Form1Fixture& f) {
    return f.state().erasing == 1 && f.surface().penWidth() == 10 && !banner(f)->isHidden();
}
// The outline is left out on purpose: it stays up until the next mouse move, as leavingEraseMode
// checks.
bool normalModeAfterErasing(Form1Fixture& f) {
    return f.state().erasing == 0 && f.surface().penWidth() == 2 && banner(f)->isHidden();
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name without that ending, which then runs once per row, so the two must be renamed
// together.
class MouseTest : public QObject {
    Q_OBJECT
private slots:
    void leftClickSetsPointAndMarker() {
        Form1Fixture f;
        f.press(Qt::LeftButton, 3000, 2010);
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{3000, 2010}));
        QCOMPARE(f.surface().penPosition(), (Point{3000, 2010}));
        // The press moves the point but not yet the marker, which still stands 300 twips above the
        // starting point (1600, 1500).
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
        f.release(Qt::LeftButton, 3000, 2010);
        // The release brings the marker along: 2010 - 300 = 1710.
        QCOMPARE(f.form->markerPlace(), (Point{3000, 1710}));
        QCOMPARE(f.state().saved, 0);
        QVERIFY(f.drawn.empty());
    }

    void toolFromPressToRelease_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("draws");
        QTest::addColumn<Primitive::Kind>("kind");
        QTest::newRow("line") << "linee" << true << Primitive::Kind::Line;
        QTest::newRow("rectangle") << "rectan" << true << Primitive::Kind::Box;
        // The kind in this row is a filler; it is not compared when draws is false.
        QTest::newRow("pencil: a click draws nothing")
            << "pencil1" << false << Primitive::Kind::Line;
    }
    void toolFromPressToRelease() {
        QFETCH(QString, tool);
        QFETCH(bool, draws);
        QFETCH(Primitive::Kind, kind);
        Form1Fixture f;
        QVERIFY(f.trigger(tool));
        // Red is set after the tool is chosen, so the colour found in the primitive and on the
        // surface must come from the pen.
        f.surface().setPenColour(kRed);
        f.surface().setPenWidth(2);
        const Point a{3000, 2010}, b{4500, 3000};
        f.press(Qt::LeftButton, a.x, a.y);
        f.release(Qt::LeftButton, b.x, b.y);

        const auto drawn = f.takeDrawn();
        // A failed QCOMPARE leaves the test, so drawn[0] exists in the block below.
        QCOMPARE(drawn.size(), draws ? 1u : 0u);
        if (draws) {
            QCOMPARE(drawn[0].kind, kind);
            QCOMPARE(drawn[0].a, a);
            QCOMPARE(drawn[0].b, b);
            QCOMPARE(drawn[0].colour, kRed);
            QCOMPARE(drawn[0].penWidth, 2);
            // The far corner or end is really on the surface.
            QVERIFY(colourNear(f.surface(), b, kRed));
        }
        // Dragging does not carry the current point along: it stays at the press, while the marker
        // and upx, upy take the release. The marker ends at 3000 - 300 = 2700.
        QCOMPARE((Point{f.state().x, f.state().y}), a);
        QCOMPARE(f.form->markerPlace(), (Point{b.x, b.y - 300}));
        QCOMPARE((Point{f.state().upx, f.state().upy}), b);
    }

    void pencilNeedsTheLeftButtonAlone_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("draws");
        QTest::newRow("left") << int(Qt::LeftButton) << true;
        QTest::newRow("none") << int(Qt::NoButton) << false;
        QTest::newRow("right") << int(Qt::RightButton) << false;
        // The two mixed rows demand an exact match: a check of the left button's bit alone would
        // let them draw.
        QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton) << false;
        QTest::newRow("left and middle") << int(Qt::LeftButton | Qt::MiddleButton) << false;
    }
    void pencilNeedsTheLeftButtonAlone() {
        QFETCH(int, buttons);
        QFETCH(bool, draws);
        Form1Fixture f;
        QVERIFY(f.trigger("penc"));
        f.press(Qt::LeftButton, 3000, 3000);
        // Drops whatever the press recorded, so that the count below covers the moves alone.
        f.takeDrawn();
        // One piece goes across, one diagonally and one straight down.
        const Point stroke[] = {{3150, 3000}, {3300, 3150}, {3300, 3300}};
        for (const Point& p : stroke) moveMouse(f, p.x, p.y, Qt::MouseButtons(buttons));

        const auto drawn = f.takeDrawn();
        if (!draws) {
            QVERIFY(drawn.empty());
            return;
        }
        // One connected stroke: each piece starts where the last one ended.
        QCOMPARE(drawn.size(), 3u);
        // The first piece must start at the press, not at the first move.
        Point from{3000, 3000};
        for (size_t i = 0; i < drawn.size(); ++i) {
            QCOMPARE(drawn[i].a, from);
            QCOMPARE(drawn[i].b, stroke[i]);
            from = stroke[i];
        }
        // Halfway along the first piece, from 3000 to 3150, so the line itself is on the surface
        // and not just its ends.
        QVERIFY(colourNear(f.surface(), {3075, 3000}, platform::kBlack));
    }

    void pencilOffDrawsNothing() {
        Form1Fixture f;
        f.press(Qt::LeftButton, 3000, 3000);
        moveMouse(f, 3300, 3000, Qt::LeftButton);
        QVERIFY(f.drawn.empty());
    }

    void choosingATool_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("rect");
        QTest::addColumn<int>("pencil");
        QTest::newRow("line, pencil, line")
            << QStringList{"linee", "pencil1", "linee"} << 1 << 0 << 0;
        // Choosing a tool again keeps it; the items select and do not toggle.
        QTest::newRow("line twice stays on") << QStringList{"linee", "linee"} << 1 << 0 << 0;
        QTest::newRow("pencil, rectangle") << QStringList{"pencil1", "rectan"} << 0 << 1 << 0;
        // The pop-up has its own item names, but they set the same three mode fields as the main
        // menu's.
        QTest::newRow("pop-up: rectangle, pencil") << QStringList{"rectang", "penc"} << 0 << 0 << 1;
        QTest::newRow("pop-up: pencil, line") << QStringList{"penc", "lineee"} << 1 << 0 << 0;
    }
    void choosingATool() {
        QFETCH(QStringList, items);
        QFETCH(int, line);
        QFETCH(int, rect);
        QFETCH(int, pencil);
        Form1Fixture f;
        for (const QString& item : items) QVERIFY(f.trigger(item));
        QCOMPARE(f.state().linemode, line);
        QCOMPARE(f.state().rectmode, rect);
        QCOMPARE(f.state().pencmode, pencil);
    }

    void rightClickOpensThePopUp() {
        Form1Fixture f;
        // With the line tool on, a right press and release taken for a drawing click would leave a
        // line, which the check of f.drawn would catch.
        QVERIFY(f.trigger("linee"));
        f.state().saved = 100;
        f.press(Qt::RightButton, 3000, 3000);
        QMenu* menu = popup(f);
        QVERIFY(menu->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), menu);
        // A menu's position is in screen coordinates, hence mapToGlobal.
        QCOMPARE(menu->pos(), f.canvas()->mapToGlobal(Form1Fixture::pixelOf(3000, 3000)));
        f.release(Qt::RightButton, 3000, 3000);
        menu->close();

        QVERIFY(f.drawn.empty());
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
        // The right button leaves the point and the marker at their starting places, yet saved is
        // cleared and upx, upy record the release.
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{1600, 1500}));
        QCOMPARE(f.state().saved, 0);
        QCOMPARE((Point{f.state().upx, f.state().upy}), (Point{3000, 3000}));
    }

    // On a real window the open menu takes the release; it still counts as the drawing's.
    void rightClickThroughTheWindowSystem() {
        Form1Fixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.state().saved = 100;
        QWindow* window = f.form->windowHandle();
        // Events sent to the window count from the form's corner, so the canvas pixel is mapped to
        // the form first.
        const QPoint at = f.canvas()->mapTo(f.form.get(), Form1Fixture::pixelOf(3000, 3000));
        QTest::mousePress(window, Qt::RightButton, {}, at);
        QMenu* menu = popup(f);
        // The menu opens through the event loop, so this waits for it instead of testing once.
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseRelease(window, Qt::RightButton, {}, at);
        QCOMPARE(f.state().saved, 0);
        QCOMPARE((Point{f.state().upx, f.state().upy}), (Point{3000, 3000}));
        // The release that follows the opening press must not close the menu again.
        QVERIFY(menu->isVisible());
        menu->close();
        QVERIFY(f.drawn.empty());
    }

    void erasing() {
        Form1Fixture f;
        // Yellow differs from the black wire, so rubbed-out pixels can be told from kept ones.
        f.state().backcol = platform::rgbValue(255, 255, 0);
        f.state().x = 2550;
        f.state().y = 3000;
        // The arrow keys draw a wire to the right along y = 3000, passing under the place where
        // the eraser will work.
        for (int i = 0; i < 16; ++i) f.key(Qt::Key_Right);
        QVERIFY(f.trigger("eraser"));
        QVERIFY(eraseModeOn(f));
        f.takeDrawn();

        // Without a button only the outline follows.
        moveMouse(f, 3000, 3000);
        QVERIFY(f.drawn.empty());
        QVERIFY(!outline(f)->isHidden());
        // The outline's corner lies 15 pixels left of the mouse and 10 above it: 225 / 15 and 150
        // / 15.
        QCOMPARE(outline(f)->pos(), Form1Fixture::pixelOf(3000 - 225, 3000 - 150));
        QCOMPARE(statusText(f), QString(" Press 'E' to return to normal mode "));

        // Held by value, so it keeps the picture as it was before the rings are drawn.
        const QImage before = f.surface().image();
        moveMouse(f, 3000, 3000, Qt::LeftButton);
        const auto drawn = f.takeDrawn();
        QCOMPARE(drawn.size(), std::size_t(13));
        for (const Primitive& p : drawn) {
            QCOMPARE(p.kind, Primitive::Kind::Circle);
            QCOMPARE(p.penWidth, 10);
            QCOMPARE(p.colour, f.state().backcol);
        }
        QCOMPARE(f.surface().penColour(), f.state().backcol);

        // Together the rings rub out a round patch with no speck left in its middle: rings of
        // 100 twips (6.7 pixels) under the 10-pixel pen, their centres spread up to 2 pixels
        // about the mouse, reach 13.7 pixels from it. The wire beyond is untouched.
        const QPoint mouse = Form1Fixture::pixelOf(3000, 3000);
        // Proves that the wire reaches 20 pixels left of the mouse, beyond the patch; without it
        // the "untouched" check would say little. The mask drops the alpha byte.
        QCOMPARE(before.pixel(mouse.x() - 20, mouse.y()) & 0xffffff, QRgb(0));
        const QImage& after = f.surface().image();
        const QRgb back = QColor(255, 255, 0).rgb();
        for (int y = mouse.y() - 20; y < mouse.y() + 20; ++y)
            for (int x = mouse.x() - 20; x < mouse.x() + 20; ++x) {
                // The half pixel measures from the pixel's centre.
                const double fromMouse = std::hypot(x + 0.5 - mouse.x(), y + 0.5 - mouse.y());
                const QString at = QString("%1, %2").arg(x).arg(y);
                // The edge at 13.7 falls between the two limits, and pixels there may go either
                // way. On the mouse's row, 12 pixels to the right gives 12.5 and must be yellow,
                // 13 gives 13.5 and is not checked, 14 gives 14.5 and must be unchanged.
                if (fromMouse <= 13)
                    QVERIFY2(after.pixel(x, y) == back, qPrintable("kept at " + at));
                else if (fromMouse >= 14)
                    QVERIFY2(after.pixel(x, y) == before.pixel(x, y),
                             qPrintable("erased at " + at));
            }
    }

    void leavingEraseMode() {
        Form1Fixture f;
        QVERIFY(f.trigger("eraser"));
        moveMouse(f, 3000, 3000);
        // Another item than the one that started the mode; both work the same switch.
        QVERIFY(f.trigger("eras"));
        QVERIFY(normalModeAfterErasing(f));
        // The outline and the status text catch up at the next move.
        QVERIFY(!outline(f)->isHidden());
        QCOMPARE(statusText(f), QString(" Press 'E' to return to normal mode "));
        // The button is held down to show that this catching-up move no longer erases.
        moveMouse(f, 3000, 3000, Qt::LeftButton);
        QVERIFY(outline(f)->isHidden());
        QCOMPARE(statusText(f), QString(" Press F1 for Help "));
        QVERIFY(f.drawn.empty());
    }

    void newDrawingLeavesEraseMode() {
        Form1Fixture f;
        QVERIFY(f.trigger("eraser"));
        f.form->Form_Load();
        QVERIFY(normalModeAfterErasing(f));
        // And the next toggle starts erase mode whole again.
        QVERIFY(f.trigger("eraser"));
        // Had the load left the erasing flag set, this toggle would have switched the mode off
        // instead.
        QVERIFY(eraseModeOn(f));
    }

    void toolBoxFollowsWhileDragged() {
        Form1Fixture f;
        auto* box = f.form->findChild<QFrame*>("Frame2");
        const QPoint before = box->pos();
        // Without dragbox a move over the drawing leaves the box alone.
        moveMouse(f, 4500, 3000);
        QCOMPARE(box->pos(), before);
        f.state().dragbox = 1;
        moveMouse(f, 4500, 3000);
        // The box's top left corner goes to the mouse itself, with no offset kept from where it
        // was seized.
        QCOMPARE(box->pos(), Form1Fixture::pixelOf(4500, 3000));
        moveMouse(f, 6000, 1500);
        QCOMPARE(box->pos(), Form1Fixture::pixelOf(6000, 1500));
    }

    // The marker is a picture, not a control: a click on its place, shown or hidden by the
    // blink, sets the point there, through the window system as a user's click goes.
    void clickOnTheMarkerIsADrawingClick() {
        Form1Fixture f;
        f.state().helpshown = 1;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        // The blink now advances only by the direct calls in the loop, so each tick's state is
        // known.
        f.form->findChild<QTimer*>("Timer2")->stop();
        const QRect marker(Form1Fixture::pixelOf(1600, 1200), QSize(8, 16));
        // 50 twips across and 90 down from the marker's corner, about 3 and 6 pixels, which is
        // inside its 8 by 16.
        const QPoint onMarker = f.canvas()->mapTo(f.form.get(), Form1Fixture::pixelOf(1650, 1290));
        for (int tick = 1; tick <= 2; ++tick) {
            f.state().x = 1600;
            f.state().y = 1500;
            // The previous pass left the marker at (1650, 990), so it has to be put back under the
            // click along with the point.
            f.form->moveMarkerToCurrentPoint();
            f.state().saved = 100;
            f.form->Timer2_Timer();
            // The first tick shows the marker and the second hides it, so both halves of the blink
            // get a click.
            QVERIFY(tick == 1 ? f.markerShownAt(marker.topLeft()) : f.drawingShownAt(marker));
            QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, onMarker);
            // 1650 and 1290 are whole pixels (110 and 86), so the twips come back exactly.
            QCOMPARE((Point{f.state().x, f.state().y}), (Point{1650, 1290}));
            QCOMPARE(f.form->markerPlace(), (Point{1650, 990}));
            QCOMPARE(f.state().saved, 0);
        }
    }

    // Clicks on the controls lying on the drawing are theirs: the point, the marker and the
    // saved marker stay as they were.
    void clickOnAControlIsNotADrawingClick_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("tool box frame") << "Frame2";
        QTest::newRow("tool box title") << "Label1";
        QTest::newRow("status bar") << "sb";
    }
    void clickOnAControlIsNotADrawingClick() {
        QFETCH(QString, control);
        Form1Fixture f;
        auto* widget = f.form->findChild<QWidget*>(control);
        QVERIFY(widget);
        // Qt passes a mouse event that a widget ignores on to its parent, which is how such a
        // click could reach the drawing.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{1600, 1500}));
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
        // The starting value; a click on the drawing would have made it 0.
        QCOMPARE(f.state().saved, 100);
        QVERIFY(f.drawn.empty());
    }

    // A drag that starts on one of those controls is that control's too: with the button still
    // held, moving out over the drawing neither strokes with the pencil nor erases.
    void dragFromAControlIsNotADrawingDrag_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tool");
        for (const char* control : {"Frame2", "sb"})
            for (const char* tool : {"pencil1", "eraser"})
                QTest::newRow(qPrintable(QString("%1, %2").arg(control, tool)))
                    << QString(control) << QString(tool);
    }
    void dragFromAControlIsNotADrawingDrag() {
        QFETCH(QString, control);
        QFETCH(QString, tool);
        Form1Fixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QWindow* window = f.form->windowHandle();
        const auto onCanvas = [&](double x, double y) {
            return f.canvas()->mapTo(f.form.get(), Form1Fixture::pixelOf(x, y));
        };
        f.state().x = 3000;
        f.state().y = 4500;
        // Lays a wire along y = 4500 for the drag to cross, so an eraser at work would show in the
        // pixels as well.
        for (int i = 0; i < 20; ++i) f.key(Qt::Key_Right);
        QVERIFY(f.trigger(tool));
        QTest::mouseClick(window, Qt::LeftButton, {}, onCanvas(4000, 3000));
        // Read back rather than written out, since 4000 / 15 is no whole pixel and the point need
        // not return as 4000.
        const Point point{f.state().x, f.state().y};
        const Point marker = f.form->markerPlace();
        f.takeDrawn();

        auto* widget = f.form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QTest::mousePress(window, Qt::LeftButton, {}, widget->mapTo(f.form.get(), QPoint(3, 3)));
        // Five moves along the wire, the third right on x = 3600, where the colour is checked
        // afterwards.
        for (double x = 3300; x <= 3900; x += 150) QTest::mouseMove(window, onCanvas(x, 4500));
        QTest::mouseRelease(window, Qt::LeftButton, {}, onCanvas(3900, 4500));

        QVERIFY(f.drawn.empty());
        QCOMPARE(f.surface().colourAt({3600, 4500}), platform::kBlack);
        // The release came over the drawing, and even that must not move the point or the marker.
        QCOMPARE((Point{f.state().x, f.state().y}), point);
        QCOMPARE(f.form->markerPlace(), marker);
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output must be included here, after the class.
TRELLWICK_TEST_MAIN(MouseTest)
#include "tst_mouse.moc"
