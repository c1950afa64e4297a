#include "calc/drainage/flume_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>

#include "calc/drainage/flume_description.h"
#include "calc/drainage/flume_formulas.h"
#include "framework/math/checked.h"
#include "framework/math/general_number.h"
#include "framework/number_format.h"
#include "platform/messages.h"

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
    connect(textBox(DesignDepth), &QLineEdit::textChanged, this, [this] { tractiveForce(); });

    // Up to ten land areas: conditions as typed, C and A typed, C × A kept by the window.
    runoff_ = new QTableWidget(drainage::LandAreas, 4, this);
    runoff_->setObjectName(QStringLiteral("F1Book1"));
    runoff_->setHorizontalHeaderLabels({QStringLiteral("Conditions"), QStringLiteral("C-Runoff Coefficient"),
                                        QStringLiteral("A-Area [acres]"), QStringLiteral("C*A")});
    runoff_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (int r = 0; r < drainage::LandAreas; ++r)
        for (int c = 1; c < 4; ++c) {
            auto *item = new QTableWidgetItem(QStringLiteral("0.00"));
            if (c == 3)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            runoff_->setItem(r, c, item);
        }
    if (auto *grid = qobject_cast<QGridLayout *>(pages()->widget(1)->layout()))
        grid->addWidget(runoff_, grid->rowCount(), 0, 1, 3);
    connect(runoff_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == 1 || item->column() == 2)
            recalculateRunoff();
    });
}

void FlumeWindow::recalculateRunoff()
{
    // Writing the products is a change of the grid too.
    if (recalculating_)
        return;
    recalculating_ = true;
    std::array<double, drainage::LandAreas> coefficients{};
    std::array<double, drainage::LandAreas> acres{};
    for (int r = 0; r < drainage::LandAreas; ++r)
        for (int c : {1, 2}) {
            const QTableWidgetItem *item = runoff_->item(r, c);
            const std::optional<double> v = item ? ParseNumber(item->text()) : std::nullopt;
            if (!v) {
                platform::showMessage(QStringLiteral("Invalid entry values. - Must be numeric!"), platform::Icon::Critical,
                                      QStringLiteral("Vuzarizo Plexor"));
                runoff_->setFocus();
                runoff_->setCurrentCell(r, c);
                runoff_->scrollToItem(runoff_->item(r, c));
                recalculating_ = false;
                return;
            }
            (c == 1 ? coefficients : acres)[size_t(r)] = *v;
        }
    try {
        const drainage::RunoffGrid g = drainage::runoffGrid(coefficients, acres);
        for (int r = 0; r < drainage::LandAreas; ++r)
            runoff_->item(r, 3)->setText(QString::fromStdString(generalSingleText(g.products[size_t(r)])));
        textBox(TotalAcres)->setText(QString::fromStdString(generalNumberText(g.totalAcres)));
        textBox(TotalProduct)->setText(QString::fromStdString(generalNumberText(g.totalProduct)));
    } catch (const checked::NumericFault &) {
        showOutOfRangeMessage();
    }
    recalculating_ = false;
}

void FlumeWindow::rowPicked(int index)
{
    if (index == VariationList && list(VariationList)->currentIndex() == 2) {
        platform::showMessage(QStringLiteral("Enter the value between 0.010 - 0.015 in accordance with selected conditions."),
                              platform::Icon::Information, QStringLiteral("Vuzarizo Plexor"));
        textBox(Variation)->clear();
        textBox(Variation)->setFocus();
        // The range stays at hand for the life of the window.
        textBox(Variation)->setToolTip(QStringLiteral("0.010 - 0.015"));
    }
    if (index == VegetationList)
        textBox(Vegetation)->setFocus();
}

void FlumeWindow::tractiveForce()
{
    // Emptying the depth box below is a change of it too.
    if (inTractiveForce_)
        return;
    inTractiveForce_ = true;
    textBox(Tractive)->clear();
    const std::optional<double> slope = ParseNumber(textBox(Slope)->text());
    const std::optional<double> depth = ParseNumber(textBox(DesignDepth)->text());
    if (!slope) {
        platform::beep();
        textBox(Slope)->clear();
        platform::showMessage(QStringLiteral("Data for Channel Slope is missing!"), platform::Icon::Exclamation,
                              QStringLiteral("Vuzarizo Plexor"));
        textBox(Slope)->setFocus();
    } else if (!depth) {
        platform::beep();
        textBox(DesignDepth)->clear();
        textBox(DesignDepth)->setFocus();
    } else {
        try {
            // A depth below the channel's bottom has no stress.
            if (*depth < 0)
                throw checked::NumericFault(checked::FaultKind::InvalidArgument);
            const double stress = checked::showable(drainage::tractiveStress(*depth, *slope));
            textBox(Tractive)->setText(FormatMask(stress, QStringLiteral("#,###.##")));
        } catch (const checked::NumericFault &) {
            showOutOfRangeMessage();
        }
    }
    inTractiveForce_ = false;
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
