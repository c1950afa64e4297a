// The gas pressure test windows: three inputs and one result. The test time window
// works in psig, miles or feet and inches whatever the units system; the pressure drop
// window's rows convert MPa and mm to the customary units of its relation.
#include "calc/testing/pressure_test_windows.h"

#include "calc/testing/hydrotest_window.h"
#include "calc/testing/pressure_test_formulas.h"
#include "calc/testing/weld_window.h"

#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/registry.h"
#include "platform/messages.h"

namespace testing {

namespace {

const QString resultMask = QStringLiteral("#,###,##0.00");
const QString reference = QStringLiteral("Reference: Petroleum Fluid Flow Systems");

// The result box: the shared result row, read-only, its text column holding the number as
// shown.
BoxSpec timeOrDropResult(int index, const QString &english, const QString &metric, const char *id, const Quantity &q,
                         const QString &column)
{
    BoxSpec b = resultRow(index, QLatin1String(id), english, metric, q, resultMask, {}, column, QStringLiteral("#,##0.00"),
                          ColumnKind::Text);
    b.readOnly = true;
    return b;
}

// The common form: inputs Text1(0) to Text1(2) in a frame without caption, the result
// Text1(3) in "Frame2", at 200 twips, no revision in the caption, and the report's
// caption-and-value lines numbered from item 4019.
CalculatorSpec threeInputsOneResult(const char *formId, const QString &title, const QString &table)
{
    CalculatorSpec s;
    s.formId = QLatin1String(formId);
    s.title = title;
    s.revisionSuffix.clear();
    s.opening.topTwips = 200;
    s.table = table;
    s.resultsFrame.caption = QStringLiteral("Result: ");
    s.resultsFrame.name = QStringLiteral("Frame2");
    s.inputOrder = {0, 1, 2};
    s.resultBoxes = {3};
    s.requiredBoxes = {0, 1, 2, 3};
    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rpt") + s.formId.mid(3);
    r.title = title;
    r.reference = reference;
    r.sectionCaption = QStringLiteral("INPUT  DATA:");
    r.resultsCaption = QStringLiteral("RESULT OF CALCULATION:");
    r.titleWidth = 9810;
    r.resultsTop = 5760;
    const QList<int> tops{3960, 4320, 4680, 6300};
    for (int i = 0; i < tops.size(); ++i) {
        ReportRow row;
        row.box = i;
        row.top = tops[i];
        row.captionBox = {2160, row.top, 5220, 270};
        row.valueBox = {7380, row.top, 1080, 270};
        r.rows << row;
    }
    r.numberRows();
    return s;
}

constexpr int lengthUnitRow = 4;

// A pressure test holds the gas above the atmosphere: at or below zero gauge there is no
// pressure to hold, and the time or the loss it gives would be none or negative.
BoxSpec asTestPressure(const BoxSpec &b) { return withDomain(b, Domain::positive()); }

CalculatorSpec testTime()
{
    CalculatorSpec s = threeInputsOneResult("frmTestTime", QStringLiteral("Gas Vuzarizo Pressure Testing - Required Time"),
                                            QStringLiteral("test_time"));
    // Customary units only: the same captions and the English store in either system.
    s.alwaysEnglishStore = true;
    const QString pressure = QStringLiteral("Initial test pressure [psig]");
    const QString length = QStringLiteral("Length of pipe section");
    const QString diameter = QStringLiteral("Internal pipe diameter [in.]");
    const QString time = QStringLiteral("Minimum test time [hr.]");
    const QString unitCaption = QStringLiteral("Length unit");
    BoxSpec unit = inputRow(lengthUnitRow, QStringLiteral("lengthUnit"), unitCaption, unitCaption, {},
                            QStringLiteral("cbo_index"), QString(), ColumnKind::Integer);
    unit.control = QStringLiteral("Combo1");
    unit.rowKind = RowKind::List;
    unit.items = {QStringLiteral("feet"), QStringLiteral("miles")};
    unit.defaults.english = unit.defaults.metric = DefaultValue::number(0, QString());
    // Customary units in either system: no row converts.
    using K = Quantity::Kind;
    BoxSpec lengthRow = inputRow(1, QStringLiteral("length"), length, length, quantity::sameIn(K::Length),
                                 QStringLiteral("pipe_length"), QStringLiteral("#,##0.0"));
    // The report names the unit picked beside the length.
    lengthRow.report.caption = QStringLiteral("%1 [%2]");
    lengthRow.report.pickRow = lengthUnitRow;
    s.boxes = {asTestPressure(inputRow(0, QStringLiteral("pressure"), pressure, pressure, quantity::sameIn(K::GaugePressure),
                                       QStringLiteral("initial_test_pressure"), QStringLiteral("#,##0.0"))),
               lengthRow,
               unit,
               inputRow(2, QStringLiteral("diameter"), diameter, diameter, quantity::insideDiameterIn,
                        QStringLiteral("pipe_internal_diameter"), QStringLiteral("0.00")),
               timeOrDropResult(3, time, time, "time", quantity::requirement(quantity::time), QStringLiteral("test_time"))};
    s.report.revisionName = QStringLiteral("Label40");
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        // Feet are 1/5280 mile; the list's other entry is miles already.
        const double miles = in.picked(QStringLiteral("lengthUnit")) == 0 ? in["length"] / 5280 : in["length"];
        const double hours = requiredTestTime(in["pressure"], miles, in["diameter"]);
        if (hours > maximumTestHours) {
            CalculatorMessage m;
            m.text = QStringLiteral("Calculated testing time is ") + FormatShowable(hours, resultMask) +
                     QStringLiteral(" but in accordance with Tarnwick policy maximum time is 8 Hr.");
            m.icon = platform::Icon::Information;
            m.title = platform::applicationTitle();
            m.results = {ResultValue::number(3, maximumTestHours, resultMask)};
            throw m;
        }
        return FormulaResults().set(QStringLiteral("time"), hours);
    };
    return s;
}

CalculatorSpec testPressureDrop()
{
    CalculatorSpec s = threeInputsOneResult("frmTestPDrop", QStringLiteral("Gas Vuzarizo Pressure Testing - Max. Pressure Drop"),
                                            QStringLiteral("test_pressure_drop"));
    const QString shutIn = QStringLiteral("Shut-in time [hr.]");
    // The relation is in psi and inches: MPa and mm are converted in, kPa out, by the rows.
    s.boxes = {asTestPressure(inputRow(0, QStringLiteral("pressure"), QStringLiteral("Initial test pressure [psig]"),
                                       QStringLiteral("Initial test pressure [MPa]"), quantity::gaugePressureMpa,
                                       QStringLiteral("initial_test_pressure"), QStringLiteral("#,##0.0"))),
               inputRow(1, QStringLiteral("hours"), shutIn, shutIn, quantity::time, QStringLiteral("shut_in_time"),
                        QStringLiteral("#,##0.0")),
               inputRow(2, QStringLiteral("diameter"), QStringLiteral("Internal pipe diameter [in.]"),
                        QStringLiteral("Internal pipe diameter [mm]"), quantity::insideDiameterMm,
                        QStringLiteral("pipe_internal_diameter"), QStringLiteral("0.00")),
               timeOrDropResult(3, QStringLiteral("Acceptable pressure loss [psi]"),
                                QStringLiteral("Acceptable pressure loss [kPa]"), "drop", quantity::pressureDifferenceKpa,
                                QStringLiteral("acceptable_pressure_loss"))};
    s.report.revisionName = QStringLiteral("Label39");
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("drop"), acceptablePressureDrop(in["pressure"], in["hours"], in["diameter"]));
    };
    return s;
}

} // namespace

const CalculatorSpec &testTimeSpec()
{
    static const CalculatorSpec s = testTime();
    return s;
}

const CalculatorSpec &testPressureDropSpec()
{
    static const CalculatorSpec s = testPressureDrop();
    return s;
}

} // namespace testing

void registerTestingCalculators()
{
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    registry.add({QStringLiteral("frmTestTime"), testing::testTimeSpec});
    registry.add({QStringLiteral("frmTestPDrop"), testing::testPressureDropSpec});
    testing::registerHydrotestWindow();
    testing::registerWeldAssessmentWindow();
}
