#include "calc/hdd/operating_stress_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "calc/hdd/hdd_window.h"
#include "calc/hdd/operating_stress_description.h"

OperatingStressWindow::OperatingStressWindow(ProgramState &program, QWidget *parent)
    : CalculatorWindow(operatingStressSpec(), program, parent)
{
    QFont bold = status()->font();
    bold.setBold(true);
    status()->setFont(bold);
    status()->hide();
    designGuide_ = new QPushButton(QStringLiteral("PRCI - Design Guide"), this);
    designGuide_->setObjectName(QStringLiteral("Command9"));
    // Left of Save in the buttons row.
    for (QHBoxLayout *row : findChildren<QHBoxLayout *>())
        if (const int at = row->indexOf(saveButton()); at >= 0) {
            row->insertWidget(at, designGuide_);
            break;
        }
    setTabOrder(calculateButton(), designGuide_);
    connect(designGuide_, &QPushButton::clicked, this, [this] { OpenHddDesignGuide(this->program()); });
}

QLabel *OperatingStressWindow::status() const { return resultLabel(hdd::kStatusRow); }

void OperatingStressWindow::showStatus() { status()->setVisible(!status()->text().isEmpty()); }

void OperatingStressWindow::clearResultBoxes()
{
    CalculatorWindow::clearResultBoxes();
    showStatus();
}

void OperatingStressWindow::calculationEnded() { showStatus(); }

void OperatingStressWindow::restored() { showStatus(); }

QVariant OperatingStressWindow::extraColumnValue(const QString &column) const
{
    return column == hdd::kStatusColumn ? QVariant(status()->text()) : QVariant();
}

void OperatingStressWindow::restoreExtraColumn(const QString &column, const QVariant &value)
{
    if (column == hdd::kStatusColumn)
        status()->setText(value.toString());
}
