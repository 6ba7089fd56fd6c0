// The guards of the output computation: rows it may not work out keep their previous texts.
#include <QTest>
#include <limits>
#include <numbers>

#include "output/output_computation.h"
#include "support/test_main.h"
#include "value_rows.h"

using output::computeOutput;
using Totals = model::DrawingState;
using output::ValueTexts;

// QTest keeps column values in QVariants, so both types must be declared as metatypes, at global
// scope, before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(Totals)
Q_DECLARE_METATYPE(ValueTexts)

namespace {

// Texts no run writes, so a row that was left alone is plain to see.
const ValueTexts kEarlier{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"};

// Each pair names a row by member pointer and gives its new text. Rows not listed keep their "r"
// text, so a case also asserts that those were left alone.
ValueTexts earlierWith(std::initializer_list<std::pair<QString ValueTexts::*, QString>> rows) {
    ValueTexts texts = kEarlier;
    for (const auto& [row, text] : rows) texts.*row = text;
    return texts;
}

}  // namespace

// Feeds totals straight into computeOutput, with no window involved. The first test checks which
// rows are rewritten and which keep their earlier text; the second checks the physics of the rows
// over a wide range of coils and capacitors.
class OutputComputationTest : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs this with guards() by name and runs that once per row. The last column is the
    // frequency the run must hand back, whether new or kept.
    void guards_data() {
        QTest::addColumn<Totals>("totals");
        QTest::addColumn<ValueTexts>("expected");
        QTest::addColumn<double>("resfreq");
        using V = ValueTexts;
        // The smallest positive double, about 4.94e-324: dividing 1 by it overflows to infinity.
        const double tiny = std::numeric_limits<double>::denorm_min();

        QTest::newRow("all zero: rows 4 to 7 are not worked out")
            << Totals{}
            << earlierWith({{&V::label18, "0"},
                            {&V::label19, "0"},
                            {&V::label20, "0"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 0.0;
        // The total holds 1 / C, so 0.5 shows as 2 in row 3. With no resistance, rows 5 to 7 stay
        // as well.
        QTest::newRow("capacitance alone: no frequency, an earlier one is kept")
            << Totals{.capac = 0.5, .resfreq = 3}
            << earlierWith({{&V::label18, "0"},
                            {&V::label19, "0"},
                            {&V::label20, "2"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 3.0;
        QTest::newRow("the kept frequency still feeds rows 5 to 7")
            << Totals{.resist = 10, .capac = 0.5, .resfreq = 3}
            << earlierWith({{&V::label18, "10"},
                            {&V::label19, "0"},
                            {&V::label20, "2"},
                            {&V::label23, "0"},
                            {&V::label24, "0"},
                            {&V::label22, "~0.02652582385"},  // 1 / (2 pi 3 Hz 2 F)
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 3.0;
        // C is 2, so L x C is -2 and has no real root. No earlier frequency exists either, so rows
        // 5 to 7 have nothing to work from.
        QTest::newRow("negative L x C: rows 4 to 7 unchanged")
            << Totals{.resist = 10, .induc = -1, .capac = 0.5}
            << earlierWith({{&V::label18, "10"},
                            {&V::label19, "-1"},
                            {&V::label20, "2"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 0.0;
        // Row 5 tells two formulas apart: 2 pi f L / R would give about 1.2566 here, while sqrt(L
        // / C) / R has no real value for L / C = -0.5 and so leaves the row alone.
        QTest::newRow("negative C after an earlier frequency: rows 4 and 5 unchanged")
            << Totals{.resist = 10, .induc = 1, .capac = -0.5, .resfreq = 2}
            << earlierWith({{&V::label18, "10"},
                            {&V::label19, "1"},
                            {&V::label20, "-2"},
                            {&V::label24, "~12.56637061"},     // 2 pi 2 Hz 1 H
                            {&V::label22, "~-0.03978873577"},  // 1 / (2 pi 2 Hz -2 F)
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 2.0;
        // The frequency can be had without forming C: sqrt(4.94e-324 / 1) / (2 pi) is about
        // 3.54e-163.
        QTest::newRow("1 / C too large for a double: row 3 unchanged, row 4 still worked out")
            << Totals{.induc = 1, .capac = tiny}
            << earlierWith({{&V::label18, "0"},
                            {&V::label19, "1"},
                            {&V::label21, "~3.5376304228e-163"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 3.5376304228e-163;
        // L and C are both 1e200, and their product 1e400 is beyond the largest double, about
        // 1.8e308.
        QTest::newRow("L x C too large for a double: row 4 unchanged")
            << Totals{.induc = 1e200, .capac = 1e-200}
            << earlierWith({{&V::label18, "0"},
                            {&V::label19, "~1e200"},
                            {&V::label20, "~1e200"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 0.0;
        // The reactances are an ordinary 0.7071, but dividing that by the tiny resistance
        // overflows, so only row 5 is held back.
        QTest::newRow("a quality factor too large for a double: row 5 alone unchanged")
            << Totals{.resist = tiny, .induc = 1, .capac = 0.5}
            << earlierWith({{&V::label18, "~4.94065645841247E-324"},
                            {&V::label19, "1"},
                            {&V::label20, "2"},
                            {&V::label21, "~0.1125395395"},
                            {&V::label24, "~0.7071067812"},
                            {&V::label22, "~0.7071067812"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 0.1125395395;
        // Infinity in row 1 and NaN in row 9 are both rejected, while the finite current still
        // reaches row 8: each total is judged on its own.
        QTest::newRow("a total that overflowed shows nothing new")
            << Totals{.resist = std::numeric_limits<double>::infinity(),
                      .supvolt = std::numeric_limits<double>::quiet_NaN(),
                      .supcur = 2}
            << earlierWith({{&V::label19, "0"}, {&V::label20, "0"}, {&V::label15, "2"}}) << 0.0;
    }
    void guards() {
        QFETCH(Totals, totals);
        QFETCH(ValueTexts, expected);
        QFETCH(double, resfreq);
        const output::OutputRun run = computeOutput(totals, kEarlier);
        value_rows::compareRows(value_rows::rowsOf(run.texts), value_rows::rowsOf(expected));
        // A ratio cannot be taken against 0, so that case is compared directly. The others use a
        // relative bound, because any ordinary absolute one would accept every answer near
        // 3.5e-163.
        if (resfreq == 0)
            QCOMPARE(run.resfreq, 0.0);
        else
            QVERIFY2(qAbs(run.resfreq / resfreq - 1) < 1e-6,
                     qPrintable(QString::number(run.resfreq)));
    }

    // At resonance the coil and the capacitance have the same reactance, so rows 6 and 7 agree,
    // and the series reactance 2 pi f L - 1 / (2 pi f C) at the shown frequency vanishes.
    void reactancesAgreeAtResonance() {
        for (const double inductance : {1e-9, 3.3e-3, 1.0, 47.0, 2.5e6})
            for (const double capacitance : {1e-12, 4.7e-9, 1e-6, 2.0, 3e4}) {
                const QString where = QString("L %1, C %2").arg(inductance).arg(capacitance);
                // The total is the sum of 1 / C, hence the reciprocal. The resistance of 1 is
                // there because rows 5 to 7 are worked out only with a resistance.
                const ValueTexts texts =
                    computeOutput({.resist = 1, .induc = inductance, .capac = 1 / capacitance}, {})
                        .texts;
                const double inductive = texts.label24.toDouble();
                const double capacitive = texts.label22.toDouble();
                // A text that is no number reads as 0, so a row 6 without a reactance stops here,
                // before the ratio is taken.
                QVERIFY2(inductive > 0, qPrintable(where));
                // The values are read back from text of about 15 significant digits, so they may
                // differ by some 1e-14; the bound leaves room for that.
                QVERIFY2(qAbs(inductive / capacitive - 1) < 1e-13, qPrintable(where));
                const double omega = 2 * std::numbers::pi * texts.label21.toDouble();
                const double series = omega * inductance - 1 / (omega * capacitance);
                // The bound scales with the coil's reactance, since the pairs span many orders of
                // magnitude. A relative error in the frequency shows up doubled in this
                // difference, as one term grows while the other shrinks.
                QVERIFY2(qAbs(series) < 1e-12 * omega * inductance, qPrintable(where));
            }
    }
};

// The .moc include that follows is needed because a Q_OBJECT class defined in a .cpp file has its
// meta-object code compiled in that same file, after the class.
TRELLWICK_TEST_MAIN(OutputComputationTest)
#include "tst_output_computation.moc"
