// The output window as the user sees it: View > Output, its layout, its printing, its closing.
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <cmath>
#include <numbers>
#include <optional>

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

// The rightmost column with a dark pixel inside the rectangle, or -1.
int inkRight(const QImage& image, const QRect& within) {
    const QRect area = within & image.rect();
    for (int x = area.right(); x >= area.left(); --x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) return x;
    return -1;
}

// The value label's text ends in the window's image exactly where it ends when drawn alone, on
// a label of its own, and a margin is left before the window's right edge.
void verifyShownWhole(output::Form4* window, const QImage& image, const char* name) {
    const QLabel* label = window->label(name);
    QLabel alone(label->text());
    alone.setFont(label->font());
    alone.adjustSize();
    const QImage whole = alone.grab().toImage();
    const QRect place = label->geometry();
    const int end = inkRight(image, place);
    QVERIFY2(end >= 0 && end == place.left() + inkRight(whole, whole.rect()), name);
    QVERIFY2(place.right() < image.width() - 8, name);
}

int visibleLabels(output::Form4* window) {
    int visible = 0;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window)) ++visible;
    return visible;
}

// Types "item=value" entries through the menus' value prompts and "item:option=value" entries
// through the supply dialog.
void enterAll(Form1Fixture& f, const QStringList& entries) {
    for (const QString& entry : entries) {
        const QString item = entry.section('=', 0, 0);
        const QString value = entry.section('=', 1);
        if (item.contains(':')) {
            symbols_testing::enter(f, qPrintable(item.section(':', 0, 0)),
                                   qPrintable(item.section(':', 1)), value);
        } else {
            f.dialogs.inputAnswers.push_back(value);
            if (!f.trigger(item)) qFatal("no menu item %s", qPrintable(item));
        }
    }
}

QString approximately(double value) {
    return value == 0 ? QString("0") : "~" + QString::number(value, 'g', 17);
}

// Rows 1 to 9 for a series circuit of the entered parts, from its physics: resistances and
// inductances add, capacitors in series combine as C1 C2 / (C1 + C2), and the resonance is the
// angular frequency at which the reactance w L - 1 / (w C) of the coil and the capacitors
// cancels, found by bisection. The quality factor is the coil's reactance there over R. A
// quantity the circuit does not have shows "0"; rows 5 to 7 show only with a resistance.
QStringList seriesCircuitRows(const QStringList& entries) {
    double r = 0, l = 0, volts = 0, amps = 0;
    std::optional<double> c;
    for (const QString& entry : entries) {
        const QString item = entry.section('=', 0, 0);
        const double value = entry.section('=', 1).toDouble();
        if (item == "resistance") r += value;
        if (item == "inductance") l += value;
        if (item == "capacitance") c = c ? *c * value / (*c + value) : value;
        if (item == "supply:Option3") volts += value;
        if (item == "supply:Option2") amps += value;
    }
    QStringList rows(9, "0");
    rows[0] = approximately(r);
    rows[1] = approximately(l);
    if (c) rows[2] = approximately(*c);
    rows[7] = approximately(amps);
    rows[8] = approximately(volts);

    const auto reactance = [&](double w) { return w * l - 1 / (w * *c); };
    // Far below resonance the capacitors dominate, far above it the coil: a resonance exists
    // where the two ends differ in sign.
    double low = -30, high = 30;  // powers of ten of the angular frequency
    if (!c || l == 0 || (reactance(std::pow(10, low)) < 0) == (reactance(std::pow(10, high)) < 0))
        return rows;
    const bool risesThroughZero = reactance(std::pow(10, low)) < 0;
    for (int step = 0; step < 200; ++step) {
        const double middle = (low + high) / 2;
        ((reactance(std::pow(10, middle)) < 0) == risesThroughZero ? low : high) = middle;
    }
    const double w = std::pow(10, low);
    rows[3] = approximately(w / (2 * std::numbers::pi));
    if (r != 0) {
        rows[4] = approximately(w * l / r);
        rows[5] = approximately(w * l);
        rows[6] = approximately(1 / (w * *c));
    }
    return rows;
}

}  // namespace

