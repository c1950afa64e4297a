#pragma once
// The one reading and the one writing of numbers in boxes, under the user's settings.
#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

// A box's text as a number: digit grouping accepted, blanks around it ignored, sign and
// exponent allowed. Empty text, blanks alone, junk and non-finite values are not numbers.
std::optional<double> ParseNumber(const QString &text, const QLocale &locale = QLocale::system());

// Text a number is still being typed into: a sign, a point or an exponent not yet followed
// by its digits ("-", ".", "-.", "1e-"). Not a number yet, and not junk to throw away.
bool StartsNumber(const QString &text, const QLocale &locale = QLocale::system());

// Display masks: "0" always prints a digit, "#" only a significant one, "," between
// placeholders before the point groups thousands, "." places the decimal separator.
// Rounds half away from zero on the value's 15-significant-digit decimal form.
QString FormatMask(double value, const QString &mask, const QLocale &locale = QLocale::system());
// Whether a text the mask wrote shows a number other than zero: "0.00", "." and "" do not.
bool ShowsNonZero(const QString &shown);
// A number written into a text by the mask (a message, a note, a grid cell): one of 1e15 or
// more is an overflow (the out-of-range message), never a text of 20 to 400 digits.
QString FormatShowable(double value, const QString &mask);

// A stored value written back with its box's mask, or with as many more decimals as it
// needs (up to 15 significant digits) where the mask would drop digits.
QString FormatKeepingDigits(double value, const QString &mask, const QLocale &locale = QLocale::system());

// m/d/yyyy with the date separator of the user's settings, no leading zeros.
QString ShortDate(const QDate &date, const QLocale &locale = QLocale::system());
