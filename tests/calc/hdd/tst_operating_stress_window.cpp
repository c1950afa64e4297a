// The HDD operating stress window as the engineer drives it: opening in each units
// system, two hand-worked pipes, the verdict at the allowable shear stress, the typed
// expansion coefficient, the number check, the pipe picker, Save and reopen, the verdict
// kept out of sight until found, the report and the design guide.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "calc/common/window_components.h"
#include "calc/hdd/operating_stress_description.h"
#include "calc/hdd/hdd_description.h"
#include "calc/hdd/pe_hdd_descriptions.h"
#include "framework/calculator_report.h"
#include "framework/number_format.h"
#include "framework/window_host.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

const QString formId = QStringLiteral("frmHDDOperatingStresses");

CalculatorWindow *openWindow() { return showCalculator(formId); }

// The verdict label beside "Operating Conditions:".
QLabel *status(CalculatorWindow *w) { return w->resultLabel(hdd::kStatusRow); }

QLineEdit *material(QWidget *w, const char *name) { return w->findChild<QLineEdit *>(QLatin1String(name)); }

QStringList materialTexts(QWidget *w)
{
    return {material(w, "Text2")->text(), material(w, "Text3")->text(), material(w, "Text4")->text()};
}

QComboBox *list(QWidget *w, const char *name) { return w->findChild<QComboBox *>(QLatin1String(name)); }

// Results Text1(9) to Text1(14) and the verdict as shown ("" while the label is hidden).
QStringList shownResults(CalculatorWindow *w)
{
    QStringList t = boxTexts(w, 9, 14);
    t << (status(w)->isVisibleTo(w) ? status(w)->text() : QString());
    return t;
}

// English: 24 x 0.5 in X52 pipe at 1,440 psig, laid at 50 °F and run at 100 °F, 50 ft deep
// under a water table 10 ft below datum, on a 2,000 ft radius; E 30,000 ksi, nu 0.3, alpha
// 0.0000065 per °F (the defaults). By hand:
//   sb  = 30e6 x 24 / (24 x 2,000)                = 15,000 psi
//   sh  = 24 x (1,440 - 0.4333 x 40) / (2 x 0.5)  = 34,144.032
//   st  = (50 - 100) x 30e6 x 0.0000065           = -9,750
//   sL  = -9,750 - 15,000 + 0.3 x 34,144.032      = -14,506.79
//   tau = (34,144.032 + 14,506.79) / 2            = 24,325.41 >= 0.45 x 52,000 = 23,400
const QStringList englishPipe{"1,440", "24", "0.5", "52,000", "50", "100", "50", "10", "2,000"};
const QStringList englishResults{"15,000", "34,144", "-9,750", "-14,507", "24,325", "23,400", "NOT ACCEPTABLE"};

// Metric: 610 x 12.7 mm pipe of 448 MPa at 7 MPa, laid at 10 °C and run at 30 °C, 15 m deep
// under a water table 3 m below datum, on a 1,000 m radius; E 207,000 MPa, nu 0.3, alpha
// 0.0000117 per °C (the defaults). In working units: P = 7 / 0.006894757 = 1,015.2642 psi,
// D = 24.015748 in, t = 0.5 in, SMYS = 64,976.909 psi, Ti 50 °F, To 86 °F, H = 49.212598 ft,
// Hw = 9.842520 ft, R = 3,280.8399 ft, E = 30,022,812.99 psi, alpha = 0.0000065 per °F:
//   sb  = E D / (24 R)                = 9,156.958 psi  = 63.135 MPa
//   sh  = 24.015748 x (1,015.2642 - 0.4333 x 39.370079) / 1.0 = 23,972.643 psi = 165.286 MPa
//   st  = -36 x E x 0.0000065         = -7,025.338 psi = -48.438 MPa
//   sL  = st - sb + 0.3 sh            = -8,990.503 psi = -61.987 MPa
//   tau = (sh - sL) / 2               = 16,481.573 psi = 113.636 MPa
//   tau_a = 0.45 x 64,976.909         = 29,239.609 psi = 201.600 MPa: acceptable
const QStringList metricPipe{"7", "610", "12.7", "448", "10", "30", "15", "3", "1,000"};
const QStringList metricResults{"63.14", "165.29", "-48.44", "-61.99", "113.64", "201.60", "ACCEPTABLE"};

