#include "calc/releases/release_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "calc/releases/release_descriptions.h"
#include "calc/releases/release_formulas.h"

namespace {

constexpr int GasBox = 5;

GasPickerConfig pickerConfig()
{
    GasPickerConfig c;
    c.molecularWeightBox = QStringLiteral("Text4(5)");
    c.heatRatioBox = QStringLiteral("Text4(6)");
    c.molecularWeightCaption = QStringLiteral("Label4(5)");
    c.pickRecaptions = true;
    return c;
}

} // namespace

ReleaseWindow::ReleaseWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent)
{
    // The picker's frame is "Frame1": the inputs are "Frame2" here.
    auto *inputs = findChild<QGroupBox *>(QStringLiteral("Frame1"));
    inputs->setObjectName(QStringLiteral("Frame2"));
    inputs->setTitle(QStringLiteral("Input and Selected Data: "));
    picker_ = new GasPicker(pickerConfig(), this);
    inputsColumn()->insertWidget(0, picker_);
    if (spec.formId == SmallHoleFormId)
        addFlowingCondition();
}

// "Flowing Conditions:" and the condition stand between the critical ratio and the rate.
void ReleaseWindow::addFlowingCondition()
{
    QLineEdit *rate = box(10);
    auto *results = static_cast<QGridLayout *>(rate->parentWidget()->layout());
    int rateRow = 0, column = 0, span = 0, columns = 0;
    results->getItemPosition(results->indexOf(rate), &rateRow, &column, &span, &columns);
    for (int index : {11, 10}) {
        for (QWidget *w : {static_cast<QWidget *>(caption(index)), static_cast<QWidget *>(box(index))}) {
            int r = 0, c = 0;
            results->getItemPosition(results->indexOf(w), &r, &c, &span, &columns);
            results->removeWidget(w);
            results->addWidget(w, r + 1, c);
        }
    }
    conditionCaption_ = new QLabel(QStringLiteral("Flowing Conditions:"), rate->parentWidget());
    conditionCaption_->setObjectName(QStringLiteral("Label4(10)"));
    condition_ = new QLabel(rate->parentWidget());
    condition_->setObjectName(QStringLiteral("Label6"));
    conditionCaption_->setBuddy(condition_);
    results->addWidget(conditionCaption_, rateRow, 0);
    results->addWidget(condition_, rateRow, 2);
}

void ReleaseWindow::openLists() { picker_->open(); }

// Whatever else the window showed goes; the option is the record's, the gas list opens
// again on natural gas (its pick writes boxes the record then fills).
void ReleaseWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    clearResultBoxes();
    picker_->open();
}

QList<ResultValue> ReleaseWindow::compute(const InputValues &inputs)
{
    InputValues in = inputs;
    const double gas = inputs[QStringLiteral("gas")];
    in.set(GasBox, QStringLiteral("molecularWeight"),
           picker_->molecularWeightChosen() ? gas : releases::molecularWeightFromGravity(gas));
    const FormulaResults computed = spec().formula(in, calculationUnits());
    QList<ResultValue> results;
    for (const FormulaResults::Entry &r : computed.entries()) {
        if (r.id == QLatin1String("flowingCondition")) {
            pendingCondition_ = r.text;
            continue;
        }
        const BoxSpec *row = spec().row(r.id);
        results << ResultValue::number(row->index, r.value, row->resultMask(calculationUnits()));
    }
    return results;
}

void ReleaseWindow::calculationEnded()
{
    if (condition_ && !pendingCondition_.isEmpty())
        condition_->setText(pendingCondition_);
    pendingCondition_.clear();
}

void ReleaseWindow::clearResultBoxes()
{
    CalculatorWindow::clearResultBoxes();
    pendingCondition_.clear();
    if (condition_)
        condition_->clear();
}

QVariant ReleaseWindow::extraColumnValue(const QString &) const
{
    return QVariant(qlonglong(picker_->molecularWeightChosen() ? 1 : 0));
}

void ReleaseWindow::restoreExtraColumn(const QString &, const QVariant &value)
{
    picker_->restoreOption(value.toInt() == 1);
}

QString ReleaseWindow::reportCaption(int index) const
{
    if (index == FlowingConditionRow)
        return conditionCaption_ ? conditionCaption_->text() : QString();
    return CalculatorWindow::reportCaption(index);
}

QString ReleaseWindow::reportValue(int index) const
{
    if (index == FlowingConditionRow)
        return condition_ ? condition_->text() : QString();
    return CalculatorWindow::reportValue(index);
}
