#include "calc/steel/steel_standard_walls.h"

#include <QWidget>
#include <optional>

#include "calc/common/pipe_units.h"
#include "calc/common/standard_wall_reference.h"
#include "calc/common/steel_pipe_selector.h"
#include "calc/common/window_components.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/window_component.h"

namespace {

// The walls of the size list's pick (not the size box's text), of the selected standard,
// to the digits of the wall boxes.
QStringList steelWalls(CalculatorWindow &window, const QString & /*sizeText*/)
{
    SteelPipeSelector *s = steelPipeSelectorOf(window);
    if (!s)
        return {};
    const UnitSystem units = window.program().units();
    const QString size = s->pickedSizeText();
    const std::optional<QList<PipeRow>> rows =
        s->standard() == steel::PipeStandard::Astm ? s->tables().standardRows(size) : s->tables().lineRows(size);
    QStringList walls;
    for (const PipeRow &r : rows.value_or(QList<PipeRow>()))
        walls << FormatMask(steel::apiWallEntry(r.wallThicknessIn, units),
                            units == UnitSystem::Metric ? QStringLiteral("0.0") : QStringLiteral("0.000"));
    return walls;
}

StandardWallReferenceConfig steelReference()
{
    StandardWallReferenceConfig c;
    c.frameCaption = QStringLiteral("Reference for Standard Wall Thickness: ");
    c.frameName = QStringLiteral("fmeStdSelect");
    c.captionName = QStringLiteral("Label6");
    c.listName = QStringLiteral("ComboStd");
    c.pickName = QStringLiteral("Text2");
    c.captionText = QStringLiteral("For Pipe Nominal Size ");
    c.walls = steelWalls;
    c.listsBeforeFormula = true;
    c.pickShownOnlyAfterPick = true;
    // Another pipe standard makes the listed walls meaningless.
    c.hiddenBy = [](CalculatorWindow &window, QWidget *frame) {
        if (SteelPipeSelector *s = steelPipeSelectorOf(window))
            QObject::connect(s, &SteelPipeSelector::standardSwitched, frame, &QWidget::hide);
    };
    return c;
}

} // namespace

void registerSteelComponents()
{
    ComponentMakers::instance().add(SteelStandardWallsKind, [](CalculatorWindow &w, const ComponentSpec &s) {
        return makeStandardWallReference(w, s, steelReference());
    });
}
