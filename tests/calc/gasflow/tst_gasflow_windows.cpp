#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "framework/calculator_window.h"
#include "tests/calc/gasflow/gasflow_cases.h"
#include "tests/calc/gasflow/short_window_driver.h"
#include "tests/support/junk_input.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

// What every gas-flow window does alike, keyed by window: one body per behaviour, a row per
// window and units system.
namespace {

// A sound case of the window in the units system: the boxes from Text1(0) as typed, and the
// efficiency box of the fundamental-equation windows.
struct SoundCase {
    QStringList boxes;
    QString efficiency;
};

// The worked example of a short window (IGT, Mueller, Pittsburgh, Spitzglass): inputs of
// Text1(0) to Text1(4) and the result as the box shows it.
struct ShortExample {
    QStringList inputs;
    QString result;
};

ShortExample shortExample(const QString &formId, const QString &units)
{
    if (igtCases::windows.contains(formId)) {
        const auto e = igtCases::workedExample(formId, units);
        return {e.inputs, e.result};
    }
    if (muellerCases::windows.contains(formId)) {
        const auto e = muellerCases::workedExample(formId, units);
        return {e.inputs, e.result};
    }
    const auto e = pittsburghCases::workedExample(formId, units);
    return {e.inputs, e.result};
}

SoundCase soundCase(const QString &formId, const QString &units)
{
    if (cwCases::forms.contains(formId))
        return {cwCases::baseCase(formId, units), {}};
    if (fundamentalCases::forms.contains(formId))
        return {fundamentalCases::baseCase(formId, units), QStringLiteral("0.98")};
    if (panhandleCases::forms.contains(formId))
        return {panhandleCases::baseCase(formId, units), {}};
    return {shortExample(formId, units).inputs, {}};
}

// The table of a short window, as its name gives it.
QString shortTableOf(const QString &formId)
{
    if (igtCases::windows.contains(formId))
        return igtCases::tableOf(formId);
    if (muellerCases::windows.contains(formId))
        return muellerCases::tableOf(formId);
    return pittsburghCases::tableOf(formId);
}

const QStringList shortWindows = igtCases::windows + muellerCases::windows + pittsburghCases::windows;


inline QString storeOf(const QString &units)
{
    return units == QLatin1String("Metric") ? QStringLiteral("MProjects.mdb") : QStringLiteral("Projects.mdb");
}

// A worked example saved as "Line 1" and reopened through the program's one loader.
struct SavedShortProject {
    QString units;
    QString formId;
    QString table;
    QStringList inputs;       // Text1(0) to Text1(4)
    QStringList columns;      // of Text1(0) to Text1(4) and the result Text1(12)
    QList<double> stored;     // what those columns hold
    QStringList restored;     // what the reopened boxes show
};

// The list row and the record in the store of the units system only, every stored number,
// then the reopened window: its project details and boxes, no message on the way.
inline void checkSaveAndReopen(TestProgram &program, const SavedShortProject &p)
{
    const QString store = storeOf(p.units);
    const QString other = storeOf(p.units == QLatin1String("Metric") ? QStringLiteral("English") : QStringLiteral("Metric"));
    GasFlowShortWindow *w = open(p.formId);
    typeInto(w, p.inputs);
    w->calculateButton()->click();
    fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
    w->saveButton()->click();
    QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
    QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
             QStringLiteral("Line 1|") + p.table + QLatin1Char('|') + p.formId);
    QCOMPARE(program.scalar(other, "SELECT count(*) FROM projects").toInt(), 0);
    QCOMPARE(program.scalar(store, "SELECT project_location || '|' || project_date || '|' || project_notes FROM " + p.table)
                 .toString(),
             shortLocation + QStringLiteral("|12/5/2026|") + shortNotes);
    for (int i = 0; i < p.columns.size(); ++i)
        QCOMPARE(program.scalar(store, "SELECT " + p.columns[i] + " FROM " + p.table).toDouble(), p.stored[i]);
    closeWindow(p.formId);

    openProject(p.formId, QStringLiteral("Line 1"));
    w = qobject_cast<GasFlowShortWindow *>(openCalculator(p.formId));
    QVERIFY(w);
    QCOMPARE(testState().SelectedProjectName, QString());
    QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 1"));
    QCOMPARE(w->headerBox(1)->text(), shortLocation);
    QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
    QCOMPARE(w->notesText(), shortNotes);
    QStringList shown = boxTexts(w, 0, 4);
    shown << w->box(12)->text();
    QCOMPARE(shown, p.restored);
    QVERIFY(program.messages.messages.isEmpty());
}

} // namespace

