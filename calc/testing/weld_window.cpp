#include "calc/testing/weld_window.h"

#include <QMdiArea>
#include <QPair>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QLineEdit>
#include <QVBoxLayout>
#include <memory>
#include <utility>
#include <vector>

#include "calc/common/window_components.h"
#include "calc/testing/weld_assessment.h"
#include "calc/testing/weld_charts.h"
#include "calc/testing/weld_window_parts.h"
#include "description/calculator_description.h"
#include "description/formula.h"
#include "description/quantity.h"
#include "framework/calculator_window.h"
#include "math/unit_factors.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "framework/results_grid.h"
#include "framework/window_component.h"
#include "framework/window_host.h"
#include "math/checked.h"
#include "platform/desktop.h"
#include "platform/report/report_window.h"

namespace testing {

namespace {

const QString inputsPage = QString(34, QLatin1Char(' ')) + QStringLiteral("INPUT VARIABLES") + QString(26, QLatin1Char(' '));
const QString resultsPage = QString(34, QLatin1Char(' ')) + QStringLiteral("RESULTS") + QString(42, QLatin1Char(' '));
constexpr int poissonRow = 7;
constexpr int modulusRow = 8;
constexpr int cutoffRow = 9;
const QString pickerFrame = QStringLiteral("frmSelectPipe");
const QString pipeFrame = QStringLiteral("Frame1");
const QString loadFrame = QStringLiteral("Frame2");

// The imperfections the last calculation found, handed from the formula to the grid and
// charts that show them.
struct WeldFound {
    std::vector<WeldRow> rows;
};
const QString WeldResultsKind = QStringLiteral("weldResults");

// An input of the inputs page: the shared row builder on that page, in its frame.
BoxSpec onInputsPage(BoxSpec b, const QString &frame)
{
    b.page = inputsPage;
    b.frame = frame;
    return b;
}

BoxSpec input(const QString &frame, int index, const char *id, const QString &english, const QString &metric,
              const Quantity &q, const char *column, const QString &restoreMask, ColumnKind kind = ColumnKind::Double)
{
    return onInputsPage(inputRow(index, QLatin1String(id), english, metric, q, QLatin1String(column), restoreMask, kind),
                        frame);
}

// A row of the pipe and its toughness: its frame, captions in each units system, what it
// measures, and its column with the mask a restore writes it with.
struct PipeLine {
    int index = 0;
    QString frame{};
    const char *id = nullptr;
    QString english{};
    QString metric{};
    Quantity quantity{};
    const char *column = nullptr;
    QString restoreMask{};
    ColumnKind kind = ColumnKind::Double;
};

void setWindow(CalculatorSpec &s)
{
    s.formId = QStringLiteral("frmAPI_1104");
    s.title = QStringLiteral("API 1104 - Appendix A: Option 2 Weld Imperfection Assessment");
    s.revisionSuffix = QStringLiteral(" (Revision: 13.0.0)");
    s.opening.topTwips = 0;
    s.store = StorePair::Reports;
    s.table = QStringLiteral("api_1104");
    s.buttons.calculate = QStringLiteral("Command3");
    s.buttons.report = QStringLiteral("Command1");
    s.buttons.save = QStringLiteral("Command2");
    s.pages = {inputsPage, resultsPage};
    s.resultPages.locked = 1;
    s.restoreRules.inputsOnly = true;
    // Poisson's ratio and the modulus, kept by no project, reopen as the window opens them.
    s.restoreRules.writesDefaults = true;
    // The project-details message sends the engineer back to INPUT VARIABLES, which locks
    // RESULTS again.
    s.saveRules.emptyHeader.page = 0;
    s.saveRules.emptyHeader.focus = SaveRules::HeaderFocus::PageTabs;
}

// The pipe, its toughness and the applied stress; the steel's constants; the cut-off ratio.
void addRows(CalculatorSpec &s)
{
    const QString size = QStringLiteral("Nominal Pipe Size");
    const QString grade = QStringLiteral("Grade");
    // The size and grade are names, stored as text: no quantity. The pipe stands in "Pipe and
    // Operational Data", its toughness in the frame below it with the applied stress.
    const PipeLine pipeRows[] = {
        {.index = 0, .frame = pipeFrame, .id = "size", .english = size, .metric = size, .column = "nomimal_pipe_size",
         .kind = ColumnKind::Text},
        {.index = 1, .frame = pipeFrame, .id = "outsideDiameter", .english = QStringLiteral("Nominal Outside Diameter [in.]"),
         .metric = QStringLiteral("Nominal Outside Diameter [mm]"), .quantity = quantity::outsideDiameterMm, .column = "pipe_od",
         .restoreMask = QStringLiteral("#,##0.0")},
        {.index = 2, .frame = pipeFrame, .id = "wallThickness", .english = QStringLiteral("Nominal Wall Thickness [in.]"),
         .metric = QStringLiteral("Nominal Wall Thickness [mm]"), .quantity = quantity::wallMm, .column = "pipe_wall_thickness",
         .restoreMask = QStringLiteral("#,##0.000")},
        {.index = 3, .frame = pipeFrame, .id = "grade", .english = grade, .metric = grade, .column = "Grade",
         .kind = ColumnKind::Text},
        {.index = 4, .frame = pipeFrame, .id = "smys", .english = QStringLiteral("Specified Minimum Yield Strength [psi]"),
         .metric = QStringLiteral("Specified Minimum Yield Strength [MPa]"), .quantity = quantity::strengthMpa, .column = "SMYS",
         .restoreMask = QStringLiteral("#,##0.0")},
        {.index = 5, .frame = loadFrame, .id = "ctod", .english = QStringLiteral("Minimum CTOD Toughness [in.]"),
         .metric = QStringLiteral("Minimum CTOD Toughness [mm]"), .quantity = quantity::lengthMm, .column = "ctod",
         .restoreMask = QStringLiteral("#,##0.000")},
    };
    for (const PipeLine &row : pipeRows)
        s.boxes << input(row.frame, row.index, row.id, row.english, row.metric, row.quantity, row.column, row.restoreMask,
                         row.kind);
    // The stress that opens the imperfection: tension, or none (a zero stress runs the table to
    // its last row); a compression opens no flaw to assess.
    BoxSpec appliedStress = input(loadFrame, 6, "appliedStress", QStringLiteral("Applied Stress[psi]"),
                                  QStringLiteral("Applied Stress[MPa]"), quantity::stressMpa, "applied_stress",
                                  QStringLiteral("#,##0.000"));
    appliedStress.domain = Domain::nonNegative();
    // The steel's constants stand in the pipe picker's frame, below its lists.
    BoxSpec poisson = onInputsPage(inputRow(poissonRow, QStringLiteral("poisson"), QStringLiteral("Poisson's Ratio"),
                                            QStringLiteral("Poisson's Ratio"), quantity::poissonsRatio),
                                   pickerFrame);
    poisson.control = QStringLiteral("Text2");
    poisson.captionControl = QStringLiteral("Label4(0)");
    poisson.selectsAll = false;
    poisson.defaults.english = poisson.defaults.metric = DefaultValue::literal(QStringLiteral("0.30"));
    BoxSpec modulus = onInputsPage(inputRow(modulusRow, QStringLiteral("modulus"),
                                            QStringLiteral("Young's Modulus of Elasticity [psi]"),
                                            QStringLiteral("Young's Modulus of Elasticity [MPa]"), quantity::modulusMpa),
                                   pickerFrame);
    modulus.control = QStringLiteral("Text3");
    modulus.captionControl = QStringLiteral("Label5");
    modulus.selectsAll = false;
    modulus.defaults.english = DefaultValue::number(30070000, QStringLiteral("#,###,###"));
    modulus.defaults.metric = DefaultValue::number(207000, QStringLiteral("#,###,###"));
    BoxSpec cutoff = resultRow(cutoffRow, QStringLiteral("lrCutoff"), QStringLiteral("Lr-cutoff: Cutoff Stress Ratio"),
                               QStringLiteral("Lr-cutoff: Cutoff Stress Ratio"), quantity::ratio, QStringLiteral("#,##0.000"));
    cutoff.checkedAs.broadKindBecause = QStringLiteral("the flow stress over the yield strength, a ratio of two "
                                                       "strengths: above zero, 1 or a little more for line pipe steels");
    cutoff.control = QStringLiteral("Text4");
    cutoff.captionControl = QStringLiteral("Label8");
    cutoff.page = resultsPage; // on its own under the grid's captions, in no frame
    cutoff.readOnly = true;
    cutoff.selectsAll = false;
    s.boxes << appliedStress << poisson << modulus << cutoff;

    s.inputOrder = {poissonRow, modulusRow, 1, 2, 4, 5, 6};
    s.resultBoxes = {cutoffRow};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5, 6};
}

void placeFrames(CalculatorSpec &s)
{
    s.frames = {FrameSpec{pickerFrame, {}, FrameSpec::Place::OfComponent},
                FrameSpec{pipeFrame, QStringLiteral("Pipe and Operational Data: "), FrameSpec::Place::Inputs},
                FrameSpec{loadFrame, {}, FrameSpec::Place::Inputs}};
    // Each page's rows stand in its frames: the common inputs frame holds none.
    s.inputsFrame.name = QStringLiteral("Frame0");
    // INPUT VARIABLES: the header over the pipe picker, the two frames of values right of
    // them with "Calculate" at the foot of that column. RESULTS: the block of the two charts
    // at the left, one over the other; the grid with its captions, the cut-off ratio and, at
    // the foot, the buttons at the right.
    s.layout = {Placement::header(inputsPage).at(240, 600, 5175, 1935),
                Placement::ofComponent(0, inputsPage).at(240, 2640, 5175, 3852),
                Placement::frame(pipeFrame, inputsPage).at(6000, 600, 5172, 2412),
                Placement::frame(loadFrame, inputsPage).at(6000, 3240, 5172, 1332),
                Placement::stretch(inputsPage).at(6000, 4572, 5172, 1548),
                Placement::buttonRow({s.buttons.calculate}, inputsPage).at(9720, 6120, 1335, 495),
                Placement::ofComponent(1, resultsPage).at(120, 360, 7452, 8172),
                Placement::slot(GridSlot, resultsPage).at(7800, 360, 3732, 4800),
                Placement::ofRow(cutoffRow, resultsPage).at(7800, 5160, 3732, 285),
                Placement::stretch(resultsPage).at(7800, 5445, 3732, 2115),
                Placement::buttonRow({PrintGraphsButton, s.buttons.save, s.buttons.report}, resultsPage)
                    .at(7800, 7560, 3732, 495)};
}

// The report prints the inputs only.
void setReport(CalculatorSpec &s)
{
    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptAPI_1104");
    r.title = s.title;
    r.reference = QStringLiteral("Reference: API 1104 Appendix A Option 2, July 2007");
    r.resultsCaption.clear();
    r.revisionLabel = QStringLiteral("Revision: 13.0.0");
    r.revisionName = QStringLiteral("Label52");
    r.titleWidth = 9810;
    r.notesBox = {2160, 11790, 7920, 990};
    r.referencesBox = {2160, 12960, 7920, 990};
    for (int i = 0; i < 7; ++i) {
        ReportRow row;
        row.box = i;
        row.top = 5220 + 360 * i;
        row.captionBox = {2160, row.top, i == 6 ? 3870 : 3600, 270};
        row.valueBox = {6030, row.top, 900, 270};
        r.rows << row;
    }
    r.numberRows();
}

// The pipe picker beside the inputs: a size pick writes the size and diameter and picks
// its first wall; the grade pick writes the grade and SMYS. The switch between line pipe
// and standard pipe empties all five. The standard picked is not stored.
ComponentSpec pipePicker()
{
    SteelPipeComponent pipe;
    pipe.selector.frameCaption = QStringLiteral("Select Pipe Properties: ");
    pipe.selector.lineWallPickOnly = true;
    ComponentSpec selector;
    selector.kind = SteelPipeSelectorKind;
    selector.config = pipe;
    for (const char *role : {"size", "outsideDiameter", "wallThickness", "grade", "smys"})
        selector.writes << QPair<QString, QString>{QLatin1String(role), QLatin1String(role)};
    for (const char *row : {"size", "outsideDiameter", "wallThickness", "grade", "smys"})
        selector.writes << QPair<QString, QString>{QStringLiteral("switchEmpties"), QLatin1String(row)};
    return selector;
}

// The rows read inches and psi; the method takes its stresses in ksi. A calculation
// that succeeds brings RESULTS to the front.
void addCalculation(CalculatorSpec &s)
{
    auto found = std::make_shared<WeldFound>();
    s.formula = [found](const FormulaInputs &in, UnitSystem units) {
        const auto ksi = [](double psi) { return psi / 1000; };
        WeldInputs w;
        w.poisson = in[QStringLiteral("poisson")];
        w.modulusKsi = ksi(in[QStringLiteral("modulus")]);
        w.outsideDiameter = in[QStringLiteral("outsideDiameter")];
        w.wallThickness = in[QStringLiteral("wallThickness")];
        w.yieldKsi = ksi(in[QStringLiteral("smys")]);
        w.ctod = in[QStringLiteral("ctod")];
        w.appliedKsi = ksi(in[QStringLiteral("appliedStress")]);
        WeldAssessment assessed = assessWeld(w);
        // The grid's sizes as shown: none may reach what no mask can show.
        for (const WeldRow &row : assessed.rows)
            for (double inches : {row.a, row.c, row.c / 1.5})
                checked::showable(quantity::lengthMm.shown(inches, units));
        checked::showable(assessed.lrCutoff); // as its box shows it: a fault before the grid fills
        found->rows = std::move(assessed.rows);
        return FormulaResults().set(QStringLiteral("lrCutoff"), assessed.lrCutoff);
    };
    s.resultPages.shownAfterCalculation = 1;
    ComponentSpec results;
    results.kind = WeldResultsKind;
    results.config = std::shared_ptr<const WeldFound>(found);
    s.components = {pipePicker(), results};
}

CalculatorSpec weldAssessment()
{
    CalculatorSpec s;
    setWindow(s);
    addRows(s);
    placeFrames(s);
    setReport(s);
    addCalculation(s);
    return s;
}

// The grid and charts of acceptable imperfections with "Print Graphs": the charts in the
// component's own place, the grid in its slot beside them. They show the imperfections the
// last calculation found while its cut-off ratio stands, and empty with it.
class WeldResults : public QObject, public WindowComponent {
public:
    WeldResults(CalculatorWindow &window, std::shared_ptr<const WeldFound> found)
        : window_(window), found_(std::move(found)), charts_(new QWidget)
    {
        charts_->setObjectName(QStringLiteral("WeldCharts"));
        auto *column = new QVBoxLayout(charts_);
        column->setContentsMargins(0, 0, 0, 0);
        // The grid and charts show what the inputs gave: going back to INPUT VARIABLES, where
        // they may change, locks RESULTS again until the next calculation.
        if (QTabWidget *pages = window.pages())
            connect(pages, &QTabWidget::currentChanged, this, [pages, results = window.spec().resultPages.locked](int page) {
                if (page != results)
                    pages->setTabEnabled(results, false);
            });
    }

