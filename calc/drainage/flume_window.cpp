#include "calc/drainage/flume_window.h"

#include <QLabel>
#include <QLineEdit>

FlumeWindow::FlumeWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent)
{
    for (int i = 0; i < 3; ++i)
        headerBox(i)->setObjectName(QStringLiteral("Text5(%1)").arg(i + 1));
    if (auto *date = findChild<QLabel *>(QStringLiteral("lblDate")))
        date->hide();
}
