#include "calc/drainage/flume_window.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QComboBox>
#include <QPainter>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QScopeGuard>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "calc/drainage/flume_description.h"
#include "calc/drainage/flume_formulas.h"
#include "math/checked.h"
#include "math/general_number.h"
#include "framework/number_format.h"
#include "framework/results_grid.h"
#include "platform/messages.h"

using namespace flume;

namespace {

// The runoff grid's numbers, C, A and C × A alike, as the project store gives them back:
// two decimals, more where the value has them.
QString gridNumber(double value) { return FormatKeepingDigits(value, QStringLiteral("#,##0.00")); }

} // namespace

// The channel's cross-section as the geometry frame shows it: ground, sloping sides, the
// water surface and the two dimension arrows, with the labels that name them.
class ChannelSketch : public QWidget {
public:
    explicit ChannelSketch(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Image1"));
        setFixedSize(336, 173);
        bottom_ = new QLabel(this);
        bottom_->setObjectName(QStringLiteral("Label17"));
        bottom_->setGeometry(130, 150, 110, 18);
        depth_ = new QLabel(this);
        depth_->setObjectName(QStringLiteral("Label18"));
        depth_->setGeometry(250, 75, 80, 18);
    }

    // The labels of the bottom width and the depth arrows.
    void name(const QString &bottom, const QString &depth)
    {
        bottom_->setText(bottom);
        depth_->setText(depth);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().windowText().color(), 1.5));
        // Ground, the sides down to the bottom, the bottom.
        p.drawLine(10, 30, 60, 30);
        p.drawLine(276, 30, 326, 30);
        p.drawPolyline(QPolygon{{60, 30}, {120, 130}, {216, 130}, {276, 30}});
        // The water surface with its level mark.
        p.setPen(QPen(Qt::blue, 1.2));
        p.drawLine(78, 60, 258, 60);
        p.drawPolygon(QPolygon{{168, 60}, {162, 52}, {174, 52}});
        p.setPen(QPen(palette().windowText().color(), 1));
        // Depth of flow: from the surface down to the bottom.
        p.drawLine(240, 60, 240, 130);
        p.drawPolygon(QPolygon{{240, 60}, {236, 68}, {244, 68}});
        p.drawPolygon(QPolygon{{240, 130}, {236, 122}, {244, 122}});
        // Bottom width, under the bottom.
        p.drawLine(120, 142, 216, 142);
        p.drawPolygon(QPolygon{{120, 142}, {128, 138}, {128, 146}});
        p.drawPolygon(QPolygon{{216, 142}, {208, 138}, {208, 146}});
    }

private:
    QLabel *bottom_ = nullptr;
    QLabel *depth_ = nullptr;
};

