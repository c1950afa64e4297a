#include "calc/steel/steel_window_start.h"

namespace steel {

CalculatorSpec steelWindowStart(const QString &formId, const QString &title)
{
    CalculatorSpec s;
    s.formId = formId;
    s.title = title;
    s.calculateButton = QStringLiteral("cmdCalculate");
    s.reportButton = QStringLiteral("Command4");
    s.saveButton = QStringLiteral("Command1");
    return s;
}

} // namespace steel
