// The branch reinforcement window as a user drives it: the opening on the last tab, the
// pad diameter at every change of tab, the factor lists and pipe pickers, the worked
// example through "Calculate" with its checks, Save and reopen, and the report.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "calc/stations/reinforcement_window.h"
#include "framework/calculator_report.h"
#include "platform/desktop.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

using namespace stations;

namespace {

const QString Form = QStringLiteral("frmReinforcement");
const QString OutOfRange = QStringLiteral("Input value(s) out of range !");

QString verdict(const CalculatorWindow *w) { return w->findChild<QLabel *>(QStringLiteral("Label8"))->text(); }

// The worked example: a 8 5/8 branch on a 12 3/4 header at 1000 psig.
const QStringList WorkedExample{"1=1000", "2=0.72", "3=1.000", "4=12.75", "5=0.25", "6=42000", "7=1.0", "22=0.25",
                                "8=8.625", "9=0.188", "10=35000", "11=1.0", "24=10", "25=35000"};

QStringList results(const CalculatorWindow *w)
{
    QStringList out;
    for (int i : {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, int(ReinZoneHeight)})
        out << w->textBox(i)->text();
    return out;
}

} // namespace

class TestReinforcementWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("pressureCaption");
        QTest::addColumn<QString>("padNote"); // the code's least pad, in blue under M
        QTest::newRow("English") << "English" << "250 or less" << "Operating  Pressure [psig]"
                                 << "In accordance with ASME B31.8 value of M >= 0.25 [in.]";
        QTest::newRow("Metric") << "Metric" << "121 or less" << "Operating  Pressure [MPa]"
                                << "In accordance with ASME B31.8 value of M >= 6.35 [mm]";
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QString, temperature);
        QFETCH(QString, pressureCaption);
        QFETCH(QString, padNote);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Form);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Reinforcement of Welded Branch Connection - ASME B31.8 (Revision: 10.0.0)"));
        QCOMPARE(w->pages()->count(), 4);
        // The design opens it on the last step, the calculations and results.
        QCOMPARE(w->pages()->currentIndex(), int(ResultsPage));
        QCOMPARE(boxTexts(w, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
                 QStringList({"", "0.72", "1.000", "", "", "", "1.0", "0", "0", "", "1.0"}));
        QCOMPARE(w->textBox(ReinPadDiameter)->text(), QString());
        QCOMPARE(verdict(w), QString());
        QCOMPARE(w->caption(ReinPressure)->text(), pressureCaption);
        const auto *note = w->findChild<QLabel *>(QStringLiteral("Label5(0)"));
        QVERIFY(note);
        QCOMPARE(note->text(), padNote);
        QVERIFY(w->textBox(ReinPadThickness)->parentWidget()->isAncestorOf(note));
        QCOMPARE(listNamed(w, QStringLiteral("cboTFactor"))->currentText(), temperature);
        QCOMPARE(listNamed(w, QStringLiteral("cboFFactor"))->currentText(), QStringLiteral("Location Class 1"));
        QCOMPARE(listNamed(w, QStringLiteral("cboEFactor(0)"))->count(), 5);
        QCOMPARE(listNamed(w, QStringLiteral("cboEFactorB(1)"))->count(), 5);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Hand derivation beside the formulas' table test: t 0.211, H − t 0.039, tb 0.171,
    // B − tb 0.017, AR 1.739, A1 0.323, A2 0.021, A´2 0.018, A3 1.398, AP 0.286, L 0.625.
    void workedExample()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Form);
        typePairs(w, WorkedExample);
        w->calculateButton()->click();
        QCOMPARE(results(w), QStringList({"0.211", "0.039", "0.171", "0.017", "1.739", "0.323", "0.021", "0.018", "1.398",
                                          "0.286", "0.625"}));
        QCOMPARE(verdict(w), QStringLiteral("UNACCEPTABLE"));
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Provided area is smaller then required area, reinforcement is not acceptable!  "));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Reinforcement of Welded Branch Connection"));
        // A wider pad: (18 − 8.625) × 0.25 × 35/42 = 1.953, above A3 1.398: acceptable, with
        // no message.
        program.messages.clear();
        w->textBox(ReinPadDiameter)->setText(QStringLiteral("18"));
        w->calculateButton()->click();
        QCOMPARE(w->textBox(21)->text(), QStringLiteral("1.953"));
        QCOMPARE(verdict(w), QStringLiteral("ACCEPTABLE"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Results belong to their inputs: an edit empties them and the verdict.
    void editEmptiesResults()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Form);
        typePairs(w, WorkedExample);
        w->calculateButton()->click();
        QCOMPARE(verdict(w), QStringLiteral("UNACCEPTABLE"));
        w->textBox(ReinPressure)->setText(QStringLiteral("900"));
        QCOMPARE(results(w), QStringList(11, QString()));
        QCOMPARE(verdict(w), QString());
    }

    // Junk, blanks, zeros, negatives and extremes in every box: a beep, a message or a
    // result, never "inf" or "nan".
    void badInput()
    {
        const QList<int> boxes{1, 2, 3, 4, 5, 6, 7, ReinPadThickness, 8, 9, 10, 11, ReinPadDiameter, ReinPadSmys};
        for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")}) {
            TestProgram program(units);
            CalculatorWindow *w = showCalculator(Form);
            for (int box : boxes) {
                for (const QString &junk : {QStringLiteral("abc"), QStringLiteral(""), QStringLiteral("0"),
                                            QStringLiteral("-1"), QStringLiteral("1e308"), QStringLiteral("-1e308")}) {
                    typePairs(w, WorkedExample);
                    w->textBox(box)->setText(junk);
                    w->pages()->setCurrentIndex(ResultsPage);
                    w->calculateButton()->click();
                    for (int i : boxes + QList<int>{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, ReinZoneHeight}) {
                        const QString text = w->textBox(i)->text().toLower();
                        QVERIFY2(!text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")),
                                 qPrintable(QStringLiteral("%1 %2 in box %3: %4").arg(units, junk).arg(box).arg(text)));
                    }
                }
            }
        }
    }

    // Without the reference database the window opens; a pipe pick says once what is missing.
    void withoutReferenceDatabase()
    {
        TestProgram program;
        QFile::remove(program.path(QStringLiteral("Plexor.mdb")));
        CalculatorWindow *w = showCalculator(Form);
        QVERIFY(w);
        QVERIFY(program.messages.messages.size() <= 1);
        userPick(listNamed(w, QStringLiteral("APICombo1(0)")), QStringLiteral(" 12 3/4"));
        userPick(listNamed(w, QStringLiteral("APICombo1B(1)")), QStringLiteral(" 8 5/8"));
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Plexor.mdb")));
    }

    // The method's own checks: the thinnest pad, and a branch no narrower than its header.
    void checks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("page");
        const QString thin = QStringLiteral("In accordance with ASME B31.8 Thickness of Added Reinforcement must be M > ");
        QTest::newRow("M 0.249") << "English" << QStringList{"22=0.249"} << thin + "0.25 [in.]." << int(ReinPadThickness)
                                 << int(HeaderPage);
        QTest::newRow("Db = D") << "English" << QStringList{"8=12.75"}
                                << "Branch pipe diameter cannot be equal or greater than header-run pipe diameter!"
                                << int(ReinBranchDiameter) << int(BranchPage);
        QTest::newRow("M 0.25 passes") << "English" << QStringList{"22=0.25"} << QString() << -1 << -1;
    }
    void checks()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, change);
        QFETCH(QString, message);
        QFETCH(int, box);
        QFETCH(int, page);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Form);
        typePairs(w, WorkedExample);
        typePairs(w, change);
        w->calculateButton()->click();
        if (message.isEmpty()) {
            QCOMPARE(verdict(w), QStringLiteral("UNACCEPTABLE"));
            return;
        }
        QCOMPARE(program.messages.messages.first().text, message);
        QCOMPARE(w->textBox(box)->text(), QString());
        QCOMPARE(w->pages()->currentIndex(), page);
        QCOMPARE(verdict(w), QString());
    }

    // A factor or strength with nothing to divide by: the fault message, the results, the
    // zone height and the verdict emptied.
    void numericFaults_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("header SMYS 0") << "6=0";
        QTest::newRow("F 0") << "2=0";
        QTest::newRow("T 0") << "3=0";
        QTest::newRow("E 0") << "7=0";
        QTest::newRow("Eb 0") << "11=0";
    }
    void numericFaults()
    {
        QFETCH(QString, change);
        TestProgram program;
        CalculatorWindow *w = showCalculator(Form);
        typePairs(w, WorkedExample);
        w->calculateButton()->click();
        QCOMPARE(verdict(w), QStringLiteral("UNACCEPTABLE"));
        typePairs(w, {change});
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), OutOfRange);
        QCOMPARE(results(w), QStringList(11, QString()));
        QCOMPARE(verdict(w), QString());
    }

    // Every change of tab writes 2 (Db − 2 B) into the pad diameter.
    void padDiameterOnTabChange_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("db");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("pad");
        QTest::newRow("6.625, 0.280") << "English" << "6.625" << "0.280" << "12.130";
        QTest::newRow("48, 0.5") << "English" << "48" << "0.5" << "94.000";
        QTest::newRow("Metric 1219.0, 25.4") << "Metric" << "1219.0" << "25.4" << "2,336.4";
        QTest::newRow("B above half of Db") << "English" << "1" << "0.625" << "-0.500";
    }
    void padDiameterOnTabChange()
    {
        QFETCH(QString, units);
        QFETCH(QString, db);
        QFETCH(QString, b);
        QFETCH(QString, pad);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Form);
        // The first change of tab of a fresh window writes the pad of Db 0 and B 0.
        w->pages()->setCurrentIndex(HeaderPage);
        QCOMPARE(w->textBox(ReinPadDiameter)->text(), units == "Metric" ? QStringLiteral("0.0") : QStringLiteral("0.000"));
        w->textBox(ReinBranchDiameter)->setText(db);
        w->textBox(ReinBranchWall)->setText(b);
        w->pages()->setCurrentIndex(ResultsPage);
        QCOMPARE(w->textBox(ReinPadDiameter)->text(), pad);
        QCOMPARE(program.messages.beeps, 0);
    }

    // A branch no pipe has, a diameter or wall past its ceiling (1,000 in. and 100 in., or
    // 25,400 mm and 2,540 mm) or below zero: the change of tab leaves the pad's diameter
    // empty, saying nothing, and Calculate refuses the branch with the out-of-range message,
    // before the method compares it with the header (a diameter of 1e20 in. was told it was
    // not narrower than the header; one of 1e308 overflowed the pad and got a bare beep).
    void branchNoPipeHas_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("value");
        for (const char *units : {"English", "Metric"})
            for (const int box : {int(ReinBranchDiameter), int(ReinBranchWall)})
                for (const char *value : {"1e308", "-1e308", "1e20", "-1e20"})
                    QTest::addRow("%s, Text1(%d) %s", units, box, value) << QString::fromLatin1(units) << box << QString::fromLatin1(value);
    }
    void branchNoPipeHas()
    {
        QFETCH(QString, units);
        QFETCH(int, box);
        QFETCH(QString, value);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Form);
        // The worked example, in millimetres and MPa under Metric: 1,000 psig = 6.895 MPa,
        // 12.75 in. = 323.85 mm, 0.25 in. = 6.35 mm, 8.625 in. = 219.08 mm, 0.188 in. = 4.78 mm,
        // 10 in. = 254 mm, 42,000 psi = 289.6 MPa, 35,000 psi = 241.3 MPa; a pad of 6.4 mm.
        const QStringList metric{"1=6.895", "2=0.72", "3=1.000", "4=323.85", "5=6.35",  "6=289.6", "7=1.0",
                                 "22=6.4", "8=219.08", "9=4.78", "10=241.3", "11=1.0", "24=254", "25=241.3"};
        typePairs(w, units == QLatin1String("Metric") ? metric : WorkedExample);
        w->pages()->setCurrentIndex(BranchPage);
        w->pages()->setCurrentIndex(ResultsPage);
        QVERIFY(!w->textBox(ReinPadDiameter)->text().isEmpty());
        w->calculateButton()->click();
        QVERIFY(!results(w).first().isEmpty());
        program.messages.clear();
        w->pages()->setCurrentIndex(BranchPage);
        w->textBox(box)->setText(value);
        w->pages()->setCurrentIndex(ResultsPage);
        QCOMPARE(w->textBox(ReinPadDiameter)->text(), QString());
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.messages.beeps, 0);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), OutOfRange);
        QCOMPARE(program.messages.beeps, 0);
        QCOMPARE(results(w), QStringList(11, QString()));
        QCOMPARE(verdict(w), QString());
    }

    // Letters in Db: the change of tab beeps, brings the branch's tab forward (a change of
    // tab that beeps again) and empties the box. The window opens on the last step: a click
    // on the first is a change of tab.
    void padDiameterAsksForBranch()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Form);
        w->textBox(ReinBranchDiameter)->setText(QStringLiteral("abc"));
        w->pages()->setCurrentIndex(DesignPage);
        QCOMPARE(program.messages.beeps, 2);
        QCOMPARE(w->pages()->currentIndex(), int(BranchPage));
        QCOMPARE(w->textBox(ReinBranchDiameter)->text(), QString());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The diameter a change of tab writes is the engineer's edit of the pad's box: where it
    // differs from what the box held it empties the results and the verdict, where it is
    // the same they stand. The worked example's branch, 8.625 − 2 × 0.188 = 8.249 in of
    // bore, gives 16.498 in.
    void padDiameterWrittenIsAnEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the pad typed narrower") << "10" << false;
        QTest::newRow("the pad typed at its least") << "16.498" << true;
    }
    void padDiameterWrittenIsAnEdit()
    {
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        TestProgram program;
        CalculatorWindow *w = showCalculator(Form);
        typePairs(w, WorkedExample);
        w->textBox(ReinPadDiameter)->setText(typed);
        w->calculateButton()->click();
        QVERIFY(!verdict(w).isEmpty());
        w->pages()->setCurrentIndex(HeaderPage);
        QCOMPARE(w->textBox(ReinPadDiameter)->text(), QStringLiteral("16.498"));
        QCOMPARE(results(w).first().isEmpty(), !kept);
        QCOMPARE(verdict(w).isEmpty(), !kept);
    }

    // The factor lists and the branch picker's switch.
    void pickers()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Form);
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboFFactor")), QStringLiteral("Location Class 3")));
        QCOMPARE(w->textBox(ReinDesignFactor)->text(), QStringLiteral("0.50"));
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboTFactor")), QStringLiteral("350")));
        QCOMPARE(w->textBox(ReinTemperatureFactor)->text(), QStringLiteral("0.933"));

        typePairs(w, {"8=8.625", "9=0.188", "10=35000"});
        auto *astm = w->findChild<QAbstractButton *>(QStringLiteral("OptionASTMB(1)"));
        QVERIFY(astm);
        astm->click();
        QComboBox *branchJoint = listNamed(w, QStringLiteral("cboEFactorB(1)"));
        QCOMPARE(branchJoint->count(), 17);
        QCOMPARE(w->textBox(ReinBranchJoint)->text(), QStringLiteral("1.0"));
        // The switch empties nothing; the header's list is the header's own.
        QCOMPARE(boxTexts(w, {8, 9, 10}), QStringList({"8.625", "0.188", "35000"}));
        QCOMPARE(listNamed(w, QStringLiteral("cboEFactor(0)"))->count(), 5);
        // The header's switch back to line pipe lists its five entries again and writes 1.0.
        w->findChild<QAbstractButton *>(QStringLiteral("OptionASTM(0)"))->click();
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboEFactor(0)")), QStringLiteral("ASTM A53  Furnace Butt Welded")));
        QCOMPARE(w->textBox(ReinHeaderJoint)->text(), QStringLiteral("0.6"));
        w->findChild<QAbstractButton *>(QStringLiteral("OptionAPI(0)"))->click();
        QCOMPARE(listNamed(w, QStringLiteral("cboEFactor(0)"))->count(), 5);
        QCOMPARE(w->textBox(ReinHeaderJoint)->text(), QStringLiteral("1.0"));
        QCOMPARE(branchJoint->count(), 17);
        // An entry without a factor of its own empties the box; Calculate then asks for it.
        QVERIFY(userPick(branchJoint, QStringLiteral("ASTM A671  Electric Fusion Welded")));
        QCOMPARE(w->textBox(ReinBranchJoint)->text(), QString());
        typePairs(w, {"1=1000", "4=12.75", "5=0.25", "6=42000", "22=0.25", "25=35000"});
        w->pages()->setCurrentIndex(ResultsPage);
        program.messages.clear();
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->pages()->currentIndex(), int(BranchPage));
        QCOMPARE(verdict(w), QString());
    }

    // Each pipe picker writes its own tab's boxes: a size the outside diameter (API Metric
    // above 406.4 mm in whole millimetres: 18 in = 457.2 -> 457.0), a wall its thickness
    // (0.375 in = 9.525 -> "9.5" mm, 0.154 in = 3.9116 -> "3.9" mm), a grade its SMYS (52,000
    // psi × 0.006894757 = 358.5 MPa), a seam its joint factor; the other picker's boxes stay.
    void pipePicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("branch");
        QTest::addColumn<bool>("standardPipe");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("wallIndex");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("seam");
        QTest::addColumn<QStringList>("shown"); // D, H, S, E of the picker's tab
        QTest::newRow("header API") << "English" << false << false << " 12 3/4" << 3 << "X42" << "API 5L  Furnace Butt Welded"
                                    << QStringList{"12.75", "0.250", "42,000", "0.6"};
        QTest::newRow("branch API Metric") << "Metric" << true << false << " 18" << 4 << "X52"
                                           << "API 5L  Electric Resistance Welded" << QStringList{"457.0", "9.5", "358.5", "1.0"};
        QTest::newRow("header ASTM") << "English" << false << true << "6" << 0 << "ASTM A106 Grade B"
                                     << "ASTM A134  Electric Fusion Arc Welded" << QStringList{"6.625", "0.280", "35,000", "0.8"};
        QTest::newRow("branch ASTM Metric") << "Metric" << true << true << "2" << 0 << "ASTM A333 Grade 8"
                                            << "ASTM A671  EFW - Classes 13,23,33,43,53"
                                            << QStringList{"60.3", "3.9", "517.1", "0.8"};
    }
    void pipePicks()
    {
        QFETCH(QString, units);
        QFETCH(bool, branch);
        QFETCH(bool, standardPipe);
        QFETCH(QString, size);
        QFETCH(int, wallIndex);
        QFETCH(QString, grade);
        QFETCH(QString, seam);
        QFETCH(QStringList, shown);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Form);
        const QString b = branch ? QStringLiteral("B(1)") : QStringLiteral("(0)");
        const QList<int> own = branch ? QList<int>{8, 9, 10, 11} : QList<int>{4, 5, 6, 7};
        const QList<int> other = branch ? QList<int>{4, 5, 6, 7} : QList<int>{8, 9, 10, 11};
        const QStringList otherBefore = boxTexts(w, other);
        if (standardPipe)
            w->findChild<QAbstractButton *>(QStringLiteral("OptionASTM") + b)->click();
        QVERIFY(userPick(listNamed(w, (standardPipe ? QStringLiteral("Combo1ASTM") : QStringLiteral("APICombo1")) + b), size));
        QComboBox *walls = listNamed(w, (standardPipe ? QStringLiteral("Combo2ASTM") : QStringLiteral("APICombo2")) + b);
        QVERIFY(walls->count() > wallIndex);
        QVERIFY(userPick(walls, walls->itemText(wallIndex)));
        QVERIFY(userPick(listNamed(w, (standardPipe ? QStringLiteral("Combo3ASTM") : QStringLiteral("APICombo4")) + b), grade));
        QVERIFY(userPick(listNamed(w, (branch ? QStringLiteral("cboEFactorB") : QStringLiteral("cboEFactor")) + b.right(3)), seam));
        QCOMPARE(boxTexts(w, own), shown);
        QCOMPARE(boxTexts(w, other), otherBefore);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A size pick writes the diameter as the selector writes it (2.375 in -> "2.38" by line
    // pipe, "2.375" by standard pipe; 16 in -> 406.4 mm, 18 in -> 457.2 -> 457 -> "457.0"),
    // offers "A25" only up to 5.563 in, shows the first wall without writing it, and empties
    // the inside diameters that the next wall pick lists again.
    void sizePicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("branch");
        QTest::addColumn<bool>("standardPipe");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("firstGrade");
        QTest::newRow("5 9/16") << "English" << false << false << " 5 9/16" << "5.56" << "A25";
        QTest::newRow("5 9/16 Metric") << "Metric" << true << false << " 5 9/16" << "141.3" << "A25";
        QTest::newRow("6 5/8") << "English" << true << false << " 6 5/8" << "6.63" << "A";
        QTest::newRow("2 3/8") << "English" << false << false << " 2 3/8" << "2.38" << "A25";
        QTest::newRow("16 Metric") << "Metric" << false << false << " 16" << "406.4" << "A";
        QTest::newRow("18 Metric") << "Metric" << true << false << " 18" << "457.0" << "A";
        QTest::newRow("NPS 2") << "English" << true << true << "2" << "2.375" << "";
    }
    void sizePicks()
    {
        QFETCH(QString, units);
        QFETCH(bool, branch);
        QFETCH(bool, standardPipe);
        QFETCH(QString, size);
        QFETCH(QString, diameter);
        QFETCH(QString, firstGrade);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Form);
        const QString b = branch ? QStringLiteral("B(1)") : QStringLiteral("(0)");
        const int d = branch ? ReinBranchDiameter : ReinHeaderDiameter;
        const int wall = branch ? ReinBranchWall : ReinHeaderWall;
        if (standardPipe)
            w->findChild<QAbstractButton *>(QStringLiteral("OptionASTM") + b)->click();
        const QString wallBefore = w->textBox(wall)->text();
        QVERIFY(userPick(listNamed(w, (standardPipe ? QStringLiteral("Combo1ASTM") : QStringLiteral("APICombo1")) + b), size));
        QCOMPARE(w->textBox(d)->text(), diameter);
        QComboBox *walls = listNamed(w, (standardPipe ? QStringLiteral("Combo2ASTM") : QStringLiteral("APICombo2")) + b);
        QVERIFY(walls->count() > 0);
        QCOMPARE(walls->currentIndex(), 0);
        QCOMPARE(w->textBox(wall)->text(), wallBefore);
        if (!standardPipe) {
            QCOMPARE(listNamed(w, QStringLiteral("APICombo4") + b)->itemText(0), firstGrade);
            QComboBox *inside = listNamed(w, QStringLiteral("APICombo3") + b);
            QVERIFY(inside);
            QCOMPARE(inside->count(), 0);
            QVERIFY(userPick(walls, walls->itemText(0)));
            QVERIFY(inside->count() > 0);
            QVERIFY(userPick(listNamed(w, QStringLiteral("APICombo1") + b), size));
            QCOMPARE(inside->count(), 0);
        }
    }

    // The factor lists: location class 2 gives 0.60, the hottest entry 0.867 in both systems.
    void factorPicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("hottest");
        QTest::newRow("English") << "English" << "450";
        QTest::newRow("Metric") << "Metric" << "232";
    }
    void factorPicks()
    {
        QFETCH(QString, units);
        QFETCH(QString, hottest);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Form);
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboFFactor")), QStringLiteral("Location Class 2")));
        QCOMPARE(w->textBox(ReinDesignFactor)->text(), QStringLiteral("0.60"));
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboTFactor")), hottest));
        QCOMPARE(w->textBox(ReinTemperatureFactor)->text(), QStringLiteral("0.867"));
    }

    // Both pipe frames open alike on line pipe: the first size, wall and grade shown but not
    // picked (the boxes stay as the opening left them), the ASTM frame hidden with its first
    // entries.
    void pipeFramesAtOpening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("wall");
        QTest::newRow("English") << "English" << "0.068";
        QTest::newRow("Metric") << "Metric" << "1.7";
    }
    void pipeFramesAtOpening()
    {
        QFETCH(QString, units);
        QFETCH(QString, wall);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Form);
        for (const QString b : {"(0)", "B(1)"}) {
            QCOMPARE(listNamed(w, "APICombo1" + b)->currentText(), QStringLiteral(" 1/8"));
            QCOMPARE(listNamed(w, "APICombo1" + b)->count(), 44);
            QCOMPARE(listNamed(w, "APICombo2" + b)->currentText(), wall);
            QCOMPARE(listNamed(w, "APICombo4" + b)->currentText(), QStringLiteral("A25"));
            QCOMPARE(listNamed(w, "Combo1ASTM" + b)->currentText(), QStringLiteral("1/8"));
            QCOMPARE(listNamed(w, "Combo2ASTM" + b)->currentText(), wall);
            QCOMPARE(listNamed(w, "Combo3ASTM" + b)->currentText(), QStringLiteral("ASTM A53 Type F"));
            QVERIFY(!listNamed(w, "APICombo3" + b) || !listNamed(w, "APICombo3" + b)->isVisibleTo(w));
            QVERIFY(w->findChild<QAbstractButton *>("OptionAPI" + b)->isChecked());
        }
        QCOMPARE(boxTexts(w, {4, 5, 6, 8, 9, 10}), QStringList({"", "", "", "0", "0", ""}));
    }

    // Only the Text1 boxes select their whole text on taking the focus.
    void selectAllOnFocus()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Form);
        typePairs(w, WorkedExample);
        w->calculateButton()->click();
        w->pages()->setCurrentIndex(ResultsPage);
        QLineEdit *result = w->textBox(12);
        result->setFocus();
        QTRY_COMPARE(result->selectedText(), result->text());
        for (int row : {int(ReinPadSmys), int(ReinPadDiameter)}) {
            QLineEdit *pad = w->textBox(row);
            pad->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), pad);
            QCoreApplication::processEvents();
            QVERIFY(!pad->hasSelectedText());
        }
    }

    // The project header stands at the top of the first step; an empty header box at Save
    // brings that step forward (its change of tab writes the pad diameter) with the focus
    // in the box.
    void headerOnFirstStep()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Form);
        auto *header = w->findChild<QWidget *>(QStringLiteral("Frame8"));
        QVERIFY(header);
        QVERIFY(w->pages()->widget(DesignPage)->isAncestorOf(header));
        typePairs(w, WorkedExample);
        w->calculateButton()->click();
        program.messages.clear();
        w->headerBox(0)->setText(QStringLiteral("Branch 1"));
        w->headerBox(1)->clear();
        w->pages()->setCurrentIndex(ResultsPage);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(w->pages()->currentIndex(), int(DesignPage));
        QVERIFY(header->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), w->headerBox(1));
        // 2 × (8.625 − 2 × 0.188) = 16.498.
        QCOMPARE(w->textBox(ReinPadDiameter)->text(), QStringLiteral("16.498"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM reinforcement").toInt(), 0);
    }

    // The client area is 10,935 twips wide where the fonts allow it, wider where the four
    // steps need it to stand side by side, and the window stays within a 1280 pixel screen.
    void width()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Form);
        QVERIFY(w->width() >= platform::twipsToPixels(10935));
        QVERIFY2(w->width() <= 1280, qPrintable(QString::number(w->width())));
        // The four steps side by side, none cut off.
        auto *bar = w->pages()->findChild<QTabBar *>();
        QVERIFY(bar);
        QVERIFY2(bar->sizeHint().width() <= w->pages()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(bar->sizeHint().width()).arg(w->pages()->width())));
    }

    // Saved and reopened: an SMYS shown with its thousands separator is stored as the
    // number; a Metric SMYS keeps its decimal; the verdict comes back.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("headerSmys");
        QTest::newRow("English") << "English" << "Projects.mdb" << (WorkedExample + QStringList{"6=52,000"}) << "52,000";
        QTest::newRow("Metric") << "Metric" << "MProjects.mdb"
                                << QStringList{"1=6.9", "4=323.9", "5=6.35", "6=241.3", "22=6.35", "8=219.1", "9=4.78",
                                               "10=241.3", "24=254", "25=241.3"}
                                << "241.3";
    }
    void saveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(QString, store);
        QFETCH(QStringList, inputs);
        QFETCH(QString, headerSmys);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Form);
        typePairs(w, inputs);
        w->calculateButton()->click();
        const QStringList shown = results(w);
        const QString judged = verdict(w);
        QVERIFY(!judged.isEmpty());
        fillHeader(w, QStringLiteral("Branch 1"));
        program.messages.clear();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.scalar(store, "SELECT form_id FROM projects").toString(), Form);
        QCOMPARE(program.scalar(store, "SELECT reinforcement_design FROM reinforcement").toString(), judged);
        QCOMPARE(program.scalar(store, "SELECT smys_header FROM reinforcement").toString(),
                 QString(headerSmys).remove(QLatin1Char(',')));
        QCOMPARE(program.scalar(store, "SELECT reinfocement_height FROM reinforcement").toDouble(),
                 QLocale(QLocale::English).toDouble(shown.last()));
        closeWindow(Form);

        w = openProject(Form, QStringLiteral("Branch 1"));
        QVERIFY(w);
        QCOMPARE(w->textBox(ReinHeaderSmys)->text(), headerSmys);
        QCOMPARE(verdict(w), judged);
        QCOMPARE(w->textBox(ReinZoneHeight)->text(), shown.last());
    }

    // A report made at once prints the window as it opened: each factor beside its own
    // caption, the captions in the units system's units, no results, no verdict, the notes
    // caption alone and a single blank for a user without a name.
    void reportAtOpening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("height");
        QTest::newRow("English") << "English" << "L - Height [in.]";
        QTest::newRow("Metric") << "Metric" << "L - Height [mm]";
    }
    void reportAtOpening()
    {
        QFETCH(QString, units);
        QFETCH(QString, height);
        TestProgram program(units);
        testState().UserFirstName.clear();
        testState().UserLastName.clear();
        CalculatorWindow *w = showCalculator(Form);
        const report::Report r = w->filledReport();
        QCOMPARE(itemText(r, "Date"), QStringLiteral("12/5/2026"));
        QCOMPARE(itemText(r, "Notes"), QStringLiteral("Notes: "));
        QCOMPARE(itemText(r, "UserName"), QStringLiteral(" "));
        QCOMPARE(itemText(r, "Label36"), QStringLiteral("F - Design Factor"));
        QCOMPARE(itemText(r, "Field2"), QStringLiteral("0.72"));
        QCOMPARE(itemText(r, "Label37"), QStringLiteral("T - Temperature Derating Factor"));
        QCOMPARE(itemText(r, "Field3"), QStringLiteral("1.000"));
        QCOMPARE(itemText(r, "Label55"), height);
        for (int field = 15; field <= 25; ++field)
            QCOMPARE(itemText(r, QStringLiteral("Field%1").arg(field)), QString());
        QCOMPARE(itemText(r, "Label61"), QString());
    }

    // The report: data on the left, results on the right, the verdict in a label of its own.
    void report()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Form);
        typePairs(w, WorkedExample);
        w->calculateButton()->click();
        const report::Report r = w->filledReport();
        QCOMPARE(itemText(r, "LabelTitle"), QStringLiteral("Reinforcement of Welded Branch Connection - ASME B31.8"));
        QCOMPARE(itemText(r, "References"),
                 QStringLiteral("Reference: ASME B31.8 and A.G.A. GEOP Vuzarizos Planning and Economics, Book T-1"));
        QCOMPARE(itemText(r, "Label36"), QStringLiteral("F - Design Factor"));
        QCOMPARE(itemText(r, "Field2"), QStringLiteral("0.72"));
        QCOMPARE(itemText(r, "Label55"), QStringLiteral("L - Height [in.]"));
        QCOMPARE(itemText(r, "Field21"), QStringLiteral("0.625"));
        QCOMPARE(itemText(r, "Field25"), QStringLiteral("0.286"));
        QCOMPARE(itemText(r, "Label61"), QStringLiteral("UNACCEPTABLE"));
        QCOMPARE(itemText(r, "Label62"), QStringLiteral("HEADER DATA:"));
        // The fixed sketch of the connection under the title, at 3240, 2340; 5220 x 3960
        // twips as the layout draws it, a picture of its own beside the logo's.
        const report::Item *sketch = itemNamed(r, QStringLiteral("Image2"));
        QVERIFY(sketch);
        QCOMPARE(sketch->kind, report::ItemKind::Image);
        QCOMPARE(sketch->box, QRect(3240, 2340, 5220, 3960));
        QVERIFY(!sketch->image.isNull());
        // The title above the sketch, clear of it: across the page at 1440, 1890; 9810 x 360.
        const report::Item *title = itemNamed(r, QStringLiteral("LabelTitle"));
        QVERIFY(title);
        QCOMPARE(title->box, QRect(1440, 1890, 9810, 360));
    }
};

PLEXOR_TEST(TestReinforcementWindow)
#include "tst_reinforcement_window.moc"