// R 10 ohm, L 1 H and C 2 F: f = 1 / (2 pi sqrt(2)), Q = sqrt(1 / 2) / 10, and at resonance both
// reactances are sqrt(1 / 2).
const QStringList kWorkedCaseRows{
    "10", "1", "2", "~0.1125395395", "~0.07071067812", "~0.7071067812", "~0.7071067812", "0", "0"};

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
        QTest::newRow("R 10, L 1, C 2") << 10.0 << 1.0 << 0.5 << 0.0 << 0.0 << kWorkedCaseRows;
        QTest::newRow("L 1 and C 2 without R")
            << 0.0 << 1.0 << 0.5 << 0.0 << 0.0
            << QStringList{"0", "1", "2", "~0.1125395395", "0", "0", "0", "0", "0"};
        QTest::newRow("220 ohm, 3.3 mH, 4.7 nF and 2.2 nF in series")
            << 220.0 << 3.3e-3 << 1 / 4.7e-9 + 1 / 2.2e-9 << 0.0 << 0.0
            << QStringList{"220",
                           "0.0033",
                           "1.49855072463768E-09",
                           "~71569.41011",
                           "~6.745257991",
                           "~1483.956758",
                           "~1483.956758",
                           "0",
                           "0"};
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
            << QStringList{"resistance=10", "inductance=1", "capacitance=2"} << kWorkedCaseRows;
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
        enterAll(f, entries);
        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join("; ")));
        QVERIFY(f.trigger("output"));
        compareRows(valueTexts(f.form->outputWindow()), rows);
    }

    // Series circuits typed in part by part; what the window should show is worked out from the
    // circuit itself.
    void circuits_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("R 10, L 1, C 2")
            << QStringList{"resistance=10", "inductance=1", "capacitance=2"};
        QTest::newRow("220 ohm, 3.3 mH, 4.7 nF and 2.2 nF") << QStringList{
            "resistance=220", "inductance=3.3e-3", "capacitance=4.7e-9", "capacitance=2.2e-9"};
        QTest::newRow("L and C without R") << QStringList{"inductance=0.5", "capacitance=8e-6"};
        QTest::newRow("only R") << QStringList{"resistance=100", "resistance=220"};
        QTest::newRow("capacitors only") << QStringList{"capacitance=2", "capacitance=3"};
        QTest::newRow("two coils") << QStringList{"resistance=47", "inductance=1e-3",
                                                  "inductance=2e-3", "capacitance=1e-6"};
        QTest::newRow("negative resistance")
            << QStringList{"resistance=-5", "inductance=1", "capacitance=2"};
        QTest::newRow("negative inductance: no resonance")
            << QStringList{"resistance=10", "inductance=-1", "capacitance=2"};
        QTest::newRow("a negative capacitor leaving C positive")
            << QStringList{"resistance=10", "inductance=1", "capacitance=2", "capacitance=-4"};
        QTest::newRow("a negative capacitor making C negative: no resonance")
            << QStringList{"resistance=10", "inductance=1", "capacitance=2", "capacitance=-1"};
        QTest::newRow("supplies beside the circuit")
            << QStringList{"resistance=10", "inductance=1", "capacitance=2", "supply:Option3=12",
                           "supply:Option2=0.5"};
    }
    void circuits() {
        QFETCH(QStringList, entries);
        Form1Fixture f;
        enterAll(f, entries);
        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join("; ")));
        QVERIFY(f.trigger("output"));
        compareRows(valueTexts(f.form->outputWindow()), seriesCircuitRows(entries));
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
        compareRows(valueTexts(f.form->outputWindow()),
                    {"0", "0", "2", "~0.1125395395", "~0.07071067812", "~0.7071067812",
                     "~0.7071067812", "0", "0"});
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
        QVERIFY(window->centralWidget()->width() >= 357);
        QCOMPARE(window->centralWidget()->height(), 247);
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

    // The longest texts the number format gives show whole in every value label, the window
    // being wide enough for them from the start; a text wider still widens the window. The
    // height stays.
    void valuesShowWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fitsFromTheStart");
        QTest::newRow("largest negative") << "-1.23456789012345E+308" << true;
        QTest::newRow("smallest negative") << "-4.94065645841247E-324" << true;
        QTest::newRow("widest digits") << "-8.88888888888888E+288" << true;
        QTest::newRow("nanofarads") << "1.49855072463768E-09" << true;
        QTest::newRow("wider than any number") << "-1.23456789012345E+308 and more" << false;
    }
    void valuesShowWhole() {
        QFETCH(QString, text);
        QFETCH(bool, fitsFromTheStart);
        Form1Fixture f;
        QVERIFY(f.trigger("output"));
        output::Form4* window = f.form->outputWindow();
        const QSize before = window->centralWidget()->size();
        window->setValues({text, text, text, text, text, text, text, text, text});
        QCOMPARE(window->centralWidget()->height(), 247);
        QCOMPARE(window->centralWidget()->width() == before.width(), fitsFromTheStart);
        const QImage image = window->image();
        for (const char* name : kValueLabels) {
            QCOMPARE(window->label(name)->text(), text);
            verifyShownWhole(window, image, name);
        }
    }

    // What the user sees for a real circuit: rows with exponents, whole. The grab is kept
    // beside the test program to be looked at.
    void realCircuitGrab() {
        Form1Fixture f;
        enterAll(f, {"resistance=220", "inductance=3.3e-3", "capacitance=4.7e-9",
                     "capacitance=2.2e-9", "supply:Option3=1e-300"});
        QVERIFY(f.trigger("output"));
        output::Form4* window = f.form->outputWindow();
        QCOMPARE(window->label("Label20")->text(), QString("1.49855072463768E-09"));
        QCOMPARE(window->label("Label14")->text(), QString("1E-300"));
        const QImage image = window->image();
        for (const char* name : kValueLabels) verifyShownWhole(window, image, name);

        const QString path = QCoreApplication::applicationDirPath() + "/output_window.png";
        QVERIFY(window->grab().save(path));
        qInfo("output window grabbed to %s", qPrintable(path));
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
        QCOMPARE(f.printer.printed[0].size(), window->centralWidget()->size());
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
