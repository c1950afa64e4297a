// The relief valve sizing window as a user drives it: the worked examples of the sizing
// in either option and units system, the option reactions, and save and reopen.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "calc/common/window_components.h"
#include "calc/stations/relief_valve_window.h"
#include "framework/calculator_report.h"
#include "tests/calc/report_lines_pinned.h"
#include "tests/support/report_items.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

const QString ReliefForm = QStringLiteral("frmReliefValveGas");
const QString AreaEnglish = QStringLiteral("Required Effective Discharge Area [in.") + QChar(0xB2) + QLatin1Char(']');
const QString FlowCaption = QStringLiteral("Required Flow through the Valve");

QStringList boxes(const CalculatorWindow *w)
{
    QStringList t;
    for (int i = 0; i <= 11; ++i)
        t << w->textBox(i)->text();
    return t;
}

QRadioButton *option(const CalculatorWindow *w, int n)
{
    return w->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(n));
}

QString regime(const CalculatorWindow *w) { return w->findChild<QLabel *>(QStringLiteral("Label5(1)"))->text(); }

double shownNumber(const QString &text) { return QLocale(QLocale::English).toDouble(QString(text).remove(QLatin1Char(','))); }

} // namespace

class TestReliefValveWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("English") << "English"
                                 << QStringList{"", "60", "0.0", "", "0.975", "1.00", "", "17.4", "1.27", "", "", ""};
        // The temperature box opens empty under Metric.
        QTest::newRow("Metric") << "Metric"
                                << QStringList{"", "", "0.0", "", "0.975", "1.00", "", "17.4", "1.27", "", "", ""};
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, expected);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(ReliefForm);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Relief Valve: Sizing for Gas or Vapor Service (Revision: 10.0.0)"));
        QCOMPARE(boxes(w), expected);
        QVERIFY(option(w, 1)->isChecked());
        QVERIFY(option(w, 3)->isChecked());
        QVERIFY(listNamed(w, QStringLiteral("cboUnits"))->isVisible());
        QVERIFY(!listNamed(w, QStringLiteral("cboUnits2"))->isVisible());
        QCOMPARE(w->caption(3)->text(), FlowCaption);
        QCOMPARE(regime(w), QString());
        QCOMPARE(w->calculateButton()->text(), QStringLiteral("Size"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Each list stands on the line of the box it serves, in that box's frame, and no caption
    // of a list shows: the flow units beside the flow given or found, the Kb list beside Kb.
    void listsOnTheirBoxesLines_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<bool>("flowMode");
        QTest::newRow("flow units, area option") << "cboUnits" << 3 << "Frame2" << false;
        QTest::newRow("Kb") << "Combo1" << 5 << "Frame2" << false;
        QTest::newRow("found flow units, flow option") << "cboUnits2" << 10 << "Frame3" << true;
    }
    void listsOnTheirBoxesLines()
    {
        QFETCH(QString, list);
        QFETCH(int, box);
        QFETCH(QString, frame);
        QFETCH(bool, flowMode);
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReliefForm);
        if (flowMode)
            option(w, 2)->click();
        QComboBox *l = listNamed(w, list);
        QLineEdit *b = w->textBox(box);
        QVERIFY(l->isVisible());
        QVERIFY(w->findChild<QWidget *>(frame)->isAncestorOf(l));
        QVERIFY(w->findChild<QWidget *>(frame)->isAncestorOf(b));
        const QRect at(l->mapTo(w, QPoint(0, 0)), l->size()), boxAt(b->mapTo(w, QPoint(0, 0)), b->size());
        QVERIFY(at.top() < boxAt.bottom() && at.bottom() > boxAt.top());
        for (const QLabel *caption : w->findChildren<QLabel *>())
            if (caption->isVisible())
                QVERIFY2(caption->text() != QLatin1String("Flow unit") && caption->text() != QLatin1String("Kb"),
                         qPrintable(caption->objectName()));
    }

    // The worked examples, derived by hand beside the formulas' table test: k 1.27 gives
    // r 0.551 and C 344.127; 1000 SCF/min at 100 psig need 0.341 in² (0.379 with Kb 0.90);
    // 2 in² pass 5,862 SCF/min (351.7 MSCFH); 80 psig back pressure is subsonic, 0.470 in²
    // and 4,255 SCF/min; Metric 700 kPa, 15 °C, 100 Sm³/Min need 766.0 mm².
    void sizing_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("flowMode");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("kb");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("regime");
        QTest::addColumn<double>("found");
        QTest::addColumn<double>("tolerance");
        const QStringList first{"0=100", "3=1000", "6=0.9"};
        QTest::newRow("area, SCF/min") << "English" << false << "SCF/min" << "1.0" << first << "SONIC FLOW" << 0.34 << 0.0;
        QTest::newRow("area, MSCFH") << "English" << false << "MSCFH" << "1.0" << QStringList{"0=100", "3=60", "6=0.9"}
                                     << "SONIC FLOW" << 0.34 << 0.0;
        QTest::newRow("area, Kb 0.90") << "English" << false << "SCF/min" << "0.90" << first << "SONIC FLOW" << 0.38 << 0.0;
        QTest::newRow("area, subsonic") << "English" << false << "SCF/min" << "1.0" << (first + QStringList{"2=80"})
                                        << "SUBSONIC FLOW" << 0.47 << 0.0;
        const QStringList area{"0=100", "3=2.0", "6=0.9"};
        QTest::newRow("flow, SCF/min") << "English" << true << "SCF/min" << "1.0" << area << "SONIC FLOW" << 5862.0 << 1.0;
        QTest::newRow("flow, MSCFH") << "English" << true << "MSCFH" << "1.0" << area << "SONIC FLOW" << 352.0 << 0.5;
        QTest::newRow("flow, subsonic") << "English" << true << "SCF/min" << "1.0" << (area + QStringList{"2=80"})
                                        << "SUBSONIC FLOW" << 4255.0 << 1.0;
        QTest::newRow("Metric area, Sm³/Min") << "Metric" << false << QString("Sm" + QString(QChar(0xB3)) + "/Min")
                                              << "1.0" << QStringList{"0=700", "1=15", "3=100", "6=0.9"} << "SONIC FLOW"
                                              << 766.0 << 0.5;
    }
    void sizing()
    {
        QFETCH(QString, units);
        QFETCH(bool, flowMode);
        QFETCH(QString, unit);
        QFETCH(QString, kb);
        QFETCH(QStringList, inputs);
        QFETCH(QString, regime);
        QFETCH(double, found);
        QFETCH(double, tolerance);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(ReliefForm);
        if (flowMode)
            option(w, 2)->click();
        QVERIFY(userPick(listNamed(w, flowMode ? QStringLiteral("cboUnits2") : QStringLiteral("cboUnits")), unit));
        QVERIFY(userPick(listNamed(w, QStringLiteral("Combo1")), kb));
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(::regime(w), regime);
        QCOMPARE(w->textBox(9)->text(), QStringLiteral("0.551"));
        QCOMPARE(w->textBox(11)->text(), QStringLiteral("344.127"));
        const QString shown = w->textBox(10)->text();
        if (tolerance == 0)
            QCOMPARE(shown, QString::number(found, 'f', 2));
        else
            QVERIFY2(qAbs(shownNumber(shown) - found) <= tolerance, qPrintable(shown));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Option2 after a sizing: the given and found quantities trade captions and unit lists,
    // the sizing starts over (temperature and back pressure kept, Kd and Kb reset, k back
    // to 1.27), and the regime label goes with the results.
    void flowOptionStartsOver()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReliefForm);
        typePairs(w, {"0=100", "1=70", "2=80", "3=1000", "4=0.9", "6=0.9", "8=1.3"});
        w->calculateButton()->click();
        QCOMPARE(regime(w), QStringLiteral("SUBSONIC FLOW"));
        option(w, 2)->click();
        QCOMPARE(boxes(w), QStringList({"", "70", "80", "", "0.975", "1.0", "", "17.4", "1.27", "", "", ""}));
        QCOMPARE(regime(w), QString());
        QCOMPARE(w->caption(3)->text(), AreaEnglish);
        QCOMPARE(w->caption(10)->text(), FlowCaption);
        QVERIFY(!listNamed(w, QStringLiteral("cboUnits"))->isVisible());
        QVERIFY(listNamed(w, QStringLiteral("cboUnits2"))->isVisible());
        option(w, 1)->click();
        QCOMPARE(w->textBox(2)->text(), QStringLiteral("0.0"));
        QCOMPARE(w->caption(3)->text(), FlowCaption);
        QCOMPARE(w->caption(10)->text(), AreaEnglish);
    }

    // Saved under the flow option and the gravity, reopened through the loader: the area
    // in the given box, the gravity in the weight box, the flow in the found box, every
    // digit kept (Kd 0.975, not 0.98).
    void saveAndReopenFlowAndGravity()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReliefForm);
        option(w, 2)->click();
        gasPickerOf(*w)->gravityOption()->click();
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits2")), QStringLiteral("SCF/min")));
        typePairs(w, {"0=100", "3=2.0", "6=0.9", "7=0.6"});
        w->calculateButton()->click();
        const QString flow = w->textBox(10)->text();
        QVERIFY(!flow.isEmpty());
        fillHeader(w, QStringLiteral("PRV 2"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT option_required_area FROM relief_valves").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT option_specific_gravity FROM relief_valves").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT required_area FROM relief_valves").toDouble(), 2.0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT gas_specific_gravity FROM relief_valves").toDouble(), 0.6);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT form_id FROM projects").toString(), ReliefForm);
        closeWindow(ReliefForm);

        w = openProject(ReliefForm, QStringLiteral("PRV 2"));
        QVERIFY(w);
        QVERIFY(option(w, 2)->isChecked());
        QVERIFY(option(w, 4)->isChecked());
        QCOMPARE(w->caption(3)->text(), AreaEnglish);
        QCOMPARE(w->caption(7)->text(), QStringLiteral("Specific Gravity of Gas or Vapor"));
        QCOMPARE(w->textBox(3)->text(), QStringLiteral("2.0"));
        QCOMPARE(w->textBox(4)->text(), QStringLiteral("0.975"));
        QCOMPARE(w->textBox(7)->text(), QStringLiteral("0.60"));
        QCOMPARE(listNamed(w, QStringLiteral("cboUnits2"))->currentText(), QStringLiteral("SCF/min"));
        QCOMPARE(regime(w), QStringLiteral("SONIC FLOW"));
        // The reopened project sizes to the flow it stored.
        w->calculateButton()->click();
        QCOMPARE(w->textBox(10)->text(), flow);
    }

    // The flow's line names the unit picked in brackets, under either option; the area's
    // line carries its unit in its caption alone. A report before sizing prints empty results.
    void report_data()
    {
        QTest::addColumn<bool>("flowMode");
        QTest::addColumn<bool>("size");
        QTest::addColumn<QString>("givenCaption");
        QTest::addColumn<QString>("foundCaption");
        QTest::addColumn<QString>("regime");
        QTest::newRow("area option") << false << true << FlowCaption + " [SCF/min]" << AreaEnglish << "SONIC FLOW";
        QTest::newRow("flow option") << true << true << AreaEnglish << FlowCaption + " [SCF/min]" << "SONIC FLOW";
        QTest::newRow("before sizing") << false << false << FlowCaption + " [SCF/min]" << AreaEnglish << "";
    }
    void report()
    {
        QFETCH(bool, flowMode);
        QFETCH(bool, size);
        QFETCH(QString, givenCaption);
        QFETCH(QString, foundCaption);
        QFETCH(QString, regime);
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReliefForm);
        if (flowMode)
            option(w, 2)->click();
        QVERIFY(userPick(listNamed(w, flowMode ? QStringLiteral("cboUnits2") : QStringLiteral("cboUnits")),
                         QStringLiteral("SCF/min")));
        typePairs(w, {"0=100", flowMode ? "3=2.0" : "3=1000", "6=0.9"});
        if (size)
            w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "LabelTitle"), QStringLiteral("Relief Valve: Sizing for Gas or Vapor Service"));
        QCOMPARE(itemText(r, "References"), QStringLiteral("Reference: API Recommended Practice 520"));
        QCOMPARE(itemText(r, "Label35"), QStringLiteral("Relief Valve Set Pressure [psig]"));
        QCOMPARE(itemText(r, "Field1"), QStringLiteral("100"));
        QCOMPARE(itemText(r, "Label38"), givenCaption);
        QCOMPARE(itemText(r, "Label46"), foundCaption);
        QCOMPARE(itemText(r, "Label45"), QStringLiteral("Flowing Conditions:"));
        QCOMPARE(itemText(r, "Field11"), regime);
        QCOMPARE(itemText(r, "Field13"), size ? QStringLiteral("344.127") : QString());
    }

    // The report's lines as the layout sets them out: Label35/Field1 to Label47/Field13,
    // numbered from 4019 caption then value; the nine inputs from 3960 and the four results
    // from 8100, 360 apart; captions at 2160 and values at 6120. Captions are 3600 wide and
    // values 1080, but for the given quantity (3960 and 1350), the regime (3960 and 3420, in a
    // label), the found quantity (3960 and 1350) and the coefficient C (value 900).
    void reportLines()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReliefForm);
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits")), QStringLiteral("SCF/min")));
        typePairs(w, {"0=100", "3=1000", "6=0.9"});
        w->calculateButton()->click();
        QList<PinnedLine> lines = pinnedColumn({0, 1, 2, 3, 4, 5, 6, 7, 8}, 3960, 35, 1, 4019, 2160, 3600, 6120, 1080);
        using namespace stations;
        lines << pinnedColumn({ReliefCriticalRatio, ReliefRegime, ReliefFound, ReliefC}, 8100, 44, 10, 4037, 2160, 3600, 6120,
                              1080);
        lines[3].captionBox.setWidth(3960);
        lines[3].valueBox.setWidth(1350);
        lines[10].captionBox.setWidth(3960);
        lines[10].valueBox.setWidth(3420);
        lines[10].valueIsLabel = true;
        lines[11].captionBox.setWidth(3960);
        lines[11].valueBox.setWidth(1350);
        lines[12].valueBox.setWidth(900);
        QCOMPARE(lines[12].captionName, QStringLiteral("Label47"));
        QCOMPARE(lines[12].valueBox, QRect(6120, 9180, 900, 270)); // 8100 + 3 x 360
        compareReportLines(*w, lines);
    }

    // The Kb list writes its factor with two decimals; an option click puts "1.0" back and
    // leaves the list's pick. The gravity option empties the weight box, and a gas other
    // than natural gas leaves it empty when the weight option comes back; a pick under
    // the gravity option still copies k and r.
    void listAndOptionReactions()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReliefForm);
        QComboBox *kb = listNamed(w, QStringLiteral("Combo1"));
        QVERIFY(userPick(kb, QStringLiteral("0.90")));
        QCOMPARE(w->textBox(5)->text(), QStringLiteral("0.90"));
        QVERIFY(userPick(kb, QStringLiteral("1.0")));
        QCOMPARE(w->textBox(5)->text(), QStringLiteral("1.00"));
        QVERIFY(userPick(kb, QStringLiteral("0.75")));
        option(w, 2)->click();
        QCOMPARE(w->textBox(5)->text(), QStringLiteral("1.0"));
        QCOMPARE(kb->currentText(), QStringLiteral("0.75"));

        GasPicker *picker = gasPickerOf(*w);
        picker->gravityOption()->click();
        QCOMPARE(w->caption(7)->text(), QStringLiteral("Specific Gravity of Gas or Vapor"));
        QCOMPARE(w->textBox(7)->text(), QString());
        picker->molecularWeightOption()->click();
        QCOMPARE(w->textBox(7)->text(), QStringLiteral("17.4"));
        picker->gravityOption()->click();
        QVERIFY(userPick(picker->gasList(), QStringLiteral("Air")));
        QCOMPARE(w->textBox(7)->text(), QString());
        QCOMPARE(w->textBox(8)->text(), picker->heatRatioText()->text());
        QCOMPARE(w->textBox(9)->text(), picker->criticalRatioText()->text());
        picker->molecularWeightOption()->click();
        QCOMPARE(w->textBox(7)->text(), QString());
        // Either sizing option puts k back to 1.27 whatever the gas.
        option(w, 1)->click();
        QCOMPARE(w->textBox(8)->text(), QStringLiteral("1.27"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A project saved under the area and weight options, then overwritten under the flow
    // and gravity options, reopens under the second pair with its values in their boxes.
    void overwriteChangesOptions()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReliefForm);
        typePairs(w, {"0=100", "3=1000", "6=0.9"});
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("PRV 5"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        option(w, 2)->click();
        gasPickerOf(*w)->gravityOption()->click();
        typePairs(w, {"0=100", "3=2.0", "6=0.9", "7=0.6"});
        w->calculateButton()->click();
        const QString flow = w->textBox(10)->text();
        program.messages.answers = {platform::Answer::Yes};
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT COUNT(*) FROM relief_valves").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT COUNT(*) FROM projects").toInt(), 1);
        closeWindow(ReliefForm);
        w = openProject(ReliefForm, QStringLiteral("PRV 5"));
        QVERIFY(option(w, 2)->isChecked());
        QVERIFY(option(w, 4)->isChecked());
        QCOMPARE(w->textBox(3)->text(), QStringLiteral("2.0"));
        QCOMPARE(w->textBox(7)->text(), QStringLiteral("0.60"));
        QVERIFY(!w->textBox(10)->text().isEmpty());
        w->calculateButton()->click();
        QCOMPARE(w->textBox(10)->text(), flow);
    }

    // Each quantity keeps its own column whichever box holds it: the flow given and the area
    // found under the area option, the other way round under the flow option. The known
    // variable not chosen is not written: a new project holds no gravity beside its molecular
    // weight, and one overwritten under the flow option and the gravity keeps the molecular
    // weight of its first save beside the gravity.
    void eachQuantityInItsColumn()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReliefForm);
        typePairs(w, {"0=100", "3=1000", "6=0.9"});
        w->calculateButton()->click();
        const double area = shownNumber(w->textBox(10)->text());
        QVERIFY(area > 0);
        fillHeader(w, QStringLiteral("PRV 12"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        const auto stored = [&program](const char *column) {
            return program.scalar("Projects.mdb", QStringLiteral("SELECT %1 FROM relief_valves").arg(QLatin1String(column)));
        };
        QCOMPARE(stored("required_flow").toDouble(), 1000.0);
        QCOMPARE(stored("required_area").toDouble(), area);
        QCOMPARE(stored("gas_molecular_weight").toDouble(), 17.4);
        QVERIFY(stored("gas_specific_gravity").isNull());

        option(w, 2)->click();
        gasPickerOf(*w)->gravityOption()->click();
        typePairs(w, {"0=100", "3=2.0", "6=0.9", "7=0.6"});
        w->calculateButton()->click();
        const double flow = shownNumber(w->textBox(10)->text());
        QVERIFY(flow > 0);
        program.messages.answers = {platform::Answer::Yes};
        w->saveButton()->click();
        QCOMPARE(stored("COUNT(*)").toInt(), 1);
        QCOMPARE(stored("required_area").toDouble(), 2.0);
        QCOMPARE(stored("required_flow").toDouble(), flow);
        QCOMPARE(stored("gas_specific_gravity").toDouble(), 0.6);
        QCOMPARE(stored("gas_molecular_weight").toDouble(), 17.4);
    }

    // A reopened project's gas and option decide what a new sizing does with the weight box:
    // saved under natural gas by its molecular weight, the sizing option's pick empties the
    // box and puts natural gas's 17.4 back (the restored "17.400" becomes "17.4"); saved under
    // the gravity, the pick leaves the box empty for the engineer. Reopened into a new window,
    // and into the open window showing Air under the other option (the reopening goes back to
    // natural gas, the gas list not being kept).
    void naturalGasWeightAfterReopen_data()
    {
        QTest::addColumn<bool>("byGravity");
        QTest::addColumn<bool>("intoOpenWindow");
        QTest::addColumn<QString>("weightAfterPick");
        QTest::newRow("weight, new window") << false << false << "17.4";
        QTest::newRow("weight, open window") << false << true << "17.4";
        QTest::newRow("gravity, new window") << true << false << "";
        QTest::newRow("gravity, open window") << true << true << "";
    }
    void naturalGasWeightAfterReopen()
    {
        QFETCH(bool, byGravity);
        QFETCH(bool, intoOpenWindow);
        QFETCH(QString, weightAfterPick);
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReliefForm);
        if (byGravity)
            gasPickerOf(*w)->gravityOption()->click();
        typePairs(w, {"0=100", "3=1000", "6=0.9", byGravity ? "7=0.6" : "7=17.4"});
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("PRV 11"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        if (intoOpenWindow) {
            GasPicker *before = gasPickerOf(*w);
            (byGravity ? before->molecularWeightOption() : before->gravityOption())->click();
            QVERIFY(userPick(before->gasList(), QStringLiteral("Air")));
            QCOMPARE(openProject(ReliefForm, QStringLiteral("PRV 11")), w);
        } else {
            closeWindow(ReliefForm);
            w = openProject(ReliefForm, QStringLiteral("PRV 11"));
            QVERIFY(w);
        }
        GasPicker *picker = gasPickerOf(*w);
        QCOMPARE(picker->gasList()->currentText(), QStringLiteral("Natural Gas"));
        QCOMPARE(picker->molecularWeightChosen(), !byGravity);
        QCOMPARE(w->textBox(7)->text(), byGravity ? QStringLiteral("0.60") : QStringLiteral("17.400"));
        option(w, 2)->click();
        QCOMPARE(w->textBox(7)->text(), weightAfterPick);
    }

    // A Metric project lies in MProjects.mdb; reopened into the window while it shows a
    // flow sizing of other inputs, nothing of that sizing stays: the area option's
    // captions and unit list, the stored results, the stored regime.
    void metricReopenIntoOpenWindow()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = showCalculator(ReliefForm);
        // The unit first: its pick empties the flow box.
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits")), listNamed(w, QStringLiteral("cboUnits"))->itemText(1)));
        typePairs(w, {"0=700", "1=15", "3=100", "6=0.9"});
        w->calculateButton()->click();
        const QString area = w->textBox(10)->text();
        fillHeader(w, QStringLiteral("PRV 9"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT set_pressure FROM relief_valves").toDouble(), 700.0);
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT cbo_units_1 FROM relief_valves").toInt(), 1);

        option(w, 2)->click();
        typePairs(w, {"0=500", "3=900", "6=0.8"});
        w->calculateButton()->click();
        QCOMPARE(openProject(ReliefForm, QStringLiteral("PRV 9")), w);
        QVERIFY(option(w, 1)->isChecked());
        QCOMPARE(w->caption(3)->text(), FlowCaption);
        QVERIFY(listNamed(w, QStringLiteral("cboUnits"))->isVisible());
        QVERIFY(!listNamed(w, QStringLiteral("cboUnits2"))->isVisible());
        QCOMPARE(listNamed(w, QStringLiteral("cboUnits"))->currentIndex(), 1);
        QCOMPARE(w->textBox(0)->text(), QStringLiteral("700.0"));
        QCOMPARE(w->textBox(3)->text(), QStringLiteral("100.0"));
        // Sized as 766.0 mm² (the hand derivation beside the formulas' test), stored as shown
        // and restored through the loader's "#,##0.00".
        QCOMPARE(area, QStringLiteral("766.0"));
        QCOMPARE(w->textBox(10)->text(), QStringLiteral("766.00"));
        QCOMPARE(regime(w), QStringLiteral("SONIC FLOW"));
    }

    // A gas pick that cannot read the reference database: one message naming the file,
    // the weight and k boxes as they were.
    void gasPickWithoutReferenceDatabase()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReliefForm);
        QFile::remove(program.path(QStringLiteral("Plexor.mdb")));
        QVERIFY(userPick(gasPickerOf(*w)->gasList(), QStringLiteral("Air")));
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Plexor.mdb")));
        QCOMPARE(w->textBox(7)->text(), QStringLiteral("17.4"));
        QCOMPARE(w->textBox(8)->text(), QStringLiteral("1.27"));
    }

    // A box typed into after the sizing that holds no number is asked for before anything
    // is written, the flow and the gravity (whose columns follow the options) included.
    void saveRefusesText_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("flow") << 3;
        QTest::newRow("weight") << 7;
        QTest::newRow("area found") << 10;
        QTest::newRow("set pressure") << 0;
    }
    void saveRefusesText()
    {
        QFETCH(int, box);
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReliefForm);
        typePairs(w, {"0=100", "3=1000", "6=0.9"});
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("PRV 7"));
        w->textBox(box)->setText(QStringLiteral("abc"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT COUNT(*) FROM relief_valves").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT COUNT(*) FROM projects").toInt(), 0);
    }
};

PLEXOR_TEST(TestReliefValveWindow)
#include "tst_relief_valve_window.moc"
