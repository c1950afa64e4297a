#include "calc/steel/steel_window_start.h"

namespace steel {

CalculatorSpec steelWindowStart(const QString &formId, const QString &title)
{
    CalculatorSpec s;
    s.formId = formId;
    s.title = title;
    s.buttons.calculate = QStringLiteral("cmdCalculate");
    s.buttons.report = QStringLiteral("Command4");
    s.buttons.save = QStringLiteral("Command1");
    return s;
}

QList<Placement> steelPipeLayout(int selector, const QString &resultsFrame)
{
    return {Placement::header().at(120, 0, 5175, 1935), Placement::ofComponent(selector).at(120, 2040, 5175, 4815),
            Placement::frame(QStringLiteral("Frame1")).at(5400, 120, 4575, 3495),
            Placement::frame(resultsFrame).at(5400, 3720, 4575, 975),
            Placement::buttonRow({QStringLiteral("Command1"), QStringLiteral("Command4"), QStringLiteral("cmdCalculate")})
                .at(6000, 5040, 3975, 375)};
}

} // namespace steel
