// The PE pull force window as the engineer drives it: opening in each units system, a
// hand-worked pullback in English and Metric, the verdicts, the Table X1.1 reference lists
// and the Poisson's ratio list, the methods' messages, Clear, Save and reopen, and F1.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "calc/hdd/pe_hdd_descriptions.h"
#include "calc/hdd/pe_hdd_windows.h"
#include "framework/help.h"
#include "framework/help_contexts.h"
#include "platform/report/report.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

CalculatorWindow *openPullForce() { return showCalculator(QStringLiteral("frmPE_PullForce")); }

// The Table X1.1 panel and the bore path figure, the window's components.
TypicalValuesComponent *typicalValues(CalculatorWindow *w)
{
    return dynamic_cast<TypicalValuesComponent *>(w->component(hdd::kPullTypicalValuesComponent));
}
QWidget *borePathFigure(CalculatorWindow *w)
{
    auto *c = dynamic_cast<BorePathComponent *>(w->component(hdd::kPullBorePathComponent));
    return c ? c->figure() : nullptr;
}

// Boxes in the method's reading order: Text1(0) to Text1(7), Text2(0), Text1(8) to
// Text1(12), Text2(1), Text1(13) to Text1(16), Text2(2).
const QList<int> inputRows{0, 1, 2, 3, 4, 5, 6, 7, hdd::kPullOvalityRow, 8, 9, 10, 11, 12, hdd::kPullBoreholeRow,
                           13, 14, 15, 16, hdd::kPullHydrokineticRow};

void typeInputs(CalculatorWindow *w, const QStringList &texts)
{
    for (int i = 0; i < inputRows.size(); ++i)
        w->textBox(inputRows[i])->setText(texts[i]);
}

QStringList verdicts(CalculatorWindow *w)
{
    QStringList v;
    for (int i = 0; i < 4; ++i)
        v << w->resultLabel(hdd::kPullFirstVerdict + i)->text();
    return v;
}

// A 6.625 in DR 11 HDPE pipe (t 0.602 in, specific gravity 0.955, nu 0.45, E 24 h 57,500 psi,
// S 1,100 psi, 3 % ovality) pulled 800 ft under a crossing 30 ft deep, entering at 12° and
// leaving at 10°, 100 ft dragged on the surface, in a 10 in borehole of mud of gravity 1.5,
// friction 0.5 on the surface and 0.3 in the bore, 10 psi hydrokinetic pressure. By hand:
//   alpha = 0.2094395 rad, beta = 0.1745329 rad; R1 = 2 x 30 / alpha² = 1,367.8 ft,
//   R2 = 60 / beta² = 1,969.7 ft; L2 = 60 / alpha = 286.48, L4 = 60 / beta = 343.77,
//   L3 = 800 - L2 - L4 = 169.75 ft
//   e = 6.625 / (24 x 1,367.8) = 0.000202; sb = e x 57,500 = 11.60 psi
//   rho_w = 62.4 / 1,728 = 0.0361111; wa = 1.06 pi 6.625² x 10/121 x rho_w x 0.955 x 12 = 5.00 lbf/ft
//   wb = pi/4 x 6.625² x rho_w x 1.5 x 12 - wa = 17.41 lbf/ft
//   ea = e^(0.5 alpha) = 1.110399, eb = e^(0.3 alpha) = 1.064848, ed = e^(0.3 beta) = 1.053755
//   TA = ea x 0.5 x wa x (100 + 800) = 2,497.81 lbf
//   TB = eb (TA + 0.3 |wb| L2 + wb H - 0.5 wa L2 ea) = 3,962.35
//   TC = TB + 0.3 |wb| L3 - eb 0.5 wa L3 ea = 4,347.16
//   TD = ed (TC + 0.3 |wb| L4 - wb H - eb 0.5 wa L4 ea) = 4,851.77
//   dT = pi/8 x 10 x (10² - 6.625²) = 220.34 lbf; stress = (T + dT) x 121 / (10 pi 6.625²):
//   238.53, 367.05, 400.81, 445.09 psi, each below 1,100: PASS
//   BL = (6.625² - 5.421²) pi/4 x 1,100 = 12,530.0 lbf
//   Pw = 62.4 x 1.5 x 30 x 0.0069444 = 19.50 psi; Pmax = 29.50 psi; f0(3) = 0.77
//   r = 445.09 / 2,200 = 0.20232; Rt = sqrt(5.57 - 1.29232²) - 1.09 = 0.88
//   PCR = 2 x 57,500 / 0.7975 x (1/10)³ x 0.77 x 0.88482 = 98.25 psi; SF = 98.25 / 29.50 = 3.33
const QStringList englishInputs{"6.625", "0.602", "11", "0.955", "0.45", "28,200", "57,500", "1,100", "3", "30",
                                "12",    "10",    "100", "800",  "10",   "62.4",   "1.5",    "0.5",   "0.3", "10"};
