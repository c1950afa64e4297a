#include "calc/common/window_components.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "description/agreement.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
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

// A role's first row, and every further row named for it.
void writeRows(const ComponentSpec &spec, const QString &role, QString *first, QStringList *more)
{
    QStringList ids = rowsOf(spec, role);
    *first = ids.isEmpty() ? QString() : ids.takeFirst();
    *more = ids;
}

class SteelPipeSelectorComponent : public WindowComponent {
public:
    SteelPipeSelectorComponent(CalculatorWindow &window, const ComponentSpec &spec)
    {
        const auto &given = std::any_cast<const SteelPipeComponent &>(spec.config);
        SteelPipeSelectorConfig c = given.selector;
        // The selectors of one window read one set of tables.
        if (!c.tables) {
            const SteelPipeSelectorComponent *earlier = componentOf<SteelPipeSelectorComponent>(window);
            c.tables = earlier ? earlier->tables_ : std::make_shared<PipeTables>(window.program().folder());
        }
        tables_ = c.tables;
        pipeClassColumn_ = given.pipeClassColumn;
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
    void resetForRestore() override
    {
        selector_->resetForRestore();
        restoredClass_.reset();
    }
    QVariant columnValue(const QString &column) const override
    {
        if (keepsClass(column))
            return selector_->pickers()->jointFactorList()->currentIndex();
        return selector_->standard() == steel::PipeStandard::Api5L ? 1 : 2;
    }
    void restoreColumn(const QString &column, const QVariant &value) override
    {
        if (keepsClass(column)) {
            // The standard the position implies, until a stored standard says otherwise.
            bool ok = false;
            const int position = value.toInt(&ok);
            restoredClass_ = ok ? position : 0;
            const auto lineClasses = qsizetype(steel::jointFactorEntries(steel::PipeStandard::Api5L).size());
            selector_->restoreStandard(*restoredClass_ >= lineClasses ? steel::PipeStandard::Astm
                                                                      : steel::PipeStandard::Api5L);
            showRestoredClass();
            return;
        }
        const int code = value.toInt();
        if (restoredClass_ && code != 1 && code != 2)
            return;
        selector_->restoreStandard(code == 2 ? steel::PipeStandard::Astm : steel::PipeStandard::Api5L);
        showRestoredClass();
    }
    SteelPipeSelector *selector() const { return selector_; }

private:
    bool keepsClass(const QString &column) const
    {
        return !pipeClassColumn_.isEmpty() && column == pipeClassColumn_ && selector_->pickers();
    }
    // The restored class shown, writing no box; a position the list lacks shows none.
    void showRestoredClass()
    {
        if (!restoredClass_)
            return;
        QComboBox *classes = selector_->pickers()->jointFactorList();
        const QSignalBlocker shownOnly(classes);
        classes->setCurrentIndex(*restoredClass_ < classes->count() ? *restoredClass_ : -1);
    }

    SteelPipeSelector *selector_ = nullptr;
    std::shared_ptr<PipeTables> tables_;
    QString pipeClassColumn_;
    std::optional<int> restoredClass_;
};

class DesignFactorListsComponent : public WindowComponent {
public:
    DesignFactorListsComponent(CalculatorWindow &window, const ComponentSpec &spec)
    {
        DesignFactorPickersConfig c = std::any_cast<const DesignFactorPickersConfig &>(spec.config);
        writeRows(spec, QStringLiteral("designFactor"), &c.designFactorRow, &c.moreDesignFactorRows);
        writeRows(spec, QStringLiteral("temperatureFactor"), &c.temperatureFactorRow, &c.moreTemperatureFactorRows);
        c.jointFactorRow = spec.rowOf(QStringLiteral("jointFactor"));
        lists_ = new DesignFactorPickers(c, &window);
    }
    QWidget *widget() const override { return lists_; }
    void open() override { lists_->open(); }
    void resetForRestore() override { lists_->resetForRestore(); }
    DesignFactorPickers *lists() const { return lists_; }

private:
    DesignFactorPickers *lists_ = nullptr;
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
        gravityColumn_ = c.gravityOptionColumn;
        picker_ = new GasPicker(c, &window);
    }
    QWidget *widget() const override { return picker_; }
    void open() override { picker_->open(); }
    void resetForRestore() override
    {
        picker_->open();
        picker_->restoreOption(true);
    }
    QVariant columnValue(const QString &column) const override
    {
        return picker_->molecularWeightChosen() != (column == gravityColumn_) ? 1 : 0;
    }
    void restoreColumn(const QString &column, const QVariant &value) override
    {
        picker_->restoreOption((value.toInt() == 1) != (column == gravityColumn_));
    }
    GasPicker *picker() const { return picker_; }

private:
    GasPicker *picker_ = nullptr;
    QString gravityColumn_;
};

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
    makers.add(DesignFactorListsKind, [](CalculatorWindow &w, const ComponentSpec &s) {
        return std::make_unique<DesignFactorListsComponent>(w, s);
    });
}

void showPipeRowsAsPicked(CalculatorSpec &spec)
{
    // Of two masks, the one that keeps fewer decimals: the rounding a box may show.
    const auto coarser = [](const QString &a, const QString &b) { return halfLastDecimal(a) >= halfLastDecimal(b) ? a : b; };
    for (const ComponentSpec &component : spec.components) {
        if (component.kind != SteelPipeSelectorKind)
            continue;
        const SteelPipeSelectorConfig &c = std::any_cast<const SteelPipeComponent &>(component.config).selector;
        // Catalogue texts keep the table's digits: no mask says what the boxes round to.
        if (c.catalogueTexts)
            continue;
        const auto masks = [&](const PipeBoxMasks &m, const QString &role) {
            return role == QLatin1String("outsideDiameter") ? coarser(m.lineOutsideDiameter, m.standardOutsideDiameter)
                                                            : m.wallThickness;
        };
        for (const char *role : {"outsideDiameter", "wallThickness", "insideDiameter"}) {
            const QString id = component.rowOf(QLatin1String(role));
            for (BoxSpec &b : spec.boxes)
                if (!id.isEmpty() && b.id == id && !b.result)
                    b.mask = {masks(c.english, QLatin1String(role)), masks(c.metric, QLatin1String(role))};
        }
    }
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

DesignFactorPickers *designFactorListsOf(const CalculatorWindow &window)
{
    auto *c = componentOf<DesignFactorListsComponent>(window);
    return c ? c->lists() : nullptr;
}
