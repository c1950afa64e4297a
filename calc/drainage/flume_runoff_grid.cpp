#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/drainage/flume_components.h"
#include "calc/drainage/flume_description.h"
#include "calc/drainage/flume_formulas.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "math/checked.h"
#include "math/general_number.h"
#include "platform/messages.h"

using namespace flume;

namespace {

// The grid's numbers, C, A and C × A alike, in the spreadsheet's general form its design
// gives them once recalculated ("5", "0", "56.18505"): one form in each column, every digit kept.
QString gridNumber(double value) { return QString::fromStdString(generalNumberText(value)); }

} // namespace

FlumeRunoffGrid::FlumeRunoffGrid(CalculatorWindow &window) : window_(window), holder_(new QWidget(&window))
{
    // Built with the window's rows, before they are placed: its column widths and the
    // reference table's height are taken from the rows as they are built.
    holder_->setObjectName(RunoffGridSlot);
    auto *column = new QVBoxLayout(holder_);
    column->setContentsMargins(0, 0, 0, 0);
    // Conditions as typed, C and A typed, C × A kept by the grid.
    grid_ = new QTableWidget(drainage::LandAreas, 4, holder_);
    grid_->setObjectName(QStringLiteral("F1Book1"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("Conditions"), QStringLiteral("C-Runoff Coefficient"),
                                      QStringLiteral("A-Area [acres]"), QStringLiteral("C*A")});
    // The window's labels over the columns name them: the grid's own titles stay out of
    // sight, so each heading shows once.
    grid_->horizontalHeader()->hide();
    for (int r = 0; r < drainage::LandAreas; ++r)
        for (int c = 1; c < 4; ++c) {
            auto *item = new QTableWidgetItem(gridNumber(0));
            // The numbers stand right, as in a spreadsheet.
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 3)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid_->setItem(r, c, item);
        }
    auto *heads = new QWidget(holder_);
    auto *headsRow = new QHBoxLayout(heads);
    headsRow->setContentsMargins(0, 0, 0, 0);
    headsRow->setSpacing(0);
    static const char *const labels[][2] = {{"Label3(6)", " Area ID"},
                                            {"Label1(1)", "Land Conditions"},
                                            {"Label2(1)", "C - Runoff Coefficient "},
                                            {"Label4(1)", "A - Area [acres]"},
                                            {"Label5(1)", "C*A"}};
    for (size_t i = 0; i < columnHeads_.size(); ++i) {
        columnHeads_[i] = new QLabel(QLatin1String(labels[i][1]), heads);
        columnHeads_[i]->setObjectName(QLatin1String(labels[i][0]));
        columnHeads_[i]->setIndent(4);
        headsRow->addWidget(columnHeads_[i]);
    }
    headsRow->addStretch();
    column->addWidget(heads);
    column->addWidget(grid_);
    lineTotalsUnderGrid();
    // The totals are the grid's: a missing total sends the engineer to the grid.
    window_.textBox(TotalAcres)->setFocusProxy(grid_);
    window_.textBox(TotalProduct)->setFocusProxy(grid_);
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != 1 && item->column() != 2)
            return;
        // A land area changed is an input of the runoff changed: its peak runoffs go.
        if (!writing_)
            window_.userEdited(window_.textBox(TotalAcres));
        recalculate();
    });
    // The runoff page brought to the front takes the focus in the grid, its first input.
    const int runoffPage = int(window_.spec().pages.indexOf(window_.spec().box(TotalAcres)->page));
    connect(window_.pages(), &QTabWidget::currentChanged, this, [this, runoffPage](int page) {
        if (page == runoffPage)
            grid_->setFocus();
    });
}

