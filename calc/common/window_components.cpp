#include "calc/common/window_components.h"

#include "framework/calculator_window.h"
#include "framework/window_component.h"

namespace {

// Every row named for the role, in the order given.
QStringList rowsOf(const ComponentSpec &spec, const QString &role)
{
    QStringList ids;
    for (const auto &[r, id] : spec.writes)
        if (r == role)
            ids << id;
    return ids;
}

class SteelPipeSelectorComponent : public WindowComponent {
public:
    SteelPipeSelectorComponent(CalculatorWindow &window, const ComponentSpec &spec)
    {
        const auto &given = std::any_cast<const SteelPipeComponent &>(spec.config);
        SteelPipeSelectorConfig c = given.selector;
        c.sizeRow = spec.rowOf(QStringLiteral("size"));
        c.outsideDiameterRow = spec.rowOf(QStringLiteral("outsideDiameter"));
        c.wallThicknessRow = spec.rowOf(QStringLiteral("wallThickness"));
        c.gradeRow = spec.rowOf(QStringLiteral("grade"));
        c.smysRow = spec.rowOf(QStringLiteral("smys"));
        c.insideDiameterRow = spec.rowOf(QStringLiteral("insideDiameter"));
        c.switchEmpties = rowsOf(spec, QStringLiteral("switchEmpties"));
        selector_ = new SteelPipeSelector(c, &window);
        if (given.pickers) {
            DesignFactorPickersConfig p = *given.pickers;
            p.designFactorRow = spec.rowOf(QStringLiteral("designFactor"));
            p.jointFactorRow = spec.rowOf(QStringLiteral("jointFactor"));
            p.temperatureFactorRow = spec.rowOf(QStringLiteral("temperatureFactor"));
            selector_->addPickers(p);
        }
    }
    QWidget *widget() const override { return selector_; }
    void open() override { selector_->open(); }
    void resetForRestore() override { selector_->resetForRestore(); }
    QVariant columnValue(const QString &) const override
    {
        return selector_->standard() == steel::PipeStandard::Api5L ? 1 : 2;
    }
    void restoreColumn(const QString &, const QVariant &value) override
    {
        selector_->restoreStandard(value.toInt() == 2 ? steel::PipeStandard::Astm : steel::PipeStandard::Api5L);
    }
    SteelPipeSelector *selector() const { return selector_; }

private:
    SteelPipeSelector *selector_ = nullptr;
};

class GasPickerComponent : public WindowComponent {
public:
    GasPickerComponent(CalculatorWindow &window, const ComponentSpec &spec)
    {
        GasPickerConfig c = std::any_cast<const GasPickerConfig &>(spec.config);
        c.molecularWeightRow = spec.rowOf(QStringLiteral("molecularWeight"));
        c.heatRatioRow = spec.rowOf(QStringLiteral("heatRatio"));
        c.criticalRatioRow = spec.rowOf(QStringLiteral("criticalRatio"));
        c.gravityRow = spec.rowOf(QStringLiteral("gravity"));
        picker_ = new GasPicker(c, &window);
    }
    QWidget *widget() const override { return picker_; }
    void open() override { picker_->open(); }
    void resetForRestore() override
    {
        picker_->open();
        picker_->restoreOption(true);
    }
    QVariant columnValue(const QString &) const override { return picker_->molecularWeightChosen() ? 1 : 0; }
    void restoreColumn(const QString &, const QVariant &value) override { picker_->restoreOption(value.toInt() == 1); }
    GasPicker *picker() const { return picker_; }

private:
    GasPicker *picker_ = nullptr;
};

template <typename Component>
Component *componentOf(const CalculatorWindow &window)
{
    for (int i = 0; WindowComponent *c = window.component(i); ++i)
        if (auto *found = dynamic_cast<Component *>(c))
            return found;
    return nullptr;
}

} // namespace

void registerCommonComponents()
{
    ComponentMakers &makers = ComponentMakers::instance();
    makers.add(SteelPipeSelectorKind, [](CalculatorWindow &w, const ComponentSpec &s) {
        return std::make_unique<SteelPipeSelectorComponent>(w, s);
    });
    makers.add(GasPickerKind, [](CalculatorWindow &w, const ComponentSpec &s) {
        return std::make_unique<GasPickerComponent>(w, s);
    });
}

SteelPipeSelector *steelPipeSelectorOf(const CalculatorWindow &window)
{
    auto *c = componentOf<SteelPipeSelectorComponent>(window);
    return c ? c->selector() : nullptr;
}

GasPicker *gasPickerOf(const CalculatorWindow &window)
{
    auto *c = componentOf<GasPickerComponent>(window);
    return c ? c->picker() : nullptr;
}