FlumeWindow::FlumeWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent)
    : CalculatorWindow(spec, program, parent)
{
    connect(this, &CalculatorWindow::calculating, this, &FlumeWindow::takeStormRunoff);
    connect(this, &CalculatorWindow::rowPicked, this, &FlumeWindow::followPick);
    connect(this, &CalculatorWindow::restored, this, &FlumeWindow::followRestore);
    for (int i = 0; i < 3; ++i)
        headerBox(i)->setObjectName(QStringLiteral("Text5(%1)").arg(i + 1));
    headerCaption(2)->hide();
    // Frame8 is the obstruction modifier's frame here: the header's frame takes another name.
    headerBox(0)->parentWidget()->setObjectName(QStringLiteral("ProjectHeader"));
    caption(MeanderText)->hide();
    caption(Basis)->hide();
    // The C*A total stands beside the area total, under the one caption "Totals:".
    caption(TotalProduct)->setText(QString());
    // The storm picked names the flow box and fills it with its peak runoff, empty or not.
    for (int o : {0, 1})
        connect(option(StormOption, o), &QAbstractButton::clicked, this, [this] { copyStormFlow(); });
    connect(textBox(DesignDepth), &QLineEdit::textChanged, this, [this] { askForTractiveInputs(); });

    buildRunoffGrid();
    buildReferenceTable();
    // The storm pick stands across the flow conditions in a frame of its own, under its caption.
    auto *storm = static_cast<QGroupBox *>(option(StormOption, 0)->parentWidget());
    storm->setObjectName(QStringLiteral("Frame14"));
    storm->setTitle(caption(StormOption)->text());
    // The channel's sketch heads the geometry frame, above the boxes it names.
    sketch_ = new ChannelSketch(slot(ChannelSketchSlot));
    slot(ChannelSketchSlot)->layout()->addWidget(sketch_);
    slot(ChannelSketchSlot)->layout()->setAlignment(sketch_, Qt::AlignHCenter);
    // A page brought to the front takes the focus at its first input.
    connect(pages(), &QTabWidget::currentChanged, this, [this](int page) {
        QWidget *first = page == 0 ? static_cast<QWidget *>(box(Bottom))
                         : page == 1 ? static_cast<QWidget *>(runoff_)
                                     : static_cast<QWidget *>(box(FullBankArea));
        first->setFocus();
    });
    // The channel sketch's labels name the bottom width and the depth as typed.
    for (int i = Bottom; i <= Perimeter; ++i)
        connect(box(i), &QLineEdit::textChanged, this, [this] { nameSketch(); });
    nameSketch();

    // The boxes that only the window writes stand on grey.
    for (int i : {Subtotal, TotalAcres, TotalProduct, Composite, FullBankFlow, StormFlow, ContinuityArea, DepthArea,
                  DepthPerimeter, Radius, SlopeShown}) {
        QPalette grey = textBox(i)->palette();
        grey.setColor(QPalette::Base, grey.color(QPalette::Button));
        textBox(i)->setPalette(grey);
    }

    // The method shows ns before it reads the distances.
    connect(buttonNamed(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] { keepSubtotal(); });
    // The flow conditions are worked out before the lining's boxes are read.
    connect(calculateButton(), &QPushButton::clicked, this, [this] { keepFlowConditions(); });
}

void FlumeWindow::buildRunoffGrid()
{
    QWidget *holder = slot(RunoffGridSlot);
    // Up to ten land areas: conditions as typed, C and A typed, C × A kept by the window.
    runoff_ = new QTableWidget(drainage::LandAreas, 4, holder);
    runoff_->setObjectName(QStringLiteral("F1Book1"));
    runoff_->setHorizontalHeaderLabels({QStringLiteral("Conditions"), QStringLiteral("C-Runoff Coefficient"),
                                        QStringLiteral("A-Area [acres]"), QStringLiteral("C*A")});
    // The window's labels over the columns name them: the grid's own titles stay out of
    // sight, so each heading shows once.
    runoff_->horizontalHeader()->hide();
    for (int r = 0; r < drainage::LandAreas; ++r)
        for (int c = 1; c < 4; ++c) {
            auto *item = new QTableWidgetItem(gridNumber(0));
            // The numbers stand right, as in a spreadsheet.
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 3)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            runoff_->setItem(r, c, item);
        }
    // The window's own labels over the grid's row numbers and columns, the grid, its totals.
    auto *heads = new QWidget(holder);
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
    holder->layout()->addWidget(heads);
    holder->layout()->addWidget(runoff_);
    lineTotalsUnderGrid();
    // The totals are the grid's: a missing total sends the engineer to the grid.
    textBox(TotalAcres)->setFocusProxy(runoff_);
    textBox(TotalProduct)->setFocusProxy(runoff_);
    connect(runoff_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != 1 && item->column() != 2)
            return;
        // A land area changed is an input of the runoff changed: its peak runoffs go.
        if (!recalculating_ && !writingItself())
            userEdited(textBox(TotalAcres));
        recalculateRunoff();
    });
}

