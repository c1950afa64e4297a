#include "calc/stations/orifice_window.h"

#include <QAbstractButton>
#include <QTabWidget>

namespace stations {

namespace {
constexpr int TapRow = 19;
const QString UpstreamColumn = QStringLiteral("option_1");
const QString DownstreamColumn = QStringLiteral("option_2");
} // namespace

OrificeWindow::OrificeWindow(const CalculatorSpec &spec, ProgramState &program)
    : CalculatorWindow(spec, program)
{
}

QVariant OrificeWindow::extraColumnValue(const QString &column) const
{
    const int which = column == UpstreamColumn ? 0 : column == DownstreamColumn ? 1 : -1;
    if (which < 0)
        return {};
    const QAbstractButton *o = option(TapRow, which);
    return QVariant(qlonglong(o && o->isChecked() ? 1 : 0));
}

void OrificeWindow::restoreExtraColumn(const QString &column, const QVariant &value)
{
    // The upstream flag alone decides: 1 is the upstream tap, anything else the downstream.
    if (column != UpstreamColumn)
        return;
    bool ok = false;
    const bool upstream = !value.isNull() && value.toLongLong(&ok) == 1 && ok;
    if (QAbstractButton *o = option(TapRow, upstream ? 0 : 1))
        o->setChecked(true);
}

QList<ResultValue> OrificeWindow::compute(const InputValues &inputs)
{
    QList<ResultValue> results = CalculatorWindow::compute(inputs);
    succeeded_ = true;
    return results;
}

void OrificeWindow::calculationEnded()
{
    const bool show = succeeded_ && !resultsPageLocked();
    succeeded_ = false;
    if (!show)
        return;
    pages()->setCurrentIndex(1);
    pages()->setFocus();
}

} // namespace stations
