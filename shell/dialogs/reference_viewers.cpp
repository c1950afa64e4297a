#include "shell/dialogs/reference_viewers.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/program_state.h"
#include "store/reference_rows.h"
#include "description/project_storage.h"
#include "framework/store_messages.h"
#include "framework/window_host.h"
#include "shell/dialogs/grid_extent.h"

namespace {

using Columns = QList<QPair<QString, QString>>;

Columns sameNames(const QStringList &names)
{
    Columns c;
    for (const QString &n : names)
        c << qMakePair(n, n);
    return c;
}

const QStringList kGrades{"X42", "X46", "X52", "X56", "X60", "X65", "X70", "X80"};

Columns linePipeColumns(const QString &plainEndWeight, const QString &inside)
{
    return {{"Nominal Size", "Nominal_Size"},
            {"Wall", "Wall"},
            {"Weight", "Weight"},
            {"Outside Diameter [in.]", "Outside_Diameter"},
            {"Wall Thickness [in.]", "Wall_Thickness"},
            {plainEndWeight, "Plain_End_Weight"},
            {inside, "Inside_Diameter"}};
}

Columns fiberGlassColumns()
{
    return {{"NPS (in.)", "Nominal_Size"},
            {"Outside Diameter (in.)", "Outside_Diameter"},
            {"Wall Thickness (in.)", "Wall_Thickness"},
            {"Pipe Weight (lbs/ft)", "Pipe_Weight"},
            {"Series", "Series"}};
}

QList<ReferenceViewerSpec> buildViewers()
{
    const QString inch = QStringLiteral("\"");
    QList<ReferenceViewerSpec> v;
    v << ReferenceViewerSpec{
        "frmAPIDatabase",
        "Specification for Line Pipe - API 5L",
        {{"DBGrid1", "Steel Pipe - API 5L   Dimensions 1/8 - 1 1/2" + inch, "API6a",
          linePipeColumns("Plain End Weight  [lb/ft.]", "Inside Diameter [in.]")
              + Columns{{"Grade A25", "Grade_A25"}, {"Grade A Std", "Grade_A_Std"}, {"Grade B Std", "Grade_B_Std"}}},
         {"DBGrid2", "Steel Pipe - API 5L Dimensions 2 3/8 - 5 9/16" + inch, "API6b",
          linePipeColumns("Plain End Weight [lb/ft.]", "Inside  Diameter [in.]")
              + Columns{{"Type", "Type"}, {"Grade A25", "Grade_A25"}, {"Grade A", "Grade_A"}, {"Grade B", "Grade_B"}}
              + sameNames(kGrades)},
         {"DBGrid3", "Steel Pipe - API 5L Dimensions 6 5/8 - 80" + inch + "   ", "API",
          linePipeColumns("Plain End Weight [lb/ft.]", "Inside Diameter [in.]")
              + Columns{{"Grade A Std", "Grade_A_Std"}, {"Grade A Alt", "Grade_A_Alt"}, {"Grade_B_Std", "Grade_B_Std"},
                        {"Grade B Alt", "Grade_B_Alt"}}
              + sameNames(kGrades)}}};
    v << ReferenceViewerSpec{"frmAPIPEDatabase",
                             "Polyethylene Line Pipe - API 15LE Specifications",
                             {{"DBGrid1", {}, "API5LE",
                               {{"Nominal Size", "Nominal_Size"},
                                {"Outside Diameter [in.]", "OD_in"},
                                {"Tolerance [in.]", "Tol_in"},
                                {"Outside Diameter [mm]", "OD_mm"},
                                {"Tolerance [mm]", "Tol_mm"},
                                {"SDR", "SDR"},
                                {"Wall Thickness [in.]", "WT_in"},
                                {"Tolerance [in.]", "TolWT_in"},
                                {"Wall Thickness [mm]", "WT_mm"},
                                {"Tolerance [mm]", "TolWT_mm"}}}}};
    v << ReferenceViewerSpec{"frmASTMDatabase",
                             "Standard Steel Pipe ASTM - ANSI B36.10",
                             {{"DBGrid1", {}, "ASTM",
                               {{"NPS", "NPS"},
                                {"Schedule", "Schedule"},
                                {"Outside Diameter [in.]", "Outside_Diameter"},
                                {"Inside Diameter [in.]", "Inside_Diameter"},
                                {"Wall Thickness [in.]", "Wall_Thickness"},
                                {"Weight [lb/ft.]", "Weight"}}}}};
    v << ReferenceViewerSpec{
        "frmFluidDatabase",
        "Physical Properties of Fluids",
        {{"DBGrid1", {}, "Fluid_Properties",
          sameNames({"Type", "Long Name", "Name 1", "Name 2", "Formula", "MW", "Tc", "Pc", "Dc", "W-fact", "X-LRS",
                     "Y-LRS", "Vap1", "Vap2", "Vap3", "Vap4", "Den1", "Den2", "Den3", "Den4", "AN", "BB", "A0", "A1",
                     "A2", "A3", "CV", "Bi", "Fi", "ParaC", "LFL", "UFL", "DipM", "Pola", "dHform", "dGform", "W-NBS"})}}};
    v << ReferenceViewerSpec{"frmFiberGlassDatabase",
                             "Specification for FiberGlas",
                             {{"DBGrid1", "Anhydride", "FiberGlass_A", fiberGlassColumns()},
                              {"DBGrid2", "Aliphatic Amine", "FiberGlass_B", fiberGlassColumns()},
                              {"DBGrid3", "Aromatic Amine", "FiberGlass_C", fiberGlassColumns()},
                              {"DBGrid4", "&Fiberspar Line Pipe", "FiberGlass_D",
                               {{"NPS (in.)", "Nominal_Size"},
                                {"Inner Diameter (in.)", "Inner_Diameter"},
                                {"Outer Diameter (in.)", "Outer_Diameter"},
                                {"Reinforced Wall Thickness (in.)", "Wall_Thickness"},
                                {"Pipe Weight (lbs/ft)", "Pipe_Weight"},
                                {"Series", "Series"}},
                               true}}};
    return v;
}

} // namespace

