// The uncased crossing window through its boxes as the engineer types them: the guide's
// worked example in both units systems, the MAOP, trench and cover refusals, the load
// coefficient between and beyond the table's rows, the crossing-condition and pavement
// picks, and what the window opens with.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "framework/calculator_window.h"
#include "framework/window_component.h"
#include "platform/report/report.h"
#include "calc/crossings/uncased_crossing_description.h"
#include "tests/calc/crossings/crossing_test_helpers.h"
#include "tests/calc/report_lines_pinned.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_geometry.h"

namespace {

CalculatorWindow *openUncased() { return showCalculator(QStringLiteral("frmGPTC_Appendix_G_192_15")); }

QString box(CalculatorWindow *w, int i) { return w->box(i)->text(); }

QStringList results(CalculatorWindow *w)
{
    QStringList out;
    for (int i = 17; i <= 21; ++i)
        out << box(w, i);
    return out;
}

// The worked example: D 24 in, t 0.375 in, S 52,000 psi, F 0.72, E 1, T 1, E 30,000,000 psi,
// w 120 lb/ft³, Kz 0.110, Kb 0.294, Fi 1.5, p 1,000 psi, P 16,000 lb, Bd 3 ft, H 6 ft; in
// Metric the same pipe and loads converted by hand: 609.6 mm, 9.525 mm,
// 52,000 x 0.006894757 = 358.527364 MPa, 30e6 x 0.006894757 = 206,842.71 MPa,
// 120 x 0.157087 = 18.85044 kN/m³, 1,000 psi = 6.894757 MPa,
// 16,000 x 0.0044482216 = 71.1715456 kN, 0.9144 m and 1.8288 m.
QStringList example(bool metric)
{
    if (metric)
        return {"Text1(1)=609.6", "Text1(2)=9.525", "Text1(4)=358.527364", "Text1(5)=0.72", "Text1(6)=1", "Text1(7)=1",
                "Text1(8)=206842.71", "Text1(9)=18.85044", "Text1(10)=0.110", "Text1(11)=0.294", "Text1(12)=1.5",
                "Text1(13)=6.894757", "Text1(14)=71.1715456", "Text1(15)=0.9144", "Text1(16)=1.8288"};
    return {"Text1(1)=24", "Text1(2)=0.375", "Text1(4)=52000", "Text1(5)=0.72", "Text1(6)=1", "Text1(7)=1",
            "Text1(8)=30000000", "Text1(9)=120", "Text1(10)=0.110", "Text1(11)=0.294", "Text1(12)=1.5",
            "Text1(13)=1000", "Text1(14)=16000", "Text1(15)=3", "Text1(16)=6"};
}

} // namespace

