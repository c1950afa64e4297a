#include "calc/drainage/flume_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "calc/drainage/flume_description.h"

using namespace flume;

FlumeWindow::FlumeWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent)
{
    for (int i = 0; i < 3; ++i)
        headerBox(i)->setObjectName(QStringLiteral("Text5(%1)").arg(i + 1));
    if (auto *date = findChild<QLabel *>(QStringLiteral("lblDate")))
        date->hide();
    // The storm picked names the flow box and fills it with its peak runoff, empty or not.
    for (int o : {0, 1})
        connect(option(StormOption, o), &QAbstractButton::clicked, this, [this] { copyStormFlow(); });
}

void FlumeWindow::copyStormFlow()
{
    const bool tenYear = option(StormOption, 0)->isChecked();
    caption(StormFlow)->setText((tenYear ? QStringLiteral("10 Year Storm Flow [ft") : QStringLiteral("2 Year Storm Flow [ft")) +
                                QChar(0xB3) + QStringLiteral("/sec]"));
    textBox(StormFlow)->setText(textBox(tenYear ? TenYearRunoff : TwoYearRunoff)->text());
}

void FlumeWindow::calculationStarting()
{
    // The lining designs for the storm picked: its runoff as the runoff page shows it.
    const bool tenYear = option(StormOption, 0)->isChecked();
    textBox(StormFlow)->setText(textBox(tenYear ? TenYearRunoff : TwoYearRunoff)->text());
}