const QStringList emptyResults(7, QString());

} // namespace

class TestOperatingStressWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("materials");
        QTest::addColumn<QStringList>("captions"); // Label4(0), Label6, Text1(0) and Text1(4) captions
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QStringList>("astmWalls");
        const QString deg = QString(QChar(0xB0));
        QTest::newRow("English") << "English" << QStringList{"30,000", "0.3", "0.0000065"}
                                 << QStringList{"Young's Modulus for Steel [ksi]",
                                                "Coefficient of Thermal Expansion [per" + deg + "F]",
                                                "Operating Pressure [psig]", "Installation Temperature [" + deg + "F]"}
                                 << "0.068" << QStringList{"0.068", "0.095"};
        QTest::newRow("Metric") << "Metric" << QStringList{"207,000", "0.3", "0.0000117"}
                                << QStringList{"Young's Modulus for Steel [MPa]",
                                               "Coefficient of Thermal Expansion [per" + deg + "C]",
                                               "Operating Pressure [MPa]", "Installation Temperature [" + deg + "C]"}
                                << "1.7" << QStringList{"1.7", "2.4"};
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, materials);
        QFETCH(QStringList, captions);
        QFETCH(QString, wall);
        QFETCH(QStringList, astmWalls);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Installation of Vuzarizo by HDD - Operating Stress Analysis (Revision: 10.0.0)"));
        QCOMPARE(materialTexts(w), materials);
        QCOMPARE(QStringList({w->findChild<QLabel *>("Label4(0)")->text(), w->findChild<QLabel *>("Label6")->text(),
                              w->caption(0)->text(), w->caption(4)->text()}),
                 captions);
        // The first size's pick wrote a diameter on the way; the opening empties it again.
        QCOMPARE(boxTexts(w, 0, 14), QStringList(15, QString()));
        QVERIFY(!status(w)->isVisibleTo(w));
        QVERIFY(w->caption(hdd::kStatusRow)->isVisibleTo(w));
        QCOMPARE(w->caption(hdd::kStatusRow)->text(), QStringLiteral("Operating Conditions:"));
        QVERIFY(status(w)->font().bold());
        QCOMPARE(list(w, "APICombo1")->count(), 44);
        QCOMPARE(list(w, "APICombo1")->currentText(), QStringLiteral(" 1/8"));
        QCOMPARE(list(w, "APICombo2")->currentText(), wall);
        QCOMPARE(list(w, "APICombo4")->currentText(), QStringLiteral("A25"));
        QCOMPARE(entries(list(w, "Combo2ASTM")), astmWalls);
        QCOMPARE(list(w, "Combo1ASTM")->count(), 31);
        QCOMPARE(list(w, "Combo3ASTM")->count(), 29);
        QVERIFY(!list(w, "APICombo3")->isVisibleTo(w));
        QVERIFY(w->findChild<QRadioButton *>("OptionAPI")->isChecked());
        QVERIFY(!w->findChild<QGroupBox *>("frmASTM")->isVisibleTo(w));
        QCOMPARE(w->headerBox(2)->text(), ShortDate(TestProgram::today()));
        QVERIFY(program.messages.messages.isEmpty());
    }

    void workedPipes_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("English, not acceptable") << "English" << englishPipe << englishResults;
        QTest::newRow("Metric, acceptable") << "Metric" << metricPipe << metricResults;
    }
    void workedPipes()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        typeInto(w, inputs);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(shownResults(w), results);
        // The inputs stay as typed.
        QCOMPARE(boxTexts(w, 0, 8), inputs);
    }

    // The typed coefficient is the one the thermal stress takes: twice alpha, twice st.
    void typedCoefficient_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("thermal");
        QTest::newRow("English") << "English" << englishPipe << "0.000013" << "-19,500";
        // -48.438 MPa x 2 = -96.876
        QTest::newRow("Metric") << "Metric" << metricPipe << "0.0000234" << "-96.88";
    }
    void typedCoefficient()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, coefficient);
        QFETCH(QString, thermal);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        typeInto(w, inputs);
        material(w, "Text4")->setText(coefficient);
        w->calculateButton()->click();
        QCOMPARE(w->box(11)->text(), thermal);
    }

    // No head (H = Hw), no temperature change, nu 0.5, E 30,000 ksi, 24 x 0.5 in at 1,000 psig
    // on a 5,000 ft radius: sb = 6,000, sh = 24,000, sL = 6,000, tau = 9,000 psi exactly.
    void verdictAtTheAllowable_data()
    {
        QTest::addColumn<QString>("smys");
        QTest::addColumn<QString>("status");
        // 0.45 x 20,000 = 9,000 = tau.
        QTest::newRow("equal") << "20,000" << "NOT ACCEPTABLE";
        // 0.45 x 20,000.001 = 9,000.00045: both show 9,000.
        QTest::newRow("below by less than a psi") << "20,000.001" << "ACCEPTABLE";
    }
    void verdictAtTheAllowable()
    {
        QFETCH(QString, smys);
        QFETCH(QString, status);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typeInto(w, {"1,000", "24", "0.5", smys, "60", "60", "10", "10", "5,000"});
        material(w, "Text3")->setText(QStringLiteral("0.5"));
        w->calculateButton()->click();
        QCOMPARE(shownResults(w), QStringList({"6,000", "24,000", "0", "6,000", "9,000", "9,000", status}));
    }

    // A box holding no number: the beep, the box emptied and focused, no message; the
    // typing had already emptied the earlier results and hidden the verdict.
    void numberCheck_data()
    {
        QTest::addColumn<int>("box");
        for (int i = 0; i <= 8; ++i)
            QTest::addRow("Text1(%d)", i) << i;
        QTest::newRow("Text2") << int(hdd::kModulusRow);
        QTest::newRow("Text3") << int(hdd::kPoissonRow);
        QTest::newRow("Text4") << int(hdd::kExpansionRow);
    }
    void numberCheck()
    {
        QFETCH(int, box);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typeInto(w, englishPipe);
        w->calculateButton()->click();
        QCOMPARE(shownResults(w), englishResults);
        w->box(box)->setText(QStringLiteral("12a"));
        QCOMPARE(shownResults(w), emptyResults);
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(box)->text(), QString());
        QCOMPARE(w->focusWidget(), w->box(box));
        QCOMPARE(shownResults(w), emptyResults);
    }

    void faultsEmptyEveryResult_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("radius 0") << 8 << "0";
        QTest::newRow("wall 0") << 2 << "0";
        QTest::newRow("diameter negative") << 1 << "-24";
        QTest::newRow("modulus 1e308") << int(hdd::kModulusRow) << "1e308";
        QTest::newRow("Poisson's ratio above 0.5") << int(hdd::kPoissonRow) << "0.6";
        QTest::newRow("pressure -1e308") << 0 << "-1e308";
    }
    void faultsEmptyEveryResult()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typeInto(w, englishPipe);
        w->calculateButton()->click();
        // A result the user typed over is emptied with the others.
        w->box(13)->setText(QStringLiteral("1"));
        w->box(box)->setText(text);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(shownResults(w), emptyResults);
    }

    void junkInEveryBox()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        const auto sound = [w] {
            typeInto(w, englishPipe);
            material(w, "Text2")->setText(QStringLiteral("30,000"));
            material(w, "Text3")->setText(QStringLiteral("0.3"));
            material(w, "Text4")->setText(QStringLiteral("0.0000065"));
        };
        const QList<int> results{9, 10, 11, 12, 13, 14};
        for (int box : {0, 1, 2, 3, 4, 5, 6, 7, 8, int(hdd::kModulusRow), int(hdd::kPoissonRow), int(hdd::kExpansionRow)})
            for (const QString &junk : junkTexts) {
                checkJunkInBox(w, program.messages, sound, box, junk, results);
                if (QTest::currentTestFailed())
                    return;
            }
    }

    void linePipePicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("firstGrade");
        QTest::newRow("2 3/8 English") << "English" << " 2 3/8" << "2.38" << "A25";
        QTest::newRow("2 3/8 Metric") << "Metric" << " 2 3/8" << "60.3" << "A25";
        QTest::newRow("5 9/16 English") << "English" << " 5 9/16" << "5.56" << "A25";
        QTest::newRow("5 9/16 Metric") << "Metric" << " 5 9/16" << "141.3" << "A25";
        QTest::newRow("6 5/8 English") << "English" << " 6 5/8" << "6.63" << "A";
        QTest::newRow("6 5/8 Metric") << "Metric" << " 6 5/8" << "168.3" << "A";
        QTest::newRow("16 Metric") << "Metric" << " 16" << "406.4" << "A";
        // 18 in = 457.2 mm, above 406.4 mm: whole millimetres.
        QTest::newRow("18 Metric") << "Metric" << " 18" << "457.0" << "A";
    }
    void linePipePicks()
    {
        QFETCH(QString, units);
        QFETCH(QString, size);
        QFETCH(QString, diameter);
        QFETCH(QString, firstGrade);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        QVERIFY(userPick(list(w, "APICombo1"), size));
        // The diameter alone: no size or grade box, wall and SMYS wait for their picks.
        QCOMPARE(boxTexts(w, 0, 3), QStringList({"", diameter, "", ""}));
        QCOMPARE(list(w, "APICombo4")->itemText(0), firstGrade);
        QCOMPARE(list(w, "APICombo4")->currentText(), firstGrade);
        QVERIFY(list(w, "APICombo2")->count() > 0);
        // A wall pick writes the wall with its mask and looks nothing up.
        const QString wall = list(w, "APICombo2")->itemText(0);
        QVERIFY(userPick(list(w, "APICombo2"), wall));
        QCOMPARE(w->box(2)->text(), wall);
        QCOMPARE(list(w, "APICombo3")->count(), 0);
        QVERIFY(program.messages.messages.isEmpty());
    }

    void gradePicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("standardPipe");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("smys");
        QTest::newRow("X52 English") << "English" << false << "X52" << "52,000";
        // 52,000 x 0.006894757 = 358.527 MPa
        QTest::newRow("X52 Metric") << "Metric" << false << "X52" << "358.5";
        QTest::newRow("A333 Grade 8 English") << "English" << true << "ASTM A333 Grade 8" << "75,000";
    }
    void gradePicks()
    {
        QFETCH(QString, units);
        QFETCH(bool, standardPipe);
        QFETCH(QString, grade);
        QFETCH(QString, smys);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        if (standardPipe)
            QTest::mouseClick(w->findChild<QRadioButton *>("OptionASTM"), Qt::LeftButton);
        QVERIFY(userPick(list(w, standardPipe ? "Combo3ASTM" : "APICombo4"), grade));
        QCOMPARE(w->box(3)->text(), smys);
    }

    void standardPipePicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("nps");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("firstWall");
        QTest::addColumn<QString>("wallShown");
        QTest::newRow("18 English") << "English" << "18" << "18.000" << "0.25" << "0.250";
        // 18 in = 457.2 mm: the standard pipe keeps its tenth.
        QTest::newRow("18 Metric") << "Metric" << "18" << "457.2" << "6.4" << "6.4";
    }
    void standardPipePicks()
    {
        QFETCH(QString, units);
        QFETCH(QString, nps);
        QFETCH(QString, diameter);
        QFETCH(QString, firstWall);
        QFETCH(QString, wallShown);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        QTest::mouseClick(w->findChild<QRadioButton *>("OptionASTM"), Qt::LeftButton);
        QVERIFY(userPick(list(w, "Combo1ASTM"), nps));
        QCOMPARE(boxTexts(w, 1, 2), QStringList({diameter, ""}));
        QCOMPARE(list(w, "Combo2ASTM")->itemText(0), firstWall);
        QVERIFY(userPick(list(w, "Combo2ASTM"), firstWall));
        QCOMPARE(w->box(2)->text(), wallShown);
    }

    void sizeInNoTable_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("standard");
        QTest::newRow("English") << "English" << "0.00" << "0.000";
        QTest::newRow("Metric") << "Metric" << "0.0" << "0.0";
    }
    void sizeInNoTable()
    {
        QFETCH(QString, units);
        QFETCH(QString, line);
        QFETCH(QString, standard);
        TestProgram program(units);
        program.execute("Plexor.mdb", "DELETE FROM API WHERE Nominal_Size = ' 80'");
        program.execute("Plexor.mdb", "DELETE FROM API6a WHERE Nominal_Size = ' 80'");
        program.execute("Plexor.mdb", "DELETE FROM API6b WHERE Nominal_Size = ' 80'");
        program.execute("Plexor.mdb", "DELETE FROM ASTM WHERE NPS = '48'");
        CalculatorWindow *w = openWindow();
        QVERIFY(userPick(list(w, "APICombo1"), " 80"));
        QCOMPARE(w->box(1)->text(), line);
        QCOMPARE(list(w, "APICombo2")->count(), 0);
        QCOMPARE(list(w, "APICombo4")->itemText(0), QStringLiteral("A25"));
        QTest::mouseClick(w->findChild<QRadioButton *>("OptionASTM"), Qt::LeftButton);
        QVERIFY(userPick(list(w, "Combo1ASTM"), "48"));
        QCOMPARE(w->box(1)->text(), standard);
        QCOMPARE(list(w, "Combo2ASTM")->count(), 0);
    }

    // The other pipe option after a calculation empties the inputs and the first four
    // results, and with them (the inputs changed) both shear stresses and the verdict.
    void optionEmptiesTheInputs()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typeInto(w, englishPipe);
        w->calculateButton()->click();
        QTest::mouseClick(w->findChild<QRadioButton *>("OptionASTM"), Qt::LeftButton);
        QVERIFY(w->findChild<QGroupBox *>("frmASTM")->isVisibleTo(w));
        QVERIFY(!w->findChild<QGroupBox *>("frmAPI5L")->isVisibleTo(w));
        QCOMPARE(boxTexts(w, 0, 14), QStringList(15, QString()));
        QVERIFY(!status(w)->isVisibleTo(w));
        QCOMPARE(materialTexts(w), QStringList({"30,000", "0.3", "0.0000065"}));
    }

    void unreadableReferenceDatabase()
    {
        TestProgram program;
        QVERIFY(program.damageStore("Plexor.mdb", "garbage"));
        CalculatorWindow *w = openWindow();
        QVERIFY(w);
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Plexor.mdb")));
        QCOMPARE(list(w, "APICombo2")->count(), 0);
        // Still usable: typed values calculate.
        typeInto(w, englishPipe);
        w->calculateButton()->click();
        QCOMPARE(shownResults(w), englishResults);
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QStringList>("emptied"); // box indexes emptied after the calculation; -1: before it
        QTest::addColumn<int>("focus");           // the box asked for; -1: none
        QTest::newRow("before a calculation") << QStringList{"-1"} << -1;
        QTest::newRow("Text4 empty") << QStringList{QString::number(hdd::kExpansionRow)} << -1;
        QTest::newRow("Text2 no number") << QStringList{QString::number(hdd::kModulusRow) + "=x"}
                                         << int(hdd::kModulusRow);
    }
    void saveRefusals()
    {
        QFETCH(QStringList, emptied);
        QFETCH(int, focus);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        fillHeader(w, QStringLiteral("Line 1"));
        if (emptied != QStringList{"-1"}) {
            typeInto(w, englishPipe);
            w->calculateButton()->click();
            for (const QString &e : emptied) {
                const QStringList parts = e.split(QLatin1Char('='));
                w->box(parts[0].toInt())->setText(parts.value(1));
            }
            // The edit emptied the results: type them back as a user may.
            const QStringList results = englishResults.mid(0, 6);
            for (int i = 0; i < 6; ++i)
                w->box(9 + i)->setText(results[i]);
        }
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        if (focus >= 0)
            QCOMPARE(w->focusWidget(), w->box(focus));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM hdd_operating_stresses").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    void saveStoresResultsAndStatus()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typeInto(w, englishPipe);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), QStringLiteral("River"), QStringLiteral("bore under the river"));
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("hdd_operating_stresses|frmHDDOperatingStresses"));
        QStringList columns =
            program.scalar("Projects.mdb", "SELECT group_concat(name) FROM pragma_table_info('hdd_operating_stresses')")
                .toString()
                .split(QLatin1Char(','));
        columns.removeOne(QStringLiteral("id"));
        QCOMPARE(columns, QStringList({"project_name_form", "project_location", "project_date", "project_notes",
                                       "poissons_ratio", "youngs_modulus_of_elasticity", "thermal_expansion_coefficient",
                                       "operating_pressure", "pipe_outside_diameter", "pipe_wall_thickness", "pipe_smys",
                                       "installation_temperature", "operating_temperature", "pipe_depth", "water_table",
                                       "radius", "bending_stress", "hoop_stress", "thermal_stress",
                                       "longitudinal_stress", "shear_stress", "allowable_shear_stress", "Status"}));
        // The stored pairing: poissons_ratio holds the modulus, youngs_modulus_of_elasticity the ratio.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT poissons_ratio || '|' || youngs_modulus_of_elasticity || '|' || "
                                                "Status FROM hdd_operating_stresses")
                     .toString(),
                 QStringLiteral("30000.0|0.3|NOT ACCEPTABLE"));
        // The results as numbers, not as their masks show them.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT hoop_stress FROM hdd_operating_stresses").toDouble(), 34144.0);

        CalculatorWindow *reopened =
            (saveAndReopen(w, QStringLiteral("Line 2")));
        QVERIFY(reopened);
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(materialTexts(reopened), QStringList({"30,000", "0.30", "0.00000650"}));
        QCOMPARE(boxTexts(reopened, 0, 8), QStringList({"1,440.0", "24.00", "0.500", "52,000", "50.0", "100.0", "50.0",
                                                       "10.0", "2,000.0"}));
        QCOMPARE(shownResults(reopened), QStringList({"15,000.0", "34,144.0", "-9,750.0", "-14,507.0", "24,325.0",
                                                     "23,400.0", "NOT ACCEPTABLE"}));
        QCOMPARE(reopened->headerBox(1)->text(), QStringLiteral("Station 4"));
    }

    void overwrite_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Yes") << int(platform::Answer::Yes) << "ACCEPTABLE";
        QTest::newRow("No") << int(platform::Answer::No) << "NOT ACCEPTABLE";
    }
    void overwrite()
    {
        QFETCH(int, answer);
        QFETCH(QString, stored);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typeInto(w, englishPipe);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"));
        w->saveButton()->click();
        // Grade X80: 0.45 x 80,000 = 36,000 > 24,325.
        w->box(3)->setText(QStringLiteral("80,000"));
        w->calculateButton()->click();
        QCOMPARE(status(w)->text(), QStringLiteral("ACCEPTABLE"));
        program.messages.answers << platform::Answer(answer);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT group_concat(Status) FROM hdd_operating_stresses").toString(), stored);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 1);
        // Another letter case is another project.
        w->headerBox(0)->setText(QStringLiteral("line 1"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM hdd_operating_stresses").toInt(), 2);
    }

    // Stored values that the masks would round come back whole.
    void reopenKeepsEveryDigit()
    {
        TestProgram program("Metric");
        CalculatorWindow *w = openWindow();
        typeInto(w, metricPipe);
        material(w, "Text3")->setText(QStringLiteral("0.285"));
        material(w, "Text4")->setText(QStringLiteral("0.000011725"));
        w->box(2)->setText(QStringLiteral("12.7254"));
        w->calculateButton()->click();
        CalculatorWindow *reopened = (saveAndReopen(w, QStringLiteral("M")));
        QVERIFY(reopened);
        QCOMPARE(materialTexts(reopened), QStringList({"207,000", "0.285", "0.000011725"}));
        QCOMPARE(reopened->box(2)->text(), QStringLiteral("12.7254"));
        // The result as shown was stored: 63.14 MPa, back with its two decimals.
        QCOMPARE(reopened->box(9)->text(), QStringLiteral("63.14"));
        QCOMPARE(status(reopened)->text(), QStringLiteral("ACCEPTABLE"));
        QVERIFY(status(reopened)->isVisibleTo(reopened));
    }

    // The verdict stands out of sight until one is found, whatever writes it: a calculation
    // shows it, an edit puts it away, a project reopened into the open window shows the one
    // it keeps, and one that keeps none (a row stored with no Status) puts it away again. The
    // PE pull force window, which has no such rule, shows its verdicts empty from the opening.
    void verdictInSightOnlyOnceFound()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QVERIFY(status(w)->isHidden());
        typeInto(w, englishPipe);
        w->calculateButton()->click();
        QVERIFY(!status(w)->isHidden());
        QCOMPARE(status(w)->text(), QStringLiteral("NOT ACCEPTABLE"));
        // On a 2,500 ft radius: sb = 12,000, sL = -9,750 - 12,000 + 10,243.21 = -11,506.79,
        // tau = (34,144.03 + 11,506.79) / 2 = 22,825.41 below 23,400.
        w->box(8)->setText(QStringLiteral("2,500"));
        QVERIFY(status(w)->isHidden());
        w->calculateButton()->click();
        QCOMPARE(status(w)->text(), QStringLiteral("ACCEPTABLE"));
        QVERIFY(!status(w)->isHidden());
        fillHeader(w, QStringLiteral("With verdict"));
        w->save();
        fillHeader(w, QStringLiteral("Without verdict"));
        w->save();
        program.execute(QStringLiteral("Projects.mdb"), QStringLiteral("UPDATE hdd_operating_stresses SET Status = NULL "
                                                                        "WHERE project_name_form = 'Without verdict'"));
        w = openProject(formId, QStringLiteral("Without verdict"));
        QCOMPARE(status(w)->text(), QString());
        QVERIFY(status(w)->isHidden());
        w = openProject(formId, QStringLiteral("With verdict"));
        QCOMPARE(status(w)->text(), QStringLiteral("ACCEPTABLE"));
        QVERIFY(!status(w)->isHidden());

        CalculatorWindow *pull = showCalculator(QStringLiteral("frmPE_PullForce"));
        QVERIFY(pull);
        QLabel *pointA = pull->resultLabel(hdd::kPullFirstVerdict);
        QCOMPARE(pointA->text(), QString());
        QVERIFY(!pointA->isHidden());
    }

    void report()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typeInto(w, englishPipe);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.text(4017), QStringLiteral("Installation of Vuzarizos by HDD - Operating Stress Analysis"));
        QCOMPARE(r.text(4057), QStringLiteral("Reference: \"Installation of Vuzarizos by Horizontal Directional "
                                              "Drilling\", PRCI Report PR-227-9424"));
        // The steel properties first, then the inputs, the results and the verdict.
        const QList<QPair<int, int>> rows{{4047, 4050}, {4048, 4051}, {4049, 4052}, {4019, 4020}, {4021, 4025},
                                          {4022, 4026}, {4023, 4027}, {4024, 4028}, {4029, 4031}, {4030, 4032},
                                          {4033, 4036}, {4034, 4037}, {4035, 4038}, {4039, 4043}, {4040, 4044},
                                          {4041, 4045}, {4042, 4046}, {4059, 4060}, {4061, 4062}};
        QStringList values;
        for (const auto &[caption, value] : rows) {
            QVERIFY2(!r.text(caption).isEmpty(), qPrintable(QString::number(caption)));
            values << r.text(value);
        }
        QCOMPARE(values, QStringList({"30,000", "0.3", "0.0000065"}) + englishPipe + englishResults);
        QCOMPARE(r.text(4047), QStringLiteral("Young's Modulus for Steel [ksi]"));
        QCOMPARE(r.text(4061), QStringLiteral("Operating Conditions:"));
        QCOMPARE(r.text(4053), QStringLiteral("Line 1"));
    }

    void designGuide_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("no hdd.pdf") << false;
    }
    void designGuide()
    {
        QFETCH(bool, opens);
        TestProgram program;
        program.shell.succeed = opens;
        CalculatorWindow *w = openWindow();
        typeInto(w, englishPipe);
        w->calculateButton()->click();
        QTest::mouseClick(w->buttonNamed(hdd::kDesignGuideButton), Qt::LeftButton);
        QCOMPARE(program.shell.documents, QStringList{program.path("hdd.pdf")});
        if (opens) {
            QVERIFY(program.messages.messages.isEmpty());
        } else {
            QCOMPARE(program.messages.messages.size(), 1);
            QCOMPARE(program.messages.lastText(), QStringLiteral("Error loading PRCI HDD Report. In order to view "
                                                                 "document Adobe Acrobat Reader should be installled"));
            QCOMPARE(program.messages.messages[0].icon, platform::Icon::Critical);
            QCOMPARE(program.messages.messages[0].title, QStringLiteral("Vuzarizo Plexor"));
        }
        QCOMPARE(shownResults(w), englishResults);
    }
};

PLEXOR_TEST(TestOperatingStressWindow)
#include "tst_operating_stress_window.moc"
