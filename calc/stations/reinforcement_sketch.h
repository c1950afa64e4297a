#pragma once
// The reinforcement zone of a welded branch: a section through the header wall with the
// branch welded on and a pad around it, the zone dash-dotted, the areas AR, A1, A2 and A3
// circled, the dimensions B, tb, M, t, H, L, d and 2½ H, and the rule for L beneath.
#include <QImage>
#include <QString>
#include <QWidget>

// Draws the sketch into the rectangle, scaled to fit.
void drawReinforcementZone(QPainter &painter, const QRectF &area);

// The sketch as an image of the given size, on white (the report's picture).
QImage reinforcementZoneImage(QSize size);

class ReinforcementZoneSketch : public QWidget {
public:
    explicit ReinforcementZoneSketch(const QString &objectName, QWidget *parent = nullptr);
    QSize sizeHint() const override { return {329, 241}; } // 4935 x 3615 twips

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The window's figures as components of its description: the sketch of the zone (its
// configuration the sketch's object name), one on each page, and the code's least pad
// thickness as a note in the units system's units.
inline const QString ReinforcementZoneKind = QStringLiteral("reinforcementZone");
inline const QString PadThicknessNoteKind = QStringLiteral("padThicknessNote");

// Registers the makers of both; once, before the window opens.
void registerReinforcementFigures();
