#include "calc/pe/pe_design_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "store/pe_pipe_rows.h"
#include "description/project_storage.h"
#include "description/quantity.h"
#include "framework/number_format.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"
#include "framework/store_messages.h"

PeDesignWindow::PeDesignWindow(const PeDesignVariant &variant, ProgramState &program, QWidget *parent)
    : CalculatorWindow(variant.spec, program, parent), variant_(variant)
{
    if (auto *selected = findChild<QGroupBox *>(QStringLiteral("Frame1"))) {
        selected->setTitle(QStringLiteral("Selected Data: "));
        selected->setObjectName(QStringLiteral("Frame4"));
    }
    pickers_ = new PePipePickers(variant.pickers, this);
    inputsColumn()->insertWidget(0, pickers_);
    if (!variant.standardWallReference)
        return;
    referenceFrame_ = new QGroupBox(QStringLiteral("Reference for Standard Pipe: "), this);
    referenceFrame_->setObjectName(QStringLiteral("Frame6"));
    auto *layout = new QHBoxLayout(referenceFrame_);
    referenceCaption_ = new QLabel(referenceFrame_);
    referenceCaption_->setObjectName(QStringLiteral("Label10"));
    referenceList_ = makePickList(referenceFrame_, QStringLiteral("cboWT"), ListKind::PickOnly,
                                  [this](int i) { referencePick_->setText(referenceList_->itemText(i)); });
    referenceCaption_->setBuddy(referenceList_);
    referencePick_ = new QLineEdit(referenceFrame_);
    referencePick_->setObjectName(QStringLiteral("Text2"));
    layout->addWidget(referenceCaption_);
    layout->addWidget(referenceList_);
    layout->addWidget(referencePick_);
    sideLayout()->addWidget(referenceFrame_);
    referenceFrame_->hide();
}

void PeDesignWindow::openLists() { pickers_->open(); }

void PeDesignWindow::resetForRestore()
{
    // The picks are not stored: a restored project finds them as the opening leaves them.
    CalculatorWindow::resetForRestore();
    pickers_->open();
}

void PeDesignWindow::calculationStarting()
{
    // Named before the inputs are checked, so it follows the size box even when they fail.
    if (referenceCaption_)
        referenceCaption_->setText(QStringLiteral("For Nominal Size ") + box(0)->text());
}

QList<ResultValue> PeDesignWindow::compute(const InputValues &inputs)
{
    const QList<ResultValue> results = CalculatorWindow::compute(inputs);
    if (referenceFrame_)
        listStandardWalls();
    return results;
}

// Every standard wall of the size the reference caption names; the computed minimum
// selects none of them.
void PeDesignWindow::listStandardWalls()
{
    const UnitSystem units = program().units();
    // The table's walls in inches, listed in mm under Metric.
    const QString mask = units == UnitSystem::Metric ? QStringLiteral("0.00") : QStringLiteral("0.000");
    QList<PeWallRow> rows;
    try {
        rows = readPeWallRows(program().folder(), box(0)->text());
    } catch (const StoreError &e) {
        reportStoreFailure(QStringLiteral("The PE pipe tables could not be read; the standard walls are not listed."), e,
                           platform::Icon::Exclamation);
    }
    QStringList walls;
    for (const PeWallRow &r : rows)
        walls << FormatMask(quantity::wallMm.shown(r.wallThicknessIn, units), mask);
    fillList(referenceList_, walls);
    if (!walls.isEmpty())
        referenceList_->setCurrentIndex(0);
    referenceFrame_->show();
}

QString PeDesignWindow::reportCaption(int row) const
{
    if (row == kMaterialReportRow)
        return pickers_->materialCaption()->text();
    if (row == kTemperatureReportRow)
        return pickers_->temperatureCaption()->text();
    return CalculatorWindow::reportCaption(row);
}

QString PeDesignWindow::reportValue(int row) const
{
    if (row == kMaterialReportRow)
        return pickers_->materialList()->currentText();
    if (row == kTemperatureReportRow)
        return pickers_->temperatureList()->currentText();
    return CalculatorWindow::reportValue(row);
}