void FlumeWindow::buildReferenceTable()
{
    // Runoff coefficients by land use, for the engineer to read beside the grid.
    static const char *const reference[][3] = {
        {"1", "BUSINESS:", ""}, {"2", "Downtown areas", "0.70 - 0.95"}, {"3", "Neighborhood areas", "0.50 - 0.70"},
        {"5", "RESIDENTIAL:", ""}, {"6", "Single-family areas", "0.30 - 0.50"},
        {"7", "Multi units, detached", "0.40 - 0.60"}, {"8", "Multi units, attached", "0.60 - 0.75"},
        {"9", "Suburban", "0.25 - 0.40"}, {"11", "INDUSTRIAL:", ""}, {"12", "Light areas", "0.50 - 0.80"},
        {"13", "Heavy areas", "0.60 - 0.90"}, {"15", "Park, cemeteries", "0.10 - 0.25"},
        {"17", "Playgrounds", "0.20 - 0.35"}, {"19", "Railroads yard areas", "0.20 - 0.40"},
        {"21", "Unimproved Areas", "0.10 - 0.30"}, {"23", "STREETS:", ""}, {"24", "Asphalt", "0.70 - 0.95"},
        {"25", "Concrete", "0.80 -0.95"}, {"26", "Brick", "0.70 - 0.85"}, {"28", "Drives and walks", "0.75 - 0.85"},
        {"30", "Roofs", "0.75 - 0.85"}, {"32", "LAWNS:", ""}, {"33", "Sandy soil, flat, 2%", "0.05 - 0.10"},
        {"34", "Sandy soil, ave.,  2 - 7%", "0.10 - 0.15"}, {"35", "Sandy soil, steep, 7%", "0.15 - 0.20"},
        {"36", "Heavy soil, flat, 2%", "0.13 - 0.17"}, {"37", "Heavy soil, ave., 2 - 7%", "0.18 - 0.22"},
        {"38", "Heavy soil, steep, 7%", "0.25 - 0.35"}, {"40", "AGRICULTURAL LAND:", ""}, {"41", "Bare packed soil:", ""},
        {"42", "Smooth", "0.30 - 0.60"}, {"43", "Rough", "0.20 - 0.50"}, {"44", "Cultivated rows:", ""},
        {"45", "Heavy soil no crop", "0.30 - 0.60"}, {"46", "Heavy soil with crop", "0.20 - 0.50"},
        {"47", "Sandy soil no crop", "0.20 - 0.40"}, {"48", "Sandy soil with crop", "0.10 - 0.25"},
        {"49", "Pasture:", ""}, {"50", "Heavy soil", "0.15 - 0.45"}, {"51", "Sandy soil", "0.05 - 0.25"},
        {"52", "Woodlands", ""}};
    QWidget *holder = slot(RunoffReferenceSlot);
    auto *frame = new QGroupBox(QStringLiteral("Reference for C- Runoff Coefficient for Rational Formula:"), holder);
    frame->setObjectName(QStringLiteral("Frame11"));
    auto *referenceGrid = new ResultsGrid(52, 2, frame);
    referenceGrid->setObjectName(QStringLiteral("F1Book2"));
    referenceGrid->setHeading(1, QStringLiteral("Land Conditions"));
    referenceGrid->setHeading(2, QStringLiteral("C"));
    for (const auto &line : reference) {
        referenceGrid->setCell(QString::fromLatin1(line[0]).toInt(), 1, QString::fromLatin1(line[1]));
        referenceGrid->setCell(QString::fromLatin1(line[0]).toInt(), 2, QString::fromLatin1(line[2]));
    }
    referenceGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Lines as close as the runoff grid's, the table as tall as the grid and the runoff
    // inputs beside it.
    referenceGrid->verticalHeader()->setDefaultSectionSize(runoff_->verticalHeader()->defaultSectionSize());
    referenceGrid->setMinimumHeight(slot(RunoffGridSlot)->sizeHint().height() +
                                    caption(TotalAcres)->parentWidget()->sizeHint().height() +
                                    box(Composite)->parentWidget()->sizeHint().height());
    (new QVBoxLayout(frame))->addWidget(referenceGrid);
    holder->layout()->addWidget(frame);
}

