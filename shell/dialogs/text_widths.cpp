#include "shell/dialogs/text_widths.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <cmath>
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

    static bool pairwise(const QString &text)
    {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u < 0x20 || (u > 0x7e && u < 0xa0) || u > 0xff || u == 0xad || u == u'f')
                return false;
        }
        return true;
    }

    // The width in pixels, rounded as QFontMetrics rounds its layout width.
    int width(const QString &text)
    {
        if (!pairwise(text))
            return exact_.horizontalAdvance(text);
        qreal sum = 0;
        char16_t previous = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            sum += single(u);
            if (previous)
                sum += kerning(previous, u);
            previous = u;
        }
        return int(std::floor(sum + 0.5));
    }

private:
    qreal single(char16_t u)
    {
        qreal &a = singles_[u];
        if (std::isnan(a))
            a = metrics_.horizontalAdvance(QString(QChar(u)));
        return a;
    }
    qreal kerning(char16_t first, char16_t second)
    {
        qreal &k = pairs_[first * 256u + second];
        if (std::isnan(k)) {
            const QChar pair[] = {QChar(first), QChar(second)};
            k = metrics_.horizontalAdvance(QString(pair, 2)) - single(first) - single(second);
        }
        return k;
    }

    QFontMetricsF metrics_;
    QFontMetrics exact_;
    std::vector<qreal> singles_ = std::vector<qreal>(256, std::nan(""));
    std::vector<qreal> pairs_ = std::vector<qreal>(256 * 256, std::nan(""));
};

} // namespace

int widestAdvance(const QFont &font, const QList<QString> &texts)
{
    PairWidths widths(font);
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, widths.width(text));
    return widest;
}
