/*
 * Checks how platform::number_text reads numbers from text and prints them, mostly with Qt data
 * tables: a slot ending in _data fills the rows, and the slot of the same name runs once for each
 * row. The readers differ in strictness: leadingNumber takes the number a text starts with and
 * gives 0 where there is none, while wholeNumber gives no value unless the entire text is a
 * number. The printers are held to exact text, and a round trip feeds their output back to the
 * readers. The locale slot comes last and changes process-wide settings, so its order of steps
 * matters.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "platform/number_text.h"
#include "support/test_main.h"

using namespace platform::number_text;

// Qt's meta-type system has to know std::string before it can be a data column or be fetched by
// QFETCH. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(std::string)

namespace {

// Distinguishes "no number" from every number, 0 included.
constexpr double kNothing = std::numeric_limits<double>::quiet_NaN();

}  // namespace

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    // Reading stops at the first character that cannot continue the number; if no digit has been
    // read by then, the result is 0.
    void leadingNumber_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<double>("expected");
        // What the value box of the supply and battery dialog hands over.
        QTest::newRow("plain") << std::string("12") << 12.0;
        QTest::newRow("unit after the number") << std::string("12V") << 12.0;
        QTest::newRow("leading blanks") << std::string("   1.5") << 1.5;
        QTest::newRow("tab and newline") << std::string("\t\n7") << 7.0;
        // Blanks are skipped even between digits, so this reads as 12.5 and not as 1. wholeNumber
        // refuses such a text.
        QTest::newRow("blanks inside") << std::string(" 1 2. 5") << 12.5;
        QTest::newRow("empty") << std::string() << 0.0;
        QTest::newRow("only blanks") << std::string("   ") << 0.0;
        QTest::newRow("letters") << std::string("abc") << 0.0;
        QTest::newRow("letters then digits") << std::string("V12") << 0.0;
        QTest::newRow("negative") << std::string("-1.5") << -1.5;
        QTest::newRow("plus sign") << std::string("+4") << 4.0;
        QTest::newRow("sign then blank") << std::string("- 4") << -4.0;
        // The second sign cannot start a number, so no digit is reached and the result is 0, not 4
        // or -4.
        QTest::newRow("two signs") << std::string("--4") << 0.0;
        QTest::newRow("point first") << std::string(".5") << 0.5;
        QTest::newRow("point last") << std::string("5.") << 5.0;
        QTest::newRow("point alone") << std::string(".") << 0.0;
        QTest::newRow("second point stops") << std::string("1.2.3") << 1.2;
        QTest::newRow("comma is no separator") << std::string("1,5") << 1.0;
        QTest::newRow("exponent") << std::string("1.5E3") << 1500.0;
        QTest::newRow("small exponent") << std::string("25e-1") << 2.5;
        QTest::newRow("exponent with plus") << std::string("2e+2") << 200.0;
        // D marks an exponent just as E does: 3 times 10 to the power 2 is 300.
        QTest::newRow("D exponent") << std::string("3D2") << 300.0;
        QTest::newRow("d exponent") << std::string("3d-1") << 0.3;
        // An exponent letter with no digits after it is left unread, and the 12 before it still
        // counts.
        QTest::newRow("exponent letter alone") << std::string("12E") << 12.0;
        QTest::newRow("exponent sign alone") << std::string("12E+V") << 12.0;
        QTest::newRow("exponent then letters") << std::string("1e2x") << 100.0;
        QTest::newRow("hexadecimal") << std::string("&H1F") << 31.0;
        QTest::newRow("hexadecimal lower case") << std::string("&hff") << 255.0;
        QTest::newRow("hexadecimal stops") << std::string("&H1G") << 1.0;
        // The result is 2 to the power 32, less 1: the digits are not wrapped into a signed 32-bit
        // value, which would give -1.
        QTest::newRow("hexadecimal 32 bits") << std::string("&HFFFFFFFF") << 4294967295.0;
        QTest::newRow("octal") << std::string("&O17") << 15.0;
        QTest::newRow("octal stops at 8") << std::string("&o78") << 7.0;
        QTest::newRow("prefix without digits") << std::string("&H") << 0.0;
        QTest::newRow("ampersand alone") << std::string("&12") << 0.0;
        QTest::newRow("C hexadecimal is 0 then x") << std::string("0x10") << 0.0;
        // Overflow gives 0 and not infinity, so a caller needs beginsWithTooLargeNumber to tell
        // this from a text without a number.
        QTest::newRow("too large") << std::string("1e999") << 0.0;
        QTest::newRow("too large negative") << std::string("-1e400") << 0.0;
        QTest::newRow("too small") << std::string("1e-999") << 0.0;
        // The exponent is itself too long for a signed 64-bit integer, so it must not wrap round
        // into a small one.
        QTest::newRow("huge exponent digits") << std::string("1e99999999999999999999") << 0.0;
        // 300 digits F come to nearly 2 to the power 1200, while a double ends just below 2 to the
        // power 1024.
        QTest::newRow("hexadecimal too large") << std::string("&H" + std::string(300, 'F')) << 0.0;
        // Leading zeros add length but no size, so 401 digits are still no overflow.
        QTest::newRow("many digits") << std::string(400, '0') + "7" << 7.0;
        QTest::newRow("nan") << std::string("nan") << 0.0;
        QTest::newRow("inf") << std::string("inf") << 0.0;
        QTest::newRow("Infinity") << std::string("-Infinity") << 0.0;
        // The explicit length of 3 keeps the zero byte in the string. The literal is split because
        // "\05" in one piece would be a single octal escape.
        QTest::newRow("digits after a zero byte") << std::string(
                                                         "4\0"
                                                         "5",
                                                         3)
                                                  << 4.0;
    }
    void leadingNumber() {
        QFETCH(std::string, text);
        QFETCH(double, expected);
        const double value = platform::number_text::leadingNumber(text);
        // Asked separately so that an infinity or NaN fails here, before the comparison with its
        // tolerance.
        QVERIFY(std::isfinite(value));
        QCOMPARE(value, expected);
    }

    // The expected column is a plain double, so kNothing stands in it for an empty optional.
    void wholeNumber_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<double>("expected");
        // What the resistor, inductor and capacitor prompts hand over.
        QTest::newRow("default value") << std::string("10") << 10.0;
        QTest::newRow("two zeros") << std::string("00") << 0.0;
        QTest::newRow("zero with point") << std::string("0.0") << 0.0;
        QTest::newRow("blank before") << std::string(" 0") << 0.0;
        QTest::newRow("blanks around") << std::string(" 47 ") << 47.0;
        QTest::newRow("negative") << std::string("-2.5") << -2.5;
        QTest::newRow("exponent") << std::string("4.7e-6") << 4.7e-6;
        QTest::newRow("D exponent") << std::string("1D3") << 1000.0;
        QTest::newRow("hexadecimal") << std::string("&H10") << 16.0;
        QTest::newRow("point first") << std::string(".25") << 0.25;
        // Too small still counts as a number, 0, whereas too large gives no value.
        QTest::newRow("too small is 0") << std::string("1e-999") << 0.0;
        QTest::newRow("unit suffix") << std::string("10k") << kNothing;
        QTest::newRow("letters") << std::string("abc") << kNothing;
        QTest::newRow("too large") << std::string("1e999") << kNothing;
        QTest::newRow("nan") << std::string("nan") << kNothing;
        QTest::newRow("inf") << std::string("inf") << kNothing;
        QTest::newRow("empty") << std::string() << kNothing;
        QTest::newRow("only blanks") << std::string("  ") << kNothing;
        QTest::newRow("blank inside") << std::string("1 2") << kNothing;
        QTest::newRow("comma") << std::string("1,5") << kNothing;
        QTest::newRow("exponent letter alone") << std::string("12E") << kNothing;
        QTest::newRow("sign alone") << std::string("-") << kNothing;
        QTest::newRow("point alone") << std::string(".") << kNothing;
        QTest::newRow("C hexadecimal") << std::string("0x10") << kNothing;
        // With length 2 the zero byte belongs to the text, and as a character after the number it
        // voids the whole.
        QTest::newRow("trailing zero byte") << std::string("5\0", 2) << kNothing;
    }
    void wholeNumber() {
        QFETCH(std::string, text);
        QFETCH(double, expected);
        const std::optional<double> value = platform::number_text::wholeNumber(text);
        // NaN equals nothing, itself included, so comparing with kNothing by == would never match.
        if (std::isnan(expected)) {
            // The message reads the optional only when it holds a value.
            QVERIFY2(!value, value ? std::to_string(*value).c_str() : "");
        } else {
            QVERIFY(value.has_value());
            QCOMPARE(*value, expected);
        }
    }

    // Tells a number too large to hold from a text without a number, which both read as 0.
    void beginsWithTooLargeNumber_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("too large") << std::string("1e999") << true;
        QTest::newRow("too large negative") << std::string(" -1e400") << true;
        QTest::newRow("too large with a unit") << std::string("2E500V") << true;
        QTest::newRow("hexadecimal too large") << std::string("&H" + std::string(300, 'F')) << true;
        // The largest finite double marks the boundary: it must still count as a number that fits.
        QTest::newRow("largest double") << std::string("1.7976931348623157e308") << false;
        QTest::newRow("too small") << std::string("1e-999") << false;
        QTest::newRow("letters") << std::string("abc") << false;
        QTest::newRow("letters then too large") << std::string("V1e999") << false;
        QTest::newRow("empty") << std::string() << false;
    }
    void beginsWithTooLargeNumber() {
        QFETCH(std::string, text);
        QFETCH(bool, tooLarge);
        QCOMPARE(platform::number_text::beginsWithTooLargeNumber(text), tooLarge);
    }

    void generalFormat_data() {
        QTest::addColumn<double>("value");
        // QTest stores a string literal streamed into a row as a QString, hence this column type.
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 320.0 << "320";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("negative") << -1.5 << "-1.5";
        QTest::newRow("total capacitance of 2 farad") << 1 / 0.5 << "2";
        // Only 14 digits show because the fifteenth is a 0, and trailing zeros are dropped.
        QTest::newRow("resonance frequency")
            << 1 / (6.285714 * std::sqrt(1.0 * 0.5)) << "0.22498853151338";
        // The sum is stored as about 0.30000000000000004; the stray digit lies beyond the
        // fifteenth and is rounded away.
        QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << "0.3";
        QTest::newRow("a third") << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("15 digits stay whole") << 999999999999999.0 << "999999999999999";
        // Plain notation ends at 15 digits before the point: 999999999999999 is written out, and
        // one more takes an exponent.
        QTest::newRow("16 digits take an exponent") << 1e15 << "1E+15";
        QTest::newRow("large") << 1e20 << "1E+20";
        QTest::newRow("large with digits") << -1.25e100 << "-1.25E+100";
        // The exponent has a sign and at least two digits, hence E-07, but E+100 where three are
        // needed.
        QTest::newRow("small") << 1e-7 << "1E-07";
        QTest::newRow("small with digits") << 4.7e-6 << "4.7E-06";
        QTest::newRow("smallest plain") << 0.0001 << "0.0001";
        QTest::newRow("not a number") << std::nan("") << "NaN";
        QTest::newRow("infinite") << -HUGE_VAL << "-Infinity";
    }
    void generalFormat() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(platform::number_text::generalFormat(value)), expected);
    }

    void printedNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // A blank stands where a minus sign would go, and another follows the number whatever its
        // sign.
        QTest::newRow("whole") << 5.0 << " 5 ";
        QTest::newRow("zero") << 0.0 << " 0 ";
        QTest::newRow("negative") << -1.5 << "-1.5 ";
        QTest::newRow("fraction") << 0.5 << " 0.5 ";
        QTest::newRow("exponent") << 1e20 << " 1E+20 ";
    }
    void printedNumber() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(platform::number_text::printedNumber(value)), expected);
    }

    // A printed value typed in again gives the same value, to its 15 digits.
    void printedValuesReadBack() {
        for (double value : {320.0, -1.5, 0.224988522046826, 1e20, 1e-7, 123456.789, -4.7e-300}) {
            const std::optional<double> back =
                platform::number_text::wholeNumber(platform::number_text::generalFormat(value));
            QVERIFY(back.has_value());
            // Rounding to 15 digits shifts a value by at most 5 parts in 1e15, so a relative bound
            // of 1e-14 leaves room for it.
            QVERIFY2(std::abs(*back - value) <= std::abs(value) * 1e-14,
                     platform::number_text::generalFormat(value).c_str());
            // The blanks that printedNumber adds must not change what is read.
            QCOMPARE(
                platform::number_text::leadingNumber(platform::number_text::printedNumber(value)),
                *back);
        }
    }

    // A locale with a decimal comma changes neither the reading nor the printing.
    void independentOfTheLocale() {
        QTemporaryDir dir;
        QProcess localedef;
        localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", dir.filePath("de_DE.UTF-8")});
        // localedef exits with 1 when it gave warnings but still wrote the locale, so only higher
        // codes skip the test.
        if (!localedef.waitForFinished(60000) || localedef.exitCode() > 1)
            QSKIP("no German locale can be built here");
        // glibc looks in LOCPATH for compiled locales, so it has to be set before setlocale is
        // called.
        qputenv("LOCPATH", dir.path().toLocal8Bit());
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) QSKIP("the German locale does not load");
        // Without a decimal comma in force, the checks below would pass without showing anything.
        const bool commaLocale = std::string(std::localeconv()->decimal_point) == ",";
        const double half = platform::number_text::leadingNumber("0.5");
        const std::string printed = platform::number_text::generalFormat(2.5e-7);
        const std::optional<double> whole = platform::number_text::wholeNumber("1.25");
        // Back to the C locale before the first check, because a failing QVERIFY or QCOMPARE
        // returns at once and would leave the German locale set.
        std::setlocale(LC_ALL, "C");
        QVERIFY(commaLocale);
        QCOMPARE(half, 0.5);
        QCOMPARE(printed, std::string("2.5E-07"));
        QCOMPARE(whole, std::optional<double>(1.25));
    }
};

TRELLWICK_TEST_MAIN(NumberTextTest)
#include "tst_number_text.moc"
