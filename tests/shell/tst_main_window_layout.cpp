/*
 * Checks where the main window puts its controls, how they look and how they stack over the
 * drawing. Expected places are written in twips and converted to pixels before they are compared
 * with widget geometry. Tests that depend on a laid-out or visible window go through Shown, which
 * waits until the form is exposed; the others read properties from a fixture that is not shown.
 * The tool bar and status bar are tested apart from the fixed controls, since they alone follow
 * the window's size.
 */
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "shell/status_bar.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"

namespace {

// A control's left, top, width and height in twips, the window's unit of layout, as the pixel
// rectangle it takes on the screen.
QRect twips(int left, int top, int width, int height) {
    // Each value is converted on its own, so a width does not depend on how the left edge rounds.
    // At 15 twips to the pixel, (120, 420, 615, 615) becomes (8, 28, 41, 41).
    auto px = [](int t) { return platform::twipsToPixels(t); };
    return {px(left), px(top), px(width), px(height)};
}

// Gives null for an unknown name. controls() checks for that, but the other callers use the result
// directly, so the names they pass must exist.
QWidget* control(shell::Form1& form, const QString& name) {
    return form.findChild<QWidget*>(name);
}

// Reduces a cursor to a kind that a data row can hold and QCOMPARE can compare. Arrow is also the
// fallback for shapes not listed in pointerOf().
enum class Pointer { Cross, Move, Hand, Arrow };

Pointer pointerOf(const QWidget* widget) {
    const QCursor cursor = widget->cursor();
    switch (cursor.shape()) {
        case Qt::CrossCursor:
            return Pointer::Cross;
        case Qt::SizeAllCursor:
            return Pointer::Move;
        case Qt::BitmapCursor:
            // All custom image cursors report the same shape, so the hot spot has to tell the hand
            // apart. A bitmap with any other hot spot counts as an arrow.
            return cursor.hotSpot() == QPoint(6, 1) ? Pointer::Hand : Pointer::Arrow;
        default:
            return Pointer::Arrow;
    }
}

// findChildren() follows the object tree, not the screen, so the buttons are sorted by x to make
// index 0 the leftmost. The positions mean something only after layout, which is why the callers
// show the window first.
QList<QToolButton*> buttonsOf(shell::Form1& form) {
    QList<QToolButton*> buttons = control(form, "Toolbar1")->findChildren<QToolButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    return buttons;
}

// A fixture whose window is already on screen. The member is built before the constructor body
// runs, so the form exists when show() is called.
struct Shown {
    testing_support::Form1Fixture f;
    Shown() {
        f.form->show();
        // QVERIFY would merely return from this constructor and let the test carry on with an
        // unexposed window; qFatal ends the whole run instead.
        if (!QTest::qWaitForWindowExposed(f.form.get())) qFatal("window not exposed");
    }
};

}  // namespace

// Lets QVariant carry a Pointer, which addColumn and QFETCH need. The macro has to stand at global
// scope, outside the unnamed namespace, and before the first use of the type as a column.
Q_DECLARE_METATYPE(Pointer)

class MainWindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void windowFrame() {
        Shown s;
        shell::Form1& form = *s.f.form;
        QCOMPARE(s.f.canvas()->size(), QSize(780, 532));
        // QRect::bottom() is the last row inside the rectangle, so one more is the first row below
        // the menu bar.
        QCOMPARE(s.f.canvas()->y(), form.menuBar()->geometry().bottom() + 1);
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // Resizable: no fixed size.
        QVERIFY(form.minimumSize() != form.maximumSize());
        QCOMPARE(pointerOf(s.f.canvas()), Pointer::Cross);
    }

    // Every control of the window at its place (relative to the tool box for its own controls),
    // with its tool tip, pointer and visibility at start.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<Pointer>("pointer");
        QTest::addColumn<bool>("shown");
        auto row = [](const char* name, QRect place, const char* tip, Pointer pointer, bool shown) {
            QTest::newRow(name) << QString(name) << place << QString(tip) << pointer << shown;
        };
        row("Frame2", twips(20, 550, 855, 7320), "Click once and drag", Pointer::Move, true);
        row("Shape1", twips(4800, 6600, 495, 375), "", Pointer::Cross, false);
        row("Label27", twips(1320, 7320, 4515, 195), "", Pointer::Cross, false);
        // It starts at -1000 and is 615 wide, so it ends at -385, left of the window's edge, and
        // it is hidden as well.
        row("Command4", twips(-1000, 5760, 615, 285), "", Pointer::Cross, false);
        row("Label1", twips(70, 15, 570, 210), "Click once and drag", Pointer::Move, true);
        row("Image7", twips(645, 15, 210, 210), "Close", Pointer::Hand, true);
        // The tool pictures step down by 600 twips but are 615 high, so neighbours share 15 twips,
        // one pixel: this one ends at 1035 and the next begins at 1020.
        row("Image15", twips(120, 420, 615, 615), "RESISTANCE", Pointer::Hand, true);
        row("Image16", twips(120, 1020, 615, 615), "INDUCTANCE", Pointer::Hand, true);
        row("Image17", twips(120, 1620, 615, 615), "CAPACITANCE", Pointer::Hand, true);
        row("Image18", twips(120, 2220, 615, 615), "SUPPLY", Pointer::Hand, true);
        row("Image19", twips(120, 2820, 615, 615), "BATTERY", Pointer::Hand, true);
        row("Image1", twips(120, 3420, 615, 615), "AND GATE", Pointer::Hand, true);
        row("Image2", twips(120, 4020, 615, 615), "OR GATE", Pointer::Hand, true);
        row("Image3", twips(120, 4620, 615, 615), "NOT GATE", Pointer::Hand, true);
        row("Image4", twips(120, 5220, 615, 615), "NOR GATE", Pointer::Hand, true);
        row("Image5", twips(120, 5820, 615, 615), "NAND GATE", Pointer::Hand, true);
        row("Image20", twips(120, 6420, 615, 615), "ERASER", Pointer::Hand, true);
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, toolTip);
        QFETCH(Pointer, pointer);
        QFETCH(bool, shown);
        testing_support::Form1Fixture f;
        QWidget* widget = control(*f.form, name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
        QCOMPARE(widget->toolTip(), toolTip);
        QCOMPARE(pointerOf(widget), pointer);
        // isHidden() reads the widget's own state. isVisible() would be false for every control
        // here, as the form has not been shown.
        QCOMPARE(!widget->isHidden(), shown);
    }

    void toolBoxLooks() {
        testing_support::Form1Fixture f;
        QWidget* box = control(*f.form, "Frame2");
        QCOMPARE(box->parentWidget(), f.canvas());
        // A plain child widget paints its palette's window colour only with this flag set, so the
        // grey checked next depends on it.
        QVERIFY(box->autoFillBackground());
        QCOMPARE(box->palette().color(QPalette::Window), QColor(224, 224, 224));
        auto* title = f.form->findChild<QLabel*>("Label1");
        QCOMPARE(title->parentWidget(), box);
        QCOMPARE(title->text(), QString("TOOLS"));
        QCOMPARE(title->font().family(), QString("Arial"));
        // The size is not a whole number, so it must be read with pointSizeF(); pointSize() would
        // lose the fraction.
        QCOMPARE(title->font().pointSizeF(), 8.25);
        QVERIFY(title->font().bold());
        // The rule under the title spans the box from x 0 to 840 at 220.
        QWidget* rule = control(*f.form, "Line1");
        QCOMPARE(rule->geometry(), twips(0, 220, 840, 15));
        // Samples the pictures instead of testing all of them. QVERIFY2 prints the image's name,
        // since a failure inside the loop would not otherwise tell which one it was.
        for (const char* image : {"Image7", "Image15", "Image3", "Image20"}) {
            auto* label = f.form->findChild<QLabel*>(image);
            QCOMPARE(label->parentWidget(), box);
            QVERIFY2(!label->pixmap().isNull(), image);
        }
    }

    void bannerMarkerAndOffWindowButton() {
        testing_support::Form1Fixture f;
        auto* banner = f.form->findChild<QLabel*>("Label27");
        QCOMPARE(banner->text(),
                 QString("You are in Erase Mode. Press 'E'  to return back to normal mode"));
        QVERIFY(!banner->autoFillBackground());
        // The marker is a picture on the drawing, under the drawing's own cross pointer.
        const QRect marker = twips(1600, 1200, 120, 240);
        QVERIFY(f.markerShownAt(marker.topLeft()));
        // childAt() finds child widgets only. Null at the marker's centre means no widget lies
        // there, so the mouse meets the canvas and its cross.
        QCOMPARE(f.canvas()->childAt(marker.center()), nullptr);
        auto* button = f.form->findChild<QPushButton*>("Command4");
        QCOMPARE(button->text(), QString("Continue"));
        // Wholly left of the window: never seen, whatever the window's size.
        QVERIFY(button->geometry().right() < 0);
    }

    void toolBarButtons() {
        Shown s;
        QWidget* bar = control(*s.f.form, "Toolbar1");
        QCOMPARE(bar->geometry(), QRect(0, 0, 780, 37));
        // The bar lies inside the canvas, and a widget without a cursor of its own takes its
        // parent's. Without an arrow set on the bar it would show the cross.
        QCOMPARE(pointerOf(bar), Pointer::Arrow);
        const QList<QToolButton*> buttons = buttonsOf(*s.f.form);
        const QStringList keys = {"New",  "Open", "Save",   "Print", "Output", "ToolBox", "Eraser",
                                  "Line", "Box",  "Pencil", "Fore",  "Back",   "Help"};
        const QStringList tips = {"New",        "Open",       "Save", "Print",     "Output",
                                  "ToolBox",    "Eraser",     "Line", "Rectangle", "Pencil",
                                  "Fore Color", "Back Color", "Help"};
        // Thirteen buttons of 60 pixels fill the 780 pixel bar exactly. This check also guards the
        // indexing in the loop below.
        QCOMPARE(buttons.size(), 13);
        for (int i = 0; i < 13; ++i) {
            QToolButton* button = buttons[i];
            QCOMPARE(button->defaultAction()->data().toString(), keys[i]);
            QCOMPARE(button->toolTip(), tips[i]);
            QCOMPARE(button->size(), QSize(60, 31));
            QCOMPARE(button->x(), 60 * i);
            QVERIFY(button->isVisible());
            // Clicking a button must not take the keyboard focus away from where it was.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(!button->icon().isNull());
            // The form finds the action under "Toolbar1_" plus the key, and it must be the very
            // object the button runs, not a second one with the same data.
            QCOMPARE(s.f.form->action("Toolbar1_" + keys[i]), button->defaultAction());
        }
    }

    void statusBarPanels() {
        Shown s;
        auto* bar = s.f.form->findChild<shell::StatusBar*>("sb");
        QCOMPARE(bar->parentWidget(), s.f.canvas());
        QCOMPARE(bar->geometry(), QRect(0, 532 - 16, 780, 16));
        QCOMPARE(bar->font().family(), QString("MS Sans Serif"));
        QCOMPARE(bar->font().pointSizeF(), 7.5);
        QVERIFY(bar->font().bold());
        // The widths add up to 778, two pixels short of the bar's 780.
        const int widths[] = {177, 96, 96, 96, 96, 146, 71};
        const char* tips[] = {
            "",          "CAPS LOCK Status", "NUM LOCK Status", "Current Time", "Current Date",
            "Trellwick", "version 2.0"};
        int left = 0;
        for (int i = 0; i < 7; ++i) {
            // Panels are numbered from 1, the arrays here from 0.
            QLabel* panel = bar->panel(i + 1);
            QCOMPARE(panel->width(), widths[i]);
            // Panels touch without gaps, so each starts at the sum of the widths before it: the
            // third at 177 + 96 = 273.
            QCOMPARE(panel->x(), left);
            QCOMPARE(panel->toolTip(), QString(tips[i]));
            left += widths[i];
        }
        QCOMPARE(bar->panel(2)->text(), QString("CAPS"));
        QCOMPARE(bar->panel(3)->text(), QString("NUM"));
        QCOMPARE(bar->panel(6)->text(), QString("Trellwick"));
        QCOMPARE(bar->panel(7)->text(), QString("version 2.0"));
        // Off screen no lock key can be read: both show off.
        QVERIFY(!bar->panel(2)->isEnabled());
        QVERIFY(!bar->panel(3)->isEnabled());
    }

    // The message panel is empty until the start-up writes its hint.
    void messagePanelStartsEmpty() {
        // This bar is built without a form, so no start-up code can have written to it.
        shell::StatusBar bar;
        QCOMPARE(bar.message(), QString());
        QCOMPARE(bar.panel(1)->toolTip(), QString());
    }

    void statusBarKeepsTimeAndDate() {
        testing_support::Form1Fixture f;
        shell::StatusBar* bar = f.form->statusPanel();
        // Emptied first, so that any text found later must come from a refresh and not from
        // construction.
        bar->panel(4)->clear();
        bar->panel(5)->clear();
        // The minute or the date may change during the wait, so the moments before and after are
        // both taken and either text is accepted. A wait from 10:59:59 to 11:00:00 may show 10:59
        // or 11:00.
        const QDateTime before = QDateTime::currentDateTime();
        // The clock refreshes itself within a second or so.
        QTRY_VERIFY(!bar->panel(4)->text().isEmpty());
        const QDateTime after = QDateTime::currentDateTime();
        const QLocale locale;
        QVERIFY(QStringList({locale.toString(before.time(), QLocale::ShortFormat),
                             locale.toString(after.time(), QLocale::ShortFormat)})
                    .contains(bar->panel(4)->text()));
        QVERIFY(QStringList({locale.toString(before.date(), QLocale::ShortFormat),
                             locale.toString(after.date(), QLocale::ShortFormat)})
                    .contains(bar->panel(5)->text()));
    }

    // The bars lie over the drawing and above the tool box, the tool bar's buttons over the
    // top 555 twips and the status bar over the bottom 240.
    void barsLieOverTheDrawing() {
        Shown s;
        QWidget* canvas = s.f.canvas();
        // Row 36 is the last of the 37 pixel bar. The hit may be the bar itself or a button on it,
        // so the parent's name is accepted too.
        QWidget* topHit = canvas->childAt(30, 36);
        QVERIFY(topHit && (topHit->objectName() == "Toolbar1" ||
                           topHit->parentWidget()->objectName() == "Toolbar1"));
        // Row 531 is the last of the 532 pixel canvas, so the status bar must reach the very
        // bottom.
        QWidget* bottomHit = canvas->childAt(30, 531);
        QVERIFY(bottomHit);
        QVERIFY(bottomHit->objectName() == "sb" || bottomHit->parentWidget()->objectName() == "sb");
        // The tool box ends at 20 + 855 = 875 twips, about pixel 58, so this point lies on bare
        // drawing.
        QCOMPARE(canvas->childAt(400, 300), nullptr);
    }

    // Only the bars follow the window; everything else keeps its place, a small window simply
    // clipping it.
    void resizeMovesOnlyTheBars_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wider and taller") << QSize(1100, 800);
        QTest::newRow("smaller") << QSize(400, 300);
    }
    void resizeMovesOnlyTheBars() {
        QFETCH(QSize, size);
        Shown s;
        shell::Form1& form = *s.f.form;
        const QStringList fixed = {"Frame2", "Shape1", "Label27", "Command4", "Image15"};
        QList<QRect> before;
        for (const QString& name : fixed) before << control(form, name)->geometry();
        // The form's height includes the menu bar while the canvas size does not, so this is added
        // below to make the canvas come out at exactly the row's size.
        const int menuHeight = form.menuBar()->height();
        form.resize(size.width(), size.height() + menuHeight);
        // A resize may take effect only after events are processed, so the test keeps trying; the
        // geometry checks that follow rely on it being complete.
        QTRY_COMPARE(s.f.canvas()->size(), size);
        for (int i = 0; i < fixed.size(); ++i)
            QCOMPARE(control(form, fixed[i])->geometry(), before[i]);
        // The marker is not a widget and has no geometry to compare, so it is looked for on the
        // drawing.
        QVERIFY(s.f.markerShownAt(twips(1600, 1200, 120, 240).topLeft()));
        QCOMPARE(control(form, "Toolbar1")->geometry(), QRect(0, 0, size.width(), 37));
        // The bar keeps its 16 pixels and sticks to the bottom edge: at height 800 it starts at
        // 784, at height 300 at 284.
        QCOMPARE(control(form, "sb")->geometry(), QRect(0, size.height() - 16, size.width(), 16));
        QCOMPARE(buttonsOf(form).first()->x(), 0);
    }
};

TRELLWICK_TEST_MAIN(MainWindowLayoutTest)
#include "tst_main_window_layout.moc"
