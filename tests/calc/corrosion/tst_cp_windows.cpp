// The eight one-frame cathodic protection windows: the worked examples as the boxes
// show them in both units systems, numeric faults, bad input, Save and reopen (text
// columns included), reopening into a window that shows results, and the reports.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "calc/corrosion/cp_windows.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "tests/calc/corrosion/corrosion_test_helpers.h"
#include "tests/support/test_main.h"

namespace {

struct Window {
    QString formId;
    QList<int> results;
    QStringList goodInputs;
    QString table;
};

const QList<Window> &cpWindows()
{
    static const QList<Window> w{
        {.formId = "frmEstimatedLife", .results = {5},
         .goodInputs = {"0=12", "1=3", "2=-0.85", "3=-1.55", "4=2000"}, .table = "weight_of_magnesium_anode"},
        {.formId = "frmPowerConsumption", .results = {3, 4},
         .goodInputs = {"0=48", "1=20", "2=0.1"}, .table = "power_consumption"},
        {.formId = "frmImpressedAnode", .results = {4},
         .goodInputs = {"0=2", "1=5000", "2=1.2", "3=10"}, .table = "impressed_anode"},
        {.formId = "frmMultipleVerticalAnode", .results = {5},
         .goodInputs = {"0=1000", "1=7", "2=0.5", "3=5", "4=15"}, .table = "multiple_vertical_anodes"},
        {.formId = "frmReqNrAnodes", .results = {3}, .goodInputs = {"0=10", "1=2", "2=12"}, .table = "required_number_of_anodes"},
        {.formId = "frmRudenberg", .results = {4}, .goodInputs = {"0=10", "1=1000", "2=10", "3=50"}, .table = "rudenberg"},
        {.formId = "frmSingleHorizontalAnode", .results = {4},
         .goodInputs = {"0=1000", "1=10", "2=0.5", "3=5"}, .table = "single_horizontal_anode"},
        {.formId = "frmSingleVerticalAnode", .results = {3},
         .goodInputs = {"0=1000", "1=10", "2=0.5"}, .table = "single_vertical_anode"},
    };
    return w;
}

const Window &window(const QString &formId)
{
    for (const Window &w : cpWindows())
        if (w.formId == formId)
            return w;
    qFatal("no window %s", qPrintable(formId));
}

CalculatorWindow *calculated(const QString &formId)
{
    CalculatorWindow *w = showCalculator(formId);
    typePairs(w, window(formId).goodInputs);
    w->calculateButton()->click();
    return w;
}

QString storeOf(const QString &units) { return units == "Metric" ? "MProjects.mdb" : "Projects.mdb"; }

} // namespace

class TestCpWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("resultsFrame");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("opening");
        const QString life = "Assumed Life of a Magnesium Anode [Year]";
        const QStringList lifeCaptions{life, "Electrical Current Flow from the Anode to the Pipe [A]",
                                       "Polarized Potential Difference between Pipe and Reference Electrode [V]",
                                       "Polarized Potential Difference between the Anode and same Reference Electrode [V]",
                                       "Average Soil Resistivity [ohm-cm]"};
        QTest::newRow("anode weight") << "frmEstimatedLife" << "English" << "Estimated Weight of a Magnesium Anode (Revision: 10.0.0)"
            << "Result: " << (lifeCaptions + QStringList{"Estimated Weight of a Magnesium Anode [lbs.]"}) << QStringList{"0=12", "1="};
        QTest::newRow("anode weight metric") << "frmEstimatedLife" << "Metric"
            << "Estimated Weight of a Magnesium Anode (Revision: 10.0.0)" << "Result: "
            << (lifeCaptions + QStringList{"Estimated Weight of a Magnesium Anode [kN]"}) << QStringList{"0=12", "5="};
        QTest::newRow("rectifier") << "frmPowerConsumption" << "Metric" << "Power Consumption of a Cathodic Protection Rectifier"
            << "Reults: "
            << QStringList{"Rectifier Output Voltage [V]", "Rectifier Current Output [A]", "Utility Rate [$/kWh]",
                           "Power Consumption per Month [kWh]", "Monthly Bill [$]"}
            << QStringList{"0=", "4="};
        QTest::newRow("ground bed") << "frmImpressedAnode" << "English"
            << "Resistance to Earth of an Impressed Anode Ground Bed (Revision: 10.0.0)" << "Result: "
            << QStringList{"Resistance to Earth for One Installed Anode [ohm-cm]", "Actual Soil Resistivity [ohm-cm]",
                           "Correction Factor for Anode Grouping", "Number of Anodes", "Total Ground Bed to Earth Resistance [ohm]"}
            << QStringList{"0="};
        QTest::newRow("anodes in parallel") << "frmMultipleVerticalAnode" << "English"
            << "Resistance to Earth of a Multiple Vertical Anodes in Parallel" << "Result: "
            << QStringList{"Soil Resistivity [ohm-cm]", "Anode Length [ft.]", "Anode Diameter [ft.]", "Number of Anodes in Parallel",
                           "Anode Spacing [ft.]", "Anode Resistance to Earth [ohm]"}
            << QStringList{"0="};
        QTest::newRow("anodes in parallel metric") << "frmMultipleVerticalAnode" << "Metric"
            << "Resistance to Earth of a Multiple Vertical Anodes in Parallel" << "Result: "
            << QStringList{"Soil Resistivity [ohm-cm]", "Anode Length [m]", "Anode Diameter [m]", "Number of Anodes in Parallel",
                           "Anode Spacing [m]", "Anode Resistance to Earth [ohm]"}
            << QStringList{"0="};
        QTest::newRow("anode count") << "frmReqNrAnodes" << "Metric" << "Required Number of Anodes (Revision: 10.0.0)" << "Result: "
            << QStringList{"Driving Voltage [V]", "Anode Resistance to Earth [ohm]", "Total Current Requirement [A]",
                           "Required Number of Anodes"}
            << QStringList{"0="};
        QTest::newRow("Rudenberg") << "frmRudenberg" << "English" << "Rudenberg's Formula for the Placement of an Anode Ground Bed"
            << "Result: "
            << QStringList{"Ground Anode Current [A]", "Actual Soil Resistivity [ohm-cm]", "Length of Anode in Earth [ft]",
                           " X - Distance from the Ground to Anode [ft.]", "Potential at X Caused by Ground Anode Current [V]"}
            << QStringList{"0="};
        QTest::newRow("Rudenberg metric") << "frmRudenberg" << "Metric" << "Rudenberg's Formula for the Placement of an Anode Ground Bed"
            << "Result: "
            << QStringList{"Ground Anode Current [A]", "Actual Soil Resistivity [ohm-cm]", "Length of Anode in Earth [m]",
                           " X - Distance from the Ground to Anode [m]", "Potential at X Caused by Ground Anode Current [V]"}
            << QStringList{"0="};
        QTest::newRow("horizontal anode") << "frmSingleHorizontalAnode" << "English"
            << "Resistance to Earth of a Single Horizontal Anode (Revision: 10.0.0)" << "Result: "
            << QStringList{"Soil Resistivity [ohm-cm]", "Anode Length [ft.]", "Anode Diameter [ft.]",
                           "Distance Earth's Surface - Anode [ft.] ", "Resistance to Earth of a Single Horizontal Anode [ohm]"}
            << QStringList{"0="};
        QTest::newRow("horizontal anode metric") << "frmSingleHorizontalAnode" << "Metric"
            << "Resistance to Earth of a Single Horizontal Anode (Revision: 10.0.0)" << "Result: "
            << QStringList{"Soil Resistivity [ohm-cm]", "Anode Length [m]", "Anode Diameter [m]",
                           "Distance Earth's Surface - Anode [m] ", "Resistance to Earth of a Single Horizontal Anode [ohm]"}
            << QStringList{"0="};
        QTest::newRow("vertical anode metric") << "frmSingleVerticalAnode" << "Metric"
            << "Resistance to Earth of a Single Vertical Anode (Revision: 10.0.0)" << "Result: "
            << QStringList{"Soil Resistivity [ohm-cm]", "Anode Length [m]", "Anode Diameter [m]",
                           "Vertical Anode Resistance to Earth [ohm]"}
            << QStringList{"0="};
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, caption);
        QFETCH(QString, resultsFrame);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, opening);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->findChild<QGroupBox *>("Frame2")->title(), resultsFrame);
        QStringList shown;
        for (const BoxSpec &b : w->spec().boxes)
            shown << w->caption(b.index)->text();
        QCOMPARE(shown, captions);
        compareBoxes(w, opening);
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        // Only the anode weight takes a weight typed by the engineer.
        for (int r : window(formId).results)
            QCOMPARE(w->box(r)->isReadOnly(), formId != "frmEstimatedLife");
    }

    // Each row: the inputs as typed, the result boxes after "Calculate" (index=text).
    void calculate_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        const QStringList weight{"1=3", "2=-0.85", "3=-1.55", "4=2000"};
        QTest::newRow("weight") << "frmEstimatedLife" << "English" << (QStringList{"0=12"} + weight) << QStringList{"5=13.50"};
        // 13.49637 lb x 0.0044482216 kN/lb = 0.060035 kN.
        QTest::newRow("weight metric") << "frmEstimatedLife" << "Metric" << (QStringList{"0=12"} + weight) << QStringList{"5=0.06"};
        QTest::newRow("rectifier") << "frmPowerConsumption" << "English" << QStringList{"0=48", "1=20", "2=0.1"}
                                   << QStringList{"3=1,440.00", "4=144.00"};
        QTest::newRow("rectifier metric") << "frmPowerConsumption" << "Metric" << QStringList{"0=10", "1=5", "2=0.1"}
                                          << QStringList{"3=75.00", "4=7.50"};
        // A large rectifier: E = 1.5 V I = 1.5 x 100 x 500 = 75,000 kWh, x $0.1 = $7,500.
        QTest::newRow("rectifier of 100 V, 500 A") << "frmPowerConsumption" << "English" << QStringList{"0=100", "1=500", "2=0.1"}
                                                   << QStringList{"3=75,000.00", "4=7,500.00"};
        // 1 ohm at 1000 ohm-cm in soil of 1 ohm-cm: 0.001 ohm.
        QTest::newRow("ground bed, 1 ohm-cm") << "frmImpressedAnode" << "English" << QStringList{"0=1", "1=1", "2=1", "3=1"}
                                              << QStringList{"4=0.00"};
        QTest::newRow("ground bed") << "frmImpressedAnode" << "Metric" << QStringList{"0=2", "1=5000", "2=1.2", "3=10"}
                                    << QStringList{"4=1.20"};
        // 10 ohm at 1000 ohm-cm in soil of 10,000 ohm-cm: 100 ohm, x 1.5 / 1 anode = 150.
        QTest::newRow("ground bed, one anode") << "frmImpressedAnode" << "English" << QStringList{"0=10", "1=10,000", "2=1.5", "3=1"}
                                               << QStringList{"4=150.00"};
        QTest::newRow("anodes in parallel") << "frmMultipleVerticalAnode" << "English"
                                            << QStringList{"0=1000", "1=7", "2=0.5", "3=5", "4=15"} << QStringList{"5=0.72"};
        QTest::newRow("anodes in parallel metric") << "frmMultipleVerticalAnode" << "Metric"
                                                   << QStringList{"0=1000", "1=2.1336", "2=0.1524", "3=5", "4=4.572"}
                                                   << QStringList{"5=0.72"};
        QTest::newRow("one anode in parallel") << "frmMultipleVerticalAnode" << "English"
                                               << QStringList{"0=5000", "1=7", "2=0.25", "3=1", "4=10"} << QStringList{"5=14.21"};
        // 0.00521 x 2000 / 100 = 0.1042; ln 80 - 1 = 3.382027; ln 6.55 = 1.879465;
        // R = 0.1042 x (3.382027 + 1.879465) = 0.548248.
        QTest::newRow("ten anodes in parallel") << "frmMultipleVerticalAnode" << "English"
                                                << QStringList{"0=2000", "1=10", "2=1", "3=10", "4=20"} << QStringList{"5=0.55"};
        QTest::newRow("anode count") << "frmReqNrAnodes" << "English" << QStringList{"0=10", "1=2", "2=12"} << QStringList{"3=2.40"};
        // Zinc drives 0.2 V against protected steel: N = I R / V = 12 x 2 / 0.2 = 120.
        QTest::newRow("anode count at zinc's drive") << "frmReqNrAnodes" << "English" << QStringList{"0=0.2", "1=2", "2=12"}
                                                     << QStringList{"3=120.00"};
        QTest::newRow("anode count grouped") << "frmReqNrAnodes" << "Metric" << QStringList{"0=1", "1=1", "2=1234.5"}
                                             << QStringList{"3=1,234.50"};
        // A required number of anodes is zero or more: N = I R / V = 0 x 2 / 10 = 0, no current
        // required asks for no anode.
        QTest::newRow("anode count for no current") << "frmReqNrAnodes" << "English" << QStringList{"0=10", "1=2", "2=0"}
                                                    << QStringList{"3=0.00"};
        QTest::newRow("Rudenberg line anode") << "frmRudenberg" << "English" << QStringList{"0=10", "1=1000", "2=10", "3=50"}
                                              << QStringList{"4=1.05"};
        QTest::newRow("Rudenberg point source") << "frmRudenberg" << "English" << QStringList{"0=10", "1=1000", "2=2", "3=50"}
                                                << QStringList{"4=1.04"};
        QTest::newRow("Rudenberg at ten lengths") << "frmRudenberg" << "English" << QStringList{"0=10", "1=1000", "2=10", "3=100"}
                                                  << QStringList{"4=0.53"};
        QTest::newRow("Rudenberg past ten lengths") << "frmRudenberg" << "English" << QStringList{"0=10", "1=1000", "2=10", "3=101"}
                                                    << QStringList{"4=0.51"};
        QTest::newRow("Rudenberg metric") << "frmRudenberg" << "Metric" << QStringList{"0=10", "1=1000", "2=3", "3=15"}
                                          << QStringList{"4=1.06"};
        // The same numbers in feet: sqrt(9 + 225) = 15.297059; log10(18.297059 / 15) = 0.086289;
        // x 381 / 9.42 = 40.445860: 3.49.
        QTest::newRow("Rudenberg in feet") << "frmRudenberg" << "English" << QStringList{"0=10", "1=1000", "2=3", "3=15"}
                                           << QStringList{"4=3.49"};
        QTest::newRow("Rudenberg without length") << "frmRudenberg" << "English" << QStringList{"0=10", "1=1000", "2=0", "3=50"}
                                                  << QStringList{"4=1.04"};
        QTest::newRow("horizontal anode") << "frmSingleHorizontalAnode" << "English"
                                          << QStringList{"0=1000", "1=10", "2=0.5", "3=5"} << QStringList{"4=2.01"};
        QTest::newRow("horizontal anode metric") << "frmSingleHorizontalAnode" << "Metric"
                                                 << QStringList{"0=1000", "1=3", "2=0.15", "3=1.5"} << QStringList{"4=2.04"};
        QTest::newRow("vertical anode") << "frmSingleVerticalAnode" << "English" << QStringList{"0=1000", "1=10", "2=0.5"}
                                        << QStringList{"3=2.12"};
        QTest::newRow("vertical anode metric") << "frmSingleVerticalAnode" << "Metric" << QStringList{"0=1000", "1=3", "2=0.15"}
                                               << QStringList{"3=2.16"};
    }
    void calculate()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        for (int r : window(formId).results)
            w->box(r)->setText(QStringLiteral("earlier"));
        typePairs(w, inputs);
        w->calculateButton()->click();
        compareBoxes(w, results);
        QCOMPARE(said(program.messages), QStringList());
        QCOMPARE(program.messages.beeps, 0);
    }

    // A zero divisor, a logarithm of nothing, an overflow or a length outside its domain:
    // the out-of-range message, and the earlier results go.
    void numericFaults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("weight: resistivity 0") << "frmEstimatedLife" << QStringList{"4=0"};
        QTest::newRow("weight: life 1e308 at 6.4 A") << "frmEstimatedLife" << QStringList{"0=1e308", "4=20"};
        // An anode's life is a duration, a soil's resistivity, a resistance, a grouping factor and a
        // rate are never negative: the inputs' domains refuse them before the method runs.
        QTest::newRow("weight: life 0") << "frmEstimatedLife" << QStringList{"0=0"};
        QTest::newRow("weight: negative life") << "frmEstimatedLife" << QStringList{"0=-12"};
        QTest::newRow("horizontal: negative resistivity") << "frmSingleHorizontalAnode" << QStringList{"0=-1000"};
        QTest::newRow("vertical: negative resistivity") << "frmSingleVerticalAnode" << QStringList{"0=-1000"};
        QTest::newRow("ground bed: negative resistance of one anode") << "frmImpressedAnode" << QStringList{"0=-2"};
        QTest::newRow("ground bed: negative grouping factor") << "frmImpressedAnode" << QStringList{"2=-1.2"};
        QTest::newRow("rectifier: negative rate") << "frmPowerConsumption" << QStringList{"2=-0.1"};
        QTest::newRow("count: negative resistance") << "frmReqNrAnodes" << QStringList{"1=-2"};
        // N = I R / V = 1e16 x 2 / 10 = 2e15 anodes: no count of 1e15 or more is shown.
        QTest::newRow("count: 2e15 anodes") << "frmReqNrAnodes" << QStringList{"2=1e16"};
        // E = 1.5 V I = 1.5 x 1e14 x 20 = 3e15 kWh, from a voltage far past the 1,000 V no
        // rectifier reaches.
        QTest::newRow("rectifier: 3e15 kWh") << "frmPowerConsumption" << QStringList{"0=1e14"};
        QTest::newRow("rectifier: 1,001 V") << "frmPowerConsumption" << QStringList{"0=1001"};
        QTest::newRow("weight: potentials -1e308 and 1e308") << "frmEstimatedLife" << QStringList{"2=-1e308", "3=1e308"};
        QTest::newRow("rectifier: 1e308 V") << "frmPowerConsumption" << QStringList{"0=1e308"};
        QTest::newRow("rectifier: rate -1e308") << "frmPowerConsumption" << QStringList{"2=-1e308"};
        QTest::newRow("ground bed: no anodes") << "frmImpressedAnode" << QStringList{"3=0"};
        // A bed holds whole anodes, and grouping never lowers its resistance.
        QTest::newRow("ground bed: half an anode") << "frmImpressedAnode" << QStringList{"3=0.5"};
        QTest::newRow("ground bed: grouping factor 0.2") << "frmImpressedAnode" << QStringList{"2=0.2"};
        QTest::newRow("parallel: 2.5 anodes") << "frmMultipleVerticalAnode" << QStringList{"3=2.5"};
        QTest::newRow("ground bed: 1e308 ohm in 1e308 ohm-cm") << "frmImpressedAnode" << QStringList{"0=1e308", "1=1e308"};
        QTest::newRow("parallel: no anodes") << "frmMultipleVerticalAnode" << QStringList{"3=0"};
        QTest::newRow("parallel: negative count") << "frmMultipleVerticalAnode" << QStringList{"3=-5"};
        QTest::newRow("parallel: diameter 0") << "frmMultipleVerticalAnode" << QStringList{"2=0"};
        QTest::newRow("parallel: spacing 0") << "frmMultipleVerticalAnode" << QStringList{"4=0"};
        QTest::newRow("parallel: length 0") << "frmMultipleVerticalAnode" << QStringList{"1=0"};
        QTest::newRow("parallel: negative length") << "frmMultipleVerticalAnode" << QStringList{"1=-7"};
        QTest::newRow("count: voltage 0") << "frmReqNrAnodes" << QStringList{"0=0"};
        // N = I R / V = 12 x 2 / 1e308: "0.00" anodes, from a drive no anode or rectifier gives.
        QTest::newRow("count: 1e308 V") << "frmReqNrAnodes" << QStringList{"0=1e308"};
        QTest::newRow("count: 1,001 V") << "frmReqNrAnodes" << QStringList{"0=1001"};
        // A soil of 0 ohm-cm gives the anodes no resistance: nothing conducts perfectly.
        QTest::newRow("parallel: resistivity 0") << "frmMultipleVerticalAnode" << QStringList{"0=0"};
        // N = I R / V = 12 x 2 / -10 = -2.4: no number of anodes is negative.
        QTest::newRow("count: negative voltage") << "frmReqNrAnodes" << QStringList{"0=-10"};
        QTest::newRow("count: resistance 0") << "frmReqNrAnodes" << QStringList{"1=0"};
        // A current is a magnitude: a rectifier or an anode delivers none below zero.
        QTest::newRow("rectifier: negative current") << "frmPowerConsumption" << QStringList{"0=10", "1=-5", "2=0"};
        QTest::newRow("weight: negative current") << "frmEstimatedLife" << QStringList{"0=12", "1=-750", "2=-1.55", "3=-0.85", "4=2000"};
        QTest::newRow("count: 1e308 A at 1e-308 A each") << "frmReqNrAnodes" << QStringList{"0=1e-308", "2=1e308"};
        QTest::newRow("Rudenberg: X 0") << "frmRudenberg" << QStringList{"3=0"};
        QTest::newRow("Rudenberg: X -50") << "frmRudenberg" << QStringList{"3=-50"};
        QTest::newRow("Rudenberg: negative length") << "frmRudenberg" << QStringList{"2=-10"};
        QTest::newRow("Rudenberg: 1e308 A") << "frmRudenberg" << QStringList{"0=1e308"};
        QTest::newRow("horizontal: length 0") << "frmSingleHorizontalAnode" << QStringList{"1=0"};
        QTest::newRow("horizontal: diameter 0") << "frmSingleHorizontalAnode" << QStringList{"2=0"};
        QTest::newRow("horizontal: depth 0") << "frmSingleHorizontalAnode" << QStringList{"3=0"};
        QTest::newRow("horizontal: negative depth") << "frmSingleHorizontalAnode" << QStringList{"3=-5"};
        QTest::newRow("vertical: length 0") << "frmSingleVerticalAnode" << QStringList{"1=0"};
        QTest::newRow("vertical: diameter 0") << "frmSingleVerticalAnode" << QStringList{"2=0"};
        QTest::newRow("vertical: negative length and diameter") << "frmSingleVerticalAnode" << QStringList{"1=-10", "2=-0.5"};
        QTest::newRow("vertical: 1e308 ohm-cm along 0.001 ft") << "frmSingleVerticalAnode"
                                                            << QStringList{"0=1e308", "1=0.001", "2=0.0001"};
    }
    void numericFaults()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = calculated(formId);
        program.messages.clear();
        for (int r : window(formId).results)
            QVERIFY(!w->box(r)->text().isEmpty());
        typePairs(w, inputs);
        w->calculateButton()->click();
        for (int r : window(formId).results)
            QCOMPARE(w->box(r)->text(), QString());
        QCOMPARE(said(program.messages), QStringList{outOfRange + "|critical|Davezora Deduzavo'v Plexor"});
    }

    // The first box that is not a number stops the press: beep, emptied, no message; the
    // boxes after it are not looked at and the results stay. The anode weight asks for
    // the current although no term uses it.
    void notANumber_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        for (const Window &w : cpWindows())
            for (int box : {0, 1})
                QTest::addRow("%s Text1(%d)", qPrintable(w.formId), box) << w.formId << box;
    }
    void notANumber()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        TestProgram program;
        CalculatorWindow *w = calculated(formId);
        const QStringList results = boxTexts(w, window(formId).results);
        program.messages.clear();
        w->box(box)->setText(QStringLiteral("abc"));
        w->box(box + 1)->setText(QStringLiteral("xyz"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(box)->text(), QString());
        QCOMPARE(w->box(box + 1)->text(), QStringLiteral("xyz"));
        // The texts written were edits: no earlier result stands beside them.
        QCOMPARE(boxTexts(w, window(formId).results), QStringList(results.size(), QString()));
    }

    // Every box takes anything: the press beeps, shows a message or writes its results,
    // and never a number that is not finite.
    void anyInput_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (const Window &w : cpWindows())
            for (int box = 0; box < w.results.first(); ++box)
                for (const char *text : {"junk", "", "   ", "0", "-3", "1e308", "-1e308", "1,000", " 2 "})
                    QTest::addRow("%s Text1(%d) '%s'", qPrintable(w.formId), box, text) << w.formId << box << QString(text);
    }
    void anyInput()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, window(formId).goodInputs);
        w->box(box)->setText(text);
        w->calculateButton()->click();
        const QString result = w->box(window(formId).results.first())->text();
        QVERIFY(program.messages.beeps > 0 || !program.messages.messages.isEmpty() || !result.isEmpty());
        for (const BoxSpec &b : w->spec().boxes) {
            const QString shown = w->box(b.index)->text().toLower();
            QVERIFY2(!shown.contains("inf") && !shown.contains("nan"), qPrintable(shown));
        }
    }

    // Save writes the columns as named (the text columns as shown), into the store of the
    // units system; the loader writes every stored digit back.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("restored");
        // |(-0.87 + 1.55)| / 10.9 = 0.0623853 A x 15 / 0.0571 = 16.3885 lb.
        QTest::newRow("weight") << "frmEstimatedLife" << "English" << QStringList{"0=15", "1=3", "2=-0.87", "3=-1.55", "4=2,000"}
            << QStringList{"assumed_life=15", "current_flow=3", "potential_difference_pipe=-0.87",
                           "potential_difference_electrode=-1.55", "soil_resistivity=2000", "estimated_weight=16.39"}
            << QStringList{"0=15.0", "1=3.0", "2=-0.87", "3=-1.55", "4=2,000.0", "5=16.39"};
        QTest::newRow("weight metric") << "frmEstimatedLife" << "Metric" << QStringList{"0=12", "1=3", "2=-0.85", "3=-1.55", "4=2000"}
            << QStringList{"estimated_weight=0.06", "potential_difference_electrode=-1.55"}
            << QStringList{"0=12.0", "2=-0.85", "3=-1.55", "5=0.06"};
        QTest::newRow("rectifier") << "frmPowerConsumption" << "English" << QStringList{"0=48", "1=20", "2=0.1"}
            << QStringList{"output_voltage=48", "current_output=20", "utility_rate=0.1", "power_consumption=1,440.00",
                           "monthly_bill=144.00"}
            << QStringList{"0=48.0", "1=20.0", "2=0.100", "3=1,440.0", "4=144.00"};
        // 10 V x 1.5 x 5 A = 75 kWh at 0.07 $/kWh = 5.25 $.
        QTest::newRow("rectifier metric") << "frmPowerConsumption" << "Metric" << QStringList{"0=10", "1=5", "2=0.07"}
            << QStringList{"utility_rate=0.07", "power_consumption=75.00", "monthly_bill=5.25"}
            << QStringList{"0=10.0", "1=5.0", "2=0.070", "3=75.0", "4=5.25"};
        // 2 ohm x 5 x 1.25 / 12 = 1.041667 ohm.
        QTest::newRow("ground bed") << "frmImpressedAnode" << "English" << QStringList{"0=2", "1=5000", "2=1.25", "3=12"}
            << QStringList{"resistance_to_earth=2", "soil_resistivity=5000", "correction_factor=1.25", "number_of_anodes=12",
                           "ground_bed_resistance=1.04"}
            << QStringList{"0=2.0", "1=5,000.0", "2=1.25", "3=12.0", "4=1.04"};
        // 2 ohm x 5 x 1.84 / 12 = 1.533333 ohm: a grouping factor raises the bed's resistance.
        QTest::newRow("ground bed metric") << "frmImpressedAnode" << "Metric" << QStringList{"0=2", "1=5000", "2=1.84", "3=12"}
            << QStringList{"correction_factor=1.84", "ground_bed_resistance=1.53"}
            << QStringList{"2=1.84", "3=12.0", "4=1.53"};
        QTest::newRow("anodes in parallel") << "frmMultipleVerticalAnode" << "English"
            << QStringList{"0=1000", "1=7", "2=0.5", "3=5", "4=15"}
            << QStringList{"soil_resistivity=1000", "anode_length=7", "anode_diameter=0.5", "number_of_anodes=5",
                           "anode_spacing=15", "anode_resistance=0.72"}
            << QStringList{"0=1,000.0", "1=7.0", "2=0.5", "3=5.0", "4=15.0", "5=0.72"};
        QTest::newRow("anodes in parallel metric") << "frmMultipleVerticalAnode" << "Metric"
            << QStringList{"0=1000", "1=2.1336", "2=0.1524", "3=5", "4=4.572"}
            << QStringList{"anode_length=2.1336", "anode_diameter=0.1524", "anode_spacing=4.572", "anode_resistance=0.72"}
            << QStringList{"1=2.1336", "2=0.1524", "3=5.0", "4=4.572", "5=0.72"};
        QTest::newRow("anode count") << "frmReqNrAnodes" << "English" << QStringList{"0=10", "1=2", "2=12"}
            << QStringList{"driving_voltage=10", "anode_resistance=2", "total_current=12", "number_of_anodes=2.40"}
            << QStringList{"0=10.00", "1=2.00", "2=12.00", "3=2.4"};
        QTest::newRow("anode count metric") << "frmReqNrAnodes" << "Metric" << QStringList{"0=1", "1=1", "2=1234.5"}
            << QStringList{"number_of_anodes=1,234.50"} << QStringList{"2=1234.50", "3=1,234.5"}; // "0.00" groups no thousands
        QTest::newRow("Rudenberg") << "frmRudenberg" << "English" << QStringList{"0=10", "1=1000", "2=7.26", "3=50"}
            << QStringList{"anode_current=10", "soil_resistivity=1000", "anode_length=7.26", "distance=50"}
            << QStringList{"0=10.0", "1=1,000.0", "2=7.26", "3=50.0"};
        QTest::newRow("Rudenberg metric") << "frmRudenberg" << "Metric" << QStringList{"0=10", "1=1000", "2=3", "3=15"}
            << QStringList{"anode_length=3", "distance=15", "potential=1.06"}
            << QStringList{"2=3.0", "3=15.0", "4=1.06"};
        QTest::newRow("horizontal anode") << "frmSingleHorizontalAnode" << "English" << QStringList{"0=1000", "1=10", "2=0.5", "3=5"}
            << QStringList{"soil_resistivity=1000", "anode_length=10", "anode_diameter=0.5", "distance=5", "resistance=2.01"}
            << QStringList{"0=1,000.0", "1=10.0", "2=0.5", "3=5.0", "4=2.01"};
        QTest::newRow("horizontal anode metric") << "frmSingleHorizontalAnode" << "Metric"
            << QStringList{"0=1000", "1=3", "2=0.15", "3=1.5"}
            << QStringList{"anode_diameter=0.15", "distance=1.5", "resistance=2.04"}
            << QStringList{"1=3.0", "2=0.15", "3=1.5", "4=2.04"};
        // ln(8 x 10 / 0.25) - 1 = 4.768321 x 0.521 = 2.484295 ohm.
        QTest::newRow("vertical anode") << "frmSingleVerticalAnode" << "English" << QStringList{"0=1000", "1=7.25", "2=0.25"}
            << QStringList{"anode_length=7.25", "anode_diameter=0.25"} << QStringList{"1=7.25", "2=0.25"};
        QTest::newRow("vertical anode metric") << "frmSingleVerticalAnode" << "Metric" << QStringList{"0=1000", "1=3", "2=0.15"}
            << QStringList{"soil_resistivity=1000", "anode_length=3", "anode_diameter=0.15", "resistance=2.16"}
            << QStringList{"0=1,000.0", "1=3.0", "2=0.15", "3=2.16"};
    }
    void saveAndReopen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        const Window &win = window(formId);
        const QString store = storeOf(units);
        const QString other = units == "Metric" ? "Projects.mdb" : "MProjects.mdb";
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, inputs);
        w->calculateButton()->click();
        const QStringList results = boxTexts(w, win.results);
        program.messages.clear();
        fillHeader(w, QStringLiteral("Line 9 CP"));
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("Line 9 CP|%1|%2").arg(win.table, formId));
        QCOMPARE(program.scalar(other, "SELECT count(*) FROM " + win.table).toInt(), 0);
        for (const QString &s : stored) {
            const QString column = s.section('=', 0, 0);
            const QVariant v = program.scalar(store, QStringLiteral("SELECT \"%1\" FROM %2").arg(column, win.table));
            QVERIFY2(v.toString() == s.section('=', 1), qPrintable(column + ": " + v.toString()));
        }
        closeWindow(formId);
        openProject(win.formId, QStringLiteral("Line 9 CP"));
        w = openCalculator(formId);
        QVERIFY(w);
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 9 CP"));
        QCOMPARE(w->headerBox(1)->text(), QStringLiteral("Station 4"));
        QCOMPARE(w->notesText(), QStringLiteral("MAOP review"));
        compareBoxes(w, restored);
        QVERIFY(program.messages.messages.isEmpty());
        // What was restored computes what was saved.
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, win.results), results);
    }

    // Reopening into a window that shows other results: the project's own results stand,
    // nothing of the earlier work stays.
    void reopenIntoWindowWithResults()
    {
        for (const Window &win : cpWindows()) {
            TestProgram program;
            CalculatorWindow *w = calculated(win.formId);
            fillHeader(w, QStringLiteral("Line 9"));
            w->saveButton()->click();
            QVERIFY(program.messages.messages.isEmpty());
            const QStringList saved = boxTexts(w, win.results);
            typePairs(w, {"0=3"});
            w->calculateButton()->click();
            QVERIFY(boxTexts(w, win.results) != saved || win.formId == "frmImpressedAnode");
            w->headerBox(1)->setText(QStringLiteral("elsewhere"));
            openProject(win.formId, QStringLiteral("Line 9"));
            QCOMPARE(openCalculator(win.formId), w);
            QCOMPARE(w->headerBox(1)->text(), QStringLiteral("Station 4"));
            QCOMPARE(w->box(0)->text().isEmpty(), false);
            QVERIFY(w->box(0)->text() != "3");
            for (int r : win.results)
                QVERIFY(!w->box(r)->text().isEmpty());
        }
    }

    // A stored text column edited into something that is no number: that box restores
    // empty, the others as stored, and the engineer is told which.
    void storedTextNotANumber_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("box");
        QTest::newRow("electrode potential") << "frmEstimatedLife" << "potential_difference_electrode" << 3;
        QTest::newRow("monthly bill") << "frmPowerConsumption" << "monthly_bill" << 4;
        QTest::newRow("anode spacing") << "frmMultipleVerticalAnode" << "anode_spacing" << 4;
        QTest::newRow("distance") << "frmRudenberg" << "distance" << 3;
        QTest::newRow("resistance") << "frmSingleVerticalAnode" << "resistance" << 3;
    }
    void storedTextNotANumber()
    {
        QFETCH(QString, formId);
        QFETCH(QString, column);
        QFETCH(int, box);
        TestProgram program;
        const Window &win = window(formId);
        CalculatorWindow *w = calculated(formId);
        fillHeader(w, QStringLiteral("Line 9"));
        w->saveButton()->click();
        closeWindow(formId);
        program.execute("Projects.mdb", QStringLiteral("UPDATE %1 SET %2 = 'twelve feet'").arg(win.table, column));
        openProject(win.formId, QStringLiteral("Line 9"));
        w = openCalculator(formId);
        QVERIFY(w);
        QCOMPARE(w->box(box)->text(), QString());
        QVERIFY(!w->box(0)->text().isEmpty());
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(w->caption(box)->text()));
    }

    // A box edited into text that is not a number after the calculation: Save asks for
    // it and writes nothing, whether its column holds the number or its text.
    void saveRefusesJunk_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        for (const Window &w : cpWindows())
            for (int box = 0; box <= w.results.last(); ++box)
                QTest::addRow("%s Text1(%d)", qPrintable(w.formId), box) << w.formId << box;
    }
    void saveRefusesJunk()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        TestProgram program;
        CalculatorWindow *w = calculated(formId);
        fillHeader(w, QStringLiteral("Line 9"));
        program.messages.clear();
        w->box(box)->setText(QStringLiteral("12 ft"));
        w->saveButton()->click();
        QCOMPARE(said(program.messages), QStringList{requiredMessage + "|exclamation|Vuzarizo Plexor"});
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // Save needs every box, the results included; the weight may be typed instead.
    void saveBeforeCalculating()
    {
        for (const Window &win : cpWindows()) {
            TestProgram program;
            CalculatorWindow *w = showCalculator(win.formId);
            typePairs(w, win.goodInputs);
            fillHeader(w, QStringLiteral("Line 9"));
            w->saveButton()->click();
            QCOMPARE(program.messages.lastText(), requiredMessage);
            QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        }
        TestProgram program;
        CalculatorWindow *w = showCalculator("frmEstimatedLife");
        typePairs(w, window("frmEstimatedLife").goodInputs + QStringList{"5=20.00"});
        fillHeader(w, QStringLiteral("Line 9"));
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT estimated_weight FROM weight_of_magnesium_anode").toDouble(), 20.0);
    }

    // A store that is missing, broken or lacks the table: one message naming the file,
    // nothing written and the window unchanged.
    void brokenStore_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("damage");
        for (const char *damage : {"remove", "drop", "garbage"}) {
            QTest::addRow("anode weight metric %s", damage) << "frmEstimatedLife" << "Metric" << damage;
            QTest::addRow("Rudenberg %s", damage) << "frmRudenberg" << "English" << damage;
        }
    }
    void brokenStore()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, damage);
        TestProgram program(units);
        const QString store = storeOf(units);
        CalculatorWindow *w = calculated(formId);
        fillHeader(w, QStringLiteral("Line 9"));
        program.messages.clear();
        QVERIFY(program.damageStore(store, damage, w->spec().table));
        QStringList before;
        for (const BoxSpec &b : w->spec().boxes)
            before << w->box(b.index)->text();
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.messages.first().title, QStringLiteral("Vuzarizo Plexor"));
        QVERIFY2(program.messages.lastText().contains(store), qPrintable(program.messages.lastText()));
        QStringList after;
        for (const BoxSpec &b : w->spec().boxes)
            after << w->box(b.index)->text();
        QCOMPARE(after, before);
        if (damage == "drop")
            QCOMPARE(program.scalar(store, "SELECT count(*) FROM projects").toInt(), 0);
        if (damage == "remove")
            QVERIFY(!QFile::exists(program.path(store)));
    }

    void loaderWithoutRow()
    {
        TestProgram program;
        for (const Window &win : cpWindows()) {
            openProject(win.formId, QStringLiteral("never saved"));
            QCOMPARE(testState().SelectedProjectName, QString());
            QVERIFY(!openCalculator(win.formId));
        }
        QVERIFY(program.messages.messages.isEmpty());
    }

    void report_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("items"); // name=text
        const QString nace = "References=Reference: Control of Vuzarizo Corrosion, NACE Press";
        QTest::newRow("weight metric") << "frmEstimatedLife" << "Metric" << QStringList{
            "LabelTitle=Estimated Weight of a Magnesium Anode", "Label18=PIPE AND OPERATIONAL DATA:",
            "Label34=RESULTS OF CALCULATION:", "Label35=Assumed Life of a Magnesium Anode [Year]", "Field1=12",
            "Label39=Average Soil Resistivity [ohm-cm]", "Field5=2000", "Label40=Estimated Weight of a Magnesium Anode [kN]",
            "Field6=0.06", "Label41=Revision: 10.0.0", nace, "Label2=Prepared By", "ProjectName=Line 9",
            "Notes=Notes: MAOP review", "UserName=Ada Field"};
        QTest::newRow("rectifier") << "frmPowerConsumption" << "English" << QStringList{
            "LabelTitle=Power Consumption of a Cathodic Protection Rectifier", "Label18=INPUT  DATA:",
            "Label34=RESULT OF CALCULATION:", "Label38=Power Consumption per Month [kWh]", "Field4=1,440.00",
            "Label39=Monthly Bill [$]", "Field5=144.00", "Label40=Revision: 10.0.0",
            "References=Reference: \"Pipe Line Rules of Thumb Handbook\", Third Ravovod"};
        QTest::newRow("ground bed") << "frmImpressedAnode" << "English" << QStringList{
            "LabelTitle=Resistance to Earth of an Impressed Anode Ground Bed", "Label38=Number of Anodes", "Field4=10",
            "Label39=Total Ground Bed to Earth Resistance [ohm]", "Field5=1.20", "Label40=Revision: 10.0.0", nace};
        QTest::newRow("anodes in parallel metric") << "frmMultipleVerticalAnode" << "Metric" << QStringList{
            "LabelTitle=Resistance to Earth of a Multiple Vertical Anodes in Parallel", "Label36=Anode Length [m]",
            "Label39=Anode Spacing [m]", "Label40=Anode Resistance to Earth [ohm]", "Label41=Revision: 10.0.0", nace};
        QTest::newRow("anode count") << "frmReqNrAnodes" << "English" << QStringList{
            "LabelTitle=Required Number of Anodes", "Label18=INPUT  DATA:", "Label34=RESULT OF CALCULATION:",
            "Label38=Required Number of Anodes", "Field4=2.40", "Label39=Revision: 10.0.0", nace};
        QTest::newRow("Rudenberg") << "frmRudenberg" << "English" << QStringList{
            "LabelTitle=Rudenberg's Formula for the Placement of an Anode Ground Bed",
            "Label38= X - Distance from the Ground to Anode [ft.]", "Field5=1.05", "Label40=Revision: 10.0.0",
            "References=Reference: DOT  Office of Vuzarizo Safety, Handbook"};
        QTest::newRow("horizontal anode") << "frmSingleHorizontalAnode" << "English" << QStringList{
            "LabelTitle=Resistance to Earth of a Single Horizontal Anode", "Label38=Distance Earth's Surface - Anode [ft.] ",
            "Label39=Resistance to Earth of a Single Horizontal Anode [ohm]", "Field5=2.01", "Label2=Prepared By", nace};
        QTest::newRow("vertical anode") << "frmSingleVerticalAnode" << "English" << QStringList{
            "LabelTitle=Resistance to Earth of a Single Vertical Anode", "Label38=Vertical Anode Resistance to Earth [ohm]",
            "Field4=2.12", "Label2=Prepeard By", "Label39=Revision: 10.0.0", nace};
    }
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, items);
        TestProgram program(units);
        testState().UserFirstName = QStringLiteral("Ada");
        testState().UserLastName = QStringLiteral("Field");
        CalculatorWindow *w = calculated(formId);
        fillHeader(w, QStringLiteral("Line 9"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ") + w->windowTitle());
        QCOMPARE(r.layout().name, QStringLiteral("rpt") + formId.mid(3));
        for (const QString &i : items)
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
        QSet<int> numbers;
        QSet<QString> names;
        for (const report::Item &item : r.layout().items) {
            QVERIFY2(!numbers.contains(item.number), qPrintable(QString::number(item.number)));
            QVERIFY2(!names.contains(item.name), qPrintable(item.name));
            numbers.insert(item.number);
            names.insert(item.name);
        }
        QVERIFY(CalculatorReport(*w));
    }

    // The anode count's layout places its rows itself: captions at 2160, 3960 wide,
    // values at 6120, 1080 wide; inputs at 3960, 4320 and 4680, the result at 6300.
    void anodeCountReportPlaces()
    {
        TestProgram program;
        CalculatorWindow *w = calculated("frmReqNrAnodes");
        const report::Report r = FillCalculatorReport(*w);
        QHash<QString, QRect> at;
        for (const report::Item &i : r.layout().items)
            at.insert(i.name, i.box);
        QCOMPARE(at.value("Label35"), QRect(2160, 3960, 3960, 270));
        QCOMPARE(at.value("Field3"), QRect(6120, 4680, 1080, 270));
        QCOMPARE(at.value("Label38"), QRect(2160, 6300, 3960, 270));
        QCOMPARE(at.value("Field4"), QRect(6120, 6300, 1080, 270));
        QCOMPARE(at.value("Label34").top(), 5760);
    }
};

PLEXOR_TEST(TestCpWindows)
#include "tst_cp_windows.moc"
