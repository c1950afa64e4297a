#include "calc/common/design_factor_pickers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <optional>

#include "framework/pick_list.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/program_state.h"

using steel::PipeStandard;

namespace {

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    new QHBoxLayout(f);
    parent->layout()->addWidget(f);
    return f;
}

} // namespace

DesignFactorPickers::DesignFactorPickers(const DesignFactorPickersConfig &config, CalculatorWindow *host, QWidget *parent)
    : QWidget(parent ? parent : host), config_(config), rows_(host)
{
    const auto named = [this](const char *name) { return config_.namePrefix + QLatin1String(name) + config_.nameSuffix; };
    const auto frameNamed = [this](const char *name) {
        return config_.namePrefix + QLatin1String(name) + config_.frameNameSuffix;
    };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QGroupBox *fFrame = frame(this, frameNamed("Frame5"), config.designFactorCaption);
    QGroupBox *eFrame = frame(this, frameNamed("Frame6"), config.jointFactorCaption);
    QGroupBox *tFrame = frame(this, frameNamed("Frame7"), config.temperatureFactorCaption);
    f_ = makePickList(fFrame, named("cboFFactor"), ListKind::PickOnly, [this](int i) {
        pick(f_, i, QStringList{config_.designFactorRow} + config_.moreDesignFactorRows, config_.designFactorMask);
    });
    e_ = makePickList(eFrame, named("cboEFactor"), ListKind::PickOnly,
                      [this](int i) { pick(e_, i, {config_.jointFactorRow}, config_.jointFactorMask); });
    t_ = makePickList(tFrame, named("cboTFactor"), ListKind::PickOnly, [this](int i) {
        pick(t_, i, QStringList{config_.temperatureFactorRow} + config_.moreTemperatureFactorRows,
             config_.temperatureFactorMask);
    });
    fFrame->setVisible(config.designFactorListShown);
    eFrame->setVisible(config.jointFactorListShown);
    tFrame->setVisible(config.temperatureFactorListShown);
    temperatureCaption_ = new QLabel(tFrame);
    temperatureCaption_->setObjectName(named("Label4"));
    temperatureCaption_->setBuddy(t_);
    fFrame->layout()->addWidget(f_);
    eFrame->layout()->addWidget(e_);
    tFrame->layout()->addWidget(temperatureCaption_);
    tFrame->layout()->addWidget(t_);
}

void DesignFactorPickers::open()
{
    // A list in a frame of no caption is named, for a screen reader, by the caption of the
    // frame around it ("Design Factors:"), as the engineer reads it; by now it stands there.
    for (QComboBox *l : {f_, e_}) {
        const auto *own = qobject_cast<QGroupBox *>(l->parentWidget());
        for (QWidget *p = own && own->title().isEmpty() ? own->parentWidget() : nullptr; p && l->accessibleName().isEmpty();
             p = p->parentWidget())
            if (auto *frame = qobject_cast<QGroupBox *>(p); frame && !frame->title().isEmpty())
                l->setAccessibleName(frame->title());
    }
    std::optional<HostRows::Opening> opening;
    std::optional<HostRows::Quiet> quiet;
    if (config_.openingKeepsWrites)
        quiet.emplace(rows_);
    else
        opening.emplace(rows_);
    QStringList entries;
    QVariantList factors;
    for (const steel::DesignFactorEntry &e : steel::designFactorEntries()) {
        entries << entryText(e.label);
        factors << (config_.designFactors.size() > factors.size() ? config_.designFactors[factors.size()] : e.factor);
    }
    fillList(f_, entries, factors);
    f_->setCurrentIndex(0);

    refillJointFactors(PipeStandard::Api5L);

    const UnitSystem units = rows_.host()->calculationUnits();
    const QChar degree(0x00B0);
    temperatureCaption_->setText(QStringLiteral("Temperature [") + degree
                                 + (units == UnitSystem::Metric ? QStringLiteral("C]") : QStringLiteral("F]")));
    entries.clear();
    factors.clear();
    for (const steel::TemperatureDeratingEntry &e : steel::temperatureDeratingEntries()) {
        entries << entryText(steel::temperatureDeratingLabel(e, units));
        factors << e.factor;
    }
    fillList(t_, entries, factors);
    t_->setCurrentIndex(0);
}

void DesignFactorPickers::refillJointFactors(PipeStandard standard)
{
    const HostRows::Quiet quiet(rows_);
    fillJointFactors(standard);
    e_->setCurrentIndex(0);
}

void DesignFactorPickers::showJointFactors(PipeStandard standard)
{
    fillJointFactors(standard);
    const QSignalBlocker shownOnly(e_);
    e_->setCurrentIndex(0);
}

void DesignFactorPickers::fillJointFactors(PipeStandard standard)
{
    QStringList entries;
    QVariantList factors;
    for (const steel::JointFactorEntry &e : steel::jointFactorEntries(standard)) {
        entries << entryText(e.label);
        factors << (e.factor ? QVariant(*e.factor) : QVariant());
    }
    fillList(e_, entries, factors);
}

// Each entry carries its factor, so a pick writes the factor of the entry
// picked even when the units system changed after the list was filled.
void DesignFactorPickers::pick(QComboBox *list, int index, const QStringList &rows, const QString &mask)
{
    const QVariant factor = list->itemData(index);
    // An entry without a factor of its own (the A671 and A672 entries, whose
    // factor depends on the class) empties the box: the engineer types the
    // factor, and "Calculate" asks for it until then.
    for (const QString &row : rows)
        rows_.write(row, factor.isValid() ? FormatMask(factor.toDouble(), mask) : QString());
}
