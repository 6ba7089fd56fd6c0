// The guards of the output computation: rows it may not work out keep their previous texts.
#include <QTest>
#include <limits>

#include "output/output_computation.h"
#include "support/test_main.h"
#include "value_rows.h"

using output::computeOutput;
using Totals = model::DrawingState;
using output::ValueTexts;

Q_DECLARE_METATYPE(Totals)
Q_DECLARE_METATYPE(ValueTexts)

namespace {

// Texts no run writes, so a row that was left alone is plain to see.
const ValueTexts kEarlier{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"};

ValueTexts earlierWith(std::initializer_list<std::pair<QString ValueTexts::*, QString>> rows) {
    ValueTexts texts = kEarlier;
    for (const auto& [row, text] : rows) texts.*row = text;
    return texts;
}

}  // namespace

class OutputComputationTest : public QObject {
    Q_OBJECT
private slots:
    void guards_data() {
        QTest::addColumn<Totals>("totals");
        QTest::addColumn<ValueTexts>("expected");
        QTest::addColumn<double>("resfreq");
        using V = ValueTexts;
        const double tiny = std::numeric_limits<double>::denorm_min();

        QTest::newRow("all zero: rows 4 to 7 are not worked out")
            << Totals{}
            << earlierWith({{&V::label18, "0"},
                            {&V::label19, "0"},
                            {&V::label20, "0"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 0.0;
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
                            {&V::label24, "0.5"},
                            {&V::label22, "0"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 3.0;
        QTest::newRow("negative L x C: rows 4 to 7 unchanged")
            << Totals{.resist = 10, .induc = -1, .capac = 0.5}
            << earlierWith({{&V::label18, "10"},
                            {&V::label19, "-1"},
                            {&V::label20, "2"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 0.0;
        QTest::newRow("negative L / C after an earlier frequency: row 7 alone unchanged")
            << Totals{.resist = 10, .induc = 1, .capac = -0.5, .resfreq = 2}
            << earlierWith({{&V::label18, "10"},
                            {&V::label19, "1"},
                            {&V::label20, "-2"},
                            {&V::label23, "12.571428"},
                            {&V::label24, "-0.5"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 2.0;
        QTest::newRow("1 / C too large for a double: row 3 unchanged, row 4 still worked out")
            << Totals{.induc = 1, .capac = tiny}
            << earlierWith({{&V::label18, "0"},
                            {&V::label19, "1"},
                            {&V::label21, "~7.1573632e+160"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 7.1573632e160;
        QTest::newRow("L x C too large for a double: row 4 unchanged")
            << Totals{.induc = 1e200, .capac = 1e200}
            << earlierWith({{&V::label18, "0"},
                            {&V::label19, "~1e200"},
                            {&V::label20, "~1e-200"},
                            {&V::label15, "0"},
                            {&V::label14, "0"}})
            << 0.0;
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
        if (resfreq == 0)
            QCOMPARE(run.resfreq, 0.0);
        else
            QVERIFY2(qAbs(run.resfreq / resfreq - 1) < 1e-6,
                     qPrintable(QString::number(run.resfreq)));
    }
};

TRELLWICK_TEST_MAIN(OutputComputationTest)
#include "tst_output_computation.moc"