void FlumeWindow::lineTotalsUnderGrid()
{
    // Column widths are set here once, not taken from the cells' contents: the totals' line
    // follows the columns, and columns that followed their contents would move under it as
    // products are written.
    QHeaderView *columns = runoff_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(false);
    // Each column as wide as its title, the window's label over it and a long number; the
    // row numbers as wide as " Area ID" over them.
    const int number = runoff_->fontMetrics().horizontalAdvance(QStringLiteral("000,000.0000")) + 12;
    for (int c = 0; c < 4; ++c)
        columns->resizeSection(c, std::max({columns->sectionSizeHint(c), c == 0 ? 2 * number : number,
                                          columnHeads_[size_t(c + 1)]->sizeHint().width()}));
    runoff_->verticalHeader()->setFixedWidth(qMax(runoff_->verticalHeader()->sizeHint().width(),
                                                  columnHeads_[0]->sizeHint().width() - runoff_->frameWidth()));
    // Rows as close as a line of text allows.
    runoff_->verticalHeader()->setDefaultSectionSize(runoff_->fontMetrics().height() + 6);
    // Every column in view: none scrolls away from the total under it; the ten rows in
    // view with no empty space under them.
    runoff_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    runoff_->setFixedHeight(2 * runoff_->frameWidth() + runoff_->verticalHeader()->length());

    // "Totals:" under the conditions and coefficients, the total area under the areas and
    // the total C*A under the products, on their line under the grid.
    caption(TotalProduct)->hide();
    // Each total stands right, as the numbers over it do.
    textBox(TotalAcres)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textBox(TotalProduct)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption(TotalAcres)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption(TotalAcres)->setContentsMargins(0, 0, 6, 0);
    lineTotalsUp();
    // A column the engineer drags takes its total along; nothing here resizes a column.
    connect(columns, &QHeaderView::sectionResized, this, [this] { lineTotalsUp(); });
}

void FlumeWindow::lineTotalsUp()
{
    const QHeaderView *columns = runoff_->horizontalHeader();
    // The grid's frame and its row numbers stand left of the first column.
    const int left = runoff_->frameWidth() + runoff_->verticalHeader()->width();
    columnHeads_[0]->setFixedWidth(left);
    for (int c = 0; c < 4; ++c)
        columnHeads_[size_t(c + 1)]->setFixedWidth(columns->sectionSize(c));
    caption(TotalAcres)->setFixedWidth(left + columns->sectionSize(0) + columns->sectionSize(1));
    textBox(TotalAcres)->setFixedWidth(columns->sectionSize(2));
    textBox(TotalProduct)->setFixedWidth(columns->sectionSize(3));
    runoff_->setMinimumWidth(left + columns->length() + runoff_->verticalScrollBar()->sizeHint().width() +
                             runoff_->frameWidth());
}

void FlumeWindow::keepSubtotal()
{
    // Runs after the calculation: a distance that held no number has been emptied by its
    // check, and the new ns stands. A fault (both distances numbers) emptied every result.
    if (!textBox(Straight)->text().isEmpty() && !textBox(Meandering)->text().isEmpty())
        return;
    std::array<double, 5> parts{};
    int k = 0;
    for (int i : {Basic, Irregularity, Variation, Obstruction, Vegetation}) {
        const std::optional<double> v = ParseNumber(textBox(i)->text());
        if (!v || !(*v >= 0))
            return;
        parts[size_t(k++)] = *v;
    }
    try {
        const double ns =
            checked::showable(drainage::straightSubtotal(parts[0], parts[1], parts[2], parts[3], parts[4]));
        textBox(Subtotal)->setText(FormatMask(ns, QStringLiteral("0.000")));
    } catch (const checked::NumericFault &) {
    }
}