void FlumeRunoffGrid::lineTotalsUnderGrid()
{
    // Column widths are set here once, not taken from the cells' contents: the totals' line
    // follows the columns, and columns that followed their contents would move under it as
    // products are written.
    QHeaderView *columns = grid_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(false);
    // Each column as wide as its title, the window's label over it and a long number; the
    // row numbers as wide as " Area ID" over them.
    const int number = grid_->fontMetrics().horizontalAdvance(QStringLiteral("000,000.0000")) + 12;
    for (int c = 0; c < 4; ++c)
        columns->resizeSection(c, std::max({columns->sectionSizeHint(c), c == 0 ? 2 * number : number,
                                          columnHeads_[size_t(c + 1)]->sizeHint().width()}));
    grid_->verticalHeader()->setFixedWidth(qMax(grid_->verticalHeader()->sizeHint().width(),
                                                columnHeads_[0]->sizeHint().width() - grid_->frameWidth()));
    // Rows as close as a line of text allows.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    // Every column in view: none scrolls away from the total under it; the ten rows in
    // view with no empty space under them.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFixedHeight(2 * grid_->frameWidth() + grid_->verticalHeader()->length());

    // "Totals:" under the conditions and coefficients, the total area under the areas and
    // the total C*A under the products, on their line under the grid, edge to edge.
    auto *totals = new QWidget(holder_);
    auto *line = new QHBoxLayout(totals);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    for (int row : {TotalAcres, TotalProduct}) {
        line->addWidget(window_.caption(row));
        line->addWidget(window_.textBox(row));
    }
    line->addStretch();
    holder_->layout()->addWidget(totals);
    window_.caption(TotalProduct)->hide();
    // Each total stands right, as the numbers over it do.
    window_.textBox(TotalAcres)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    window_.textBox(TotalProduct)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    window_.caption(TotalAcres)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    window_.caption(TotalAcres)->setContentsMargins(0, 0, 6, 0);
    lineTotalsUp();
    // A column the engineer drags takes its total along; nothing here resizes a column.
    connect(columns, &QHeaderView::sectionResized, this, [this] { lineTotalsUp(); });
}

void FlumeRunoffGrid::lineTotalsUp()
{
    const QHeaderView *columns = grid_->horizontalHeader();
    // The grid's frame and its row numbers stand left of the first column.
    const int left = grid_->frameWidth() + grid_->verticalHeader()->width();
    columnHeads_[0]->setFixedWidth(left);
    for (int c = 0; c < 4; ++c)
        columnHeads_[size_t(c + 1)]->setFixedWidth(columns->sectionSize(c));
    window_.caption(TotalAcres)->setFixedWidth(left + columns->sectionSize(0) + columns->sectionSize(1));
    window_.textBox(TotalAcres)->setFixedWidth(columns->sectionSize(2));
    window_.textBox(TotalProduct)->setFixedWidth(columns->sectionSize(3));
    grid_->setMinimumWidth(left + columns->length() + grid_->verticalScrollBar()->sizeHint().width() +
                           grid_->frameWidth());
}

void FlumeRunoffGrid::recalculate()
{
    // Writing the products is a change of the grid too.
    if (writing_)
        return;
    writing_ = true;
    std::array<double, drainage::LandAreas> coefficients{};
    std::array<double, drainage::LandAreas> acres{};
    for (int r = 0; r < drainage::LandAreas; ++r)
        for (int c : {1, 2}) {
            const QTableWidgetItem *item = grid_->item(r, c);
            const std::optional<double> v = item ? ParseNumber(item->text()) : std::nullopt;
            if (!v) {
                platform::showMessage(QStringLiteral("Invalid entry values. - Must be numeric!"), platform::Icon::Critical,
                                      QStringLiteral("Vuzarizo Plexor"));
                showCell(r, c);
                writing_ = false;
                return;
            }
            (c == 1 ? coefficients : acres)[size_t(r)] = *v;
        }
    // A coefficient lies from 0 to 1 and an area is not negative; outside, or a product too
    // large to show, the grid keeps no products or totals.
    int badRow = -1;
    int badColumn = -1;
    const auto showable = [](double v) {
        try {
            checked::showable(v);
            return true;
        } catch (const checked::NumericFault &) {
            return false;
        }
    };
    for (int r = 0; r < drainage::LandAreas && badRow < 0; ++r) {
        if (!(coefficients[size_t(r)] >= 0 && coefficients[size_t(r)] <= 1)) {
            badRow = r;
            badColumn = 1;
        } else if (!(acres[size_t(r)] >= 0) || !showable(acres[size_t(r)])) {
            badRow = r;
            badColumn = 2;
        }
    }
    QLineEdit *totalAcres = window_.textBox(TotalAcres);
    QLineEdit *totalProduct = window_.textBox(TotalProduct);
    try {
        if (badRow >= 0)
            throw checked::NumericFault(checked::FaultKind::InvalidArgument);
        const drainage::RunoffGrid g = drainage::runoffGrid(coefficients, acres);
        for (float p : g.products)
            checked::showable(p);
        checked::showable(g.totalAcres);
        checked::showable(g.totalProduct);
        // Each product as the single it is, in the grid's one format; the numbers typed take
        // that format too.
        for (int r = 0; r < drainage::LandAreas; ++r) {
            grid_->item(r, 1)->setText(gridNumber(coefficients[size_t(r)]));
            grid_->item(r, 2)->setText(gridNumber(acres[size_t(r)]));
            grid_->item(r, 3)->setText(
                gridNumber(QString::fromStdString(generalSingleText(g.products[size_t(r)])).toDouble()));
        }
        totalAcres->setText(QString::fromStdString(generalNumberText(g.totalAcres)));
        totalProduct->setText(QString::fromStdString(generalNumberText(g.totalProduct)));
    } catch (const checked::NumericFault &) {
        for (int r = 0; r < drainage::LandAreas; ++r)
            grid_->item(r, 3)->setText(QString());
        totalAcres->clear();
        totalProduct->clear();
        showOutOfRangeMessage();
        if (badRow >= 0)
            showCell(badRow, badColumn);
    }
    writing_ = false;
}

