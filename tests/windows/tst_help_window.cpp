// The help window: when it opens, its tips and shortcut list, the widening and narrowing check
// box and its label, and the buttons that hide rather than close.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "support/closed_windows.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "windows/form2.h"

using testing_support::Form1Fixture;
using windows::Form2;

using testing_support::deleteClosedWindows;

namespace {

QCheckBox* check1(Form2& w) {
    return w.findChild<QCheckBox*>("Check1");
}
QTimer* timer2(Form2& w) {
    return w.findChild<QTimer*>("Timer2");
}
QGroupBox* frame2(Form2& w) {
    return w.findChild<QGroupBox*>("Frame2");
}
QLabel* label(Form2& w, const char* name) {
    return w.findChild<QLabel*>(name);
}
QStringList shortcutLines(Form2& w) {
    QStringList lines;
    for (QLabel* line : frame2(w)->findChildren<QLabel*>()) lines << line->text();
    return lines;
}

// Ticks the widening timer by hand until it stops; the outer widths it went through.
QList<int> widenToTheEnd(Form2& w) {
    QList<int> widths;
    for (int tick = 0; tick < 100 && timer2(w)->isActive(); ++tick) {
        w.Timer2_Timer();
        widths << w.outerWidth();
    }
    return widths;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    // --- When it opens -----------------------------------------------------------------------

    void opensOnceAfterStartUp() {
        Form1Fixture f;
        QVERIFY(!f.form->helpWindow());
        f.form->Timer1_Timer();
        QPointer<Form2> shown = f.form->helpWindow();
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QVERIFY(!shown->parent());
        shown->Command1_Click();
        // Neither a later tick nor a New opens it again.
        f.form->Timer1_Timer();
        f.form->Form_Load();
        QVERIFY(!shown->isVisible());
    }

    // The main window may be built before it is shown; its timer counts from the showing.
    void theMainWindowsTimerOpensIt() {
        Form1Fixture f;
        QTest::qWait(300);
        QVERIFY(!f.form->helpWindow());
        f.form->show();
        QTRY_VERIFY(f.form->helpWindow() && f.form->helpWindow()->isVisible());
    }

    // Opened by itself, it leaves the keyboard to the drawing: the first arrows draw and Return
    // does not close it. Asked for, it takes the keyboard: Return presses "&Close".
    void opensAfterStartUpLeavingTheKeyboardToTheDrawing_data() {
        QTest::addColumn<QString>("askedBy");
        QTest::newRow("Help > How to use") << "htu";
        QTest::newRow("pop-up menu > Help") << "hheellpp";
        QTest::newRow("tool bar Help") << "Toolbar1_Help";
    }
    void opensAfterStartUpLeavingTheKeyboardToTheDrawing() {
        QFETCH(QString, askedBy);
        Form1Fixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTRY_VERIFY(f.form->helpWindow() && f.form->helpWindow()->isVisible());
        QPointer<Form2> help = f.form->helpWindow();
        QVERIFY(QTest::qWaitFor([&] { return help->windowHandle()->isExposed(); }));

        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(f.form.get()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.canvas()));
        QWindow* mainWindow = f.form->windowHandle();
        for (int i = 0; i < 4; ++i) QTest::keyClick(mainWindow, Qt::Key_Right);
        QTest::keyClick(mainWindow, Qt::Key_Return);
        QCOMPARE(f.state().x, 1600 + 4 * 50.0);
        QCOMPARE(f.surface().colourAt({1750, 1500}), platform::kBlack);
        QVERIFY(help->isVisible());

        QVERIFY(f.trigger(askedBy));
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->windowHandle(), Qt::Key_Return);
        QVERIFY(!help->isVisible());
        QCOMPARE(f.state().x, 1600 + 4 * 50.0);
    }

    void menuItemsOpenIt_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("Help > How to use") << "htu";
        QTest::newRow("pop-up menu > Help") << "hheellpp";
    }
    void menuItemsOpenIt() {
        QFETCH(QString, item);
        Form1Fixture f;
        QVERIFY(f.trigger(item));
        QVERIFY(f.form->helpWindow());
        QVERIFY(f.form->helpWindow()->isVisible());
        QCOMPARE(f.form->helpWindow()->windowTitle(), QString("Help"));
    }

    void f1OpensIt() {
        Form1Fixture f;
        QCOMPARE(f.form->action("htu")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // "&Close" hides; the next show brings back the same window as it was.
    void closeHidesAndShowingBringsItBack() {
        Form1Fixture f;
        QVERIFY(f.trigger("htu"));
        QPointer<Form2> w = f.form->helpWindow();
        QTest::mouseClick(check1(*w), Qt::LeftButton);
        widenToTheEnd(*w);
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(w->isHidden());
        QVERIFY(f.trigger("hheellpp"));
        QCOMPARE(f.form->helpWindow(), w.data());
        QVERIFY(w->isVisible());
        QCOMPARE(w->outerWidth(), Form2::kExpandedWidth);
        QVERIFY(!check1(*w)->isChecked());
    }

    void showingItWhileShownChangesNothing() {
        Form1Fixture f;
        QVERIFY(f.trigger("htu"));
        Form2* w = f.form->helpWindow();
        w->Check1_Click();
        w->Timer2_Timer();
        const int width = w->outerWidth();
        QVERIFY(f.trigger("htu"));
        QVERIFY(f.trigger("hheellpp"));
        QCOMPARE(f.form->helpWindow(), w);
        QCOMPARE(w->outerWidth(), width);
        QVERIFY(check1(*w)->isChecked());
        QVERIFY(timer2(*w)->isActive());
    }

    // The title-bar close box discards the window; the next show makes a fresh one.
    void closeBoxDiscardsIt() {
        Form1Fixture f;
        QVERIFY(f.trigger("htu"));
        QPointer<Form2> w = f.form->helpWindow();
        w->Check1_Click();
        w->close();
        deleteClosedWindows();
        QVERIFY(w.isNull());
        QVERIFY(!f.form->helpWindow());
        QVERIFY(f.trigger("htu"));
        Form2* fresh = f.form->helpWindow();
        QVERIFY(fresh && fresh->isVisible());
        QCOMPARE(fresh->outerWidth(), Form2::kCollapsedWidth);
        QVERIFY(check1(*fresh)->isChecked());
        QVERIFY(!timer2(*fresh)->isActive());
    }

    void goesWithTheMainWindow() {
        QPointer<Form2> w;
        {
            Form1Fixture f;
            QVERIFY(f.trigger("htu"));
            w = f.form->helpWindow();
        }
        QVERIFY(w.isNull());
    }

    // Closing the main window ends the program, hidden windows or not.
    void closingTheMainWindowEndsTheProgram() {
        Form1Fixture f;
        int ended = 0;
        f.form->setEndProgram([&ended] { ++ended; });
        f.form->show();
        QVERIFY(f.trigger("htu"));
        QVERIFY(f.trigger("about"));
        f.form->helpWindow()->Command1_Click();
        QVERIFY(f.form->close());
        QCOMPARE(ended, 1);
    }

    // --- Layout and texts ----------------------------------------------------------------------

    void startsCollapsedWithTheShortcutsOutside() {
        Form2 w;
        QCOMPARE(w.outerWidth(), Form2::kCollapsedWidth);
        QCOMPARE(w.size(), QSize(208, 410));  // 3120 x 6150 twips
        QVERIFY(check1(w)->isChecked());
        QCOMPARE(check1(w)->toolTip(), QString("View Shortcut Keys"));
        QVERIFY(check1(w)->text().isEmpty());
        QVERIFY(!timer2(w)->isActive());
        QVERIFY(!w.rect().intersects(frame2(w)->geometry()));
        // Fixed: no minimise or maximise button, no sizing.
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(w.minimumSize(), w.maximumSize());
    }

    // Each tip's text wraps inside its own box: nothing of it is cut off.
    void tipsFitTheirBoxes() {
        Form2 w;
        const char* const tips[] = {"Label27", "Label35", "Label37", "Label10",
                                    "Label4",  "Label36", "Label1",  "Label2"};
        for (const char* name : tips) {
            QLabel* tip = label(w, name);
            QVERIFY2(tip, name);
            QVERIFY2(tip->wordWrap(), name);
            QVERIFY2(tip->heightForWidth(tip->width()) <= tip->height(),
                     qPrintable(QString("%1 needs %2 px, has %3")
                                    .arg(name)
                                    .arg(tip->heightForWidth(tip->width()))
                                    .arg(tip->height())));
        }
        QLabel* show = label(w, "Label23");
        QVERIFY(show->sizeHint().width() <= show->width());
        for (QLabel* line : frame2(w)->findChildren<QLabel*>())
            QVERIFY2(line->sizeHint().width() <= line->width(), qPrintable(line->text()));
    }

    void textsKeepTheirBlanks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("first tip") << "Label27"
                                   << "Use arrow keys to draw lines.";
        QTest::newRow("second tip") << "Label35"
                                    << "Circuits can be drawn by using Menu (or) Tool Box.";
        QTest::newRow("third tip")
            << "Label37"
            << "Point using mouse to start drawing lines anywhere in the form.";
        QTest::newRow("fourth tip")
            << "Label10"
            << "Output is viewed by clicking 'Output' from the 'View' Menu.";
        QTest::newRow("fifth tip")
            << "Label4"
            << "Components Color, Fore Color, Back Color can be changed by using Menus.";
        QTest::newRow("sixth tip, a blank before the full stop")
            << "Label36"
            << "Deselecting any component in 'Ask Confirmation' Menu, confirmation is not asked .";
        QTest::newRow("seventh tip, a blank inside the quote")
            << "Label1"
            << "Check 'Automatic Jumper' from the menu ' Enable' to draw jumper automatically.";
        QTest::newRow("eighth tip") << "Label2"
                                    << "Use Eraser to erase unwanted lines and components.";
        QTest::newRow("check box label") << "Label23"
                                         << "Show Shortcut Keys";
    }
    void textsKeepTheirBlanks() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        Form2 w;
        QLabel* shown = label(w, qPrintable(name));
        QVERIFY(shown);
        QCOMPARE(shown->text(), text);
        QCOMPARE(shown->textFormat(), Qt::PlainText);
    }

    void shortcutListInOrderWithItsBlanks() {
        Form2 w;
        QCOMPARE(frame2(w)->title(), QString("Shortcut Keys"));
        const QList<QLabel*> lines = frame2(w)->findChildren<QLabel*>();
        QCOMPARE(lines.size(), 24);
        for (int n = 0; n < lines.size(); ++n)
            QCOMPARE(lines[n]->geometry().topLeft(), QPoint(8, 24 + 16 * n));  // 120, 360 + 240 n
        const QStringList expected = {
            "Ctrl + N - New File",   "Ctrl + O - Open File", "Ctrl + S - Save File",
            "Ctrl + P - Print File", "Ctrl + Q - Exit",      "Ctrl + C - Pencil",
            "Ctrl + R - Rectangle",  "Ctrl + L - Line",      "Ctrl + G - Ground",
            "Ctrl + J - Jumper",     "Ctrl + H - Tool Bar",  "Ctrl + K - Status Bar",
            "Ctrl + T - Tool Box",   "Ctrl + U - Output",    "Ctrl + F - Fore Color",
            "Ctrl + B - Back Color", "Ctrl + A - About",     "R  - Resistance",
            "I   - Inductance",      "C  - Capacitance",     "B  - Battery",
            "S  - Supply",           "E  - Eraser",          "F1 - Help",
        };
        QCOMPARE(shortcutLines(w), expected);
    }

    // The list says what the main window's shortcuts do, but for Exit (Ctrl+X, listed as Ctrl+Q,
    // which runs nothing) and Edit > Eraser (Ctrl+E, not listed).
    void shortcutListAgainstTheMainWindow() {
        Form1Fixture f;
        Form2 w;
        QStringList listed;
        for (const QString& line : shortcutLines(w)) {
            const QString keys = line.section(" - ", 0, 0).trimmed().remove(' ');
            if (!keys.startsWith("Ctrl") && keys != "F1") continue;  // letter keys
            listed << keys;
        }
        QCOMPARE(listed.size(), 18);
        for (const QString& keys : listed) {
            bool bound = false;
            for (QAction* item : f.form->findChildren<QAction*>())
                if (item->shortcut() == QKeySequence(keys)) bound = true;
            QCOMPARE(bound, keys != "Ctrl+Q");
        }
        QVERIFY(!listed.contains("Ctrl+E"));
        QVERIFY(!listed.contains("Ctrl+X"));
        QCOMPARE(f.form->action("eraser")->shortcut(), QKeySequence("Ctrl+E"));
    }

    void buttonsShowTheHandPointer() {
        Form2 w;
        auto* close = w.findChild<QPushButton*>("Command1");
        QCOMPARE(close->text(), QString("&Close"));
        QCOMPARE(close->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(close->cursor().hotSpot(), QPoint(6, 1));
    }

    // --- Widening and narrowing ----------------------------------------------------------------

    // One step at the click, eighteen more at the timer's ticks, the last one short.
    void widensInNineteenSteps() {
        Form2 w;
        QTest::mouseClick(check1(w), Qt::LeftButton);
        QVERIFY(!check1(w)->isChecked());
        QCOMPARE(w.outerWidth(), 3310);
        QVERIFY(timer2(w)->isActive());
        QCOMPARE(timer2(w)->interval(), 100);
        QList<int> expected;
        for (int width = 3410; width <= 5010; width += 100) expected << width;
        expected << 5055;
        QCOMPARE(widenToTheEnd(w), expected);
        QVERIFY(!timer2(w)->isActive());
        QCOMPARE(w.width(), 331);  // 4965 twips inside the border
        QVERIFY(w.rect().contains(frame2(w)->geometry()));
    }

    // The panel is seen once the window is wide: its lines are drawn inside the window.
    void theWideWindowShowsTheList() {
        Form2 w;
        const QRect panel = frame2(w)->geometry();
        w.Check1_Click();
        widenToTheEnd(w);
        const QImage shot = w.grab().toImage();
        QCOMPARE(shot.width(), w.width());
        int ink = 0;
        for (int y = panel.top(); y <= panel.bottom(); ++y)
            for (int x = panel.left(); x <= panel.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 96) ++ink;
        QVERIFY2(ink > 500, qPrintable(QString::number(ink)));
    }

    void collapsesAtOnceWhenExpanded_data() {
        QTest::addColumn<bool>("byLabel");
        QTest::newRow("check box") << false;
        QTest::newRow("its label") << true;
    }
    void collapsesAtOnceWhenExpanded() {
        QFETCH(bool, byLabel);
        Form2 w;
        w.Check1_Click();
        widenToTheEnd(w);
        const bool mark = check1(w)->isChecked();
        QTest::mouseClick(byLabel ? static_cast<QWidget*>(label(w, "Label23")) : check1(w),
                          Qt::LeftButton);
        QCOMPARE(w.outerWidth(), Form2::kCollapsedWidth);
        QVERIFY(!timer2(w)->isActive());
        QCOMPARE(check1(w)->isChecked(), !mark);
        QVERIFY(!w.rect().intersects(frame2(w)->geometry()));
    }

    // A click on the label acts as one on the box: mark flipped, first step, timer started.
    void labelActsAsTheCheckBox() {
        Form2 w;
        QTest::mouseClick(label(w, "Label23"), Qt::LeftButton);
        QVERIFY(!check1(w)->isChecked());
        QCOMPARE(w.outerWidth(), 3310);
        QVERIFY(timer2(w)->isActive());
        QCOMPARE(w.focusWidget(), w.findChild<QPushButton*>("Command1"));
    }

    // A double click on the label is one click, as on the tool box: the window starts to widen
    // instead of widening a step and collapsing again at once.
    void doubleClickOnTheLabelIsOneClick() {
        Form2 w;
        w.show();
        QLabel* showShortcuts = label(w, "Label23");
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {},
                           showShortcuts->mapTo(&w, showShortcuts->rect().center()));
        QVERIFY(!check1(w)->isChecked());
        QCOMPARE(w.outerWidth(), 3310);
        QVERIFY(timer2(w)->isActive());
    }

    // A click while widening narrows the window, but the timer runs on and widens it again.
    void clickWhileWideningStartsOver() {
        Form2 w;
        QTest::mouseClick(check1(w), Qt::LeftButton);
        for (int tick = 0; tick < 5; ++tick) w.Timer2_Timer();
        QTest::mouseClick(check1(w), Qt::LeftButton);
        QVERIFY(check1(w)->isChecked());
        QCOMPARE(w.outerWidth(), Form2::kCollapsedWidth);
        QVERIFY(timer2(w)->isActive());
        const QList<int> widths = widenToTheEnd(w);
        QCOMPARE(widths.size(), 19);
        QCOMPARE(widths.first(), 3310);
        QCOMPARE(widths.last(), Form2::kExpandedWidth);
    }

    // After a click the focus is on "&Close": Enter or Space hides the window.
    void keyAfterAClickHides_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keyAfterAClickHides() {
        QFETCH(int, key);
        Form2 w;
        w.show();
        QTest::mouseClick(check1(w), Qt::LeftButton);
        QWidget* focused = w.focusWidget();
        QCOMPARE(focused, w.findChild<QPushButton*>("Command1"));
        QTest::keyClick(focused, Qt::Key(key));
        QVERIFY(w.isHidden());
    }

    // Hidden mid-way, the window goes on widening and shows expanded.
    void hiddenWhileWideningGoesOn() {
        Form1Fixture f;
        QVERIFY(f.trigger("htu"));
        Form2* w = f.form->helpWindow();
        w->Check1_Click();
        w->Command1_Click();
        QVERIFY(w->isHidden());
        QVERIFY(timer2(*w)->isActive());
        widenToTheEnd(*w);
        QVERIFY(f.trigger("htu"));
        QCOMPARE(w->outerWidth(), Form2::kExpandedWidth);
    }

    // The real timer does the steps by itself.
    void theTimerWidensByItself() {
        Form2 w;
        w.show();
        w.Check1_Click();
        QTRY_COMPARE_WITH_TIMEOUT(w.outerWidth(), Form2::kExpandedWidth, 10000);
        QVERIFY(!timer2(w)->isActive());
    }
};

TRELLWICK_TEST_MAIN(HelpWindowTest)
#include "tst_help_window.moc"
