#pragma once
// The blocks of the buried PE pipe load windows that no row draws, each a component of the
// window's description: the reference frames beside the inputs (pe_reference_frames.h),
// the typical impact factors by cover depth, the note at the foot of the input data that
// the curve includes the impact, and the load sketch, drawn in the window and on the report.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

#include "framework/window_component.h"

class CalculatorWindow;
class QLabel;
class QWidget;

namespace pe {

inline const QString kReferenceFramesKind = QStringLiteral("peReferenceFrames");
inline const QString kImpactFactorsKind = QStringLiteral("peImpactFactors");
inline const QString kInputsNoteKind = QStringLiteral("peInputsNote");
inline const QString kLoadSketchKind = QStringLiteral("peLoadSketch");

// The object names of the blocks' holders, as the design names the places they fill.
inline const QString kReferencesSlot = QStringLiteral("referenceFrames");
inline const QString kImpactFactorsSlot = QStringLiteral("impactFactors");
inline const QString kSketchSlot = QStringLiteral("loadSketch");
inline const QString kInputsNoteSlot = QStringLiteral("inputsNote");

// The load sketch of a window, the configuration of its kLoadSketchKind component: drawn
// at a size in the window and on the report, where its report drawing stands.
struct LoadSketch {
    std::function<QImage(QSize)> draw; // none: the window draws no sketch
    QSize windowSize;
    QSize reportSize;
};

// The sketch's picture Image1, hidden where the window draws no sketch; the report's
// drawing of part 0 is the sketch at its report size.
class LoadSketchPicture : public WindowComponent {
public:
    LoadSketchPicture(CalculatorWindow &window, LoadSketch sketch);

    QWidget *widget() const override { return widget_; }
    QImage reportImage(int part) const override;

    QLabel *picture() const { return picture_; }

private:
    const LoadSketch sketch_;
    QLabel *picture_;
    QWidget *widget_;
};

// A holder for a block's frames, named as the design names the place, its frames one under
// the other with no margin of its own.
QWidget *componentHolder(CalculatorWindow &window, const QString &name);

// Registers the makers of the four kinds; once, before any window opens.
void registerBuriedPeComponents();

} // namespace pe