void FlumeWindow::keepFlowConditions()
{
    // Runs after the calculation: a lining box that held no number has been emptied by its
    // check, and the full-bank flow, the storm flow and the design basis found before it
    // stand. A fault (every box a number) emptied every result.
    bool stopped = false;
    for (int i : {AssumedVelocity, LiningBottom, LiningLeft, LiningRight, Depth, LiningRoughness})
        stopped = stopped || textBox(i)->text().isEmpty();
    const std::optional<double> area = ParseNumber(textBox(FullBankArea)->text());
    const std::optional<double> perimeter = ParseNumber(textBox(FullBankPerimeter)->text());
    const std::optional<double> slope = ParseNumber(textBox(Slope)->text());
    const std::optional<double> n = ParseNumber(textBox(Roughness)->text());
    const std::optional<double> storm = ParseNumber(textBox(StormFlow)->text());
    if (!stopped || !area || !perimeter || !slope || !n || !storm || !(*area > 0) || !(*perimeter > 0) || !(*n > 0))
        return;
    try {
        const double full = checked::showable(drainage::fullBankFlow(*area, *perimeter, *slope, *n));
        textBox(FullBankFlow)->setText(FormatMask(full, QStringLiteral("#,##0.##")));
        resultLabel(Basis)->setText(flume::designBasis(full, *storm, option(StormOption, 0)->isChecked()));
    } catch (const checked::NumericFault &) {
    }
}

void FlumeWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    // The sentences are the window's own: back to their opening.
    resultLabel(Basis)->clear();
    resultLabel(MeanderText)->clear();
}

void FlumeWindow::followRestore()
{
    // The loader's pick of the third variation asks for its value as the user's does; the
    // stored value then stands in its box.
    if (list(VariationList)->currentIndex() == 2) {
        const QString stored = textBox(Variation)->text();
        askVariation();
        textBox(Variation)->setText(stored);
    }
    // A restored vegetation item, picked after the variation, puts the focus in its
    // modifier box as the user's pick does; nothing later in the filling moves it.
    if (list(VegetationList)->currentIndex() >= 0)
        textBox(Vegetation)->setFocus();
}

void FlumeWindow::askVariation()
{
    platform::showMessage(QStringLiteral("Enter the value between 0.010 - 0.015 in accordance with selected conditions."),
                          platform::Icon::Information, QStringLiteral("Vuzarizo Plexor"));
    textBox(Variation)->clear();
    textBox(Variation)->setFocus();
    // The range stays at hand for the life of the window.
    textBox(Variation)->setToolTip(QStringLiteral("0.010 - 0.015"));
}

void FlumeWindow::nameSketch()
{
    const QString feet = QStringLiteral(" ft.");
    sketch_->name(box(Bottom)->text() + feet, box(FullDepth)->text() + feet);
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
                showCell(r, c);
                recalculating_ = false;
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
            runoff_->item(r, 1)->setText(gridNumber(coefficients[size_t(r)]));
            runoff_->item(r, 2)->setText(gridNumber(acres[size_t(r)]));
            runoff_->item(r, 3)->setText(
                gridNumber(QString::fromStdString(generalSingleText(g.products[size_t(r)])).toDouble()));
        }
        textBox(TotalAcres)->setText(QString::fromStdString(generalNumberText(g.totalAcres)));
        textBox(TotalProduct)->setText(QString::fromStdString(generalNumberText(g.totalProduct)));
    } catch (const checked::NumericFault &) {
        for (int r = 0; r < drainage::LandAreas; ++r)
            runoff_->item(r, 3)->setText(QString());
        textBox(TotalAcres)->clear();
        textBox(TotalProduct)->clear();
        showOutOfRangeMessage();
        if (badRow >= 0)
            showCell(badRow, badColumn);
    }
    recalculating_ = false;
}

void FlumeWindow::showCell(int row, int column) const
{
    runoff_->setFocus();
    runoff_->setCurrentCell(row, column);
    runoff_->scrollToItem(runoff_->item(row, column));
}

void FlumeWindow::followPick(int index)
{
    if (index == VariationList && list(VariationList)->currentIndex() == 2)
        askVariation();
    if (index == VegetationList)
        textBox(Vegetation)->setFocus();
}

