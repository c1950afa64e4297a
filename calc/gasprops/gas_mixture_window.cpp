#include "calc/gasprops/gas_mixture_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <cmath>

#include "math/checked.h"
#include "framework/number_format.h"
#include "platform/messages.h"
#include "framework/program_state.h"

namespace {

const QString requiredMessage = QStringLiteral("Please first complete calculation procedure. ");

MixtureArray arrayOf(gasprops::InputGroup group)
{
    switch (group) {
    case gasprops::InputGroup::Fraction: return MixtureArray::Fraction;
    case gasprops::InputGroup::BaseCondition: return MixtureArray::BaseCondition;
    case gasprops::InputGroup::WetData: return MixtureArray::WetData;
    }
    return MixtureArray::WetData;
}

bool isWetData(int id) { return id >= mixtureBoxId(MixtureArray::WetData, 0) && id <= mixtureBoxId(MixtureArray::WetData, 2); }

} // namespace

GasMixtureWindow::GasMixtureWindow(ProgramState &program, QWidget *parent)
    : CalculatorWindow(gasMixtureSpec(), program, parent)
{
    connect(this, &CalculatorWindow::calculationEnded, this, &GasMixtureWindow::handOverCompressibility);
    // The units never change here: the method is worked in °F, psia and Btu.
    QGroupBox *units = frame(QStringLiteral("Frame2"));
    auto *unitsLayout = new QHBoxLayout;
    static_cast<QGridLayout *>(units->layout())->addLayout(unitsLayout, 0, 0);
    auto *english = new QRadioButton(QStringLiteral("English Units"), units);
    english->setObjectName(QStringLiteral("Option1"));
    english->setChecked(true);
    auto *metric = new QRadioButton(QStringLiteral("Metric Units"), units);
    metric->setObjectName(QStringLiteral("Option2"));
    metric->setEnabled(false);
    unitsLayout->addWidget(english);
    unitsLayout->addWidget(metric);

    wetFrame_ = frame(QStringLiteral("Frame4"));
    for (int m = 0; m < MethodCount; ++m)
        method(m)->setChecked(m == 0);
    enableWetData(false);
    // toggled, not clicked: a state set in code runs the reaction as a click would, and
    // a state that does not change runs none.
    connect(method(0), &QCheckBox::toggled, this, &GasMixtureWindow::dryClicked);
    connect(method(2), &QCheckBox::toggled, this, &GasMixtureWindow::wetClicked);
}

QLineEdit *GasMixtureWindow::valueBox(MixtureArray array, int index) const { return box(mixtureBoxId(array, index)); }

QLabel *GasMixtureWindow::valueCaption(MixtureArray array, int index) const
{
    return caption(mixtureBoxId(array, index));
}

QCheckBox *GasMixtureWindow::method(int index) const { return checkBox(methodId(index)); }

bool GasMixtureWindow::wetChecked() const { return method(2)->isChecked(); }

void GasMixtureWindow::enableWetData(bool enabled)
{
    wetFrame_->setEnabled(enabled);
    for (int i = 0; i < 3; ++i)
        valueCaption(MixtureArray::WetData, i)->setEnabled(enabled);
}

// Dry and wet exclude each other; the chain runs through both reactions.
void GasMixtureWindow::dryClicked()
{
    if (!method(0)->isChecked())
        return;
    method(2)->setChecked(false);
    enableWetData(false);
}

void GasMixtureWindow::wetClicked()
{
    if (method(0)->isChecked())
        method(0)->setChecked(false);
    enableWetData(true);
}

void GasMixtureWindow::clearResults() { clearResultBoxes(); }

// The entry as the window read it: a box that holds no number is missing, and the
// method's own message asks for it.
gasprops::GasMixtureEntry GasMixtureWindow::entryOf(const InputValues &in)
{
    const auto number = [&in](MixtureArray array, int index) -> std::optional<double> {
        const QString &id = mixtureBoxes()[mixtureBoxIndex(array, index)].column;
        return in.has(id) ? std::optional<double>(in[id]) : std::nullopt;
    };
    gasprops::GasMixtureEntry e;
    for (int k = 0; k < gasprops::ComponentCount; ++k)
        e.fractions[k] = number(MixtureArray::Fraction, k);
    e.heatingValueTemperatureF = number(MixtureArray::BaseCondition, 0);
    e.relativeDensityTemperatureF = number(MixtureArray::BaseCondition, 1);
    e.basePressurePsia = number(MixtureArray::BaseCondition, 2);
    e.dry = in.checked(methodColumn(0));
    e.saturated = in.checked(methodColumn(1));
    e.wet = in.checked(methodColumn(2));
    e.airRelativeHumidity = number(MixtureArray::WetData, 0);
    e.gasRelativeHumidity = number(MixtureArray::WetData, 1);
    e.excessAir = number(MixtureArray::WetData, 2);
    return e;
}