class TestGasFlowWindows : public QObject {
    Q_OBJECT
private slots:
    // Every input box against junk, blanks, huge, zero and negative values: the beep of the
    // numeric check, the out-of-range message or results that are numbers; never a crash,
    // "inf" or "nan", nor old results beside a failed calculation.
    void badInput_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        const QStringList windows = cwCases::forms + fundamentalCases::forms + panhandleCases::forms
                                    + igtCases::windows + muellerCases::windows + pittsburghCases::windows;
        for (const QString &formId : windows)
            for (const char *units : {"English", "Metric"})
                QTest::newRow(qPrintable(formId + QLatin1Char(' ') + QLatin1String(units))) << formId << QString(units);
    }
    void badInput()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const SoundCase sound = soundCase(formId, units);
        const auto typeSound = [&] {
            typeInto(w, sound.boxes);
            if (!sound.efficiency.isEmpty())
                w->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(sound.efficiency);
        };
        checkJunkInEveryBox(w, program.messages, typeSound, w->spec().inputOrder, w->spec().resultBoxes);
    }
    // The transmission windows' worked examples as the three result boxes show them (an
    // empty expectation: a box the example does not give), with the efficiency box of the
    // fundamental-equation windows; no message on the way.
    void transmissionWorkedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("efficiency");
        // A.G.A.
        QTest::newRow("AGA diameter")
            << "English" << "frmAGAD" << agaCases::diameterCase
            << QStringList{"14.52", "17.8", "16.2"} << "";
        QTest::newRow("AGA diameter below an inch")
            << "English" << "frmAGAD" << QStringList{"60", "14.73", "60", "0.6", "0.9", "0.0018", "100", "10", "90", "1", "0", "0"}
            << QStringList{".54", "", ""} << "";
        QTest::newRow("AGA diameter metric, base boxes not used")
            << "Metric" << "frmAGAD" << QStringList{"99", "1", "15", "0.6", "0.9", "0.0457", "7", "3,000,000", "5.5", "80", "0", "0"}
            << QStringList{"369.8", "17.8", "5.1"} << "";
        QTest::newRow("AGA upstream")
            << "English" << "frmAGAP1" << QStringList{"60", "14.71", "60", "0.6", "1", "0.0018", "500", "50,000", "12", "50", "0", "0"}
            << QStringList{"717.03", "17.6", "17.2"} << "";
        QTest::newRow("AGA upstream uphill")
            << "English" << "frmAGAP1" << QStringList{"60", "14.71", "60", "0.6", "1", "0.0018", "500", "50,000", "12", "50", "0", "1000"}
            << QStringList{"729.0", "", ""} << "";
        QTest::newRow("AGA upstream metric")
            << "Metric" << "frmAGAP1" << QStringList{"15", "101.325", "18", "0.6", "1", "0.045", "3.5", "1,400,000", "300", "80", "0", "0"}
            << QStringList{"5.06", "17.6", "5.3"} << "";
        QTest::newRow("AGA downstream")
            << "English" << "frmAGAP2" << QStringList{"60", "14.71", "60", "0.6", "1", "0.0018", "700", "50000", "12", "50", "0", "0"}
            << QStringList{"475.49", "17.6", "17.8"} << "";
        QTest::newRow("AGA downstream uphill")
            << "English" << "frmAGAP2" << QStringList{"60", "14.71", "60", "0.6", "1", "0.0018", "700", "50000", "12", "50", "0", "1000"}
            << QStringList{"459.02", "", "18.0"} << "";
        QTest::newRow("AGA flow")
            << "English" << "frmAGAQ" << QStringList{"60", "14.71", "60", "0.6", "1.0", "0.0018", "1000", "800", "12", "100", "0", "0"}
            << QStringList{"41,117.76", "17.57", "9.76"} << "";
        QTest::newRow("AGA flow metric")
            << "Metric" << "frmAGAQ" << QStringList{"15", "101.325", "18", "0.6", "1.0", "0.045", "7", "5.5", "300", "160", "0", "0"}
            << QStringList{"1,168,590.32", "17.6", "3.0"} << "";
        QTest::newRow("AGA flow, equal pressures")
            << "English" << "frmAGAQ" << QStringList{"60", "14.71", "60", "0.6", "1.0", "0.0018", "800", "800", "12", "100", "0", "0"}
            << QStringList{".00", "17.57", "0.0"} << "";
        // Colebrook-White
        QTest::newRow("CW D")
            << "English" << "frmCWGasD" << cwCases::english("1000", "100000", "800")
            << QStringList{"14.80", "17.9", "15.6"} << "";
        QTest::newRow("CW D, downstream 500 ft up")
            << "English" << "frmCWGasD" << cwCases::english("1000", "100000", "800", "0", "500")
            << QStringList{"14.95", "17.9", "15.3"} << "";
        QTest::newRow("CW D Metric")
            << "Metric" << "frmCWGasD" << cwCases::baseCase("frmCWGasD", "Metric")
            << QStringList{"322.9", "17.6", "4.5"} << "";
        QTest::newRow("CW P1")
            << "English" << "frmCWGasP1" << cwCases::english("800", "100000", "19.25")
            << QStringList{"855.13", "18.4", "10.0"} << "";
        QTest::newRow("CW P1, downstream 500 ft up")
            << "English" << "frmCWGasP1" << cwCases::english("800", "100000", "19.25", "0", "500")
            << QStringList{"864.02", "18.4", "10.0"} << "";
        QTest::newRow("CW P1, upstream 500 ft up")
            << "English" << "frmCWGasP1" << cwCases::english("800", "100000", "19.25", "500", "0")
            << QStringList{"846.35", "18.4", "10.1"} << "";
        QTest::newRow("CW P1, no flow")
            << "English" << "frmCWGasP1" << cwCases::english("800", "0", "19.25")
            << QStringList{"800.0", "18.4", ".0"} << "";
        QTest::newRow("CW P1 Metric")
            << "Metric" << "frmCWGasP1" << cwCases::baseCase("frmCWGasP1", "Metric")
            << QStringList{"5.46", "18.4", "3.5"} << "";
        QTest::newRow("CW P2")
            << "English" << "frmCWGasP2" << cwCases::english("1000", "100000", "19.25")
            << QStringList{"953.15", "18.4", "8.5"} << "";
        QTest::newRow("CW P2, 250,000 MCFD")
            << "English" << "frmCWGasP2" << cwCases::english("1000", "250000", "19.25")
            << QStringList{"655.48", "18.4", "24.7"} << "";
        QTest::newRow("CW P2 Metric")
            << "Metric" << "frmCWGasP2" << cwCases::baseCase("frmCWGasP2", "Metric")
            << QStringList{"6.64", "18.4", "2.7"} << "";
        QTest::newRow("CW Q")
            << "English" << "frmCWGasQ" << cwCases::english("1000", "800", "12")
            << QStringList{"58,179.1", "17.58", "13.8"} << "";
        QTest::newRow("CW Q, downstream 500 ft up")
            << "English" << "frmCWGasQ" << cwCases::english("1000", "800", "12", "0", "500")
            << QStringList{"56,704.25", "17.58", "13.45"} << "";
        QTest::newRow("CW Q, cast iron")
            << "English" << "frmCWGasQ" << QStringList{"60", "14.71", "60", "0.6", "1.0", "0.01020", "1000", "800", "12", "50", "0", "0"}
            << QStringList{"48,204.4", "14.56", "11.44"} << "";
        QTest::newRow("CW Q, falling line")
            << "English" << "frmCWGasQ" << cwCases::english("800", "805", "12", "500", "0")
            << QStringList{"7,625.25", "17.58", "2.02"} << "";
        QTest::newRow("CW Q Metric")
            << "Metric" << "frmCWGasQ" << cwCases::baseCase("frmCWGasQ", "Metric")
            << QStringList{"1,588,689.4", "17.5", "4.2"} << "";
        QTest::newRow("CW Q Metric, base boxes 0 and 100")
            << "Metric" << "frmCWGasQ" << QStringList{"0", "100", "18", "0.6", "1.0", "0.0457", "6.9", "5.5", "300", "80", "0", "0"}
            << QStringList{"1,588,689.4", "17.5", "4.2"} << "";
        QTest::newRow("CW Q Metric, base boxes 100 and 0")
            << "Metric" << "frmCWGasQ" << QStringList{"100", "0", "18", "0.6", "1.0", "0.0457", "6.9", "5.5", "300", "80", "0", "0"}
            << QStringList{"1,588,689.4", "17.5", "4.2"} << "";
        // Fundamental equation (derivations at the top of tst_fundamental_windows.cpp)
        QTest::newRow("FM Q, E 0.98")
            << "English" << "frmFMQ" << fundamentalCases::english("1000", "800", "12")
            << QStringList{"57,015.52", "17.58", "13.53"} << "0.98";
        QTest::newRow("FM Q, E 1.00")
            << "English" << "frmFMQ" << fundamentalCases::english("1000", "800", "12")
            << QStringList{"58,179.1", "17.58", "13.8"} << "1.00";
        QTest::newRow("FM Q, E 1.00, downstream 500 ft up")
            << "English" << "frmFMQ" << fundamentalCases::english("1000", "800", "12", "0", "500")
            << QStringList{"56,704.25", "17.58", "13.45"} << "1.00";
        QTest::newRow("FM Q, E 1.00, cast iron")
            << "English" << "frmFMQ" << fundamentalCases::english("1000", "800", "12", "0", "0", "0.0102")
            << QStringList{"48,204.4", "14.56", "11.44"} << "1.00";
        QTest::newRow("FM Q, E 1.00, Metric")
            << "Metric" << "frmFMQ" << fundamentalCases::baseCase("frmFMQ", "Metric")
            << QStringList{"1,588,689.4", "17.5", "4.2"} << "1.00";
        // Metric reads the base conditions as 60 °F and 14.73 psia whatever the base boxes hold.
        QTest::newRow("FM Q, E 1.00, Metric, base boxes 0 and 0")
            << "Metric" << "frmFMQ" << QStringList{"0", "0", "18", "0.6", "1.0", "0.0457", "6.9", "5.5", "300", "80", "0", "0"}
            << QStringList{"1,588,689.4", "17.5", "4.2"} << "1.00";
        QTest::newRow("FM D, E 1.00")
            << "English" << "frmFMD" << fundamentalCases::english("1000", "100000", "800")
            << QStringList{"14.80", "17.9", "15.6"} << "1.00";
        QTest::newRow("FM D, E 0.98, F at the estimate 11.41")
            << "English" << "frmFMD" << fundamentalCases::english("1000", "57015.52", "800")
            << QStringList{"12.02", "17.5", "13.5"} << "0.98";
        QTest::newRow("FM P1, E 1.00")
            << "English" << "frmFMP1" << fundamentalCases::english("800", "100000", "19.25")
            << QStringList{"855.13", "18.4", "10.0"} << "1.00";
        QTest::newRow("FM P1, E 1.00, no flow")
            << "English" << "frmFMP1" << fundamentalCases::english("800", "0", "19.25")
            << QStringList{"800.0", "18.4", ".0"} << "1.00";
        QTest::newRow("FM P1, E 0.98")
            << "English" << "frmFMP1" << fundamentalCases::english("800", "100000", "19.25")
            << QStringList{"857.33", "18.4", "10.0"} << "0.98";
        QTest::newRow("FM P2, E 1.00")
            << "English" << "frmFMP2" << fundamentalCases::english("1000", "100000", "19.25")
            << QStringList{"953.15", "18.4", "8.5"} << "1.00";
        QTest::newRow("FM P2, E 0.98")
            << "English" << "frmFMP2" << fundamentalCases::english("1000", "100000", "19.25")
            << QStringList{"951.17", "18.4", "8.5"} << "0.98";
        // Panhandle (derivations in panhandle_flow.h and tst_panhandle_formulas)
        QTest::newRow("Panhandle AD")
            << "English" << "frmPanhandleAD" << panhandleCases::english("1000", "50000", "500")
            << QStringList{"9.04", "21.3", "24.1"} << "";
        QTest::newRow("Panhandle AD, H2 500")
            << "English" << "frmPanhandleAD" << panhandleCases::english("1000", "50,000", "500", "0", "500")
            << QStringList{"9.08", "21.3", "23.9"} << "";
        QTest::newRow("Panhandle AD Metric")
            << "Metric" << "frmPanhandleAD" << panhandleCases::baseCase("frmPanhandleAD", "Metric")
            << QStringList{"227.5", "21.3", "7.3"} << "";
        QTest::newRow("Panhandle AP1")
            << "English" << "frmPanhandleAP1" << panhandleCases::english("500", "50000", "12")
            << QStringList{"662.5", "20.9", "18.1"} << "";
        QTest::newRow("Panhandle AP1, H2 500")
            << "English" << "frmPanhandleAP1" << panhandleCases::english("500", "50000", "12", "0", "500")
            << QStringList{"668.31", "20.9", "18.0"} << "";
        QTest::newRow("Panhandle AP1, H1 500, at rest")
            << "English" << "frmPanhandleAP1" << panhandleCases::english("500", "0", "12", "500", "0")
            << QStringList{"494.46", ".0", ".0"} << "";
        QTest::newRow("Panhandle AP1 Metric")
            << "Metric" << "frmPanhandleAP1" << panhandleCases::baseCase("frmPanhandleAP1", "Metric")
            << QStringList{"5.45", "20.9", "4.6"} << "";
        QTest::newRow("Panhandle AP2")
            << "English" << "frmPanhandleAP2" << panhandleCases::english("1000", "50000", "12")
            << QStringList{"899.6", "20.9", "11.2"} << "";
        QTest::newRow("Panhandle AP2, H2 500")
            << "English" << "frmPanhandleAP2" << panhandleCases::english("1000", "50000", "12", "0", "500")
            << QStringList{"888.61", "20.9", "11.3"} << "";
        QTest::newRow("Panhandle AP2, at rest")
            << "English" << "frmPanhandleAP2" << panhandleCases::english("1000", "0", "12")
            << QStringList{"1,000.0", ".0", ".0"} << "";
        QTest::newRow("Panhandle AP2 Metric")
            << "Metric" << "frmPanhandleAP2" << panhandleCases::baseCase("frmPanhandleAP2", "Metric")
            << QStringList{"6.17", "20.9", "3.5"} << "";
        QTest::newRow("Panhandle AQ")
            << "English" << "frmPanhandleAQ" << panhandleCases::english("1000", "800", "12")
            << QStringList{"70,465.89", "21.4", "16.72"} << "";
        QTest::newRow("Panhandle AQ, H2 500")
            << "English" << "frmPanhandleAQ" << panhandleCases::english("1000", "800", "12", "0", "500")
            << QStringList{"68,540.76", "21.36", "16.26"} << "";
        QTest::newRow("Panhandle AQ, falling line")
            << "English" << "frmPanhandleAQ" << panhandleCases::english("800", "805", "12", "500", "0")
            << QStringList{"7,869.08", "18.22", "2.09"} << "";
        QTest::newRow("Panhandle AQ, equal pressures")
            << "English" << "frmPanhandleAQ" << panhandleCases::english("800", "800", "12")
            << QStringList{"0.0", "0.0", "0.0"} << "";
        QTest::newRow("Panhandle AQ Metric")
            << "Metric" << "frmPanhandleAQ" << panhandleCases::baseCase("frmPanhandleAQ", "Metric")
            << QStringList{"1,934,994.2", "21.4", "5.1"} << "";
        QTest::newRow("Panhandle AQ Metric, base boxes 0 and 100")
            << "Metric" << "frmPanhandleAQ" << QStringList{"0", "100", "15", "0.6", "1.0", "0.98", "6.9", "5.5", "300", "80", "0", "0"}
            << QStringList{"1,934,994.2", "21.4", "5.1"} << "";
        QTest::newRow("Panhandle AP2 Metric, base boxes 0 and 100")
            << "Metric" << "frmPanhandleAP2" << QStringList{"0", "100", "15", "0.6", "1.0", "0.98", "6.9", "1400000", "300", "80", "0", "0"}
            << QStringList{"6.17", "20.9", "3.5"} << "";
        QTest::newRow("Panhandle BQ")
            << "English" << "frmPanhandleBQ" << panhandleCases::english("1000", "800", "12")
            << QStringList{"72,885.14", "22.01", "17.29"} << "";
        QTest::newRow("Panhandle BQ, H2 500")
            << "English" << "frmPanhandleBQ" << panhandleCases::english("1000", "800", "12", "0", "500")
            << QStringList{"71,001.03", "22.0", "16.84"} << "";
        QTest::newRow("Panhandle BQ, equal pressures")
            << "English" << "frmPanhandleBQ" << panhandleCases::english("1000", "1000", "12")
            << QStringList{"0.0", "0.0", "0.0"} << "";
        QTest::newRow("Panhandle BD")
            << "English" << "frmPanhandleBD" << panhandleCases::english("1000", "50000", "500")
            << QStringList{"8.91", "22.0", "24.8"} << "";
        QTest::newRow("Panhandle BP1")
            << "English" << "frmPanhandleBP1" << panhandleCases::english("500", "50000", "12")
            << QStringList{"648.37", "21.8", "18.3"} << "";
        QTest::newRow("Panhandle BP1, at rest")
            << "English" << "frmPanhandleBP1" << panhandleCases::english("500", "0", "12")
            << QStringList{"500.0", ".0", ".0"} << "";
        QTest::newRow("Panhandle BP2")
            << "English" << "frmPanhandleBP2" << panhandleCases::english("1000", "50000", "12")
            << QStringList{"909.89", "21.8", "11.2"} << "";
        QTest::newRow("Panhandle BP2, at rest")
            << "English" << "frmPanhandleBP2" << panhandleCases::english("1000", "0", "12")
            << QStringList{"1,000.0", ".0", ".0"} << "";
        QTest::newRow("Panhandle BQ Metric")
            << "Metric" << "frmPanhandleBQ" << panhandleCases::baseCase("frmPanhandleBQ", "Metric")
            << QStringList{"2,003,090.2", "22.0", "5.3"} << "";
        QTest::newRow("Panhandle BQ Metric, base boxes 20 and 90")
            << "Metric" << "frmPanhandleBQ" << QStringList{"20", "90", "15", "0.6", "1.0", "0.98", "6.9", "5.5", "300", "80", "0", "0"}
            << QStringList{"2,003,090.2", "22.0", "5.3"} << "";
        QTest::newRow("Panhandle BD Metric")
            << "Metric" << "frmPanhandleBD" << panhandleCases::baseCase("frmPanhandleBD", "Metric")
            << QStringList{"224.2", "22.0", "7.5"} << "";
        QTest::newRow("Panhandle BP1 Metric")
            << "Metric" << "frmPanhandleBP1" << panhandleCases::baseCase("frmPanhandleBP1", "Metric")
            << QStringList{"5.37", "21.8", "4.6"} << "";
        QTest::newRow("Panhandle BP2 Metric")
            << "Metric" << "frmPanhandleBP2" << panhandleCases::baseCase("frmPanhandleBP2", "Metric")
            << QStringList{"6.25", "21.8", "3.5"} << "";
        // Weymouth
        QTest::newRow("Weymouth flow")
            << "English" << "frmWeymouthQ" << QStringList{"60", "14.73", "60", "0.6", "0.9", "0.95", "3", "1", "4.2", "900", "0", "0"}
            << QStringList{"32.9", "14.2", "83.6"} << "";
        QTest::newRow("Weymouth diameter")
            << "English" << "frmWeymouthD" << QStringList{"60", "14.73", "60", "0.6", "0.9", "0.95", "3", "32.9", "1", "900", "0", "0"}
            << QStringList{"4.20", "14.2", "83.6"} << "";
        QTest::newRow("Weymouth diameter metric")
            << "Metric" << "frmWeymouthD" << QStringList{"15", "101.325", "15", "0.6", "0.9", "0.95", "0.2", "500", "0.1", "500", "0", "0"}
            << QStringList{"56.3", "12.8", "22.2"} << "";
        QTest::newRow("Weymouth upstream")
            << "English" << "frmWeymouthP1" << QStringList{"60", "14.73", "60", "0.6", "0.9", "0.95", "1", "32.9", "4.2", "900", "0", "0"}
            << QStringList{"3.0", "14.2", "83.6"} << "";
        QTest::newRow("Weymouth downstream metric")
            << "Metric" << "frmWeymouthP2" << QStringList{"15", "101.325", "15", "0.6", "0.9", "0.95", "0.2", "500", "56.3", "500", "0", "0"}
            << QStringList{".10", "12.8", "22.2"} << "";
    }
    void transmissionWorkedExamples()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(QString, efficiency);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, inputs);
        if (!efficiency.isEmpty())
            w->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(efficiency);
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        for (int i = 0; i < 3; ++i)
            if (!results[i].isEmpty())
                QCOMPARE(w->box(12 + i)->text(), results[i]);
    }

    // The short windows' worked examples as the result box shows them, and the edge cases
    // of each equation; the inputs stay as typed, no message, no beep.
    void shortWorkedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("result");
        for (const char *units : {"English", "Metric"})
            for (const QString &formId : shortWindows) {
                const ShortExample e = shortExample(formId, QLatin1String(units));
                QTest::newRow(qPrintable(formId + QLatin1Char(' ') + QLatin1String(units)))
                    << units << formId << e.inputs << e.result;
            }
        // IGT
        // The pressure forms are not exact inverses of the diameter form.
        QTest::newRow("IGT upstream from the solved diameter") << "English" << "frmIGTP1"
                                                           << QStringList{"50", "50", "3.589437", "0.6", "5000"} << "60.00";
        QTest::newRow("IGT downstream from the solved diameter") << "English" << "frmIGTP2"
                                                             << QStringList{"60", "50", "3.589437", "0.6", "5000"} << "50.00";
        // The diameter masks print no digit before the point.
        QTest::newRow("IGT no flow") << "English" << "frmIGTD" << QStringList{"60", "0", "50", "0.6", "5000"} << ".00";
        QTest::newRow("IGT no flow metric") << "Metric" << "frmIGTD" << QStringList{"400", "0", "350", "0.6", "2000"} << ".0";
        // Below atmospheric pressure the result is shown with its sign.
        QTest::newRow("IGT downstream below atmospheric") << "English" << "frmIGTP2"
                                                      << QStringList{"0", "1", "2", "0.6", "5000"} << "-0.70";
        // Grouped input as the flow window prints it.
        QTest::newRow("IGT grouped flow input") << "Metric" << "frmIGTD" << QStringList{"400", "1,500", "350", "0.6", "2,000"}
                                            << "105.6";
        // Mueller
        // Below atmospheric, or below the downstream gauge's zero: shown with the sign.
        QTest::newRow("Mueller HP2 at 264 MCFH") << "English" << "frmMuellerHP2"
                                         << QStringList{"100", "264", "4.026", "0.60", "5280"} << "-10.99";
        QTest::newRow("Mueller LP2 from 60 in.H2O") << "English" << "frmMuellerLP2" << QStringList{"60", "10", "3", "0.60", "2000"}
                                            << "-2.05";
        // The diameter mask prints no digit before the point.
        QTest::newRow("Mueller LPD for a tiny flow") << "English" << "frmMuellerLPD"
                                             << QStringList{"7", "0.01", "6", "0.60", "500"} << ".42";
        // No flow needs no pipe: D = 0^0.367 = 0.
        QTest::newRow("Mueller LPD for no flow") << "English" << "frmMuellerLPD" << QStringList{"7", "0", "6", "0.60", "500"}
                                         << ".00";
        // Equal pressures move no gas.
        QTest::newRow("Mueller HPQ at equal pressures") << "English" << "frmMuellerHPQ"
                                                << QStringList{"100", "100", "4.026", "0.60", "5280"} << "0.0";
        // Grouped input as the flow window prints it.
        QTest::newRow("Mueller grouped flow input") << "Metric" << "frmMuellerHPD"
                                            << QStringList{"700", "4,098.5", "550", "0.60", "1,600"} << "102.3";
        // Pittsburgh and Spitzglass
        // No flow or no length: no drop, the upstream pressure is the downstream one.
        QTest::newRow("Spitzglass upstream, no flow") << "English" << "frmSpitzglassP1"
                                                      << QStringList{"2", "0", "4", "0.6", "1000"} << "2.00";
        QTest::newRow("Spitzglass upstream, no length") << "English" << "frmSpitzglassP1"
                                                        << QStringList{"2", "30", "4", "0.6", "0"} << "2.00";
        QTest::newRow("Spitzglass flow, equal pressures") << "English" << "frmSpitzglassQ"
                                                          << QStringList{"5", "5", "4", "0.6", "1000"} << "0.0";
        // The diameter masks print no digit before the point.
        QTest::newRow("Pittsburgh diameter, no flow") << "English" << "frmPittsburghD"
                                                      << QStringList{"50", "0", "40", "0.6", "1000"} << ".00";
        // The gravity takes no part: a gravity of 5 gives the result of 0.6.
        QTest::newRow("Pittsburgh upstream, gravity 5")
            << "English" << "frmPittsburghP1" << QStringList{"40", "100", "4.25", "5", "1000"} << "50.03";
    }
    void shortWorkedExamples()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        QFETCH(QString, result);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), result);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.messages.beeps, 0);
        QCOMPARE(boxTexts(w, 0, 4), inputs); // inputs stay as typed
    }

    // Every fault of a short window, the silent ones of the equations included, empties the
    // result and says so under one title (the earlier result would pass for the answer to
    // the new inputs).
    void shortFaults_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        // IGT
        QTest::newRow("IGT downstream above upstream") << "English" << "frmIGTD" << QStringList{"50", "50", "60", "0.6", "5000"};
        QTest::newRow("IGT equal pressures") << "English" << "frmIGTD" << QStringList{"60", "50", "60", "0.6", "5000"};
        QTest::newRow("IGT zero length, diameter") << "Metric" << "frmIGTD" << QStringList{"400", "1500", "350", "0.6", "0"};
        QTest::newRow("IGT zero length, flow") << "English" << "frmIGTQ" << QStringList{"60", "50", "4.026", "0.6", "0"};
        QTest::newRow("IGT zero gravity, flow") << "English" << "frmIGTQ" << QStringList{"60", "50", "4.026", "0", "5000"};
        QTest::newRow("IGT zero diameter, upstream") << "English" << "frmIGTP1" << QStringList{"50", "50", "0", "0.6", "5000"};
        QTest::newRow("IGT zero diameter, downstream") << "Metric" << "frmIGTP2" << QStringList{"400", "1500", "0", "0.6", "2000"};
        QTest::newRow("IGT flow too large for the upstream pressure") << "English" << "frmIGTP2"
                                                                  << QStringList{"5", "500", "2", "0.6", "5000"};
        QTest::newRow("IGT negative flow") << "English" << "frmIGTP1" << QStringList{"50", "-50", "4.026", "0.6", "5000"};
        QTest::newRow("IGT negative length") << "English" << "frmIGTQ" << QStringList{"60", "50", "4.026", "0.6", "-5000"};
        // An absolute pressure below zero: -101.6 kPa gauge is under -14.73 psig.
        QTest::newRow("IGT pressure below vacuum") << "Metric" << "frmIGTQ" << QStringList{"400", "-101.6", "100", "0.6", "2000"};
        QTest::newRow("IGT huge flow") << "English" << "frmIGTD" << QStringList{"60", "1e308", "50", "0.6", "5000"};
        // Mueller
        QTest::newRow("Mueller HPD equal pressures") << "English" << "frmMuellerHPD"
                                             << QStringList{"100", "136.8", "100", "0.60", "5280"};
        QTest::newRow("Mueller LPD equal pressures") << "English" << "frmMuellerLPD" << QStringList{"10", "500", "10", "0.60", "1000"};
        QTest::newRow("Mueller LPD downstream above upstream") << "English" << "frmMuellerLPD"
                                                       << QStringList{"9", "500", "10", "0.60", "1000"};
        QTest::newRow("Mueller HPQ zero length") << "English" << "frmMuellerHPQ" << QStringList{"100", "80", "4.026", "0.60", "0"};
        QTest::newRow("Mueller HPD zero length metric") << "Metric" << "frmMuellerHPD"
                                                << QStringList{"700", "4098.5", "550", "0.60", "0"};
        QTest::newRow("Mueller HP1 zero diameter") << "English" << "frmMuellerHP1" << QStringList{"80", "136.8", "0", "0.60", "5280"};
        QTest::newRow("Mueller LP2 zero diameter metric") << "Metric" << "frmMuellerLP2" << QStringList{"2.5", "40", "0", "0.60", "150"};
        QTest::newRow("Mueller LPQ zero gravity") << "English" << "frmMuellerLPQ" << QStringList{"10", "9", "26.03", "0", "1000"};
        QTest::newRow("Mueller HP2 at 264.2 MCFH") << "English" << "frmMuellerHP2"
                                           << QStringList{"100", "264.2", "4.026", "0.60", "5280"};
        QTest::newRow("Mueller HPQ downstream above upstream") << "English" << "frmMuellerHPQ"
                                                       << QStringList{"80", "100", "4.026", "0.60", "5280"};
        QTest::newRow("Mueller LP1 negative flow") << "English" << "frmMuellerLP1" << QStringList{"5", "-10", "3", "0.60", "2000"};
        // -102 kPa gauge is below the vacuum (-101.56 kPa); -409 in.H2O likewise.
        QTest::newRow("Mueller HPQ pressure below vacuum") << "Metric" << "frmMuellerHPQ"
                                                   << QStringList{"700", "-102", "102.3", "0.60", "1600"};
        QTest::newRow("Mueller LP1 pressure below vacuum") << "English" << "frmMuellerLP1"
                                                   << QStringList{"-409", "10", "3", "0.60", "2000"};
        QTest::newRow("Mueller HPD huge flow") << "English" << "frmMuellerHPD" << QStringList{"100", "1e308", "80", "0.60", "5280"};
        QTest::newRow("Mueller LPQ huge diameter") << "Metric" << "frmMuellerLPQ" << QStringList{"2.5", "1.57", "1e308", "0.60", "150"};
        // The low-pressure upstream form adds the drop to the downstream pressure: 1e308 in.H2O
        // plus a drop of a few inches is still 1e308, a pressure no box can show.
        QTest::newRow("Mueller LP1 absurd downstream pressure") << "English" << "frmMuellerLP1"
                                                        << QStringList{"1e308", "10", "3", "0.60", "2000"};
        QTest::newRow("Mueller HPQ negative diameter") << "English" << "frmMuellerHPQ" << QStringList{"100", "80", "-4.026", "0.60", "5280"};
        QTest::newRow("Mueller LPD negative gravity") << "English" << "frmMuellerLPD" << QStringList{"10", "500", "9", "-0.6", "1000"};
        // Pittsburgh and Spitzglass
        QTest::newRow("Pittsburgh diameter, downstream above upstream") << "English" << "frmPittsburghD" << QStringList{"40", "100", "50", "0.6", "1000"};
        QTest::newRow("Pittsburgh diameter, equal pressures") << "English" << "frmPittsburghD" << QStringList{"50", "100", "50", "0.6", "1000"};
        QTest::newRow("Pittsburgh upstream, zero diameter") << "English" << "frmPittsburghP1" << QStringList{"40", "100", "0", "0.6", "1000"};
        QTest::newRow("Pittsburgh downstream, zero diameter") << "Metric" << "frmPittsburghP2" << QStringList{"350", "2800", "0", "0.6", "300"};
        QTest::newRow("Pittsburgh downstream, flow too large") << "English" << "frmPittsburghP2" << QStringList{"50", "1000", "4.25", "0.6", "1000"};
        QTest::newRow("Pittsburgh flow, no length") << "English" << "frmPittsburghQ" << QStringList{"50", "40", "4.25", "0.6", "0"};
        QTest::newRow("Pittsburgh flow, reversed pressures") << "English" << "frmPittsburghQ" << QStringList{"40", "50", "4.25", "0.6", "1000"};
        QTest::newRow("Pittsburgh downstream, negative length") << "English" << "frmPittsburghP2" << QStringList{"50", "100", "4.25", "0.6", "-1000"};
        // No gas has a gravity of zero or less, and no flow is negative, though the equations
        // take no gravity and only the square of the flow.
        for (const char *g : {"0", "-1"})
            QTest::newRow(qPrintable(QStringLiteral("Pittsburgh upstream, gravity %1").arg(g)))
                << "English" << "frmPittsburghP1" << QStringList{"40", "100", "4.25", g, "1000"};
        QTest::newRow("Spitzglass downstream, negative flow") << "English" << "frmSpitzglassP2"
                                                              << QStringList{"5", "-20", "4", "0.6", "1000"};
        QTest::newRow("Pittsburgh diameter, negative flow") << "Metric" << "frmPittsburghD"
                                                            << QStringList{"350", "-2800", "275", "0.6", "300"};
        QTest::newRow("Spitzglass upstream, zero diameter") << "English" << "frmSpitzglassP1" << QStringList{"2", "30", "0", "0.6", "1000"};
        QTest::newRow("Spitzglass upstream, large negative length") << "English" << "frmSpitzglassP1" << QStringList{"2", "30", "4", "0.6", "-1000000"};
        QTest::newRow("Spitzglass downstream, zero diameter") << "English" << "frmSpitzglassP2" << QStringList{"5", "20", "0", "0.6", "1000"};
        QTest::newRow("Spitzglass downstream, flow too large") << "English" << "frmSpitzglassP2" << QStringList{"5", "200", "4", "0.6", "1000"};
        QTest::newRow("Spitzglass flow, zero diameter") << "Metric" << "frmSpitzglassQ" << QStringList{"23.13", "14", "0", "0.6", "300"};
        QTest::newRow("Spitzglass flow, no length") << "English" << "frmSpitzglassQ" << QStringList{"5", "4", "4", "0.6", "0"};
        QTest::newRow("Spitzglass flow, huge pressure") << "English" << "frmSpitzglassQ" << QStringList{"1e308", "4", "4", "0.6", "1000"};
    }
    void shortFaults()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const ShortExample e = shortExample(formId, units);
        typeInto(w, e.inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), e.result);
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QString());
        QCOMPARE(program.messages.messages.size(), 1);
        const platform::Message m = program.messages.messages.first();
        QCOMPARE(m.text, QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(m.title, QStringLiteral("Davezora Deduzavo'v Plexor"));
        QCOMPARE(m.icon, platform::Icon::Critical);
        QCOMPARE(boxTexts(w, 0, 4), inputs);
    }
    // Each short window saves into its own table of the units system's store and reopens
    // with the loader's masks (inputs with one decimal, gravity with two, the result with two
    // and no grouping), each widened where it would drop a stored digit; a grouped result is
    // stored as the number and comes back ungrouped.
    void shortSaveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("columns"); // Text1(0) to Text1(4), Text1(12)
        QTest::addColumn<QList<double>>("stored");
        QTest::addColumn<QStringList>("restored");
        { // IGT
            const QString g = QStringLiteral("gas_specific_gravity");
            const QString l = QStringLiteral("length_of_vuzarizo");
            QTest::newRow("IGT diameter") << "English" << "frmIGTD"
                << QStringList{"upstream_pressure", "flow_rate", "downstream_pressure", g, l, "internal_pipe_diameter"}
                << QList<double>{60, 50, 50, 0.6, 5000, 3.59} << QStringList{"60.0", "50.0", "50.0", "0.60", "5,000.0", "3.59"};
            QTest::newRow("IGT upstream") << "English" << "frmIGTP1"
                << QStringList{"downstream_pressure", "flow_rate", "internal_pipe_diameter", g, l, "upstream_pressure"}
                << QList<double>{50, 50, 4.026, 0.6, 5000, 55.93} << QStringList{"50.0", "50.0", "4.026", "0.60", "5,000.0", "55.93"};
            QTest::newRow("IGT downstream") << "English" << "frmIGTP2"
                << QStringList{"upstream_pressure", "flow_rate", "internal_pipe_diameter", g, l, "downstream_pressure"}
                << QList<double>{60, 50, 4.026, 0.6, 5000, 54.42} << QStringList{"60.0", "50.0", "4.026", "0.60", "5,000.0", "54.42"};
            QTest::newRow("IGT flow") << "English" << "frmIGTQ"
                << QStringList{"upstream_pressure", "downstream_pressure", "internal_pipe_diameter", g, l, "flow_rate"}
                << QList<double>{60, 50, 4.026, 0.6, 5000, 67.9} << QStringList{"60.0", "50.0", "4.026", "0.60", "5,000.0", "67.90"};
            QTest::newRow("IGT diameter metric") << "Metric" << "frmIGTD"
                << QStringList{"upstream_pressure", "flow_rate", "downstream_pressure", g, l, "internal_pipe_diameter"}
                << QList<double>{400, 1500, 350, 0.6, 2000, 105.6} << QStringList{"400.0", "1,500.0", "350.0", "0.60", "2,000.0", "105.60"};
            QTest::newRow("IGT upstream metric") << "Metric" << "frmIGTP1"
                << QStringList{"downstream_pressure", "flow_rate", "internal_pipe_diameter", g, l, "upstream_pressure"}
                << QList<double>{350, 1500, 100, 0.6, 2000, 413.97} << QStringList{"350.0", "1,500.0", "100.0", "0.60", "2,000.0", "413.97"};
            QTest::newRow("IGT downstream metric") << "Metric" << "frmIGTP2"
                << QStringList{"upstream_pressure", "flow_rate", "internal_pipe_diameter", g, l, "downstream_pressure"}
                << QList<double>{400, 1500, 100, 0.6, 2000, 333.98} << QStringList{"400.0", "1,500.0", "100.0", "0.60", "2,000.0", "333.98"};
            // The grouped result "1,297.6" is stored as the number and comes back ungrouped.
            QTest::newRow("IGT flow metric") << "Metric" << "frmIGTQ"
                << QStringList{"upstream_pressure", "downstream_pressure", "internal_pipe_diameter", g, l, "flow_rate"}
                << QList<double>{400, 350, 100, 0.6, 2000, 1297.6} << QStringList{"400.0", "350.0", "100.0", "0.60", "2,000.0", "1297.60"};
        }
        { // Mueller
            QTest::newRow("Mueller HPD") << "English" << "frmMuellerHPD"
                << muellerCases::columnsOf("frmMuellerHPD")
                << QList<double>{100, 136.8, 80, 0.6, 5280, 4.03} << QStringList{"100.0", "136.8", "80.0", "0.60", "5,280.0", "4.03"};
            QTest::newRow("Mueller HP1") << "English" << "frmMuellerHP1"
                << muellerCases::columnsOf("frmMuellerHP1")
                << QList<double>{80, 136.8, 4.026, 0.6, 5280, 100.01} << QStringList{"80.0", "136.8", "4.026", "0.60", "5,280.0", "100.01"};
            QTest::newRow("Mueller HP2") << "English" << "frmMuellerHP2"
                << muellerCases::columnsOf("frmMuellerHP2")
                << QList<double>{100, 136.8, 4.026, 0.6, 5280, 79.99} << QStringList{"100.0", "136.8", "4.026", "0.60", "5,280.0", "79.99"};
            QTest::newRow("Mueller HPQ") << "English" << "frmMuellerHPQ"
                << muellerCases::columnsOf("frmMuellerHPQ")
                << QList<double>{100, 80, 4.026, 0.6, 5280, 136.8} << QStringList{"100.0", "80.0", "4.026", "0.60", "5,280.0", "136.80"};
            QTest::newRow("Mueller LPD") << "English" << "frmMuellerLPD"
                << muellerCases::columnsOf("frmMuellerLPD")
                << QList<double>{10, 500, 9, 0.6, 1000, 26.03} << QStringList{"10.0", "500.0", "9.0", "0.60", "1,000.0", "26.03"};
            QTest::newRow("Mueller LP1") << "English" << "frmMuellerLP1"
                << muellerCases::columnsOf("frmMuellerLP1")
                << QList<double>{5, 10, 3, 0.6, 2000, 67.05} << QStringList{"5.0", "10.0", "3.0", "0.60", "2,000.0", "67.05"};
            QTest::newRow("Mueller LP2") << "English" << "frmMuellerLP2"
                << muellerCases::columnsOf("frmMuellerLP2")
                << QList<double>{70, 10, 3, 0.6, 2000, 7.95} << QStringList{"70.0", "10.0", "3.0", "0.60", "2,000.0", "7.95"};
            QTest::newRow("Mueller LPQ") << "English" << "frmMuellerLPQ"
                << muellerCases::columnsOf("frmMuellerLPQ")
                << QList<double>{10, 9, 26.03, 0.6, 1000, 500.4} << QStringList{"10.0", "9.0", "26.03", "0.60", "1,000.0", "500.40"};
            QTest::newRow("Mueller HPD metric") << "Metric" << "frmMuellerHPD"
                << muellerCases::columnsOf("frmMuellerHPD")
                << QList<double>{700, 4098.5, 550, 0.6, 1600, 102.3} << QStringList{"700.0", "4,098.5", "550.0", "0.60", "1,600.0", "102.30"};
            QTest::newRow("Mueller HP1 metric") << "Metric" << "frmMuellerHP1"
                << muellerCases::columnsOf("frmMuellerHP1")
                << QList<double>{550, 4098.5, 102.3, 0.6, 1600, 700} << QStringList{"550.0", "4,098.5", "102.3", "0.60", "1,600.0", "700.00"};
            QTest::newRow("Mueller HP2 metric") << "Metric" << "frmMuellerHP2"
                << muellerCases::columnsOf("frmMuellerHP2")
                << QList<double>{700, 4098.5, 102.3, 0.6, 1600, 550} << QStringList{"700.0", "4,098.5", "102.3", "0.60", "1,600.0", "550.00"};
            // The grouped result "4,098.5" is stored as the number and comes back ungrouped.
            QTest::newRow("Mueller HPQ metric") << "Metric" << "frmMuellerHPQ"
                << muellerCases::columnsOf("frmMuellerHPQ")
                << QList<double>{700, 550, 102.3, 0.6, 1600, 4098.5} << QStringList{"700.0", "550.0", "102.3", "0.60", "1,600.0", "4098.50"};
            QTest::newRow("Mueller LPD metric") << "Metric" << "frmMuellerLPD"
                << muellerCases::columnsOf("frmMuellerLPD")
                << QList<double>{2.5, 40, 1.57, 0.6, 150, 50} << QStringList{"2.5", "40.0", "1.57", "0.60", "150.0", "50.00"};
            QTest::newRow("Mueller LP1 metric") << "Metric" << "frmMuellerLP1"
                << muellerCases::columnsOf("frmMuellerLP1")
                << QList<double>{1.57, 40, 50, 0.6, 150, 2.5} << QStringList{"1.57", "40.0", "50.0", "0.60", "150.0", "2.50"};
            QTest::newRow("Mueller LP2 metric") << "Metric" << "frmMuellerLP2"
                << muellerCases::columnsOf("frmMuellerLP2")
                << QList<double>{2.5, 40, 50, 0.6, 150, 1.57} << QStringList{"2.5", "40.0", "50.0", "0.60", "150.0", "1.57"};
            QTest::newRow("Mueller LPQ metric") << "Metric" << "frmMuellerLPQ"
                << muellerCases::columnsOf("frmMuellerLPQ")
                << QList<double>{2.5, 1.57, 50, 0.6, 150, 40} << QStringList{"2.5", "1.57", "50.0", "0.60", "150.0", "40.00"};
        }
        { // Pittsburgh and Spitzglass
            const QString up = QStringLiteral("upstream_pressure");
            const QString down = QStringLiteral("downstream_pressure");
            const QString q = QStringLiteral("flow_rate");
            const QString d = QStringLiteral("internal_pipe_diameter");
            const QString g = QStringLiteral("gas_specific_gravity");
            const QString l = QStringLiteral("length_of_vuzarizo");
            QTest::newRow("Pittsburgh diameter") << "English" << "frmPittsburghD"
                << QStringList{up, q, down, g, l, d}
                << QList<double>{50, 100, 40, 0.6, 1000, 4.25} << QStringList{"50.0", "100.0", "40.0", "0.60", "1,000.0", "4.25"};
            QTest::newRow("Pittsburgh upstream") << "English" << "frmPittsburghP1"
                << QStringList{down, q, d, g, l, up}
                << QList<double>{40, 100, 4.25, 0.6, 1000, 50.03} << QStringList{"40.0", "100.0", "4.25", "0.60", "1,000.0", "50.03"};
            QTest::newRow("Pittsburgh downstream metric") << "Metric" << "frmPittsburghP2"
                << QStringList{up, q, d, g, l, down}
                << QList<double>{350, 2800, 105, 0.6, 300, 275.1} << QStringList{"350.0", "2,800.0", "105.0", "0.60", "300.0", "275.10"};
            QTest::newRow("Pittsburgh flow metric") << "Metric" << "frmPittsburghQ"
                << QStringList{up, down, d, g, l, q}
                << QList<double>{350, 275, 105, 0.6, 300, 2801.2} << QStringList{"350.0", "275.0", "105.0", "0.60", "300.0", "2801.20"};
            QTest::newRow("Spitzglass upstream") << "English" << "frmSpitzglassP1"
                << QStringList{down, q, d, g, l, up}
                << QList<double>{2, 30, 4, 0.6, 1000, 4.70} << QStringList{"2.0", "30.0", "4.0", "0.60", "1,000.0", "4.70"};
            QTest::newRow("Spitzglass downstream metric") << "Metric" << "frmSpitzglassP2"
                << QStringList{up, q, d, g, l, down}
                << QList<double>{23.13, 600, 102.3, 0.6, 300, 13.99} << QStringList{"23.13", "600.0", "102.3", "0.60", "300.0", "13.99"};
            QTest::newRow("Spitzglass flow") << "English" << "frmSpitzglassQ"
                << QStringList{up, down, d, g, l, q}
                << QList<double>{5, 4, 4, 0.6, 1000, 18.8} << QStringList{"5.0", "4.0", "4.0", "0.60", "1,000.0", "18.80"};
        }
    }
    void shortSaveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QStringList, columns);
        QFETCH(QList<double>, stored);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        checkSaveAndReopen(program, {units, formId, shortTableOf(formId), shortExample(formId, units).inputs, columns,
                                     stored, restored});
    }
};

QTEST_MAIN(TestGasFlowWindows)
#include "tst_gasflow_windows.moc"