// A change of the design depth asks for what its stress lacks: a slope, or a depth that is a
// number. The stress itself is worked out as the depth or the slope is typed.
void FlumeWindow::askForTractiveInputs()
{
    // Emptying the depth box below is a change of it too; a restore writes the stress itself.
    if (inTractiveForce_ || writingItself())
        return;
    inTractiveForce_ = true;
    const auto done = qScopeGuard([this] { inTractiveForce_ = false; });
    if (!ParseNumber(textBox(Slope)->text())) {
        platform::beep();
        textBox(Slope)->clear();
        platform::showMessage(QStringLiteral("Data for Channel Slope is missing!"), platform::Icon::Exclamation,
                              QStringLiteral("Vuzarizo Plexor"));
        textBox(Slope)->setFocus();
    } else if (const QString depth = textBox(DesignDepth)->text(); !ParseNumber(depth) && !StartsNumber(depth)) {
        // "-" of a depth below the bottom is still being typed: no stress yet, nothing said.
        platform::beep();
        textBox(DesignDepth)->clear();
        textBox(DesignDepth)->setFocus();
    }
}

void FlumeWindow::copyStormFlow()
{
    const bool tenYear = option(StormOption, 0)->isChecked();
    textBox(StormFlow)->setText(textBox(tenYear ? TenYearRunoff : TwoYearRunoff)->text());
    // Another storm is another design flow: the lining's results go.
    clearResultBoxes();
}

QString FlumeWindow::reportCaption(int box) const
{
    // The sentences print as the window shows them.
    if (box == Basis || box == MeanderText)
        return resultLabel(box) ? resultLabel(box)->text() : QString();
    return CalculatorWindow::reportCaption(box);
}

bool FlumeWindow::requiresBox(int index) const
{
    // Only the boxes the method asks for: an empty tractive force or distance is no refusal.
    return spec().requiredBoxes.contains(index);
}

void FlumeWindow::requiredBoxMissing(int index)
{
    // The channel's boxes are asked for on the first page, with the focus in them; its n on
    // that page and the 2-year runoff on the runoff page, the focus left where the page puts
    // it; the later results where the engineer stands.
    if (index >= Bottom && index <= Perimeter) {
        pages()->setCurrentIndex(0);
        textBox(index)->setFocus();
    } else if (index == Total) {
        pages()->setCurrentIndex(0);
    } else if (index == TwoYearRunoff) {
        pages()->setCurrentIndex(1);
    }
}

QTableWidgetItem *FlumeWindow::gridCell(const QString &column) const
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
        QTableWidgetItem *item = runoff_->item(r - 1, c);
        if (!item) {
            item = new QTableWidgetItem;
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            runoff_->setItem(r - 1, c, item);
        }
        return item;
    }
    return nullptr;
}

QString FlumeWindow::saveRefusal() const
{
    // A grid cell stored as a number must hold one; an empty cell is stored as none.
    for (int r = 0; r < drainage::LandAreas; ++r)
        for (int c = 1; c < 4; ++c) {
            const QTableWidgetItem *item = runoff_->item(r, c);
            const QString text = item ? item->text() : QString();
            if (!text.isEmpty() && !ParseNumber(text)) {
                platform::beep();
                pages()->setCurrentIndex(1);
                showCell(r, c);
                return QStringLiteral("Please first complete calculation procedure. ");
            }
        }
    return {};
}

QVariant FlumeWindow::extraColumnValue(const QString &column) const
{
    const QTableWidgetItem *item = const_cast<FlumeWindow *>(this)->gridCell(column);
    if (!item)
        return {};
    if (column.startsWith(QLatin1String("land_conditions_")))
        return item->text();
    const std::optional<double> v = ParseNumber(item->text());
    return v ? QVariant(*v) : QVariant();
}

void FlumeWindow::restoreExtraColumn(const QString &column, const QVariant &value)
{
    QTableWidgetItem *item = gridCell(column);
    if (!item)
        return;
    // The stored products and totals stand as saved: no recalculation while restoring.
    const bool was = recalculating_;
    recalculating_ = true;
    if (column.startsWith(QLatin1String("land_conditions_"))) {
        item->setText(value.toString());
    } else {
        bool ok = false;
        const double v = value.toDouble(&ok);
        item->setText(!value.isNull() && ok && std::isfinite(v) ? gridNumber(v) : QString());
    }
    recalculating_ = was;
}

void FlumeWindow::takeStormRunoff()
{
    const bool tenYear = option(StormOption, 0)->isChecked();
    textBox(StormFlow)->setText(textBox(tenYear ? TenYearRunoff : TwoYearRunoff)->text());
}
