#include "shell/dialogs/text_widths.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Shaping a text costs microseconds and a store lists up to a hundred thousand names. A
// text of printable Latin-1 characters without an "f" (the start of every default Latin
// ligature) is laid out glyph by glyph, each glyph's advance moved only by the kerning
// of its pair: its width is the sum of the single advances and the pair adjustments,
// which a few hundred shapings give once for all names. Any other text is shaped whole.
class PairWidths {
public:
    explicit PairWidths(const QFont &font) : metrics_(font), exact_(font) {}

    static bool pairwise(QStringView text)
    {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < 0x20 || (u > 0x7e && u < 0xa0) || u > 0xff || u == 0xad || u == u'f')
                return false;
        }
        return true;
    }

    // The width in pixels, rounded as QFontMetrics rounds its layout width.
    int width(QStringView text)
    {
        if (!pairwise(text))
            return exact_.horizontalAdvance(text.toString());
        qint64 sum = 0; // in 64ths of a pixel, the fixed point text layout works in
        char16_t previous = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            sum += single(u);
            if (previous)
                sum += kerning(previous, u);
            previous = u;
        }
        return int((sum + 32) >> 6);
    }

private:
    static constexpr qint32 unknown = std::numeric_limits<qint32>::min();

    qint32 fixed(const QString &text) const { return qint32(std::lround(metrics_.horizontalAdvance(text) * 64)); }
    qint32 single(char16_t u)
    {
        qint32 &a = singles_[u];
        if (a == unknown)
            a = fixed(QString(QChar(u)));
        return a;
    }
    qint32 kerning(char16_t first, char16_t second)
    {
        qint32 &k = pairs_[first * 256u + second];
        if (k == unknown) {
            const QChar pair[] = {QChar(first), QChar(second)};
            k = fixed(QString(pair, 2)) - single(first) - single(second);
        }
        return k;
    }

    QFontMetricsF metrics_;
    QFontMetrics exact_;
    std::vector<qint32> singles_ = std::vector<qint32>(256, unknown);
    std::vector<qint32> pairs_ = std::vector<qint32>(256 * 256, unknown);
};

} // namespace

int widestAdvance(const QFont &font, const QList<QStringView> &texts)
{
    PairWidths widths(font);
    int widest = 0;
    for (const QStringView text : texts)
        widest = qMax(widest, widths.width(text));
    return widest;
}
