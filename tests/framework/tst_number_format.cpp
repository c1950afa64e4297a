/*
 * Checks the conversion between numbers and text both ways: masks to text, text back to numbers,
 * half-typed input, and dates. The larger tests are table driven: Qt Test calls the function
 * ending in _data first, then runs the test of the same name once per row, with QFETCH reading the
 * columns by name. Two tests feed written text back into ParseNumber, so a change to the grouping
 * or decimal point on one side shows up on the other.
 */
#include <QtTest>

#include "framework/number_format.h"

// The locale is fixed here and passed to the calls, so the expected separators do not depend on
// the regional settings of the machine running the tests.
class TestNumberFormat : public QObject {
    Q_OBJECT
    const QLocale us{QLocale::English, QLocale::UnitedStates};

private slots:
    void formatMask_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");
        QTest::newRow("integer") << 60.0 << "#,###" << "60";
        QTest::newRow("two decimals") << 14.71 << "#,###.00" << "14.71";
        QTest::newRow("three decimals") << 101.325 << "#,###.000" << "101.325";
        QTest::newRow("leading zero") << 0.6 << "0.00" << "0.60";
        QTest::newRow("optional decimals, one") << 1.0 << "0.0####" << "1.0";
        QTest::newRow("optional decimals, rounded") << 0.8765432 << "0.0####" << "0.87654";
        QTest::newRow("four places") << 0.0018 << "0.0000" << "0.0018";
        QTest::newRow("five places") << 0.0018 << "0.00000" << "0.00180";
        QTest::newRow("grouped") << 1234567.891 << "#,###,###.0#" << "1,234,567.89";
        // A # before the point writes no digit for a zero integer part, so 0.5 starts at the
        // point; the 0 in "0.00" is what forces the leading zero in the 0.60 row.
        QTest::newRow("no leading zero") << 0.5 << "#,###.00" << ".50";
        QTest::newRow("zero without leading zero") << 0.0 << "#,###.00" << ".00";
        QTest::newRow("zero with no zero placeholder") << 0.0 << "#,###" << "";
        QTest::newRow("point kept when decimals are optional") << 12.0 << "###,###.##" << "12.";
        // Placeholders set a least width, not a limit: all seven digits come out of a three-place
        // mask, ungrouped because the mask has no comma.
        QTest::newRow("integer digits beyond placeholders") << 1234567.0 << "###" << "1234567";
        QTest::newRow("negative") << -475.4872 << "#,###,###.0#" << "-475.49";
        // The sign depends on the rounded result: -0.004 becomes 0.00 at two places, and a minus
        // before it would be wrong.
        QTest::newRow("negative rounding to zero") << -0.004 << "0.00" << "0.00";
        // The double nearest 1.005 lies slightly below it, so rounding the exact binary value
        // would give 1.00. The expected 1.01 needs rounding on the decimal digits as written;
        // 2.675 is the same case.
        QTest::newRow("tie 1.005") << 1.005 << "0.00" << "1.01";
        QTest::newRow("tie 2.675") << 2.675 << "0.00" << "2.68";
        QTest::newRow("tie negative") << -2.5 << "0" << "-3";
        // Grouping has to follow rounding: 999.996 has three integer digits before it and four
        // after, and so gains a comma.
        QTest::newRow("carry into a new digit") << 999.996 << "#,###.00" << "1,000.00";
        QTest::newRow("velocity zero") << 0.0 << "###,###.0" << ".0";
        QTest::newRow("below one inch") << 0.5447 << "#######.00" << ".54";
        // 1e20 is beyond a 64-bit integer, so the integer part cannot be passed through one.
        QTest::newRow("huge value prints every digit") << 1e20 << "#,###" << "100,000,000,000,000,000,000";
        QTest::newRow("tiny value") << 1e-20 << "0.00" << "0.00";
        // Exponent masks: four significant digits, the exponent signed and of two digits.
        QTest::newRow("exponent, trailing zero kept") << 6.09e-6 << "0.000E+00" << "6.090E-06";
        QTest::newRow("exponent, rounded") << 9.0470193e-6 << "0.000E+00" << "9.047E-06";
        QTest::newRow("exponent, positive") << 12345.0 << "0.000E+00" << "1.235E+04";
        QTest::newRow("exponent, tie") << 1.0005 << "0.000E+00" << "1.001E+00";
        // 9999.6 is 9.9996E+03, whose mantissa rounds to 10.000; it must be brought back to 1.000
        // and the exponent raised to 04.
        QTest::newRow("exponent, carry into the next power") << 9999.6 << "0.000E+00" << "1.000E+04";
        QTest::newRow("exponent, negative value") << -0.0025 << "0.00E+00" << "-2.50E-03";
        QTest::newRow("exponent, zero") << 0.0 << "0.000E+00" << "0.000E+00";
        QTest::newRow("exponent, wider than its placeholders") << 1e-300 << "0.000E+00" << "1.000E-300";
        // With E- a positive exponent gets no plus sign, and the single 0 after it asks for no
        // padding, hence E4 rather than E+04.
        QTest::newRow("exponent sign only when negative") << 12345.0 << "0.0E-0" << "1.2E4";
    }
    void formatMask()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        QCOMPARE(FormatMask(value, mask, us), expected);
    }

    // The mask keeps its comma and point whatever the locale; the locale decides which characters
    // are written for them.
    void formatMaskUsesRegionalSeparators()
    {
        const QLocale de(QLocale::German, QLocale::Germany);
        QCOMPARE(FormatMask(1234567.891, QStringLiteral("#,###,###.0#"), de), QStringLiteral("1.234.567,89"));
        QCOMPARE(ParseNumber(QStringLiteral("1.234,5"), de), std::optional<double>(1234.5));
    }

    // Here the mask gives the fewest decimals, not the most: 6.95 under one decimal place stays
    // 6.95, while 0.0018 under five is still padded to 0.00180.
    void keepingDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mask holds every digit") << 0.0018 << "0.00000" << "0.00180";
        QTest::newRow("metric pressure") << 6.95 << "#,##0.0" << "6.95";
        QTest::newRow("base pressure") << 101.325 << "#,##0.00" << "101.325";
        QTest::newRow("integer mask") << 12.5 << "#,###" << "12.5";
        QTest::newRow("grouping kept") << 1234567.125 << "#,##0.0" << "1,234,567.125";
        // The sum is stored as 0.30000000000000004; at fifteen significant digits the tail
        // disappears and 0.3 is left.
        QTest::newRow("fifteen digits at most") << 0.1 + 0.2 << "0.0" << "0.3";
        // A mask of optional digits alone would show a stored zero as nothing.
        QTest::newRow("zero, integer mask") << 0.0 << "#,###" << "0";
        QTest::newRow("zero, decimals kept") << 0.0 << "###.0" << ".0";
        QTest::newRow("zero, grouped decimals") << 0.0 << "#,###.00" << ".00";
    }
    // The value read back is compared with the stored one cut to fifteen significant digits, the
    // precision the text is expected to carry.
    void keepingDigits()
    {
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        const QString text = FormatKeepingDigits(value, mask, us);
        QCOMPARE(text, expected);
        // What is written reads back as the stored number.
        QCOMPARE(*ParseNumber(text, us), QString::number(value, 'g', 15).toDouble());
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12" << true << 12.0;
        QTest::newRow("grouping") << "1,234.5" << true << 1234.5;
        QTest::newRow("blanks around") << "  7.5 " << true << 7.5;
        QTest::newRow("sign") << "-3" << true << -3.0;
        QTest::newRow("plus sign") << "+3" << true << 3.0;
        QTest::newRow("exponent") << "1e308" << true << 1e308;
        QTest::newRow("no leading digit") << ".5" << true << 0.5;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks only") << "   " << false << 0.0;
        QTest::newRow("junk") << "abc" << false << 0.0;
        QTest::newRow("trailing junk") << "12a" << false << 0.0;
        // A number too large for a double is refused, not turned into infinity; the words inf and
        // nan are refused too, so a parsed value is finite in these cases.
        QTest::newRow("beyond a double") << "1e400" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("not a number") << "nan" << false << 0.0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const std::optional<double> v = ParseNumber(text, us);
        QCOMPARE(v.has_value(), isNumber);
        // Rejected rows carry 0.0 just to fill the column; the value is compared where a number
        // was expected.
        if (isNumber)
            QCOMPARE(*v, value);
    }

    // A number still being typed is told from junk, so a box's reaction keeps it.
    void startsNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("starts");
        QTest::newRow("minus") << "-" << true;
        QTest::newRow("plus") << "+" << true;
        QTest::newRow("point") << "." << true;
        QTest::newRow("minus point") << "-." << true;
        QTest::newRow("open exponent") << "1e-" << true;
        // Text that already parses does not count as a start, and neither does empty text, so a
        // true answer means unfinished input and a caller has to ask ParseNumber about complete
        // numbers.
        QTest::newRow("a number already") << "-2" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "  " << false;
        QTest::newRow("junk") << "x" << false;
        QTest::newRow("trailing junk") << "50a" << false;
        QTest::newRow("two signs") << "--" << false;
    }
    void startsNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, starts);
        QCOMPARE(StartsNumber(text, us), starts);
    }

    // Every mask's output reads back as the number shown.
    void maskedTextReadsBack()
    {
        for (const char *mask : {"#,###", "#,###.00", "###,###,###.00", "0.0####", "#,##0.0"}) {
            const QString text = FormatMask(1234567.25, QLatin1String(mask), us);
            QVERIFY2(ParseNumber(text, us).has_value(), qPrintable(text));
        }
    }

    // Month comes before day without zero padding in either locale; the locale supplies the
    // separator alone. 5 December is therefore 12.5.2026 in German, not 5.12.2026.
    void shortDate()
    {
        QCOMPARE(ShortDate(QDate(2026, 12, 5), us), QStringLiteral("12/5/2026"));
        QCOMPARE(ShortDate(QDate(2026, 1, 15), us), QStringLiteral("1/15/2026"));
        QCOMPARE(ShortDate(QDate(2026, 12, 5), QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("12.5.2026"));
        // No regional settings: the United States separator, not the C locale's blank.
        QCOMPARE(ShortDate(QDate(2026, 12, 17), QLocale::c()), QStringLiteral("12/17/2026"));
    }
};

QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