    QWidget *widget() const override { return charts_; }

    // Once the window stands: its grid slot and "Print Graphs" are placed by then.
    void open() override
    {
        parts_ = buildWeldParts(charts_, window_.slot(GridSlot), window_.buttonNamed(PrintGraphsButton));
        setWeldCaptions(parts_, window_.program().units());
        connect(parts_.printGraphs, &QPushButton::clicked, this, [this] { printGraphs(); });
        // Filled within the calculation, whose faults it shares; emptied with the cut-off.
        connect(&window_, &CalculatorWindow::computed, this,
                [this] { fillWeldResults(parts_, found_->rows, window_.calculationUnits() == UnitSystem::Metric); });
        connect(window_.box(cutoffRow), &QLineEdit::textChanged, this, [this](const QString &cutoff) {
            if (cutoff.isEmpty())
                fillWeldResults(parts_, {}, false);
        });
    }

private:
    // Both charts on one page, shown in the report window from which they print.
    void printGraphs()
    {
        report::Layout layout;
        layout.name = QStringLiteral("API_1104_Graphs");
        const QRect top{900, 900, 10530, 6300};
        const QRect bottom{900, 7650, 10530, 6300};
        for (int i = 0; i < 2; ++i) {
            report::Item image;
            image.number = i + 1;
            image.name = QStringLiteral("Graph%1").arg(i + 1);
            image.kind = report::ItemKind::Image;
            image.box = i == 0 ? top : bottom;
            layout.items << image;
        }
        report::Report page(layout);
        page.setTag(QStringLiteral("Vuzarizo Plexor - ") + window_.windowTitle());
        page.setImage(1, chart::renderPlotForBox(parts_.graph1->plot(), top));
        page.setImage(2, chart::renderPlotForBox(parts_.graph2->plot(), bottom));
        if (!graphs_) {
            QMdiArea *area = WindowHost::area();
            graphs_ = new report::ReportWindow(area ? area->window() : nullptr);
            graphs_->setWindowFlag(Qt::Window);
            graphs_->setAttribute(Qt::WA_DeleteOnClose);
            graphs_->setObjectName(QStringLiteral("API_1104_Graphs"));
        }
        graphs_->setReport(page, window_.spec().title);
        const QSize screen = platform::screenSizeTwips();
        graphs_->resize(platform::twipsToPixels(screen.width() * 0.75f), platform::twipsToPixels(screen.height() * 0.75f));
        graphs_->show();
        graphs_->raise();
    }

    CalculatorWindow &window_;
    std::shared_ptr<const WeldFound> found_;
    QWidget *charts_;
    WeldParts parts_;
    QPointer<report::ReportWindow> graphs_;
};

} // namespace

const CalculatorSpec &weldAssessmentSpec()
{
    static const CalculatorSpec s = weldAssessment();
    return s;
}

void registerWeldAssessmentWindow()
{
    ComponentMakers::instance().add(WeldResultsKind, [](CalculatorWindow &window, const ComponentSpec &spec) {
        return std::make_unique<WeldResults>(window, std::any_cast<std::shared_ptr<const WeldFound>>(spec.config));
    });
    CalculatorRegistry::instance().add({QStringLiteral("frmAPI_1104"), weldAssessmentSpec});
}

} // namespace testing