const QStringList englishResults{"1,367.8", "1,969.7", "286.48", "343.77", "169.75", "0.000202", "11.60", "5.00",
                                 "17.41",   "2,497.81", "3,962.35", "4,347.16", "4,851.77", "1,100.00", "238.53",
                                 "367.05",  "400.81",  "445.09", "12,530.0", "19.50", "29.50", "0.77", "0.88", "98.25",
                                 "3.33"};
// The same pipe in Metric: each value times its factor (25.4 mm/in, 0.3048 m/ft, 0.006894757
// MPa/psi, 6.894757 kPa/psi, 0.157087 kN/m³ per lb/ft³); the results are the English ones
// times theirs (0.3048, 6.894757, 0.01459 kN/m per lbf/ft, 0.0044482216 kN/lbf).
const QStringList metricInputs{"168.275", "15.2908", "11",    "0.955",  "0.45",      "194.432147", "396.4485275",
                               "7584.2327", "3",     "9.144", "12",     "10",        "30.48",      "243.84",
                               "254",     "9.8022288", "1.5", "0.5",    "0.3",       "68.94757"};
const QStringList metricResults{"416.9",   "600.4",   "87.32",   "104.78", "51.74", "0.000202", "80.01",   "0.07",
                                "0.25",    "11.11",   "17.63",   "19.34",  "21.58", "7,584.2",  "1,644.6", "2,530.7",
                                "2,763.5", "3,068.8", "55.7",    "134.4",  "203.4", "0.77",     "0.88",    "677.4",
                                "3.33"};

QStringList results(CalculatorWindow *w) { return boxTexts(w, 17, 41); }

} // namespace

class TestPePullForceWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("defaults"); // Text1(4), Text1(13), Text2(2)
        QTest::addColumn<QStringList>("values");   // the four value labels
        QTest::newRow("English") << "English" << QStringList{"0.45", "62.40", "10"}
                                 << QStringList{"110,000 [psi]", "87,000  [psi]", "1,300   [psi]", "1,000   [psi]"};
        QTest::newRow("Metric") << "Metric" << QStringList{"0.45", "9.81", "68.95"}
                                << QStringList{"758.4 [MPa]", "599.8 [MPa]", "8,963.2 [kPa]", "6,894.7 [kPa]"};
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, defaults);
        QFETCH(QStringList, values);
        TestProgram program(units);
        CalculatorWindow *w = openPullForce();
        QVERIFY(w);
        QVERIFY(typicalValues(w));
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Installation of PE Pipe by HDD - Pull Force & Installation Stresses (Revision: 12.0.0)"));
        QCOMPARE(QStringList({w->box(4)->text(), w->box(13)->text(), w->textBox(hdd::kPullHydrokineticRow)->text()}),
                 defaults);
        QStringList shown;
        for (int i = 0; i < 4; ++i)
            shown << typicalValues(w)->value(i)->text();
        QCOMPARE(shown, values);
        QCOMPARE(w->findChild<QComboBox *>("cboPoisson")->currentText(), QStringLiteral("Long-Term"));
        QVERIFY(w->resultsPageLocked());
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(w->pages()->tabText(0).trimmed(), QStringLiteral("Input Variables"));
        QVERIFY(borePathFigure(w) && borePathFigure(w)->isVisibleTo(w));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The figure names the entry angle alpha at A (630, 36) and the exit angle beta at D
    // (90, 36) in their wedges between the ground and the bore, clear of the bore's line in
    // the window's font and in a desktop's larger ones: under the ground, inside the figure,
    // alpha along the curve from B (x 490) to A, beta along the curve from D to C (x 230).
    void angleNamesClearOfTheBore_data()
    {
        QTest::addColumn<int>("points"); // 0: the figure's own font
        QTest::newRow("figure's font") << 0;
        for (int points : {8, 10, 12})
            QTest::newRow(qPrintable(QStringLiteral("%1 pt").arg(points))) << points;
    }
    void angleNamesClearOfTheBore()
    {
        QFETCH(int, points);
        TestProgram program;
        CalculatorWindow *w = openPullForce();
        QFont font = borePathFigure(w)->font();
        if (points > 0)
            font.setPointSize(points);
        const BorePathDrawing d = borePathDrawing(font);
        const QPainterPath line = d.stroke();
        const QRectF figure(QPointF(0, 0), QSizeF(borePathFigure(w)->size()));
        for (const auto &[name, box] : {std::pair{"alpha", d.alpha}, std::pair{"beta", d.beta}}) {
            QVERIFY2(!line.intersects(box), name);
            QVERIFY2(figure.contains(box), name);
            QVERIFY2(box.top() > 36, name);
            QVERIFY2(box.width() >= QFontMetricsF(font).horizontalAdvance(QLatin1String(name)), name);
        }
        QVERIFY(d.alpha.left() > 490 && d.alpha.right() < 630);
        QVERIFY(d.beta.left() > 90 && d.beta.right() < 230);
    }

    void workedCase_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("English") << "English" << englishInputs << englishResults;
        QTest::newRow("Metric") << "Metric" << metricInputs << metricResults;
    }
    void workedCase()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        TestProgram program(units);
        CalculatorWindow *w = openPullForce();
        typeInputs(w, inputs);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(results(w), expected);
        QCOMPARE(verdicts(w), QStringList(4, QStringLiteral("PASS")));
        QVERIFY(!w->resultsPageLocked());
        // The results in front, the page tabs holding the focus.
        QCOMPARE(w->pages()->currentIndex(), 1);
        QVERIFY(w->focusWidget() == w->pages() || w->focusWidget() == w->pages()->tabBar());
    }

    void verdictsAndGeometry()
    {
        TestProgram program;
        CalculatorWindow *w = openPullForce();
        typeInputs(w, englishInputs);
        // Equal angles: R1 = R2 and L2 = L4 (60 / 0.2094395 = 286.48 ft).
        w->box(10)->setText(QStringLiteral("12"));
        w->calculateButton()->click();
        QCOMPARE(w->box(17)->text(), w->box(18)->text());
        QCOMPARE(w->box(19)->text(), QStringLiteral("286.48"));
        QCOMPARE(w->box(20)->text(), QStringLiteral("286.48"));
        // A safe pull stress of 238.5 psi lies below the stress at A (238.53): FAIL at each point.
        w->box(7)->setText(QStringLiteral("238.5"));
        w->calculateButton()->click();
        QCOMPARE(verdicts(w), QStringList(4, QStringLiteral("FAIL")));
        // Each verdict in bold beside its stress, under its own name.
        for (int i = 0; i < 4; ++i) {
            QLabel *verdict = w->resultLabel(hdd::kPullFirstVerdict + i);
            QCOMPARE(verdict->objectName(), QStringLiteral("Label2(%1)").arg(i));
            QVERIFY2(verdict->font().bold(), qPrintable(verdict->objectName()));
        }
    }

    // The results page as designed: the results frame holds its left column of rows beside
    // the stress check, from its top, and the rest of the rows under the check; each verdict
    // stands right of its stress box on its line, the stress's caption naming the line.
    void resultsPageAsDesigned()
    {
        TestProgram program;
        CalculatorWindow *w = openPullForce();
        typeInputs(w, englishInputs);
        w->calculateButton()->click();
        QCOMPARE(w->pages()->currentIndex(), 1);
        QCoreApplication::processEvents();
        QGroupBox *results = w->frame(QStringLiteral("Frame4"));
        QGroupBox *check = w->frame(QStringLiteral("Frame5"));
        QGroupBox *rest = w->frame(QStringLiteral("Frame10"));
        QCOMPARE(check->parentWidget(), results);
        QCOMPARE(rest->parentWidget(), results);
        const auto at = [w](const QWidget *c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
        const QRect checkAt = at(check), restAt = at(rest);
        QVERIFY(at(results).contains(checkAt) && at(results).contains(restAt));
        for (int row = 17; row <= 29; ++row)
            QVERIFY2(at(w->box(row)).right() < checkAt.left(), qPrintable(QString::number(row)));
        QVERIFY(checkAt.top() < at(w->box(18)).top());
        QVERIFY(restAt.top() > checkAt.bottom());
        QCOMPARE(restAt.left(), checkAt.left());
        // The left column keeps its spacing beside the taller check: its lines evenly apart.
        const int pitch = at(w->box(18)).top() - at(w->box(17)).top();
        QCOMPARE(at(w->box(29)).top() - at(w->box(17)).top(), 12 * pitch);
        for (const int row : {31, 32, 33, 34}) {
            const int point = row - 31;
            QLabel *verdict = w->resultLabel(hdd::kPullFirstVerdict + point);
            const QRect stress = at(w->box(row)), verdictAt = at(verdict);
            QVERIFY(check->isAncestorOf(verdict));
            QVERIFY(verdictAt.left() > stress.right());
            QVERIFY(verdictAt.top() < stress.bottom() && verdictAt.bottom() > stress.top());
            QVERIFY(w->caption(row)->isVisible());
            QVERIFY(!w->findChild<QLabel *>(QStringLiteral("Label4(%1)").arg(point))->isVisible());
        }
    }

    // No friction and no hydrokinetic pressure: every e^(nu angle) is 1, TA = 0,
    // TB = TC = wb H = 17.4077 x 30 = 522.23 lbf and TD = TC - wb H = 0, with dT = 0, so
    // sD = 0: r = 0 and Rt = sqrt(5.57 - 1.09²) - 1.09 = 1.0033, shown "1.00";
    // Pmax = Pw = 19.50 psi; PCR = 144.2006 x 0.77 x 1.0033 = 111.40 psi; SF = 5.71.
    void noStressAtD()
    {
        TestProgram program;
        CalculatorWindow *w = openPullForce();
        QStringList inputs = englishInputs;
        inputs[17] = inputs[18] = inputs[19] = QStringLiteral("0");
        typeInputs(w, inputs);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(boxTexts(w, 26, 29), (QStringList{"0.00", "522.23", "522.23", "0.00"}));
        QCOMPARE(w->box(34)->text(), QStringLiteral("0.00"));
        QCOMPARE(w->box(39)->text(), QStringLiteral("1.00"));
        QCOMPARE(w->box(36)->text(), w->box(37)->text());
        QCOMPARE(w->box(40)->text(), QStringLiteral("111.40"));
        QCOMPARE(w->box(41)->text(), QStringLiteral("5.71"));
        QCOMPARE(verdicts(w), QStringList(4, QStringLiteral("PASS")));
    }

    void messages()
    {
        TestProgram program;
        CalculatorWindow *w = openPullForce();
        typeInputs(w, englishInputs);
        w->calculateButton()->click();
        // D equal to the borehole: the method's message, nothing computed.
        w->textBox(hdd::kPullBoreholeRow)->setText(QStringLiteral("6.625"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please check input numerical values for pipe outside diameter and borehole diameter! "));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(results(w), QStringList(25, QString()));
        // An ovality beyond the fit of f0: out of range, the focus in its box.
        w->textBox(hdd::kPullBoreholeRow)->setText(QStringLiteral("10"));
        w->textBox(hdd::kPullOvalityRow)->setText(QStringLiteral("11.01"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(results(w), QStringList(25, QString()));
        QCOMPARE(verdicts(w), QStringList(4, QString()));
        QCOMPARE(w->focusWidget(), w->textBox(hdd::kPullOvalityRow));
        // 11 % lies within it: f0 0.33.
        w->textBox(hdd::kPullOvalityRow)->setText(QStringLiteral("11"));
        w->calculateButton()->click();
        QCOMPARE(w->box(38)->text(), QStringLiteral("0.33"));
        // An entry angle of 0: a division by zero, the out-of-range message.
        program.messages.clear();
        w->box(9)->setText(QStringLiteral("0"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(results(w), QStringList(25, QString()));
    }

    void lists()
    {
        TestProgram program("Metric");
        CalculatorWindow *w = openPullForce();
        auto *poisson = w->findChild<QComboBox *>("cboPoisson");
        QVERIFY(userPick(poisson, QStringLiteral("Short-Term")));
        QCOMPARE(w->box(4)->text(), QStringLiteral("0.35"));
        QVERIFY(userPick(poisson, QStringLiteral("Long-Term")));
        QCOMPARE(w->box(4)->text(), QStringLiteral("0.45"));
        w->findChild<QRadioButton *>("Option2")->click();
        QVERIFY(w->findChild<QWidget *>("Frame9")->isVisibleTo(w));
        QVERIFY(!w->findChild<QWidget *>("FrameHDPE2")->isVisibleTo(w));
        TypicalValuesComponent *reference = typicalValues(w);
        QVERIFY(reference);
        QVERIFY(userPick(reference->list(3), QStringLiteral("24 h")));
        QCOMPARE(reference->value(3)->text(), QStringLiteral("5.515.8 [kPa]"));
        QVERIFY(userPick(reference->list(0), QStringLiteral("50 Years")));
        QCOMPARE(reference->value(0)->text(), QStringLiteral("194.4 [MPa]"));
        QCOMPARE(w->box(5)->text(), QString());
    }

    void clear()
    {
        TestProgram program;
        CalculatorWindow *w = openPullForce();
        fillHeader(w, QStringLiteral("Line 1"));
        typeInputs(w, englishInputs);
        w->box(4)->setText(QStringLiteral("0.4"));
        w->calculateButton()->click();
        w->findChild<QPushButton *>("Command2")->click();
        for (int row : inputRows) {
            const QString expected = row == 4 ? "0.45" : row == 13 ? "62.40" : row == hdd::kPullHydrokineticRow ? "10" : "";
            QCOMPARE(w->textBox(row)->text(), expected);
        }
        QCOMPARE(results(w), QStringList(25, QString()));
        QCOMPARE(verdicts(w), QStringList(4, QString()));
        QVERIFY(w->resultsPageLocked());
        QCOMPARE(w->focusWidget(), w->box(0));
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 1"));
    }

    void saveAndReopen()
    {
        TestProgram program;
        CalculatorWindow *w = openPullForce();
        typeInputs(w, englishInputs);
        w->box(4)->setText(QStringLiteral("0.456"));
        fillHeader(w, QStringLiteral("Line 1"));
        // Save stands on the results page, locked until a calculation; asked all the same,
        // every stored box must hold a number: the empty entry angle is asked for.
        QVERIFY(!w->saveButton()->isEnabled());
        w->box(9)->clear();
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        w->box(9)->setText(QStringLiteral("12"));
        w->calculateButton()->click();
        program.messages.clear();
        // The date box takes any text and keeps it as typed.
        QTest::keyClicks(w->headerBox(2), QStringLiteral(" (survey)"));
        const QString date = w->headerBox(2)->text();
        QVERIFY(date.endsWith(QStringLiteral(" (survey)")));
        CalculatorWindow *reopened = ::saveAndReopen(w, QStringLiteral("Line 1"));
        QVERIFY(program.messages.messages.isEmpty());
        QVERIFY(reopened);
        QCOMPARE(program.scalar("Reports.mdb", "SELECT table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("hdd_pe_pipe_pull_force|frmPE_PullForce"));
        QCOMPARE(reopened->headerBox(2)->text(), date);
        QCOMPARE(reopened->box(0)->text(), QStringLiteral("6.625"));
        QCOMPARE(reopened->box(2)->text(), QStringLiteral("11.0"));
        QCOMPARE(reopened->box(4)->text(), QStringLiteral("0.456"));
        QCOMPARE(reopened->textBox(hdd::kPullOvalityRow)->text(), QStringLiteral("3.0"));
        QCOMPARE(reopened->textBox(hdd::kPullBoreholeRow)->text(), QStringLiteral("10.00"));
        QCOMPARE(reopened->box(13)->text(), QStringLiteral("62.40"));
        QCOMPARE(results(reopened), QStringList(25, QString()));
        QVERIFY(reopened->resultsPageLocked());
        // Reopened into the open window after a calculation: the results go, the page locks.
        reopened->calculateButton()->click();
        QVERIFY(!reopened->resultsPageLocked());
        openProject(QStringLiteral("frmPE_PullForce"), QStringLiteral("Line 1"));
        QCOMPARE(results(reopened), QStringList(25, QString()));
        QCOMPARE(verdicts(reopened), QStringList(4, QString()));
        QVERIFY(reopened->resultsPageLocked());
    }

    // A stored box that holds no number is asked for on its page, "Input Variables" brought
    // to the front from the results page where Save stands; a refused project name brings
    // that first page forward too, with the focus in the name.
    void saveRefusalsShowTheInputs()
    {
        TestProgram program;
        QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
        CalculatorWindow *w = openPullForce();
        typeInputs(w, englishInputs);
        fillHeader(w, QStringLiteral("Line 1"));
        w->calculateButton()->click();
        QCOMPARE(w->pages()->currentIndex(), 1);
        w->textBox(hdd::kPullHydrokineticRow)->clear();
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(w->focusWidget(), w->textBox(hdd::kPullHydrokineticRow));
        w->textBox(hdd::kPullHydrokineticRow)->setText(QStringLiteral("10"));
        w->pages()->setCurrentIndex(1);
        w->headerBox(0)->setText(QStringLiteral("Line * 1"));
        w->save();
        QVERIFY(program.messages.lastText().startsWith(QStringLiteral("Project name invalid.")));
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(w->focusWidget(), w->headerBox(0));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    void report()
    {
        TestProgram program;
        CalculatorWindow *w = openPullForce();
        typeInputs(w, englishInputs);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"));
        const report::Report r = w->filledReport();
        QCOMPARE(r.text(4104), QStringLiteral("Installation of PE Pipe By HDD - Pull Force & Installation Stresses"));
        QCOMPARE(r.text(4109), QStringLiteral("Reference: ASTM 1962 - 05, PPI Handbook"));
        QCOMPARE(r.text(4016), QStringLiteral("Pipe Outside Diameter [in]"));
        QCOMPARE(r.text(4017), QStringLiteral("6.625"));
        QCOMPARE(r.text(4032), QStringLiteral("Percent of Pipe Ovality [%]"));
        QCOMPARE(r.text(4033), QStringLiteral("3"));
        QCOMPARE(r.text(4055), QStringLiteral("Hydrokinetic Pressure [psi]"));
        QCOMPARE(r.text(4086), QStringLiteral("4,851.77"));
        QCOMPARE(r.text(4095), QStringLiteral("445.09"));
        QCOMPARE(r.text(4118), QStringLiteral("3.33"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(r.text(hdd::kPullReportFirstVerdict + i), QStringLiteral("PASS"));
        QCOMPARE(r.layout().find(4122)->kind, report::ItemKind::Image);
        QCOMPARE(r.layout().find(4124)->kind, report::ItemKind::Line);
        QCOMPARE(r.layout().items.last().number, 4132);
        // Two pages: the data block on the first, the figure panel (from 15,570 twips, in a
        // detail section of 2 x 15,120) on the second, 450 twips from its top.
        QCOMPARE(r.pageCount(), 2);
        const QRect figure = r.layout().find(4122)->box.translated(0, -15120);
        QVERIFY(figure.top() >= 450 && figure.bottom() <= 15840);
        const auto inkIn = [&r](int page, QRect twips) {
            QImage sheet(1224, 1584, QImage::Format_RGB32); // Letter at 0.1 pixel a twip
            sheet.fill(Qt::white);
            QPainter p(&sheet);
            r.paint(p, 0.1, page);
            p.end();
            int ink = 0;
            const QRect px(twips.left() / 10, twips.top() / 10, twips.width() / 10, twips.height() / 10);
            for (int y = px.top(); y <= px.bottom(); ++y)
                for (int x = px.left(); x <= px.right(); ++x)
                    ink += sheet.pixel(x, y) != qRgb(255, 255, 255);
            return ink;
        };
        QVERIFY(inkIn(1, figure) > 0);
        QVERIFY(r.textPlacements(1).isEmpty() || r.textPlacements(1).first().number >= 4122);
    }

    void junkInEveryBox()
    {
        TestProgram program;
        CalculatorWindow *w = openPullForce();
        QList<int> resultRows;
        for (int i = 17; i <= 41; ++i)
            resultRows << i;
        const QStringList own{
            QStringLiteral("Please check input numerical values for pipe outside diameter and borehole diameter! ")};
        for (int row : inputRows)
            for (const QString &junk : junkTexts) {
                checkJunkInBox(w, program.messages, [w] { typeInputs(w, englishInputs); }, row, junk, resultRows, own);
                if (QTest::currentTestFailed())
                    return;
            }
    }

    void tabOrder()
    {
        TestProgram program;
        QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
        CalculatorWindow *w = openPullForce();
        QStringList expected{"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "cboPoisson", "Text1(4)", "Text1(5)",
                             "Text1(6)", "Text1(7)", "Text2(0)", "Text1(8)", "Text1(9)", "Text1(10)", "Text1(11)",
                             "Text1(12)", "Text2(1)", "Text1(13)", "Text1(14)", "Text1(15)", "Text1(16)", "Text2(2)",
                             "Command1"};
        QCOMPARE(tabStops(w->notesBox(), int(expected.size())), expected);
    }

    void helpKey()
    {
        TestProgram program;
        CalculatorWindow *w = openPullForce();
        QVERIFY(ContextIDs::windowHelpContext(QStringLiteral("frmPE_PullForce")) != 0);
        for (QWidget *from : {static_cast<QWidget *>(w->box(2)), static_cast<QWidget *>(w->findChild<QComboBox *>("cboPoisson")),
                              static_cast<QWidget *>(w->calculateButton())}) {
            ContextIDs::ShowHelpContext(program.state(), 0); // no topic asked for yet
            program.messages.clear();
            from->setFocus();
            QTest::keyClick(from, Qt::Key_F1, Qt::ControlModifier);
            QCOMPARE(ContextIDs::lastHelpContext(), 1671);
            QCOMPARE(program.messages.lastText(), QStringLiteral("Help file not found."));
        }
    }
};

PLEXOR_TEST(TestPePullForceWindow)
#include "tst_pe_pull_force_window.moc"
