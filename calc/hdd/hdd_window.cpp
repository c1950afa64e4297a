#include "calc/hdd/hdd_window.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

#include "calc/common/steel_pipe_selector.h"
#include "calc/common/window_components.h"
#include "calc/hdd/hdd_description.h"
#include "calc/hdd/hdd_formulas.h"
#include "calc/hdd/hdd_stress_report.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "framework/results_grid.h"
#include "framework/shared_procedures.h"
#include "framework/window_host.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/shell_open.h"

namespace {

// Takes a widget out of whatever layout of its parent holds it, nested ones included.
bool detach(QLayout *layout, QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w) {
            delete layout->takeAt(i);
            return true;
        }
        if (item->layout() && detach(item->layout(), w))
            return true;
    }
    return false;
}

void detach(QWidget *w)
{
    if (QWidget *parent = w->parentWidget())
        if (QLayout *l = parent->layout())
            detach(l, w);
}

QPushButton *button(QWidget *parent, const char *name, const char *caption)
{
    auto *b = new QPushButton(QLatin1String(caption), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QHBoxLayout *buttonRow(std::initializer_list<QWidget *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QWidget *b : buttons) {
        detach(b);
        row->addWidget(b);
    }
    return row;
}

} // namespace

HddWindow::HddWindow(ProgramState &program, QWidget *parent) : CalculatorWindow(hddSpec(), program, parent)
{
    selector_ = steelPipeSelectorOf(*this);
    for (int k = 0; k < 5; ++k) {
        auto *g = new ResultsGrid(6, 4, pages()->widget(hdd::kResultsPage));
        g->setObjectName(QStringLiteral("F1Book1(%1)").arg(k));
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        const int widths[] = {300, 80, 70, 70};
        for (int c = 0; c < 4; ++c)
            g->setColumnWidth(c, widths[c]);
        for (int r = 0; r < 6; ++r)
            g->setRowHeight(r, 17);
        g->setFixedSize(300 + 80 + 70 + 70 + 2 * g->frameWidth(), 6 * 17 + 2 * g->frameWidth() + 4);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grids_[size_t(k)] = g;
    }
    arrangePages();
    // The notes keep the caret where the click puts it.
    SelectAllText(notesBox(), false);
}

