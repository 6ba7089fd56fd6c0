#pragma once

#include <QStringList>
#include <QTest>

#include "output/output_computation.h"

// The output window's value texts as rows 1 to 9, and their comparison.
namespace value_rows {

inline QStringList rowsOf(const output::ValueTexts& t) {
    return {t.label18, t.label19, t.label20, t.label21, t.label23,
            t.label24, t.label22, t.label15, t.label14};
}

// Row by row; "~" before an expected text asks for the number to agree to about seven digits.
inline void compareRows(const QStringList& actual, const QStringList& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype row = 0; row < actual.size(); ++row) {
        const QString where =
            QString("row %1: '%2', expected '%3'").arg(row + 1).arg(actual[row], expected[row]);
        if (expected[row].startsWith('~')) {
            bool ok = false;
            const double value = actual[row].toDouble(&ok);
            QVERIFY2(ok && qAbs(value / expected[row].mid(1).toDouble() - 1) < 1e-6,
                     qPrintable(where));
        } else {
            QVERIFY2(actual[row] == expected[row], qPrintable(where));
        }
    }
}

}  // namespace value_rows
