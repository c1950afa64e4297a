#include "calc/steel/wall_thickness_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "framework/pick_list.h"
#include "calc/common/pipe_units.h"
#include "calc/common/window_components.h"
#include "framework/number_format.h"
#include "framework/program_state.h"

WallThicknessWindow::WallThicknessWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent), selector_(steelPipeSelectorOf(*this))
{
    frame_ = new QGroupBox(QStringLiteral("Reference for Standard Wall Thickness: "), this);
    frame_->setObjectName(QStringLiteral("fmeStdSelect"));
    auto *layout = new QHBoxLayout(frame_);
    caption_ = new QLabel(frame_);
    caption_->setObjectName(QStringLiteral("Label6"));
    list_ = makePickList(frame_, QStringLiteral("ComboStd"), ListKind::PickOnly, [this](int i) {
        pick_->setText(list_->itemText(i));
        pick_->show();
    });
    caption_->setBuddy(list_);
    pick_ = new QLineEdit(frame_);
    pick_->setObjectName(QStringLiteral("Text2"));
    layout->addWidget(caption_);
    layout->addWidget(list_);
    layout->addWidget(pick_);
    sideLayout()->addWidget(frame_);
    // Another pipe standard makes the listed walls meaningless.
    connect(selector_, &SteelPipeSelector::standardSwitched, frame_, &QWidget::hide);
}

void WallThicknessWindow::openLists() { clearReference(); }

void WallThicknessWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    clearReference();
}

// The walls of an earlier calculation belong to no size until the next one.
void WallThicknessWindow::clearReference()
{
    fillList(list_, {});
    caption_->clear();
    pick_->clear();
    pick_->hide();
    frame_->hide();
}

QList<ResultValue> WallThicknessWindow::compute(const InputValues &inputs)
{
    // Listed whatever the formula gives: the walls of the size do not depend on it.
    listStandardWalls();
    return CalculatorWindow::compute(inputs);
}

void WallThicknessWindow::listStandardWalls()
{
    const UnitSystem units = program().units();
    SteelPipeSelector *s = selector_;
    const QString size = s->pickedSizeText();
    const std::optional<QList<PipeRow>> rows =
        s->standard() == steel::PipeStandard::Astm ? s->tables().standardRows(size) : s->tables().lineRows(size);
    QStringList walls;
    for (const PipeRow &r : rows.value_or(QList<PipeRow>()))
        walls << FormatMask(steel::apiWallEntry(r.wallThicknessIn, units),
                            units == UnitSystem::Metric ? QStringLiteral("0.0") : QStringLiteral("0.000"));
    fillList(list_, walls);
    if (!walls.isEmpty())
        list_->setCurrentIndex(0);
    // The caption quotes the size box, which a restore or the engineer may have
    // written, while the list follows the size list.
    caption_->setText(QStringLiteral("For Pipe Nominal Size ") + box(0)->text());
    frame_->show();
    pick_->hide();
}