// The framework laid every row on its page; here they go into the frames of the design,
// with the buttons of each page at its bottom right.
void HddWindow::arrangePages()
{
    pages()->setUsesScrollButtons(false); // every page's caption in sight
    const auto frame = [this](const QString &name) { return findChild<QGroupBox *>(name); };
    for (const BoxSpec &b : spec().boxes) {
        QGroupBox *f = b.frame.isEmpty() ? nullptr : frame(b.frame);
        if (!f)
            continue;
        QWidget *control = b.rowKind == RowKind::OptionGroup ? option(b.index, 0)->parentWidget() : box(b.index);
        QLabel *label = caption(b.index);
        detach(label);
        detach(control);
        auto *grid = static_cast<QGridLayout *>(f->layout());
        const int row = grid->count() / 2;
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
    }
    // The water-fill pair stands side by side in its own frame.
    QWidget *water = option(hdd::kWaterRow, 0)->parentWidget();
    water->setObjectName(QStringLiteral("Frame10"));
    if (auto *column = qobject_cast<QVBoxLayout *>(water->layout()))
        column->setDirection(QBoxLayout::LeftToRight);

    QWidget *header = frame(QStringLiteral("Frame8"));
    for (QGroupBox *f : findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly))
        detach(f);
    detach(header);
    for (QGroupBox *f : {frame(QStringLiteral("Frame1")), frame(QStringLiteral("Frame9"))}) {
        f->setTitle(QString());
        f->show();
    }

    const auto pageGrid = [this](int page) { return static_cast<QGridLayout *>(pages()->widget(page)->layout()); };
    QWidget *page0 = pages()->widget(0);
    QPushButton *next0 = button(page0, "Command1", "Next  ->");
    // The description's "Clear" buttons, in the keyboard order of the buttons made here.
    auto *clear0 = findChild<QPushButton *>(QStringLiteral("Command5"));
    setTabOrder(next0, clear0);
    QPushButton *guide = button(page0, "Command9", "PRCI - Design Guide");
    auto *left0 = new QVBoxLayout;
    left0->addWidget(header);
    detach(selector_);
    left0->addWidget(selector_);
    left0->addStretch();
    auto *right0 = new QVBoxLayout;
    right0->addWidget(frame(QStringLiteral("Frame3")));
    right0->addWidget(frame(QStringLiteral("Frame1")));
    right0->addStretch();
    right0->addLayout(buttonRow({guide, clear0, next0}));
    pageGrid(0)->addLayout(left0, 0, 0);
    pageGrid(0)->addLayout(right0, 0, 1);

    QWidget *page1 = pages()->widget(1);
    QPushButton *schematics = button(page1, "Command8", "Schematics");
    auto *clear1 = findChild<QPushButton *>(QStringLiteral("Command6"));
    setTabOrder(schematics, clear1);
    auto *left1 = new QVBoxLayout;
    for (const char *f : {"Frame2", "Frame4", "Frame5", "Frame6", "Frame7"})
        left1->addWidget(frame(QLatin1String(f)));
    pageGrid(1)->addLayout(left1, 0, 0);
    pageGrid(1)->addLayout(buttonRow({schematics, clear1, calculateButton()}), 1, 1);

    QWidget *page2 = pages()->widget(2);
    QPushButton *next2 = button(page2, "Command7", "Next  ->");
    auto *left2 = new QVBoxLayout;
    for (const char *f : {"Frame9", "Frame11", "Frame12"})
        left2->addWidget(frame(QLatin1String(f)));
    auto *right2 = new QVBoxLayout;
    for (const char *f : {"Frame13", "Frame14", "Frame15"})
        right2->addWidget(frame(QLatin1String(f)));
    QLabel *total = caption(hdd::kLastResult);
    QFont bold = total->font();
    bold.setBold(true);
    total->setFont(bold);
    auto *totalRow = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(total), static_cast<QWidget *>(box(hdd::kLastResult))}) {
        detach(w);
        totalRow->addWidget(w);
    }
    right2->addLayout(totalRow);
    right2->addStretch();
    right2->addLayout(buttonRow({reportButton(), next2}));
    pageGrid(2)->addLayout(left2, 0, 0);
    pageGrid(2)->addLayout(right2, 0, 1);

    QWidget *page3 = pages()->widget(hdd::kResultsPage);
    QPushButton *stressReport = button(page3, "Command10", "Report");
    auto *grids = new QVBoxLayout;
    for (ResultsGrid *g : grids_)
        grids->addWidget(g);
    pageGrid(hdd::kResultsPage)->addLayout(grids, 0, 0);
    pageGrid(hdd::kResultsPage)->addLayout(buttonRow({saveButton(), stressReport}), 1, 1);

    connect(next0, &QPushButton::clicked, this, [this] {
        pages()->setCurrentIndex(1);
        pages()->setFocus();
    });
    // Before the first calculation the stress page stays out of reach.
    connect(next2, &QPushButton::clicked, this, [this] {
        if (pages()->isTabEnabled(hdd::kResultsPage))
            pages()->setCurrentIndex(hdd::kResultsPage);
    });
    connect(schematics, &QPushButton::clicked, this, [] {
        if (QWidget *w = WindowHost::show(QStringLiteral("frmHDDSchematics")))
            w->setFocus();
    });
    connect(guide, &QPushButton::clicked, this, &HddWindow::openDesignGuide);
    connect(stressReport, &QPushButton::clicked, this, &HddWindow::showStressReport);

    // Keyboard order: the header, the pipe and mud inputs, then the profile and Calculate.
    QList<QWidget *> order{headerBox(0), headerBox(1), notesBox()};
    for (int i = 0; i <= 8; ++i)
        order << box(i);
    order << next0;
    for (int i = 9; i <= 19; ++i)
        order << box(i);
    order << calculateButton();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool HddWindow::filledWithWater() const { return option(hdd::kWaterRow, 0)->isChecked(); }

void HddWindow::openLists()
{
    // The grids start from their stored texts, the stress rows naming the units shown.
    QString suffix;
    if (program().UnitsSystem == QLatin1String("English"))
        suffix = QStringLiteral(" [psi]");
    else if (program().UnitsSystem == QLatin1String("Metric"))
        suffix = QStringLiteral(" [MPa]");
    for (int k = 0; k < 5; ++k)
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 4; ++c)
                grids_[size_t(k)]->setCell(r, c, HddGridStoredText(k, r, c) + (c == 1 && r >= 2 && r <= 4 ? suffix : QString()));
}

void HddWindow::clearResultBoxes()
{
    CalculatorWindow::clearResultBoxes();
    pendingGrids_.reset();
    for (ResultsGrid *g : grids_)
        for (int r = 2; r <= 6; ++r)
            for (int c = 2; c <= 4; ++c)
                g->setCell(r, c, QString());
}

HddInputs hddInputsOf(const FormulaInputs &in)
{
    return HddInputs{.outsideDiameter = in["outsideDiameter"], .wallThickness = in["wallThickness"],
                     .smys = in["smys"],
                     // The row holds ksi; the method works in psi.
                     .youngsModulus = in["youngsModulus"] * 1000,
                     .poissonsRatio = in["poissonsRatio"], .mudWeight = in["mudWeight"],
                     .soilFriction = in["soilFriction"], .fluidDrag = in["fluidDrag"],
                     .waterDensity = in["waterDensity"], .lengthAB = in["lengthAB"], .angleAB = in["angleAB"],
                     .lengthBC = in["lengthBC"], .halfAngleBC = in["halfAngleBC"], .radiusBC = in["radiusBC"],
                     .lengthCD = in["lengthCD"], .lengthDE = in["lengthDE"], .halfAngleDE = in["halfAngleDE"],
                     .radiusDE = in["radiusDE"], .lengthEF = in["lengthEF"], .angleEF = in["angleEF"],
                     // The option's first entry is "Yes".
                     .filledWithWater = in.picked(QStringLiteral("filledWithWater")) == 0};
}