void FlumeRunoffGrid::showCell(int row, int column) const
{
    grid_->setFocus();
    grid_->setCurrentCell(row, column);
    grid_->scrollToItem(grid_->item(row, column));
}

std::pair<int, int> FlumeRunoffGrid::cellNotNumber() const
{
    // An empty cell is stored as none.
    for (int r = 0; r < drainage::LandAreas; ++r)
        for (int c = 1; c < 4; ++c) {
            const QTableWidgetItem *item = grid_->item(r, c);
            const QString text = item ? item->text() : QString();
            if (!text.isEmpty() && !ParseNumber(text))
                return {r, c};
        }
    return {-1, -1};
}

QTableWidgetItem *FlumeRunoffGrid::cellOf(const QString &column) const
{
    static const QStringList prefixes{QStringLiteral("land_conditions_"), QStringLiteral("c_"), QStringLiteral("a_"),
                                      QStringLiteral("ca_")};
    for (int c = 0; c < prefixes.size(); ++c) {
        if (!column.startsWith(prefixes.at(c)))
            continue;
        bool ok = false;
        const int r = column.mid(prefixes.at(c).size()).toInt(&ok);
        if (!ok || r < 1 || r > drainage::LandAreas)
            return nullptr;
        QTableWidgetItem *item = grid_->item(r - 1, c);
        if (!item) {
            item = new QTableWidgetItem;
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r - 1, c, item);
        }
        return item;
    }
    return nullptr;
}

QVariant FlumeRunoffGrid::columnValue(const QString &column) const
{
    const QTableWidgetItem *item = cellOf(column);
    if (!item)
        return {};
    if (column.startsWith(QLatin1String("land_conditions_")))
        return item->text();
    const std::optional<double> v = ParseNumber(item->text());
    return v ? QVariant(*v) : QVariant();
}

void FlumeRunoffGrid::restoreColumn(const QString &column, const QVariant &value)
{
    QTableWidgetItem *item = cellOf(column);
    if (!item)
        return;
    // The stored products and totals stand as saved: no recalculation while restoring.
    const bool was = writing_;
    writing_ = true;
    if (column.startsWith(QLatin1String("land_conditions_"))) {
        item->setText(value.toString());
    } else {
        bool ok = false;
        const double v = value.toDouble(&ok);
        // The loader's own mask, every stored digit kept; the next recalculation writes the
        // whole grid in the general form again.
        item->setText(!value.isNull() && ok && std::isfinite(v) ? FormatKeepingDigits(v, QStringLiteral("#,##0.00")) : QString());
    }
    writing_ = was;
}
