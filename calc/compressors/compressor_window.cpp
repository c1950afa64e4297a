#include "calc/compressors/compressor_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The rows the family's windows share, by id.
const char *const GasListId = "gasBasis";
const char *const GasBoxId = "gas";
const char *const OptionId = "userSupplied";
const char *const ActingId = "acting";

} // namespace

CompressorWindow::CompressorWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent)
{
    findChild<QGroupBox *>(QStringLiteral("Frame1"))->setTitle(QStringLiteral("Input Parameters: "));
    if (rowIndex(OptionId) >= 0) {
        caption(rowIndex(OptionId))->hide();
        // The two options stand across their frame, above the typed factors.
        QWidget *group = automaticOption()->parentWidget();
        if (auto *grid = qobject_cast<QGridLayout *>(group->parentWidget()->layout())) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(group), &row, &column, &rows, &columns);
            grid->addWidget(group, row, 0, 1, 3);
        }
    }
    if (rowIndex(GasListId) >= 0) {
        // The list stands where the gas box's caption would.
        caption(rowIndex(GasListId))->hide();
        caption(rowIndex(GasBoxId))->hide();
        placeBesideBox(rowIndex(GasBoxId), gasList());
    }
}

int CompressorWindow::rowIndex(const char *id) const
{
    const BoxSpec *row = spec().row(QLatin1String(id));
    return row ? row->index : -1;
}

QComboBox *CompressorWindow::gasList() const { return list(rowIndex(GasListId)); }
QComboBox *CompressorWindow::actingList() const { return list(rowIndex(ActingId)); }
QRadioButton *CompressorWindow::automaticOption() const
{
    return qobject_cast<QRadioButton *>(option(rowIndex(OptionId), 0));
}
QRadioButton *CompressorWindow::userOption() const { return qobject_cast<QRadioButton *>(option(rowIndex(OptionId), 1)); }
QPushButton *CompressorWindow::clearButton() const { return findChild<QPushButton *>(QStringLiteral("Command4")); }

QString CompressorWindow::reportCaption(int index) const
{
    if (index == rowIndex(GasBoxId) && gasList())
        return gasList()->currentText() == GasMolecularWeightItem ? GasMolecularWeightItem : GasGravityItem;
    if (index == rowIndex(ActingId))
        return QStringLiteral("Piston Acting Type: ") + actingList()->currentText();
    // Rows that do not apply print nothing.
    if (!rowApplies(index))
        return {};
    return CalculatorWindow::reportCaption(index);
}

QString CompressorWindow::reportValue(int index) const
{
    if (index == rowIndex(ActingId) || !rowApplies(index))
        return {};
    return CalculatorWindow::reportValue(index);
}