QList<ResultValue> GasMixtureWindow::compute(const InputValues &inputs)
{
    gasprops::GasMixtureOutcome outcome;
    try {
        outcome = gasprops::calculateGasMixture(entryOf(inputs));
    } catch (const gasprops::AnalysesBeforeFault &fault) {
        // No result of a failed calculation stays beside its inputs; an analysis that
        // completed before the fault still hands its Z to the gas-flow windows, as the method
        // keeps the factor of every analysis it completes in a click.
        if (!fault.completed.empty())
            program().LastCompressibilityFactor = fault.completed.back().compressibility;
        throw;
    }
    // What stays shown is the last analysis performed; an analysis completed before a
    // message stands, and its Z becomes the gas-flow windows' default.
    QList<ResultValue> results;
    if (!outcome.analyses.empty()) {
        results = analysisResults(outcome.analyses.back());
        compressibilityToHandOver_ = *outcome.lastCompressibilityFactor();
    }
    if (outcome.message)
        throw messageOf(*outcome.message, results);
    return results;
}

// The analysis's results by the ids of their rows, each shown through its row's mask.
QList<ResultValue> GasMixtureWindow::analysisResults(const gasprops::AnalysisResult &a)
{
    const std::pair<const char *, double> byId[] = {
        {"molar_mass", a.molarMass},
        {"molar_mass_ratio", a.molarMassRatio},
        {"relative_density", a.relativeDensity},
        {"compressibility_factor", a.compressibility},
        {"gross_hv", a.heatingValueMass},
        {"gross_hv_ideal", a.heatingValueIdeal},
        {"gross_hv_real", a.heatingValueReal},
    };
    QList<ResultValue> results;
    for (const auto &[id, value] : byId) {
        const BoxSpec *row = gasMixtureSpec().row(QLatin1String(id));
        if (!row)
            throw UnreadInput(QStringLiteral("frmAGA has no result \"%1\"").arg(QLatin1String(id)));
        // The method is worked and shown in US customary units whatever the units system.
        results << ResultValue::number(row->index, value, row->resultMask(UnitSystem::English));
    }
    return results;
}

CalculatorMessage GasMixtureWindow::messageOf(const gasprops::CalculatorMessage &m, const QList<ResultValue> &standing)
{
    CalculatorMessage message;
    message.text = QString::fromStdString(m.text);
    message.title = platform::applicationTitle();
    message.beep = true;
    if (m.box) {
        message.focusBox = mixtureBoxId(arrayOf(m.box->group), m.box->index);
        message.emptyFocusBox = true;
    }
    message.results = standing;
    return message;
}

void GasMixtureWindow::handOverCompressibility(bool resultsWritten)
{
    if (resultsWritten && compressibilityToHandOver_)
        program().LastCompressibilityFactor = *compressibilityToHandOver_;
    compressibilityToHandOver_.reset();
}

// Save asks for every box it stores, the wet data only for a wet analysis: each must
// hold a number before the store is opened.
QString GasMixtureWindow::saveRefusal() const
{
    for (const MixtureBox &b : mixtureBoxes()) {
        if (b.array == MixtureArray::WetData && !wetChecked())
            continue;
        QLineEdit *e = valueBox(b.array, b.index);
        if (ParseNumber(e->text()))
            continue;
        platform::beep();
        if (!e->text().isEmpty())
            e->setFocus();
        return requiredMessage;
    }
    return {};
}

// The wet data are stored only with a wet analysis.
bool GasMixtureWindow::savesRow(const BoxSpec &row) const { return !isWetData(row.index) || wetChecked(); }

void GasMixtureWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    // The method boxes as the window opens, without their reactions, so the record's
    // states chain exactly as they do into a window just opened.
    for (int m = 0; m < MethodCount; ++m) {
        const QSignalBlocker quiet(method(m));
        method(m)->setChecked(m == 0);
    }
    enableWetData(false);
}

QString GasMixtureWindow::reportCaption(int id) const
{
    for (int m = 0; m < MethodCount; ++m)
        if (id == methodId(m))
            return method(m)->text();
    if (isWetData(id) && !wetChecked())
        return {};
    return CalculatorWindow::reportCaption(id);
}

QString GasMixtureWindow::reportValue(int id) const
{
    for (int m = 0; m < MethodCount; ++m)
        if (id == methodId(m))
            return method(m)->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No");
    if (isWetData(id) && !wetChecked())
        return {};
    return CalculatorWindow::reportValue(id);
}