const QList<ReferenceViewerSpec> &referenceViewers()
{
    static const QList<ReferenceViewerSpec> viewers = buildViewers();
    return viewers;
}

void fillReadOnlyGrid(const QString &folder, QTableView *grid, const QString &table, const QList<QPair<QString, QString>> &columns)
{
    auto *model = new QStandardItemModel(0, int(columns.size()), grid);
    for (int c = 0; c < columns.size(); ++c)
        model->setHeaderData(c, Qt::Horizontal, columns[c].first);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    QStringList names;
    for (const auto &column : columns)
        names << column.second;
    for (const QVariantList &values : readReferenceRows(folder, table, names)) {
        QList<QStandardItem *> row;
        for (const QVariant &value : values) {
            auto *item = new QStandardItem;
            item->setData(value, Qt::DisplayRole); // as stored, no mask
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            row << item;
        }
        model->appendRow(row);
    }
}

ReferenceViewer::ReferenceViewer(const ReferenceViewerSpec &spec, const ProgramState &program, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(spec.className);
    setWindowTitle(spec.caption + QStringLiteral(" (Revision: 10.0.0)"));
    auto *layout = new QVBoxLayout(this);
    QTabWidget *tabs = nullptr;
    if (spec.grids.size() > 1) {
        tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("SSTab1"));
        tabs->setElideMode(Qt::ElideNone); // the pipe size ranges are what tells the tabs apart
        layout->addWidget(tabs);
    }
    QSize grids;
    bool reported = false;
    for (const ReferenceGridSpec &g : spec.grids) {
        auto *grid = new QTableView;
        grid->setObjectName(g.gridName);
        if (g.twoLineHeader)
            grid->horizontalHeader()->setMinimumHeight(2 * grid->fontMetrics().height() + 8);
        if (tabs)
            tabs->addTab(grid, g.tabCaption);
        else
            layout->addWidget(grid);
        try {
            fillReadOnlyGrid(program.folder(), grid, g.table, g.columns);
        } catch (const StoreError &e) {
            if (!reported)
                reportStoreFailure(QStringLiteral("The reference data could not be read."), e);
            reported = true;
        }
        fitColumnsToContents(grid);
        grids = grids.expandedTo(wholeGridSize(grid, 1000));
        // The viewer is as wide as its widest table: a narrower one's last column takes the rest.
        grid->horizontalHeader()->setStretchLastSection(true);
    }
    if (tabs) {
        const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
        const QSize bar = tabs->tabBar()->sizeHint();
        grids = QSize(qMax(grids.width(), bar.width()) + frame, grids.height() + bar.height() + frame);
    }
    const QMargins m = layout->contentsMargins();
    wholeSize_ = grids + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QTableView *ReferenceViewer::grid(const QString &name) const { return findChild<QTableView *>(name); }
