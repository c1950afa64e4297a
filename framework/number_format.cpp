#include "framework/number_format.h"

#include <algorithm>

#include "math/checked.h"
#include "math/rounding.h"
#include <cmath>

namespace {

struct MaskShape {
    int intZeros = 0;
    bool grouping = false;
    bool hasPoint = false;
    int decZeros = 0;
    int decPlaces = 0;
    bool anyZero = false;
};

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

MaskShape shapeOf(const QString &mask)
{
    MaskShape s;
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? mask : mask.left(point);
    const QString decPart = point < 0 ? QString() : mask.mid(point + 1);
    s.hasPoint = point >= 0;
    for (qsizetype i = 0; i < intPart.size(); ++i) {
        const QChar c = intPart[i];
        if (c == QLatin1Char('0'))
            ++s.intZeros;
        if (c == QLatin1Char(',')) {
            bool before = false, after = false;
            for (qsizetype j = 0; j < i; ++j)
                before = before || isPlaceholder(intPart[j]);
            for (qsizetype j = i + 1; j < intPart.size(); ++j)
                after = after || isPlaceholder(intPart[j]);
            s.grouping = s.grouping || (before && after);
        }
    }
    for (const QChar c : decPart) {
        if (c == QLatin1Char('0'))
            ++s.decZeros;
        if (isPlaceholder(c))
            ++s.decPlaces;
    }
    s.anyZero = mask.contains(QLatin1Char('0'));
    return s;
}

// |value| as integer and fraction digit strings, from its 15-significant-digit form.
void decimalDigits(double magnitude, QString *intDigits, QString *fracDigits)
{
    const rounding::DecimalDigits d = rounding::decimalDigits(magnitude);
    *intDigits = QString::fromStdString(d.whole);
    *fracDigits = QString::fromStdString(d.fraction);
}

// Rounds the digit strings to `places` decimals, half away from zero.
void roundDigits(QString *intDigits, QString *fracDigits, int places)
{
    rounding::DecimalDigits d{intDigits->toStdString(), fracDigits->toStdString()};
    rounding::roundDigitsHalfAway(d, places);
    *intDigits = QString::fromStdString(d.whole);
    *fracDigits = QString::fromStdString(d.fraction);
}

// Where the first significant digit of a digit string stands, or -1 for all zeros. A plain
// scan: every number shown formats through here, a pattern compiled each time cost more
// than the formatting itself.
qsizetype firstSignificantDigit(const QString &digits)
{
    for (qsizetype i = 0; i < digits.size(); ++i)
        if (digits[i] >= QLatin1Char('1') && digits[i] <= QLatin1Char('9'))
            return i;
    return -1;
}

// The mask's exponent part ("E+00", "E-0"), or -1 for a fixed-point mask.
qsizetype exponentAt(const QString &mask)
{
    for (qsizetype i = 0; i + 1 < mask.size(); ++i)
        if ((mask[i] == QLatin1Char('E') || mask[i] == QLatin1Char('e'))
            && (mask[i + 1] == QLatin1Char('+') || mask[i + 1] == QLatin1Char('-')))
            return i;
    return -1;
}

// An exponent mask ("0.000E+00"): one digit before the point, the mantissa's decimals as the
// part before "E" gives them, "E+" signing every exponent and "E-" only a negative one, at
// least as many exponent digits as zeros follow the sign. Rounds as the fixed masks do.
QString formatWithExponent(double value, const QString &mask, qsizetype at, const QLocale &locale)
{
    const MaskShape s = shapeOf(mask.left(at));
    const QString tail = mask.mid(at + 2);
    const int exponentDigits = std::max<int>(1, int(tail.count(QLatin1Char('0'))));
    int exponent = 0;
    QString intDigit = QStringLiteral("0"), frac;
    QString intDigits, fracDigits;
    decimalDigits(std::abs(value), &intDigits, &fracDigits);
    const QString all = intDigits + fracDigits;
    const qsizetype first = firstSignificantDigit(all);
    if (first >= 0) {
        exponent = int(intDigits.size() - 1 - first);
        QString whole = all.mid(first, 1), rest = all.mid(first + 1);
        roundDigits(&whole, &rest, s.decPlaces);
        // 9.9996 to three decimals carries into 10.000: one more power of ten.
        const QString rounded = whole + rest;
        exponent += int(whole.size() - 1);
        intDigit = rounded.left(1);
        frac = rounded.mid(1, s.decPlaces);
    }
    while (frac.size() < s.decPlaces)
        frac += QLatin1Char('0');
    while (frac.size() > s.decZeros && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    QString out = intDigit;
    if (s.hasPoint)
        out += locale.decimalPoint() + frac;
    out += mask[at];
    if (exponent < 0)
        out += QLatin1Char('-');
    else if (mask[at + 1] == QLatin1Char('+'))
        out += QLatin1Char('+');
    out += QStringLiteral("%1").arg(std::abs(exponent), exponentDigits, 10, QLatin1Char('0'));
    if (value < 0 && first >= 0)
        out.prepend(locale.negativeSign());
    return out;
}

} // namespace

std::optional<double> ParseNumber(const QString &text, const QLocale &locale)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = locale.toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool StartsNumber(const QString &text, const QLocale &locale)
{
    // One more digit would make it a number.
    return !text.trimmed().isEmpty() && !ParseNumber(text, locale) && ParseNumber(text + QLatin1Char('1'), locale);
}

QString FormatMask(double value, const QString &mask, const QLocale &locale)
{
    if (!std::isfinite(value))
        return QString();
    if (const qsizetype at = exponentAt(mask); at >= 0)
        return formatWithExponent(value, mask, at, locale);
    const MaskShape s = shapeOf(mask);
    QString intDigits, frac;
    decimalDigits(std::abs(value), &intDigits, &frac);
    roundDigits(&intDigits, &frac, s.decPlaces);
    while (frac.size() < s.decPlaces)
        frac += QLatin1Char('0');
    while (frac.size() > s.decZeros && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    while (intDigits.startsWith(QLatin1Char('0')))
        intDigits.remove(0, 1);
    const bool zero = intDigits.isEmpty() && firstSignificantDigit(frac) < 0;
    if (zero && !s.anyZero)
        return QString();
    if (intDigits.size() < s.intZeros)
        intDigits.prepend(QString(s.intZeros - intDigits.size(), QLatin1Char('0')));
    if (s.grouping) {
        const QString sep = locale.groupSeparator();
        for (qsizetype i = intDigits.size() - 3; i > 0; i -= 3)
            intDigits.insert(i, sep);
    }
    QString out = intDigits;
    if (s.hasPoint)
        out += locale.decimalPoint() + frac;
    if (value < 0 && !zero)
        out.prepend(locale.negativeSign());
    return out;
}

QString FormatKeepingDigits(double value, const QString &mask, const QLocale &locale)
{
    if (!std::isfinite(value))
        return QString();
    QString intDigits, frac;
    decimalDigits(std::abs(value), &intDigits, &frac);
    while (frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    const MaskShape s = shapeOf(mask);
    QString wider = mask;
    if (frac.size() > s.decPlaces) {
        if (!s.hasPoint)
            wider += QLatin1Char('.');
        wider += QString(frac.size() - s.decPlaces, QLatin1Char('#'));
    }
    const QString shown = FormatMask(value, wider, locale);
    if (std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); }))
        return shown;
    // A mask of optional digits shows a zero as nothing: its units digit becomes required.
    const qsizetype point = wider.indexOf(QLatin1Char('.'));
    const qsizetype units = wider.lastIndexOf(QLatin1Char('#'), point < 0 ? -1 : point - 1);
    if (units >= 0)
        wider[units] = QLatin1Char('0');
    return FormatMask(value, wider, locale);
}

QString ShortDate(const QDate &date, const QLocale &locale)
{
    QString separator = QStringLiteral("/");
    // A machine without regional settings (the C or POSIX locale) keeps the English (United
    // States) conventions, as it does for numbers: its short format, "d MMM yyyy", would
    // give "12 17 2026".
    const QString format =
        locale.language() == QLocale::C ? QStringLiteral("M/d/yy") : locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        if (!c.isLetter() && c != QLatin1Char('\'')) {
            separator = c;
            break;
        }
    }
    return QString::number(date.month()) + separator + QString::number(date.day()) + separator
           + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

bool ShowsNonZero(const QString &shown)
{
    return std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit() && c != QLatin1Char('0'); });
}

QString FormatShowable(double value, const QString &mask) { return FormatMask(checked::showable(value), mask); }
