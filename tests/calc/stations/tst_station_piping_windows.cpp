// The station pipe diameter and gas velocity windows as a user drives them: the worked
// examples through the boxes in both units systems, the option pair and gas list, the
// faults, Save and reopen.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "tests/calc/report_lines_pinned.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

const QString Diameter = QStringLiteral("frmCompressorStationPipeDiameter");
const QString Velocity = QStringLiteral("frmCompressorStationGasVelocity");
const QString OutOfRangeMessage = QStringLiteral("Input value(s) out of range !");

int rowOf(const CalculatorWindow *w, const char *id)
{
    const BoxSpec *row = w->spec().row(QLatin1String(id));
    return row ? row->index : -1;
}
QComboBox *gasList(const CalculatorWindow *w) { return w->list(rowOf(w, "gasBasis")); }
QRadioButton *option(const CalculatorWindow *w, int i)
{
    return qobject_cast<QRadioButton *>(w->option(rowOf(w, "userSupplied"), i));
}
CalculatorWindow *open(const QString &formId) { return qobject_cast<CalculatorWindow *>(showCalculator(formId)); }

} // namespace

class TestStationPipingWindows : public QObject {
    Q_OBJECT

private slots:
    // Inputs Text1(0) to Text1(6) (and the typed Z); results Text1(9) (Z) and Text1(8).
    // Derivations beside tst_station_piping_formulas; G 17.4 / 29 = 0.6 exactly.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("gasBasis");
        QTest::addColumn<QString>("typedZ"); // empty: the estimate
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("result");
        const QStringList d1{"14.73", "60", "1000", "60", "2000", "100", "0.6"};
        QTest::newRow("diameter") << Diameter << "English" << 0 << "" << d1 << "0.8578" << "8.90";
        QTest::newRow("diameter, molecular weight")
            << Diameter << "English" << 1 << "" << QStringList{"14.73", "60", "1000", "60", "2000", "100", "17.4"} << "0.8578"
            << "8.90";
        QTest::newRow("diameter, base 14.65")
            << Diameter << "English" << 0 << "" << QStringList{"14.65", "60", "1000", "60", "2000", "100", "0.6"} << "0.8578"
            << "8.88";
        QTest::newRow("diameter, 50 psig") << Diameter << "English" << 0 << ""
                                           << QStringList{"14.73", "60", "50", "60", "2000", "10", "0.6"} << "0.9901" << "11.98";
        QTest::newRow("diameter, 100 psia") << Diameter << "English" << 0 << ""
                                            << QStringList{"15", "60", "85", "60", "2000", "10", "0.6"} << "0.9861" << "9.70";
        QTest::newRow("diameter, 99.99 psia") << Diameter << "English" << 0 << ""
                                              << QStringList{"15", "60", "84.99", "60", "2000", "10", "0.6"} << "0.9833" << "9.69";
        QTest::newRow("diameter Metric")
            << Diameter << "Metric" << 0 << "" << QStringList{"101.325", "15", "6.894757", "15", "609.6", "2831.6846", "0.6"}
            << "0.8569" << "225.8";
        // The Metric base boxes are checked but not used.
        QTest::newRow("diameter Metric, other base")
            << Diameter << "Metric" << 0 << "" << QStringList{"90", "5", "6.894757", "15", "609.6", "2831.6846", "0.6"}
            << "0.8569" << "225.8";
        const QStringList v1{"14.73", "60", "1000", "80", "12", "100", "0.6"};
        QTest::newRow("velocity") << Velocity << "English" << 0 << "" << v1 << "0.8746" << "1,165.46";
        QTest::newRow("velocity, typed Z") << Velocity << "English" << 0 << "0.85" << v1 << "" << "1,132.73";
        QTest::newRow("velocity, 80 psig") << Velocity << "English" << 0 << ""
                                           << QStringList{"14.73", "60", "80", "60", "6", "5", "0.65"} << "0.9843" << "2,705.94";
        QTest::newRow("velocity, 90 psig") << Velocity << "English" << 0 << ""
                                           << QStringList{"14.73", "60", "90", "60", "6", "5", "0.65"} << "0.9820" << "2,441.99";
        QTest::newRow("velocity Metric") << Velocity << "Metric" << 0 << ""
                                         << QStringList{"101.325", "15", "6.895", "25", "300", "2800", "0.6"} << "0.8722"
                                         << "359.59";
    }
    void workedExamples()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, gasBasis);
        QFETCH(QString, typedZ);
        QFETCH(QStringList, inputs);
        QFETCH(QString, z);
        QFETCH(QString, result);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        QVERIFY(w);
        gasList(w)->setCurrentIndex(gasBasis);
        if (!typedZ.isEmpty()) {
            option(w, 1)->click();
            w->textBox(7)->setText(typedZ);
        }
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.messages.beeps, 0);
        QCOMPARE(w->textBox(8)->text(), result);
        QCOMPARE(w->textBox(9)->text(), z);
        QCOMPARE(w->textBox(9)->isVisibleTo(w), typedZ.isEmpty());
        QCOMPARE(w->textBox(7)->isVisibleTo(w), !typedZ.isEmpty());
    }

    // The note under the buttons, in the units of the units system; advice only.
    void note_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("text");
        const QString english = QStringLiteral("Note: Gas velocity should not exceed 2,000 [ft/min]. Greater velocities "
                                               "generate excessive turbulent flow.");
        const QString metric = QStringLiteral("Note: Gas velocity should not exceed 610 [m/min]. Greater velocities "
                                              "generate excessive turbulent flow.");
        QTest::newRow("diameter") << Diameter << "English" << english;
        QTest::newRow("diameter Metric") << Diameter << "Metric" << metric;
        QTest::newRow("velocity") << Velocity << "English" << english;
        QTest::newRow("velocity Metric") << Velocity << "Metric" << metric;
    }
    void note()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, text);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        auto *note = w->findChild<QLabel *>(QStringLiteral("Label2"));
        QVERIFY(note);
        QVERIFY(note->isVisibleTo(w));
        QCOMPARE(note->text(), text);
        // It stands under the buttons.
        QVERIFY(note->mapTo(w, QPoint(0, 0)).y() > w->calculateButton()->mapTo(w, QPoint(0, 0)).y());
        // A velocity above the advice gives its result all the same.
        // 5,000 ft/min, or a 6 in. bore that 100 MMCFD at 1,000 psig crosses faster; in Metric
        // 5,000 m/min, or a 6 mm bore, at 6.895 MPa (1,000 psig).
        const QString size = formId == Diameter ? QStringLiteral("5000") : QStringLiteral("6");
        const QString pressure = units == QLatin1String("Metric") ? QStringLiteral("6.895") : QStringLiteral("1000");
        typeInto(w, {w->textBox(0)->text(), w->textBox(1)->text(), pressure, "60", size, "100", "0.6"});
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        QVERIFY(!w->textBox(8)->text().isEmpty());
    }

    // The typed Z, the size and the computed Z are captioned by Label1(6) to Label1(8), as the
    // design names them: the gas list stands as the gas box's caption, and no Label1 name
    // stands twice.
    void captionNames_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("sizeCaption");
        QTest::newRow("diameter") << Diameter << "Pipe Internal Diameter [in]";
        QTest::newRow("velocity") << Velocity << "Gas Velocity [ft/min]";
    }
    void captionNames()
    {
        QFETCH(QString, formId);
        QFETCH(QString, sizeCaption);
        TestProgram program(QStringLiteral("English"));
        CalculatorWindow *w = open(formId);
        const QList<std::pair<int, QString>> captions{
            {7, "Label1(6)"}, {8, "Label1(7)"}, {9, "Label1(8)"}};
        for (const auto &[row, name] : captions)
            QCOMPARE(w->caption(row)->objectName(), name);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1(6)"))->text(), QStringLiteral("Z - Compressibility Factor"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1(7)"))->text(), sizeCaption);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1(8)"))->text(), QStringLiteral("Z - Compressibility Factor"));
        QStringList labels;
        for (const QLabel *l : w->findChildren<QLabel *>())
            if (l->objectName().startsWith(QLatin1String("Label1(")))
                labels << l->objectName();
        QCOMPARE(namesGivenTwice(labels), QStringList());
        QVERIFY(!labels.contains(QStringLiteral("Label1(9)")));
    }

    // Either option empties both results; a gas pick empties the gas box; Clear keeps the base.
    void reactions()
    {
        TestProgram program(QStringLiteral("English"));
        CalculatorWindow *w = open(Diameter);
        typeInto(w, {"14.73", "60", "1000", "60", "2000", "100", "0.6"});
        w->calculateButton()->click();
        QVERIFY(!w->textBox(8)->text().isEmpty());
        option(w, 1)->click();
        QCOMPARE(w->textBox(8)->text(), QString());
        QCOMPARE(w->textBox(9)->text(), QString());
        w->textBox(7)->setText(QStringLiteral("0.9"));
        option(w, 0)->click();
        QCOMPARE(w->textBox(7)->text(), QStringLiteral("0.9"));
        gasList(w)->setCurrentIndex(1);
        QCOMPARE(w->textBox(6)->text(), QString());
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QCOMPARE(w->textBox(0)->text(), QStringLiteral("14.73"));
        QCOMPARE(w->textBox(1)->text(), QStringLiteral("60"));
        for (int i = 2; i <= 9; ++i)
            QCOMPARE(w->textBox(i)->text(), QString());
    }

    // Inputs that leave the relation undefined or outside their physical domain: the
    // message, no result.
    void faults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero velocity") << Diameter << 4 << "0";
        QTest::newRow("negative velocity") << Diameter << 4 << "-2000";
        QTest::newRow("zero diameter") << Velocity << 4 << "0";
        QTest::newRow("zero base pressure") << Diameter << 0 << "0";
        QTest::newRow("flowing at -460 F") << Velocity << 3 << "-460";
        QTest::newRow("zero gravity") << Velocity << 6 << "0";
        QTest::newRow("huge flow") << Velocity << 5 << "1e308";
        QTest::newRow("absolute pressure zero") << Diameter << 2 << "-14.73";
    }
    void faults()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program(QStringLiteral("English"));
        CalculatorWindow *w = open(formId);
        typeInto(w, {"14.73", "60", "1000", "60", "12", "100", "0.6"});
        w->calculateButton()->click();
        QVERIFY(!w->textBox(8)->text().isEmpty());
        w->textBox(box)->setText(text);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), OutOfRangeMessage);
        QCOMPARE(w->textBox(8)->text(), QString());
        QCOMPARE(w->textBox(9)->text(), QString());
    }

    // A compressibility no gas has, and a gas box past what its list says it holds. The CNGA
    // form takes the gauge pressure, Z = 1 / (1 + 344,400 x 1,000 x 10^(1.785 G) / 520^3.825),
    // with 520^3.825 = 2.446e10 (1,000 psig, or 6.895 MPa, at 60 °F, 15.6 °C in Metric):
    //   M 16, G 0.5517: 10^0.9848 = 9.66, x = 0.136, Z = 0.880 (a lean gas computes);
    //   M 30, G 1.0345: 10^1.8466 = 70.2, x = 0.988, Z = 0.503 (a rich one too);
    //   M 100, G 3.448: 10^6.155 = 1.43e6, x = 20.1, Z = 0.047;
    //   M 120, G 4.138: 10^7.386 = 2.43e7, x = 342, Z = 0.0029;
    //   M 200, G 6.897: 10^12.31, Z = 3e-11; a gravity of 6.9 the same:
    // below 0.2 the fit is used outside its range, in both windows alike. A gravity above 4
    // (the heaviest gas of the program's table weighs 2.98 times air) or a molecular weight
    // above 1,000 is refused whatever Z is typed; 4 and 1,000 themselves compute with a typed Z,
    // as does a typed Z of 0.2, where 0.19 is refused.
    void gasesOutsideTheFit_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("gasBasis");
        QTest::addColumn<QString>("typedZ"); // empty: the estimate
        QTest::addColumn<QString>("gas");
        QTest::addColumn<bool>("computes");
        for (const QString &formId : {Diameter, Velocity})
            for (const char *units : {"English", "Metric"}) {
                const auto row = [&](const char *name) -> QTestData & {
                    return QTest::addRow("%s %s, %s", qPrintable(formId), units, name) << formId << QString::fromLatin1(units);
                };
                row("molecular weight 16") << 1 << "" << "16" << true;
                row("molecular weight 30") << 1 << "" << "30" << true;
                row("molecular weight 100") << 1 << "" << "100" << false;
                row("molecular weight 120") << 1 << "" << "120" << false;
                row("molecular weight 200") << 1 << "" << "200" << false;
                row("molecular weight 1,000") << 1 << "" << "1000" << false;
                row("gravity 6.9") << 0 << "" << "6.9" << false;
                row("molecular weight 1,000, typed Z") << 1 << "0.9" << "1000" << true;
                row("molecular weight 1,000.1, typed Z") << 1 << "0.9" << "1000.1" << false;
                row("gravity 4, typed Z") << 0 << "0.9" << "4" << true;
                row("gravity 4.01, typed Z") << 0 << "0.9" << "4.01" << false;
                row("gravity 6.9, typed Z") << 0 << "0.9" << "6.9" << false;
                // A factor typed by hand holds the same floor.
                row("typed Z 0.2") << 1 << "0.2" << "16" << true;
                row("typed Z 0.19") << 1 << "0.19" << "16" << false;
            }
    }
    void gasesOutsideTheFit()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, gasBasis);
        QFETCH(QString, typedZ);
        QFETCH(QString, gas);
        QFETCH(bool, computes);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        gasList(w)->setCurrentIndex(gasBasis);
        if (!typedZ.isEmpty()) {
            option(w, 1)->click();
            w->textBox(7)->setText(typedZ);
        }
        const bool metric = units == QLatin1String("Metric");
        // 100 MMCFD (2,831.68 thousand m³ a day) at 2,000 ft/min (609.6 m/min), or through a
        // 12 in. (304.8 mm) bore.
        const QString size = formId == Diameter ? (metric ? "609.6" : "2000") : (metric ? "304.8" : "12");
        typeInto(w, {w->textBox(0)->text(), w->textBox(1)->text(), metric ? "6.895" : "1000", metric ? "15.6" : "60", size,
                     metric ? "2831.6846" : "100", gas});
        w->calculateButton()->click();
        if (!computes) {
            QCOMPARE(program.messages.lastText(), OutOfRangeMessage);
            QCOMPARE(w->textBox(8)->text(), QString());
            QCOMPARE(w->textBox(9)->text(), QString());
            return;
        }
        QCOMPARE(program.messages.lastText(), QString());
        QVERIFY(!w->textBox(8)->text().isEmpty());
        if (typedZ.isEmpty())
            QVERIFY2(ParseNumber(w->textBox(9)->text()).value_or(0) >= 0.2, qPrintable(w->textBox(9)->text()));
    }

    // The reports: the gas row captioned by the pick, the typed Z only under "User
    // Supplied", the computed Z only under the estimate; the Metric flow caption.
    void reports()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = open(Velocity);
        gasList(w)->setCurrentIndex(1);
        typeInto(w, {"101.325", "15", "6.895", "25", "300", "2800", "17.4"});
        w->calculateButton()->click();
        report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - Compressor Station Piping - Gas Velocity (Revision: 11.0.0)"));
        QCOMPARE(itemText(r, "Label40"),
                 QString("Flow Rate [10") + QChar(0xB3) + " m " + QChar(0xB3) + "/day]");
        QCOMPARE(itemText(r, "Label41"), QStringLiteral("Gas Molecular Weight"));
        QCOMPARE(itemText(r, "Field7"), QStringLiteral("17.4"));
        QCOMPARE(itemText(r, "Label42"), QString());
        QCOMPARE(itemText(r, "Field9"), QStringLiteral("359.59"));
        QCOMPARE(itemText(r, "Label44"), QStringLiteral("Z - Compressibility Factor"));
        QCOMPARE(itemText(r, "Field10"), QStringLiteral("0.8722"));
        option(w, 1)->click();
        w->textBox(7)->setText(QStringLiteral("0.85"));
        r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "Label42"), QStringLiteral("Z - Compressibility Factor"));
        QCOMPARE(itemText(r, "Field8"), QStringLiteral("0.85"));
        QCOMPARE(itemText(r, "Label44"), QString());
    }

    // The reports' lines as the layouts set them out: Label35/Field1 to Label44/Field10,
    // numbered from 4019 caption then value; the eight inputs from 4680 and the two results
    // from 9000, 360 apart; captions at 2160, 4230 wide; values at 6390, 1440 wide.
    void reportLines_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::newRow("diameter") << Diameter;
        QTest::newRow("velocity") << Velocity;
    }
    void reportLines()
    {
        QFETCH(QString, formId);
        TestProgram program(QStringLiteral("English"));
        CalculatorWindow *w = open(formId);
        typeInto(w, {"14.73", "60", "1000", "60", "12", "100", "0.6"});
        w->calculateButton()->click();
        QList<PinnedLine> lines = pinnedColumn({0, 1, 2, 3, 4, 5, 6, 7}, 4680, 35, 1, 4019, 2160, 4230, 6390, 1440);
        lines << pinnedColumn({8, 9}, 9000, 43, 9, 4035, 2160, 4230, 6390, 1440);
        QCOMPARE(lines.last().captionBox, QRect(2160, 9360, 4230, 270)); // 9000 + 360
        QCOMPARE(lines.last().valueItem, 4038);                           // 4019 + 2 x 10 - 1
        compareReportLines(*w, lines);
    }

    // Save and reopen: the inputs, the gas pick and the option come back, the results empty.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("userSupplied");
        QTest::newRow("diameter") << Diameter << "English" << false;
        QTest::newRow("diameter Metric, typed Z") << Diameter << "Metric" << true;
        QTest::newRow("velocity, typed Z") << Velocity << "English" << true;
        QTest::newRow("velocity Metric") << Velocity << "Metric" << false;
    }
    void roundTrip()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(bool, userSupplied);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        gasList(w)->setCurrentIndex(1);
        if (userSupplied) {
            option(w, 1)->click();
            w->textBox(7)->setText(QStringLiteral("0.8512"));
        }
        typeInto(w, {w->textBox(0)->text(), w->textBox(1)->text(), "6.895", "25", "300", "2800", "17.4"});
        w->calculateButton()->click();
        QVERIFY(!w->textBox(8)->text().isEmpty());
        fillHeader(w, QStringLiteral("Station 7"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        closeWindow(formId);

        w = qobject_cast<CalculatorWindow *>(openProject(formId, QStringLiteral("Station 7")));
        QVERIFY(w);
        QCOMPARE(gasList(w)->currentIndex(), 1);
        QCOMPARE(option(w, 1)->isChecked(), userSupplied);
        // 6.895 comes back with every digit, not as "6.90".
        QCOMPARE(w->textBox(2)->text(), QStringLiteral("6.895"));
        QCOMPARE(w->textBox(6)->text(), QStringLiteral("17.400"));
        QCOMPARE(w->textBox(7)->text(), userSupplied ? QStringLiteral("0.8512") : QString());
        QCOMPARE(w->textBox(8)->text(), QString());
        QCOMPARE(w->textBox(9)->text(), QString());
    }
    // Junk, blanks, zeros, negatives and extremes in every box, the Metric base boxes and
    // the typed factor included: a beep, the out-of-range message or a finite result.
    void junkInEveryBox_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("userSupplied");
        for (const QString &formId : {Diameter, Velocity})
            for (const char *units : {"English", "Metric"})
                for (const bool typed : {false, true})
                    QTest::addRow("%s %s%s", qPrintable(formId), units, typed ? ", typed Z" : "")
                        << formId << QString::fromLatin1(units) << typed;
    }
    void junkInEveryBox()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(bool, userSupplied);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        if (userSupplied)
            option(w, 1)->click();
        const QStringList sound = units == "Metric"
                                      ? QStringList{"101.325", "15", "6.895", "25", "300", "2800", "0.6", "0.85"}
                                      : QStringList{"14.73", "60", "1000", "60", "12", "100", "0.6", "0.85"};
        QList<int> inputs{0, 1, 2, 3, 4, 5, 6};
        if (userSupplied)
            inputs << 7;
        checkJunkInEveryBox(w, program.messages, [w, sound] { typeInto(w, sound); }, inputs,
                            userSupplied ? QList<int>{8} : QList<int>{8, 9});
    }

    // The typed factor is stored only with "User Supplied": a project saved with the estimate
    // has none, and overwriting it with the estimate leaves the one typed before.
    void typedFactorStoredOnlyWhenUserSupplied()
    {
        TestProgram program(QStringLiteral("English"));
        CalculatorWindow *w = open(Diameter);
        typeInto(w, {"14.73", "60", "1000", "60", "2000", "100", "0.6"});
        fillHeader(w, QStringLiteral("Station 8"));
        w->saveButton()->click();
        const char *stored = "SELECT z_option_2 || '|' || ifnull(z_suction, 'none') FROM compressor_station_pipe_diameter";
        QCOMPARE(program.scalar("Reports.mdb", stored).toString(), QStringLiteral("0|none"));
        option(w, 1)->click();
        w->textBox(7)->setText(QStringLiteral("0.95"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Reports.mdb", stored).toString(), QStringLiteral("1|0.95"));
        option(w, 0)->click();
        w->saveButton()->click();
        QCOMPARE(program.scalar("Reports.mdb", stored).toString(), QStringLiteral("0|0.95"));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects_gas").toInt(), 1);
    }
};

PLEXOR_TEST(TestStationPipingWindows)
#include "tst_station_piping_windows.moc"