class TestUncasedCrossingWindow : public QObject {
    Q_OBJECT

private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("boxes"); // 8 to 12
        QTest::newRow("English") << "English" << QStringList{"30,000,000", "120", "0.110", "0.294", "1.5"};
        // 18.85044 kN/m³ through "#,###" shows 19.
        QTest::newRow("Metric") << "Metric" << QStringList{"207,000", "19", "0.110", "0.294", "1.5"};
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, boxes);
        TestProgram program(units);
        CalculatorWindow *w = openUncased();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Design of Uncased Vuzarizo Crossings - ANSI GPTC Z380.1 Guide, "
                                                  "Appendix G-192-15 (Revision: 10.0.0)"));
        QCOMPARE(texts(w, {"Text1(8)", "Text1(9)", "Text1(10)", "Text1(11)", "Text1(12)"}), boxes);
        QCOMPARE(texts(w, {"Text1(5)", "Text1(6)", "Text1(7)"}), (QStringList{"0.72", "1.0", "1.000"}));
        QCOMPARE(w->findChild<QLabel *>("Label2")->text(),
                 QStringLiteral("Note: The total calculated combined stress should not exceed 100% of SMYS."));
        for (int i : {0, 1, 2, 3, 4, 13, 14, 15, 16, 17, 18, 19, 20, 21})
            QVERIFY2(box(w, i).isEmpty(), qPrintable(QString::number(i)));
    }

    // What the selector and the factor lists show at opening in each units system: the
    // API standard and the non-rigid pavement picked, the standard-pipe frame out of sight,
    // the wall caption and the temperature list in the units of the system.
    void openingPicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("wallCaption");
        QTest::addColumn<QString>("temperatureCaption");
        QTest::addColumn<QStringList>("temperatures"); // first and last
        const QString deg(QChar(0x00B0));
        QTest::newRow("English") << "English" << "Wall Thickness [in.]" << QString("Temperature [" + deg + "F]")
                                 << QStringList{"250 or less", "450"};
        QTest::newRow("Metric") << "Metric" << "Wall Thickness [mm]" << QString("Temperature [" + deg + "C]")
                                << QStringList{"121 or less", "232"};
    }
    void openingPicks()
    {
        QFETCH(QString, units);
        QFETCH(QString, wallCaption);
        QFETCH(QString, temperatureCaption);
        QFETCH(QStringList, temperatures);
        TestProgram program(units);
        CalculatorWindow *w = openUncased();
        QVERIFY(w);
        QVERIFY(w->findChild<QAbstractButton *>("OptionAPI")->isChecked());
        QVERIFY(w->findChild<QAbstractButton *>("Option1")->isChecked());
        QVERIFY(!w->findChild<QWidget *>("frmASTM")->isVisible());
        QCOMPARE(w->findChild<QLabel *>("lblAPIWT")->text(), wallCaption);
        QCOMPARE(w->findChild<QLabel *>("Label4")->text(), temperatureCaption);
        QComboBox *t = listNamed(w, "cboTFactor");
        QCOMPARE(t->count(), 5);
        QCOMPARE((QStringList{t->itemText(0), t->itemText(4)}), temperatures);
        QCOMPARE(t->currentIndex(), 0);
        QCOMPARE(listNamed(w, "cboFFactor")->currentText(), QStringLiteral("Location Class 1"));
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("API 5L  Seamless"));
        QCOMPARE(listNamed(w, "cboCrossingConditions")->currentIndex(), 0);
        QCOMPARE(listNamed(w, "cboSoilType")->currentIndex(), 0);
    }

    // A factor pick writes its box through that box's mask; the results were computed
    // from the factor it replaces, so they go (results belong to their inputs). The
    // factors are the tables' own (class 3: 0.50; furnace butt weld: 0.6; 300 F or 149 C: 0.967).
    void factorPicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("English") << "English" << "300";
        QTest::newRow("Metric") << "Metric" << "149";
    }
    void factorPicks()
    {
        QFETCH(QString, units);
        QFETCH(QString, temperature);
        TestProgram program(units);
        CalculatorWindow *w = openUncased();
        apply(w, example(units == QLatin1String("Metric")));
        click(w, "cmdCalculate");
        const QStringList before = results(w);
        QVERIFY(!before.at(4).isEmpty());
        QVERIFY(userPick(listNamed(w, "cboFFactor"), QStringLiteral("Location Class 3")));
        QVERIFY(userPick(listNamed(w, "cboEFactor"), QStringLiteral("API 5L  Furnace Butt Welded")));
        QVERIFY(userPick(listNamed(w, "cboTFactor"), temperature));
        QCOMPARE(texts(w, {"Text1(5)", "Text1(6)", "Text1(7)"}), (QStringList{"0.50", "0.6", "0.967"}));
        QCOMPARE(results(w), (QStringList{"", "", "", "", ""}));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The two lists stand each in its own frame, the note in the results frame under the
    // results; the combined stress, which the note speaks of, and the note are in bold.
    void framesAndNote()
    {
        TestProgram program;
        CalculatorWindow *w = openUncased();
        QVERIFY(w);
        auto *conditions = w->findChild<QGroupBox *>("Frame3");
        auto *soils = w->findChild<QGroupBox *>("Frame4");
        QVERIFY(conditions && soils);
        QCOMPARE(conditions->title(), QStringLiteral("Uniform Support Under Pipe [") + QChar(0x00B0) +
                                          QStringLiteral("] and Crossing Conditions: "));
        QCOMPARE(soils->title(), QStringLiteral("Soil Type: "));
        QVERIFY(conditions->findChild<QComboBox *>("cboCrossingConditions"));
        QVERIFY(soils->findChild<QComboBox *>("cboSoilType"));
        QVERIFY(!w->findChild<QGroupBox *>("Frame1")->findChild<QComboBox *>("cboSoilType"));
        auto *note = w->findChild<QGroupBox *>("Frame2")->findChild<QLabel *>("Label2");
        QVERIFY(note);
        QVERIFY(note->font().bold());
        // Below the last result.
        QVERIFY(note->mapTo(w, QPoint(0, 0)).y() > w->box(21)->mapTo(w, QPoint(0, 0)).y());
        QVERIFY(w->findChild<QLabel *>("Label1(21)")->font().bold());
        QVERIFY(!w->findChild<QLabel *>("Label1(20)")->font().bold());
    }

    // Three columns: the header over the pipe selector and the crossing and soil lists; the
    // pavement over the data; the results over Save, Report and Calculate.
    void threeColumns()
    {
        TestProgram program;
        CalculatorWindow *w = openUncased();
        QVERIFY(w);
        const auto at = [w](const QWidget *c) { return placeIn(w, c); };
        const QRect header = at(w->headerBox(0)->parentWidget()), pipe = at(w->component(0)->widget());
        const QRect conditions = at(w->frame("Frame3")), soils = at(w->frame("Frame4"));
        const QRect pavement = at(w->frame("Frame9")), data = at(w->frame("Frame1")), results = at(w->frame("Frame2"));
        QVERIFY(header.bottom() < pipe.top() && pipe.bottom() < conditions.top() && conditions.bottom() < soils.top());
        QVERIFY(soils.left() == header.left() && pipe.right() < data.left() && data.right() < results.left());
        QVERIFY(pavement.left() == data.left() && pavement.bottom() < data.top());
        QCOMPARE(header.top(), pavement.top());
        QCOMPARE(header.top(), results.top());
        int left = results.left() - 1;
        for (const QPushButton *b : {w->saveButton(), w->reportButton(), w->calculateButton()}) {
            QVERIFY(at(b).top() > results.bottom() && at(b).left() > left);
            left = at(b).left();
        }
    }

    // Tab runs through the header, the pipe picks, the factor and soil lists, the data,
    // "Calculate", the crossing condition, the results, then what is seldom changed; the
    // ASTM lists stand in a hidden frame while the API standard is picked and are passed over.
    void tabOrder()
    {
        TestProgram program;
        CalculatorWindow *w = openUncased();
        QVERIFY(w);
        QStringList expected{"Text5(0)", "Text5(1)", "RichTextBox1", "APICombo2", "APICombo1", "APICombo4",
                             "cboFFactor", "cboEFactor", "cboTFactor", "cboSoilType"};
        for (int i = 0; i <= 16; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        expected << "cmdCalculate" << "cboCrossingConditions";
        for (int i = 17; i <= 21; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        expected << "Text5(2)" << "OptionAPI" << "OptionASTM" << "Combo3ASTM" << "Combo2ASTM" << "Combo1ASTM"
                 << "APICombo3" << "Command4" << "Command1" << "Option1" << "Option2";
        QStringList chain;
        QWidget *f = w->headerBox(0);
        do {
            if (expected.contains(f->objectName()) && !chain.contains(f->objectName()))
                chain << f->objectName();
            f = f->nextInFocusChain();
        } while (f != w->headerBox(0));
        QCOMPARE(chain, expected);
    }

    void workedExample_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("expected");
        // Cd 1.395; W 178.467 lb/in; S_hi 32,000, S_he 6,917.38, S_c 38,917.38 psi.
        QTest::newRow("English") << "English" << QStringList{"1.395", "178.5", "32,000", "6,917", "38,917"};
        // W x 0.175127 = 31.254 kN/m; 32,000 x 0.006894757 = 220.63, 6,917.38 x 0.006894757
        // = 47.69, 38,917.38 x 0.006894757 = 268.33 MPa.
        QTest::newRow("Metric") << "Metric" << QStringList{"1.395", "31.25", "220.6", "47.7", "268.3"};
    }
    void workedExample()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, expected);
        TestProgram program(units);
        CalculatorWindow *w = openUncased();
        apply(w, example(units == QLatin1String("Metric")));
        click(w, "cmdCalculate");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(results(w), expected);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message"); // empty: the calculation completes
        QTest::addColumn<int>("focus");
        const QString maop = QStringLiteral("Internal vuzarizo pressure can not exceed the MAOP determined in accordance "
                                            "with the regulations. In this case MAOP = ");
        // MAOP 2 x 52,000 x 0.375 x 0.72 / 24 = 1,170 psi; in MPa 8.07, shown "8".
        QTest::newRow("p 1,171") << "English" << QStringList{"Text1(13)=1171"} << maop + "1,170 [psig].     " << 13;
        QTest::newRow("p 1,170") << "English" << QStringList{"Text1(13)=1170"} << "" << -1;
        QTest::newRow("Metric p 8.07") << "Metric" << QStringList{"Text1(13)=8.07"} << maop + "8 [MPa].     " << 13;
        // 24 in is 2 ft: the trench is no wider than the pipe.
        QTest::newRow("Bd = D") << "English" << QStringList{"Text1(15)=2"}
                                << "Trench width or bore diameter is smaller then pipe diameter, further calculation aborted.  "
                                << 15;
        QTest::newRow("Bd 2.01") << "English" << QStringList{"Text1(15)=2.01"} << "" << -1;
        // H/Bd 1.5 / 3 = 0.5 passes; 1.47 / 3 = 0.49 does not.
        QTest::newRow("H/Bd 0.5") << "English" << QStringList{"Text1(16)=1.5"} << "" << -1;
        QTest::newRow("H/Bd 0.49") << "English" << QStringList{"Text1(16)=1.47"}
                                   << "The ratio of the vuzarizo depth and the trench width or the bore diameter is less "
                                      "then 0.5. Further calculation aborted."
                                   << -1;
    }
    void refusals()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QFETCH(int, focus);
        TestProgram program(units);
        CalculatorWindow *w = openUncased();
        apply(w, example(units == QLatin1String("Metric")) + steps);
        click(w, "cmdCalculate");
        if (message.isEmpty()) {
            QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
            QVERIFY(!box(w, 21).isEmpty());
            return;
        }
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.lastText(), message);
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QVERIFY(box(w, 17).isEmpty());
        if (focus >= 0)
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->box(focus)));
    }

    // Inputs outside their physical domain are refused before the guide's own checks: a
    // negative yield strength gives no MAOP message with a negative MAOP in it.
    void physicalDomains_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("negative SMYS") << "Text1(4)=-52000";
        QTest::newRow("no modulus") << "Text1(8)=0";
        QTest::newRow("negative soil weight") << "Text1(9)=-120";
        QTest::newRow("no impact factor") << "Text1(12)=0";
        QTest::newRow("negative wheel load") << "Text1(14)=-16000";
        QTest::newRow("negative cover") << "Text1(16)=-5";
    }
    void physicalDomains()
    {
        QFETCH(QString, step);
        TestProgram program;
        CalculatorWindow *w = openUncased();
        apply(w, example(false) << step);
        click(w, "cmdCalculate");
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QVERIFY(box(w, 17).isEmpty());
        QVERIFY(box(w, 21).isEmpty());
    }

    void loadCoefficient_data()
    {
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("soil");
        QTest::addColumn<QString>("cd");
        const QString clay = QStringLiteral("Ordinary maximum for clay.");
        // Bd 3 ft: H 42, 45, 45.03 and 43.5 ft give H/Bd 14, 15, 15.01 and 14.5.
        QTest::newRow("14") << "42" << clay << "3.745";
        QTest::newRow("15") << "45" << clay << "3.768";
        QTest::newRow("15.01, the limit") << "45.03" << clay << "3.846";
        // Halfway between 3.745 and 3.768: 3.7565.
        QTest::newRow("14.5") << "43.5" << clay << "3.757";
        QTest::newRow("0.5, column 0") << "1.5" << "Granular filling materials before tamping or setting." << "0.455";
    }
    void loadCoefficient()
    {
        QFETCH(QString, depth);
        QFETCH(QString, soil);
        QFETCH(QString, cd);
        TestProgram program;
        CalculatorWindow *w = openUncased();
        apply(w, example(false) + QStringList{"Text1(16)=" + depth});
        QVERIFY(userPick(listNamed(w, "cboSoilType"), soil));
        click(w, "cmdCalculate");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(box(w, 17), cd);
    }

    // Crossing row 3, bored at 90°: Kz 0.096, Kb 0.157; the pavement options write Fi.
    void picks()
    {
        TestProgram program;
        CalculatorWindow *w = openUncased();
        QVERIFY(userPick(listNamed(w, "cboCrossingConditions"), QStringLiteral(" 90") + QChar(0x00B0) + " - Bored"));
        QCOMPARE(texts(w, {"Text1(10)", "Text1(11)"}), (QStringList{"0.096", "0.157"}));
        click(w, "Option2");
        QCOMPARE(box(w, 12), QStringLiteral("1.0"));
        QVERIFY(w->findChild<QWidget *>("Frame9")->findChild<QAbstractButton *>("Option2"));
        click(w, "Option1");
        QCOMPARE(box(w, 12), QStringLiteral("1.5"));
    }

    void zeroPressure_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("hoop");
        // S_hi = 0: "#,###" shows nothing, "#,###.0" shows ".0".
        QTest::newRow("English") << "English" << "";
        QTest::newRow("Metric") << "Metric" << ".0";
    }
    void zeroPressure()
    {
        QFETCH(QString, units);
        QFETCH(QString, hoop);
        TestProgram program(units);
        CalculatorWindow *w = openUncased();
        apply(w, example(units == QLatin1String("Metric")) + QStringList{"Text1(13)=0"});
        click(w, "cmdCalculate");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(box(w, 19), hoop);
        QVERIFY(!box(w, 21).isEmpty());
    }
    void pipePicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("diameter");
        // 16 in is 406.4 mm; 18 in, 457.2 mm, shows whole millimetres, as does 42 in, 1,066.8 mm.
        QTest::newRow("16 Metric") << "Metric" << " 16" << "406.4";
        QTest::newRow("18 Metric") << "Metric" << " 18" << "457.0";
        QTest::newRow("42 Metric") << "Metric" << " 42" << "1067.0";
        QTest::newRow("6 5/8 English") << "English" << " 6 5/8" << "6.63";
    }
    // A size pick writes the size and its diameter; "X52" writes its grade and SMYS
    // (52,000 psi, 52,000 x 0.006894757 = 358.5 MPa).
    void pipePicks()
    {
        QFETCH(QString, units);
        QFETCH(QString, size);
        QFETCH(QString, diameter);
        TestProgram program(units);
        CalculatorWindow *w = openUncased();
        QVERIFY(userPick(listNamed(w, "APICombo1"), size));
        QCOMPARE(box(w, 0), size);
        QCOMPARE(box(w, 1), diameter);
        QVERIFY(userPick(listNamed(w, "APICombo4"), "X52"));
        QCOMPARE(box(w, 3), QStringLiteral("X52"));
        QCOMPARE(box(w, 4), units == QLatin1String("Metric") ? QStringLiteral("358.5") : QStringLiteral("52,000"));
    }

    // The standard pipe option empties boxes 0 to 4 and lists the ASTM classes, the first
    // writing its joint factor.
    void standardPipeOption()
    {
        TestProgram program;
        CalculatorWindow *w = openUncased();
        apply(w, example(false) + QStringList{"Text1(0)= 24", "Text1(3)=X52", "Text1(6)=0.6"});
        click(w, "OptionASTM");
        for (int i = 0; i <= 4; ++i)
            QVERIFY2(box(w, i).isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("ASTM A53  Seamless"));
        QCOMPARE(box(w, 6), QStringLiteral("1.0"));
    }

    // A standard-pipe grade writes its SMYS (A333 grade 8: 75,000 psi, in Metric
    // 75,000 x 0.006894757 = 517.107 MPa shown 517.1); back on the line-pipe standard the
    // joint factor list offers the API classes again, the first writing its factor.
    void standardGradeAndBack_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("smys");
        QTest::newRow("English") << "English" << "75,000";
        QTest::newRow("Metric") << "Metric" << "517.1";
    }
    void standardGradeAndBack()
    {
        QFETCH(QString, units);
        QFETCH(QString, smys);
        TestProgram program(units);
        CalculatorWindow *w = openUncased();
        click(w, "OptionASTM");
        QVERIFY(userPick(listNamed(w, "Combo3ASTM"), "ASTM A333 Grade 8"));
        QCOMPARE(texts(w, {"Text1(3)", "Text1(4)"}), (QStringList{"ASTM A333 Grade 8", smys}));
        click(w, "OptionAPI");
        for (int i = 0; i <= 4; ++i)
            QVERIFY2(box(w, i).isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("API 5L  Seamless"));
        QCOMPARE(box(w, 6), QStringLiteral("1.0"));
    }

    // Without "Plexor.mdb" the window opens, says so once, and computes what is typed.
    void missingReferenceDatabase()
    {
        TestProgram program;
        QVERIFY(QFile::remove(program.path(QStringLiteral("Plexor.mdb"))));
        CalculatorWindow *w = openUncased();
        QVERIFY(w);
        QCOMPARE(program.messages.messages.size(), 1);
        program.messages.clear();
        apply(w, example(false));
        click(w, "cmdCalculate");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(box(w, 21), QStringLiteral("38,917"));
    }

    // Save and reopen: the crossing-condition pick comes back before the boxes, so typed
    // parameters stay as typed; a project opened into the window with results empties them.
    void saveAndReopen()
    {
        TestProgram program;
        CalculatorWindow *w = openUncased();
        fillHeader(w, QStringLiteral("Crossing 7"), QStringLiteral("Route 9"));
        QVERIFY(userPick(listNamed(w, "cboCrossingConditions"), QStringLiteral(" 90") + QChar(0x00B0) + " - Bored"));
        QVERIFY(userPick(listNamed(w, "cboSoilType"), "Ordinary maximum for clay."));
        apply(w, example(false) + QStringList{"Text1(0)= 24", "Text1(3)=X52", "Text1(10)=0.12", "Text1(11)=0.3"});
        click(w, "cmdCalculate");
        click(w, "Command1");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT cbo_crossing_conditions FROM gptc_appendix_g_192_15").toInt(), 3);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT temperture_derating_factor FROM gptc_appendix_g_192_15").toDouble(),
                 1.0);
        click(w, "cmdCalculate");
        QVERIFY(!box(w, 21).isEmpty());

        // The record's columns after the store's own first one, in the order Save writes them,
        // and the one list row that names the table and the window.
        QCOMPARE(program
                     .scalar("Projects.mdb", "SELECT group_concat(name, ',') FROM (SELECT name FROM "
                                             "pragma_table_info('gptc_appendix_g_192_15') WHERE cid >= 1 ORDER BY cid)")
                     .toString()
                     .split(','),
                 (QStringList{"project_name_form", "project_location", "project_date", "project_notes",
                              "nominal_pipe_size", "nominal_outside_diameter", "nominal_wall_thickness", "Grade", "SMYS",
                              "design_factor", "longitudinal_joint_factor", "temperture_derating_factor",
                              "modulus_of_elasticity", "unit_weight_of_soil", "deflection_parameter", "bending_parameter",
                              "impact_factor", "vuzarizo_internal_pressure", "wheel_load", "width_of_pipe_trench",
                              "height_of_soil", "cbo_crossing_conditions", "cbo_soil_type"}));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT group_concat(table_name || '|' || form_id) FROM projects "
                                                "WHERE project_name = 'Crossing 7'")
                     .toString(),
                 QStringLiteral("gptc_appendix_g_192_15|frmGPTC_Appendix_G_192_15"));
        openProject(QStringLiteral("frmGPTC_Appendix_G_192_15"), QStringLiteral("Crossing 7"));
        QCOMPARE(listNamed(w, "cboCrossingConditions")->currentIndex(), 3);
        QCOMPARE(listNamed(w, "cboSoilType")->currentIndex(), 3);
        QCOMPARE(texts(w, {"Text1(10)", "Text1(11)", "Text1(3)"}), (QStringList{"0.120", "0.300", "X52"}));
        for (int i = 17; i <= 21; ++i)
            QVERIFY2(box(w, i).isEmpty(), qPrintable(QString::number(i)));
    }
    // Save asks for the header first, the date included though the message names only the
    // name and location, then for every input box; the results need not be there.
    void saveRefusals_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message"); // empty: the project is stored
        QTest::newRow("date") << "Text5(2)"
                              << "Please first complete project details. Project name and location are required.    ";
        QTest::newRow("cover") << "Text1(16)" << "Please first complete calculation procedure. ";
        QTest::newRow("no results yet") << "Text1(17)" << "";
    }
    void saveRefusals()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        TestProgram program;
        CalculatorWindow *w = openUncased();
        fillHeader(w, QStringLiteral("Crossing 8"), QStringLiteral("Route 9"));
        apply(w, example(false) + QStringList{"Text1(0)= 24", "Text1(3)=X52"});
        w->findChild<QLineEdit *>(emptied)->clear();
        click(w, "Command1");
        if (message.isEmpty()) {
            QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
            QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM gptc_appendix_g_192_15").toInt(), 1);
        } else {
            QCOMPARE(program.messages.lastText(), message);
            QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects WHERE project_name = 'Crossing 8'")
                         .toInt(),
                     0);
        }
    }

    // The report: each box's caption and text at the layout's numbers, the crossing and
    // soil lines, the note, the reference.
    void report()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = openUncased();
        apply(w, example(true) + QStringList{"Text1(0)= 24"});
        click(w, "cmdCalculate");
        const report::Report r = w->filledReport();
        QCOMPARE(r.layout().name, QStringLiteral("rptGPTC_Appendix_G_192_15"));
        QCOMPARE(r.layout().items.first().number, 4001);
        QCOMPARE(r.layout().items.last().number, 4076);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ") + w->windowTitle());
        QCOMPARE(r.text(4017), QStringLiteral("Design of Uncased Vuzarizo Crossings - GPTC Appendix G-192-15"));
        QCOMPARE(r.text(4016), QStringLiteral("PIPE AND CROSSING DATA:"));
        QCOMPARE((QStringList{r.text(4019), r.text(4020)}), (QStringList{"Nominal Pipe Size", " 24"}));
        QCOMPARE((QStringList{r.text(4034), r.text(4042)}), (QStringList{"Modulus of Elasticity for Steel [MPa]", box(w, 8)}));
        QCOMPARE((QStringList{r.text(4064), r.text(4068)}), (QStringList{"Total Calculated Combined Stress [MPa]", "268.3"}));
        QCOMPARE(r.text(4069), QStringLiteral("Note: The total calculated combined stress should not exceed 100% of SMYS."));
        QCOMPARE((QStringList{r.text(4070), r.text(4072)}),
                 (QStringList{QStringLiteral("Uniform Support Under Pipe [") + QChar(0x00B0) + "] and Crossing Conditions: ",
                              QStringLiteral("   0") + QChar(0x00B0) + " - Consolidated Rock"}));
        QCOMPARE((QStringList{r.text(4071), r.text(4073)}),
                 (QStringList{"Soil Type: ", "Granular filling materials before tamping or setting."}));
        QCOMPARE(r.text(4039), QStringLiteral("Reference: GPTC - Guide for Gas Transmission and Distribution Systems, "
                                              "Appendix G-192-15, A.G.A."));
        QCOMPARE(r.text(4075), QStringLiteral("Revision: 10.0.0"));
    }

    // The report's lines as the layout sets them out, 360 apart within a group: the pipe and
    // crossing data on the left (Label35/Field1 to Label51/Field17) from 3420, 6930 and 8550,
    // captions at 1440, 3600 wide, values at 5040, 900 wide (the modulus: caption 3330 wide,
    // value at 4770, 1170 wide; the impact factor's caption 4140 wide, value at 5580); the
    // results on the right (Label52/Field18 to Label56/Field22) from 3420 and at 5040,
    // captions at 6210, 3870 wide, values at 10080, 1080 wide; the item numbers as the layout
    // has them; then the crossing-condition and soil lines under the left column.
    void reportLines()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = openUncased();
        apply(w, example(true) + QStringList{"Text1(0)= 24"});
        click(w, "cmdCalculate");
        struct Numbers {
            int caption, value, top;
        };
        const QList<Numbers> left{{4019, 4020, 3420}, {4021, 4025, 3780}, {4022, 4026, 4140}, {4023, 4027, 4500},
                                  {4024, 4028, 4860}, {4029, 4031, 5220}, {4030, 4032, 5580}, {4033, 4035, 5940},
                                  {4034, 4042, 6300}, {4043, 4044, 6930}, {4046, 4045, 7290}, {4047, 4051, 7650},
                                  {4048, 4053, 8010}, {4049, 4054, 8550}, {4050, 4055, 8910}, {4052, 4056, 9270},
                                  {4058, 4057, 9630}};
        const QList<Numbers> right{{4059, 4060, 3420}, {4061, 4065, 3780}, {4062, 4066, 4140}, {4063, 4067, 4500},
                                   {4064, 4068, 5040}};
        QList<PinnedLine> lines;
        for (int i = 0; i < 17; ++i) {
            const Numbers &n = left[i];
            lines << PinnedLine{i, n.caption, QStringLiteral("Label%1").arg(35 + i), QRect(1440, n.top, 3600, 270),
                                n.value, QStringLiteral("Field%1").arg(1 + i), QRect(5040, n.top, 900, 270)};
        }
        lines[8].captionBox.setWidth(3330);
        lines[8].valueBox = QRect(4770, 6300, 1170, 270);
        lines[15].captionBox.setWidth(4140);
        lines[15].valueBox.moveLeft(5580);
        for (int i = 17; i < 22; ++i) {
            const Numbers &n = right[i - 17];
            lines << PinnedLine{i, n.caption, QStringLiteral("Label%1").arg(35 + i), QRect(6210, n.top, 3870, 270),
                                n.value, QStringLiteral("Field%1").arg(1 + i), QRect(10080, n.top, 1080, 270)};
        }
        lines << PinnedLine{-crossings::UncasedConditionRow, 4070, QStringLiteral("Label58"), QRect(1440, 10170, 5130, 270),
                            4072, QStringLiteral("Field23"), QRect(6570, 10170, 3420, 270)}
              << PinnedLine{-crossings::UncasedSoilRow, 4071, QStringLiteral("Label59"), QRect(1440, 10530, 990, 270),
                            4073, QStringLiteral("Field24"), QRect(2430, 10530, 5940, 270)};
        compareReportLines(*w, lines);
    }
    // "Report" before any "Calculate": the inputs as the window shows them, five empty
    // results, the notes prefix alone, and the layout's fixed texts unchanged.
    void reportBeforeCalculate()
    {
        TestProgram program;
        CalculatorWindow *w = openUncased();
        apply(w, QStringList{"Text1(13)=1000"});
        const report::Report r = w->filledReport();
        QCOMPARE((QStringList{r.text(4049), r.text(4054)}), (QStringList{"Vuzarizo Internal Pressure [psig]", "1000"})); // the text as typed
        QCOMPARE((QStringList{r.text(4052), r.text(4056)}),
                 (QStringList{"Width of Pipe Trench or Diameter of Bore [ft.]", ""}));
        QCOMPARE((QStringList{r.text(4060), r.text(4065), r.text(4066), r.text(4067), r.text(4068)}),
                 (QStringList{"", "", "", "", ""}));
        QCOMPARE(r.text(4059), QStringLiteral("Load Coefficient"));
        QCOMPARE(r.text(4038), QStringLiteral("Notes: "));
        QCOMPARE((QStringList{r.text(4007), r.text(4008), r.text(4010), r.text(4012), r.text(4014), r.text(4018)}),
                 (QStringList{"Location", "Project", "Date", "Prepared By", "Approved By", "RESULTS OF CALCULATION:"}));
    }

    void gradeRule_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("firstGrade");
        // "A25" up to an outside diameter of 5.563 in, judged in inches in both units systems.
        QTest::newRow("5 9/16 English") << "English" << " 5 9/16" << "A25";
        QTest::newRow("5 9/16 Metric") << "Metric" << " 5 9/16" << "A25";
        QTest::newRow("6 5/8 Metric") << "Metric" << " 6 5/8" << "A";
    }
    void gradeRule()
    {
        QFETCH(QString, units);
        QFETCH(QString, size);
        QFETCH(QString, firstGrade);
        TestProgram program(units);
        CalculatorWindow *w = openUncased();
        QVERIFY(userPick(listNamed(w, "APICombo1"), size));
        QCOMPARE(listNamed(w, "APICombo4")->itemText(0), firstGrade);
    }

    void junkInEveryBox_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    // Junk, blanks, zero, negatives and absurd magnitudes in every box the calculation reads,
    // after the worked example: a beep, one message with no results beside it, or finite
    // results; never "inf" or "nan".
    void junkInEveryBox()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = openUncased();
        const QStringList sound = example(units == QLatin1String("Metric"));
        for (int row : w->spec().inputOrder)
            for (const QString &junk : junkTexts) {
                const QString where = QStringLiteral("Text1(%1) = \"%2\"").arg(row).arg(junk);
                apply(w, sound);
                click(w, "cmdCalculate");
                QVERIFY2(!box(w, 21).isEmpty(), qPrintable(where));
                program.messages.clear();
                w->box(row)->setText(junk);
                click(w, "cmdCalculate");
                QVERIFY2(program.messages.messages.size() <= 1, qPrintable(where));
                const QStringList after = results(w);
                for (const QString &t : after)
                    QVERIFY2(!showsNoNumber(t), qPrintable(where + ": " + t));
                if (!program.messages.messages.isEmpty() || program.messages.beeps > 0)
                    QVERIFY2(box(w, 17).isEmpty() && box(w, 18).isEmpty(), qPrintable(where + ": results beside a refusal"));
                else
                    for (const QString &t : after)
                        QVERIFY2(t.isEmpty() || ParseNumber(t), qPrintable(where + ": " + t));
            }
    }

    // Names that differ only in letter case are two projects.
    // The ASTM wall list the window opens with: the 1/8 size's two walls, 0.068 and 0.095 in,
    // in Metric 0.068 x 25.4 = 1.7272 and 0.095 x 25.4 = 2.413 mm shown with one decimal.
    void openingAstmWalls_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("walls");
        QTest::newRow("English") << "English" << QStringList{"0.068", "0.095"};
        QTest::newRow("Metric") << "Metric" << QStringList{"1.7", "2.4"};
    }
    void openingAstmWalls()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, walls);
        TestProgram program(units);
        CalculatorWindow *w = openUncased();
        QVERIFY(w);
        QComboBox *list = listNamed(w, "Combo2ASTM");
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, walls);
        QCOMPARE(list->currentText(), walls.first());
    }

    // A window opened by the loader leaves its date to the stored one: a date written into the
    // store by hand comes back, not today's.
    void loaderDate()
    {
        TestProgram program;
        CalculatorWindow *w = openUncased();
        fillHeader(w, QStringLiteral("Crossing 7"));
        apply(w, example(false) + QStringList{"Text1(0)= 24", "Text1(3)=X52"});
        click(w, "Command1");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        program.execute(QStringLiteral("Projects.mdb"),
                        QStringLiteral("UPDATE gptc_appendix_g_192_15 SET project_date = '1/2/2003'"));
        closeWindow(QStringLiteral("frmGPTC_Appendix_G_192_15"));
        w = openProject(QStringLiteral("frmGPTC_Appendix_G_192_15"), QStringLiteral("Crossing 7"));
        QVERIFY(w);
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("1/2/2003"));
        QCOMPARE(box(w, 13), QStringLiteral("1,000"));
    }

    // Metric restore digits: the masks of pressure, wheel load and unit weight show whole
    // numbers and those of trench and cover one decimal, yet a reopened project computes from
    // what was typed, so every stored digit comes back (6.9 MPa, not 7; 0.9144 m, not 0.9).
    void metricRestoreDigits()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = openUncased();
        fillHeader(w, QStringLiteral("Crossing 8"));
        apply(w, example(true) + QStringList{"Text1(0)= 24", "Text1(3)=X52", "Text1(13)=6.9", "Text1(14)=71.17",
                                             "Text1(9)=18.85"});
        click(w, "Command1");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        w = openProject(QStringLiteral("frmGPTC_Appendix_G_192_15"), QStringLiteral("Crossing 8"));
        QVERIFY(w);
        QCOMPARE(texts(w, {"Text1(13)", "Text1(14)", "Text1(9)", "Text1(15)", "Text1(16)"}),
                 (QStringList{"6.9", "71.17", "18.85", "0.9144", "1.8288"}));
    }

    void namesByCase()
    {
        TestProgram program;
        CalculatorWindow *w = openUncased();
        apply(w, example(false) + QStringList{"Text1(0)= 24", "Text1(3)=X52"});
        fillHeader(w, QStringLiteral("Crossing 7"));
        click(w, "Command1");
        fillHeader(w, QStringLiteral("CROSSING 7"));
        w->box(13)->setText(QStringLiteral("900"));
        click(w, "Command1");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        openProject(QStringLiteral("frmGPTC_Appendix_G_192_15"), QStringLiteral("Crossing 7"));
        QCOMPARE(box(w, 13), QStringLiteral("1,000"));
        openProject(QStringLiteral("frmGPTC_Appendix_G_192_15"), QStringLiteral("CROSSING 7"));
        QCOMPARE(box(w, 13), QStringLiteral("900"));
    }
    // Save with a stored box that is no number: a beep, the focus in it, the required-box
    // message, nothing written.
    void saveRefusesNoNumber()
    {
        TestProgram program;
        CalculatorWindow *w = openUncased();
        apply(w, example(false) + QStringList{"Text1(0)= 24", "Text1(3)=X52", "Text1(14)=abc"});
        fillHeader(w, QStringLiteral("Crossing 8"));
        click(w, "Command1");
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->box(14)));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects WHERE project_name = 'Crossing 8'").toInt(), 0);
    }
};

PLEXOR_TEST(TestUncasedCrossingWindow)
#include "tst_uncased_crossing_window.moc"