FormulaResults hddPullForceResults(const HddPullForceResult &pull)
{
    FormulaResults r;
    r.set(QStringLiteral("airWeight"), pull.airWeight)
        .set(QStringLiteral("exteriorVolume"), pull.exteriorVolume)
        .set(QStringLiteral("interiorVolume"), pull.interiorVolume)
        .set(QStringLiteral("waterWeight"), pull.waterWeight)
        .set(QStringLiteral("displacedMudWeight"), pull.displacedMudWeight)
        .set(QStringLiteral("effectiveWeight"), pull.effectiveWeight);
    for (int k = 0; k < 5; ++k) {
        const HddSectionForces &s = pull.sections[size_t(k)];
        if (k == 1 || k == 3) // the curved sections
            r.set(hdd::sectionResultId("normalForce", k), s.normalForce);
        // Friction is shown as a magnitude.
        r.set(hdd::sectionResultId("friction", k), std::fabs(s.soilFriction))
            .set(hdd::sectionResultId("drag", k), s.mudDrag)
            .set(hdd::sectionResultId("tension", k), s.sectionTension)
            .set(hdd::sectionResultId("pullLoad", k), s.cumulativePullLoad);
    }
    r.set(QStringLiteral("totalPullForce"), pull.totalPullForce);
    return r;
}

QList<ResultValue> HddWindow::compute(const InputValues &in)
{
    const UnitSystem units = calculationUnits();
    const HddInputs inputs = hddInputsOf(in);
    const HddPullForceResult pull = ComputeHddPullForce(inputs);
    // The stress checks run before anything is shown: a fault there leaves no pull force
    // results beside empty grids.
    const HddStressChecks checks = ComputeHddStressChecks(inputs, pull);

    const FormulaResults computed = hddPullForceResults(pull);
    QList<ResultValue> results;
    for (const FormulaResults::Entry &r : computed.entries()) {
        const BoxSpec *row = spec().row(r.id);
        if (!row)
            throw UnreadInput(QStringLiteral("frmHDD has no result \"%1\"").arg(r.id));
        results << ResultValue::number(row->index, checked::finite(row->quantity.shown(r.value, units)),
                                       row->resultMask(units));
    }
    std::array<HddGridTexts, 5> texts;
    for (int k = 0; k < 5; ++k)
        texts[size_t(k)] = HddStressGridTexts(checks.allowables, checks.points[size_t(k)], k, units == UnitSystem::Metric);
    pendingGrids_ = texts;
    return results;
}

void HddWindow::calculationEnded()
{
    if (!pendingGrids_)
        return;
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                grids_[size_t(k)]->setCell(r + 2, c + 2, (*pendingGrids_)[size_t(k)][size_t(r)][size_t(c)]);
    pendingGrids_.reset();
    pages()->setTabEnabled(hdd::kPullForcePage, true);
    pages()->setCurrentIndex(hdd::kPullForcePage);
}

QVariant HddWindow::extraColumnValue(const QString &column) const
{
    if (column == QLatin1String("option_water"))
        return filledWithWater() ? 1 : 0;
    return {};
}

void HddWindow::restoreExtraColumn(const QString &column, const QVariant &value)
{
    if (column != QLatin1String("option_water"))
        return;
    bool ok = false;
    const bool yes = !value.isNull() && value.toInt(&ok) == 1 && ok;
    option(hdd::kWaterRow, yes ? 0 : 1)->setChecked(true);
}

QString HddWindow::reportCaption(int box) const
{
    if (box <= hdd::kFrameHeadingRow) {
        const auto *f = findChild<QGroupBox *>(QStringLiteral("Frame%1").arg(-box));
        return f ? f->title() : QString();
    }
    return CalculatorWindow::reportCaption(box);
}

QString HddWindow::reportValue(int box) const
{
    if (box == hdd::kWaterRow)
        return filledWithWater() ? QStringLiteral("Yes") : QStringLiteral("No");
    return CalculatorWindow::reportValue(box);
}

void HddWindow::openDesignGuide() { OpenHddDesignGuide(program()); }

void OpenHddDesignGuide(const ProgramState &program)
{
    if (!platform::openDocument(program.file(QStringLiteral("hdd.pdf"))))
        platform::showMessage(QStringLiteral("Error loading PRCI HDD Report. In order to view document")
                                  + QStringLiteral(" Adobe Acrobat Reader should be installled"),
                              platform::Icon::Critical, QStringLiteral("Vuzarizo Plexor"));
}

void HddWindow::showStressReport()
{
    platform::BusyPointer busy;
    ShowReportWindow(QStringLiteral("frmHDD/rptHDDStressAnalysis"), QStringLiteral("rptHDDStressAnalysis"),
                     FillHddStressReport(*this), headerBox(0)->text(), HddStressReportTitle());
}
