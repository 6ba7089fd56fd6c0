// The output window as the user sees it: View > Output, its layout, its printing, its closing.
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include "output/form4.h"
#include "support/closed_windows.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/value_dialog_driver.h"
#include "value_rows.h"

using testing_support::Form1Fixture;
using value_rows::compareRows;

using testing_support::deleteClosedWindows;

namespace {

const char* const kValueLabels[] = {"Label18", "Label19", "Label20", "Label21", "Label23",
                                    "Label24", "Label22", "Label15", "Label14"};  // rows 1 to 9

QStringList valueTexts(output::Form4* window) {
    QStringList texts;
    for (const char* name : kValueLabels) texts << window->label(name)->text();
    return texts;
}

int visibleLabels(output::Form4* window) {
    int visible = 0;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window)) ++visible;
    return visible;
}

}  // namespace

class OutputWindowTest : public QObject {
    Q_OBJECT
private slots:
    void createdHiddenAtStartUpWithZeros() {
        Form1Fixture f;
        output::Form4* window = f.form->outputWindow();
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        compareRows(valueTexts(window), QStringList(9, "0"));
    }

    // Totals as the component routines leave them; capac holds the sum of 1 / C.
    void workedCases_data() {
        QTest::addColumn<double>("resist");
        QTest::addColumn<double>("induc");
        QTest::addColumn<double>("capac");
        QTest::addColumn<double>("supvolt");
        QTest::addColumn<double>("supcur");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("nothing entered") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << QStringList(9, "0");
        QTest::newRow("resistors 100 and 220")
            << 320.0 << 0.0 << 0.0 << 0.0 << 0.0
            << QStringList{"320", "0", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("one capacitor of 2")
            << 0.0 << 0.0 << 0.5 << 0.0 << 0.0
            << QStringList{"0", "0", "2", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("R 10, L 1, C 2")
            << 10.0 << 1.0 << 0.5 << 0.0 << 0.0
            << QStringList{"10", "1", "2", "~0.2249885315", "~1.414213562", "0.5", "~0.1414213562",
                           "0",  "0"};
        QTest::newRow("L 1 and C 2 without R")
            << 0.0 << 1.0 << 0.5 << 0.0 << 0.0
            << QStringList{"0", "1", "2", "~0.2249885315", "0", "0", "0", "0", "0"};
        QTest::newRow("supplies of 12 V and 2 A")
            << 0.0 << 0.0 << 0.0 << 12.0 << 2.0
            << QStringList{"0", "0", "0", "0", "0", "0", "0", "2", "12"};
    }
    void workedCases() {
        QFETCH(double, resist);
        QFETCH(double, induc);
        QFETCH(double, capac);
        QFETCH(double, supvolt);
        QFETCH(double, supcur);
        QFETCH(QStringList, rows);
        Form1Fixture f;
        f.state().resist = resist;
        f.state().induc = induc;
        f.state().capac = capac;
        f.state().supvolt = supvolt;
        f.state().supcur = supcur;
        QVERIFY(f.trigger("output"));
        output::Form4* window = f.form->outputWindow();
        QVERIFY(window->isVisible());
        QCOMPARE(visibleLabels(window), 19);
        compareRows(valueTexts(window), rows);
    }

    // The same cases typed in as a user does: "item=value" through a menu's value prompt,
    // "item:option=value" through the supply dialog.
    void enteredValues_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("resistors 100 and 220")
            << QStringList{"resistance=100", "resistance=220"}
            << QStringList{"320", "0", "0", "0", "0", "0", "0", "0", "0"};
        QTest::newRow("R 10, L 1, C 2")
            << QStringList{"resistance=10", "inductance=1", "capacitance=2"}
            << QStringList{"10", "1", "2", "~0.2249885315", "~1.414213562", "0.5", "~0.1414213562",
                           "0",  "0"};
        QTest::newRow("a capacitor of 0 changes nothing")
            << QStringList{"capacitance=0"} << QStringList(9, "0");
        QTest::newRow("supplies of 12 V and 2 A")
            << QStringList{"supply:Option3=12", "supply:Option2=2"}
            << QStringList{"0", "0", "0", "0", "0", "0", "0", "2", "12"};
    }
    void enteredValues() {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, rows);
        Form1Fixture f;
        for (const QString& entry : entries) {
            const QString item = entry.section('=', 0, 0);
            const QString value = entry.section('=', 1);
            if (item.contains(':')) {
                symbols_testing::enter(f, qPrintable(item.section(':', 0, 0)),
                                       qPrintable(item.section(':', 1)), value);
            } else {
                f.dialogs.inputAnswers.push_back(value);
                QVERIFY(f.trigger(item));
            }
        }
        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join("; ")));
        QVERIFY(f.trigger("output"));
        compareRows(valueTexts(f.form->outputWindow()), rows);
    }

    void rowsKeepEarlierValuesTheTotalsNoLongerGive() {
        Form1Fixture f;
        f.state().resist = 10;
        f.state().induc = 1;
        f.state().capac = 0.5;
        QVERIFY(f.trigger("output"));
        // Without an inductance there is no new frequency: rows 4 to 7 stay as they were.
        f.state().induc = 0;
        f.state().resist = 0;
        QVERIFY(f.trigger("output"));
        compareRows(
            valueTexts(f.form->outputWindow()),
            {"0", "0", "2", "~0.2249885315", "~1.414213562", "0.5", "~0.1414213562", "0", "0"});
    }

    void newEmptiesAnOpenWindowUntilOutputIsChosenAgain() {
        Form1Fixture f;
        f.state().resist = 320;
        f.state().supvolt = 12;
        QVERIFY(f.trigger("output"));
        output::Form4* window = f.form->outputWindow();
        QVERIFY(f.trigger("new"));
        QCOMPARE(f.form->outputWindow(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(visibleLabels(window), 0);
        compareRows(valueTexts(window), QStringList(9, "0"));
        const QImage empty = window->image();
        QCOMPARE(empty.pixel(empty.width() / 2, empty.height() / 2),
                 empty.pixel(2, empty.height() - 2));

        QVERIFY(f.trigger("output"));
        QCOMPARE(visibleLabels(window), 19);
        compareRows(valueTexts(window), QStringList(9, "0"));
    }

    void closedWindowIsCreatedAfresh() {
        Form1Fixture f;
        f.state().induc = 1;
        f.state().capac = 0.5;
        QVERIFY(f.trigger("output"));
        QVERIFY(f.form->outputWindow()->close());
        deleteClosedWindows();
        QVERIFY(!f.form->outputWindow());

        // A fresh window starts from "0": the earlier frequency does not come back with it.
        f.state().induc = 0;
        QVERIFY(f.trigger("output"));
        output::Form4* window = f.form->outputWindow();
        QVERIFY(window && window->isVisible());
        compareRows(valueTexts(window), {"0", "0", "2", "0", "0", "0", "0", "0", "0"});
    }

    void newRecreatesAClosedWindowHidden() {
        Form1Fixture f;
        QVERIFY(f.trigger("output"));
        f.form->outputWindow()->close();
        deleteClosedWindows();
        QVERIFY(f.trigger("new"));
        QVERIFY(f.form->outputWindow());
        QVERIFY(!f.form->outputWindow()->isVisible());
    }

    void layout() {
        Form1Fixture f;
        QVERIFY(f.trigger("output"));
        output::Form4* window = f.form->outputWindow();
        QCOMPARE(window->windowTitle(), QString("Output"));
        const Qt::WindowFlags flags = window->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->centralWidget()->size(), QSize(357, 247));
        QCOMPARE(window->findChildren<QLabel*>().size(), 19);

        // Each value stands level with its caption, captions at the left, values further right.
        const std::pair<const char*, const char*> rows[] = {
            {"Label1", "Label18"}, {"Label2", "Label19"},  {"Label3", "Label20"},
            {"Label4", "Label21"}, {"Label5", "Label23"},  {"Label6", "Label24"},
            {"Label7", "Label22"}, {"Label17", "Label15"}, {"Label16", "Label14"}};
        int previousTop = 0;
        for (const auto& [caption, value] : rows) {
            const QRect c = window->label(caption)->geometry();
            const QRect v = window->label(value)->geometry();
            QCOMPARE(c.top(), v.top());
            QCOMPARE(c.left(), 24);
            QCOMPARE(v.left(), 224);
            QCOMPARE(c.top() - previousTop, previousTop == 0 ? 16 : 24);
            previousTop = c.top();
        }
        QCOMPARE(window->label("Label29")->geometry().topLeft(), QPoint(133, 16));
        QCOMPARE(window->label("Label29")->text(), QString("( in ohm )"));
        QCOMPARE(window->label("Label4")->text(), QString("Resonance Frequency "));
        QCOMPARE(window->label("Label17")->text(), QString("Supplied Current  ( in ampere )"));
        QCOMPARE(window->label("Label16")->text(), QString("Supplied Voltage  ( in volts )"));
        QCOMPARE(window->label("Label20")->font().family(), QString("MS Sans Serif"));
        QCOMPARE(window->label("Label20")->font().pointSizeF(), 9.75);
    }

    void firstThreeValuesOnLightYellow() {
        Form1Fixture f;
        QVERIFY(f.trigger("output"));
        output::Form4* window = f.form->outputWindow();
        const QImage image = window->image();
        const QColor lightYellow(255, 255, 192);
        for (const char* name : kValueLabels) {
            // The right-hand end of the label, clear of its text "0".
            const QRect r = window->label(name)->geometry();
            const QColor seen = image.pixelColor(r.right() - 1, r.bottom() - 1);
            const bool yellow = QByteArray("Label18 Label19 Label20").contains(name);
            QVERIFY2((seen == lightYellow) == yellow, name);
        }
    }

    void printFormPrintsTheWindowAsItLooks() {
        Form1Fixture f;
        f.state().resist = 320;
        QVERIFY(f.trigger("output"));
        output::Form4* window = f.form->outputWindow();
        QAction* print = window->menuBar()->findChild<QAction*>("print");
        QVERIFY(print);
        QCOMPARE(print->text(), QString("&Print Form"));
        print->trigger();
        QCOMPARE(f.printer.printed.size(), size_t(1));
        QCOMPARE(f.printer.printed[0], window->image());
        QCOMPARE(f.printer.printed[0].size(), QSize(357, 247));
        QVERIFY(f.dialogs.asked.empty());

        // Empty labels print as they look: a blank window.
        QVERIFY(f.trigger("new"));
        print->trigger();
        QCOMPARE(f.printer.printed.size(), size_t(2));
        QVERIFY(f.printer.printed[1] != f.printer.printed[0]);
    }

    void printFormWithoutPrinterSaysSo() {
        Form1Fixture f;
        f.printer.nextResult = {platform::PrintResult::Status::NoPrinter, "No printer here."};
        f.dialogs.messageAnswers = {platform::answer::kOk};
        QVERIFY(f.trigger("output"));
        f.form->outputWindow()->print_Click();
        QVERIFY(f.printer.printed.empty());
        QCOMPARE(f.dialogs.askedOf("message").size(), size_t(1));
        QCOMPARE(f.dialogs.askedOf("message")[0].prompt, QString("No printer here."));
        QCOMPARE(f.dialogs.askedOf("message")[0].buttons, platform::buttons::kOkOnly);
    }
};

TRELLWICK_TEST_MAIN(OutputWindowTest)
#include "tst_output_window.moc"
