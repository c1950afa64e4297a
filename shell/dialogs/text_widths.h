#pragma once
// The width a list needs for its longest text, worked out for many thousand texts.
#include <QList>
#include <QStringView>

class QFont;

// The widest of the texts as QFontMetrics::horizontalAdvance gives each (pixels).
int widestAdvance(const QFont &font, const QList<QStringView> &texts);
