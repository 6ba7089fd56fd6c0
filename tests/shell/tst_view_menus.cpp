// View > ToolBar, StatusBar and ToolBox by their shortcuts: each hides and shows its control with
// its check mark, and leaves the drawing and the panel texts alone.
#include <QTest>

#include "shown_form.h"
#include "support/drawing_probe.h"
#include "support/test_main.h"

using platform::Point;
using namespace testing_support;

namespace {

bool shownAndMarked(ShownForm& f, const QString& control, const QString& item) {
    return !f.control(control)->isHidden() && f.form->action(item)->isChecked();
}
bool hiddenAndClear(ShownForm& f, const QString& control, const QString& item) {
    return f.control(control)->isHidden() && !f.form->action(item)->isChecked();
}

}  // namespace

class ViewMenusTest : public QObject {
    Q_OBJECT
private slots:
    void toggleTwice_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("control");
        QTest::newRow("tool bar, Ctrl+H") << "lll" << int(Qt::Key_H) << "Toolbar1";
        QTest::newRow("status bar, Ctrl+K") << "sss" << int(Qt::Key_K) << "sb";
        QTest::newRow("tool box, Ctrl+T") << "toolbox" << int(Qt::Key_T) << "Frame2";
    }
    void toggleTwice() {
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(QString, control);
        ShownForm f;
        QVERIFY(f.show());
        f.state().x = 3000;
        f.state().y = 2400;
        f.key(Qt::Key_Right);
        const QStringList before = observed(f);
        const QImage drawing = f.surface().image().copy();

        f.key(Qt::Key(key), Qt::ControlModifier);
        QVERIFY(hiddenAndClear(f, control, item));
        f.key(Qt::Key(key), Qt::ControlModifier);
        QVERIFY(shownAndMarked(f, control, item));
        QCOMPARE(observed(f), before);
        QCOMPARE(f.surface().image(), drawing);
    }

    // Hiding a bar uncovers the drawing beneath it.
    void hiddenBarsShowTheDrawing_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("y");
        QTest::newRow("tool bar") << "lll" << 300.0;
        QTest::newRow("status bar") << "sss" << 7860.0;
    }
    void hiddenBarsShowTheDrawing() {
        QFETCH(QString, item);
        QFETCH(double, y);
        ShownForm f;
        QVERIFY(f.show());
        f.surface().setPenColour(kRed);
        f.surface().setPenWidth(3);
        f.surface().line({2000, y}, {6000, y});
        const auto shownAt = [&] {
            return f.canvas()->grab().toImage().pixelColor(Form1Fixture::pixelOf(4000, y));
        };
        QVERIFY(shownAt() != QColor(Qt::red));
        QVERIFY(f.trigger(item));
        QCOMPARE(shownAt(), QColor(Qt::red));
        QVERIFY(f.trigger(item));
        QVERIFY(shownAt() != QColor(Qt::red));
    }

    // Written while the status bar is hidden, the message shows when it comes back.
    void hiddenStatusBarKeepsItsMessage() {
        ShownForm f;
        QVERIFY(f.show());
        QVERIFY(f.trigger("sss"));
        f.key(Qt::Key_E);
        f.moveTo(f.onDrawing(4500, 3000));
        QVERIFY(f.trigger("sss"));
        QVERIFY(!f.control("sb")->isHidden());
        QCOMPARE(f.message(), QString(" Press 'E' to return to normal mode "));
    }

    // With the tool bar hidden its buttons are out of reach but every shortcut still works.
    void shortcutsWorkWithTheToolBarHidden() {
        ShownForm f;
        QVERIFY(f.show());
        f.key(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(!f.button("Line")->isVisible());
        f.key(Qt::Key_K, Qt::ControlModifier);
        f.key(Qt::Key_L, Qt::ControlModifier);
        QVERIFY(hiddenAndClear(f, "sb", "sss"));
        QCOMPARE(f.state().linemode, 1);
        f.key(Qt::Key_H, Qt::ControlModifier);
        QVERIFY(shownAndMarked(f, "Toolbar1", "lll"));
    }

    // View > ToolBox, the close image and the tool bar's button keep box and mark together.
    void toolBoxMarkFollowsEveryWay() {
        ShownForm f;
        QVERIFY(f.show());
        f.click("Image7");
        QVERIFY(hiddenAndClear(f, "Frame2", "toolbox"));
        QTest::mouseClick(f.button("ToolBox"), Qt::LeftButton);
        QVERIFY(shownAndMarked(f, "Frame2", "toolbox"));
        f.key(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(hiddenAndClear(f, "Frame2", "toolbox"));
        QTest::mouseClick(f.button("ToolBox"), Qt::LeftButton);
        QVERIFY(shownAndMarked(f, "Frame2", "toolbox"));
    }

    // A new drawing leaves the bars, the box and their marks as they are.
    void newDrawingLeavesThemAlone() {
        ShownForm f;
        QVERIFY(f.show());
        for (const char* item : {"lll", "sss", "toolbox"}) QVERIFY(f.trigger(item));
        QVERIFY(f.trigger("new"));
        QVERIFY(hiddenAndClear(f, "Toolbar1", "lll"));
        QVERIFY(hiddenAndClear(f, "sb", "sss"));
        QVERIFY(hiddenAndClear(f, "Frame2", "toolbox"));
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{1600, 1500}));
    }
};

TRELLWICK_TEST_MAIN(ViewMenusTest)
#include "tst_view_menus.moc"
