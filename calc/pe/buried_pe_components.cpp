#include "calc/pe/buried_pe_components.h"

#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>
#include <any>
#include <memory>
#include <utility>

#include "calc/pe/impact_factor_picker.h"
#include "calc/pe/pe_reference_frames.h"
#include "description/calculator_description.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"

namespace pe {

namespace {

// The typical impact factor of a paved road by cover depth, in the units system's depths.
class ImpactFactors : public WindowComponent {
public:
    explicit ImpactFactors(CalculatorWindow &window)
        : window_(window), holder_(componentHolder(window, kImpactFactorsSlot)), picker_(new ImpactFactorPicker(holder_))
    {
        holder_->layout()->addWidget(picker_);
        // Its depths from the start, before the window is laid out: the list keeps the width
        // it is first measured at.
        open();
    }

    QWidget *widget() const override { return holder_; }
    void open() override { picker_->open(window_.program().units()); }
    void resetForRestore() override { open(); }

private:
    CalculatorWindow &window_;
    QWidget *holder_;
    ImpactFactorPicker *picker_;
};

// Where the curve read includes the impact, the note says so below the input data.
class InputsNote : public WindowComponent {
public:
    explicit InputsNote(CalculatorWindow &window) : holder_(componentHolder(window, kInputsNoteSlot))
    {
        auto *note = new QLabel(QStringLiteral("Note: Impact Factor Included."), holder_);
        note->setObjectName(QStringLiteral("Label1"));
        holder_->layout()->addWidget(note);
    }

    QWidget *widget() const override { return holder_; }

private:
    QWidget *holder_;
};

} // namespace

QWidget *componentHolder(CalculatorWindow &window, const QString &name)
{
    auto *holder = new QWidget(&window);
    holder->setObjectName(name);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    return holder;
}

LoadSketchPicture::LoadSketchPicture(CalculatorWindow &window, LoadSketch sketch)
    : sketch_(std::move(sketch)), picture_(new QLabel(&window)), widget_(picture_)
{
    picture_->setObjectName(QStringLiteral("Image1"));
    // A window whose design draws no sketch keeps its picture empty and out of sight.
    if (!sketch_.draw) {
        picture_->hide();
        return;
    }
    widget_ = componentHolder(window, kSketchSlot);
    picture_->setPixmap(QPixmap::fromImage(sketch_.draw(sketch_.windowSize)));
    widget_->layout()->addWidget(picture_);
}

QImage LoadSketchPicture::reportImage(int part) const
{
    return part == 0 && sketch_.draw ? sketch_.draw(sketch_.reportSize) : QImage();
}

void registerBuriedPeComponents()
{
    ComponentMakers &makers = ComponentMakers::instance();
    makers.add(kReferenceFramesKind, [](CalculatorWindow &w, const ComponentSpec &) { return makeReferenceFrames(w); });
    makers.add(kImpactFactorsKind,
               [](CalculatorWindow &w, const ComponentSpec &) { return std::make_unique<ImpactFactors>(w); });
    makers.add(kInputsNoteKind, [](CalculatorWindow &w, const ComponentSpec &) { return std::make_unique<InputsNote>(w); });
    makers.add(kLoadSketchKind, [](CalculatorWindow &w, const ComponentSpec &s) {
        return std::make_unique<LoadSketchPicture>(w, std::any_cast<LoadSketch>(s.config));
    });
}

} // namespace pe
