// The PE pipe HDD windows of the allowable tensile load and of the collapse after
// installation, as the engineer drives them: hand-worked cases in both units systems,
// the methods' own messages, the ovality outside the fit of f0, Clear, Save with the
// project name check, reopening and the reports.
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "calc/hdd/pe_hdd_descriptions.h"
#include "framework/calculator_report.h"
#include "framework/help.h"
#include "framework/help_contexts.h"
#include "framework/number_format.h"
#include "framework/window_host.h"
#include "platform/desktop.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_geometry.h"
#include "tests/support/window_driver.h"

namespace {

CalculatorWindow *openWindow(const char *formId) { return showCalculator(QLatin1String(formId)); }

// 6.625 in DR 11 pipe, fY 0.4, ft 0.95, Ty 3,000 psi, by hand:
//   ATL = pi x 6.625² x 0.4 x 0.95 x 3,000 x (1/11 - 1/121) = 157,190.57 x 0.0826446 = 12,990.96 lbf
//       = 12,990.96 x 0.0044482216 = 57.787 kN
// In Metric the same pipe: 6.625 x 25.4 = 168.275 mm, 3,000 x 0.006894757 = 20.684271 MPa.
const QStringList atlEnglish{"6.625", "11", "0.4", "0.95", "3,000"};
const QStringList atlMetric{"168.275", "11", "0.4", "0.95", "20.684271"};

// 6.625 in DR 11 pipe, 3 % ovality, E 28,000 psi, nu 0.45, in a 12 in borehole 20 ft deep,
// water 62.4 lb/ft³ in the bore, soil 120 lb/ft³ with no friction angle, a 200 ft bend, no
// live load. By hand:
//   K = tan²(45° - 0) = 1.00; kappa -> 1.00; PE = PN = 120 x 20 / 144 = 16.667 psi (114.91 kPa)
//   dY = 0.0125 x 16.667 x 12 x 10³ / 28,000 x 100 = 8.93 %
//   t = 6.625 / 11 = 0.602 in; dB = 0.1169 x (62.4/1,728) x 3.3125⁴ / (28,000 x 0.602³/12) x 100 = 0.10 %
//   e = 1.5 x 0.7975 x 6.023⁴ / (2,400² x 16 x 0.602²) = 0.0000471: dR = 0.00 %
//   f0(3) = 0.77; PCR = (1/10)³ x 2 x 28,000 / 0.7975 x 0.77 = 54.07 psi (372.79 kPa); SF = 3.24
// In Metric each value times its factor (kN/m³ 0.157087, MPa 0.006894757, m 0.3048).
const QStringList collapseEnglish{"12", "20", "62.4", "120", "0", "6.625", "11", "3", "28,000", "0.45", "200", "0"};
const QStringList collapseMetric{"304.8",   "6.096", "9.8022288", "18.85044",   "0",     "168.275",
                                 "11",      "3",     "193.053196", "0.45",      "60.96", "0"};
const QStringList collapseResultsEnglish{"1.00", "1.00", "16.67", "16.67", "8.93", "0.10", "0.00", "0.77", "54.07", "3.24"};
const QStringList collapseResultsMetric{"1.00", "1.00", "114.9", "114.9", "8.93", "0.10", "0.00", "0.77", "372.8", "3.24"};

} // namespace

class TestPeHddWindows : public QObject {
    Q_OBJECT
private slots:
    void atlWorkedCase_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("load");
        QTest::newRow("English") << "English" << atlEnglish << "12,991";
        QTest::newRow("Metric") << "Metric" << atlMetric << "57.8";
    }
    void atlWorkedCase()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, load);
        TestProgram program(units);
        CalculatorWindow *w = openWindow("frmATL_PE_GasPipe");
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Allowable Tensile Load (ATL) for PE Pipe During Pull-In Installation (Revision: 12.0.0)"));
        typeInto(w, inputs);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(5)->text(), load);
    }

    void atlNegativeRatio()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow("frmATL_PE_GasPipe");
        typeInto(w, atlEnglish);
        w->calculateButton()->click();
        w->box(1)->setText(QStringLiteral("-11"));
        QCOMPARE(w->box(5)->text(), QString()); // the typing emptied the result
        w->calculateButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Pipe dimension ratio can not be less then zero!    "));
        QCOMPARE(program.messages.messages[0].title, QStringLiteral("HDD Plexor - Velmaro Ravovod"));
        QCOMPARE(program.messages.messages[0].icon, platform::Icon::Exclamation);
        QCOMPARE(w->box(5)->text(), QString());
        // A ratio of 2 or less is a wall of half the diameter or more: no pipe, and the
        // out-of-range message (DR 0.5 would give a load of -314,381 lbf).
        for (const char *ratio : {"0", "0.5", "1", "2"}) {
            w->box(1)->setText(QLatin1String(ratio));
            w->calculateButton()->click();
            QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
            QCOMPARE(w->box(5)->text(), QString());
        }
    }

    void atlNotesAndClear()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow("frmATL_PE_GasPipe");
        const QLabel *notes = w ? w->findChild<QLabel *>(QStringLiteral("Image1")) : nullptr;
        QVERIFY(notes);
        QVERIFY(notes->text().contains(QStringLiteral("0.4 is used")));
        QVERIFY(notes->text().contains(QStringLiteral("0.95 for times up to 12 hours")));
        QVERIFY(notes->text().contains(QStringLiteral("3000 psi for PE3408")));
        fillHeader(w, QStringLiteral("Line 1"));
        typeInto(w, atlEnglish);
        w->calculateButton()->click();
        w->findChild<QPushButton *>("Command4")->click();
        QCOMPARE(boxTexts(w, 0, 4), QStringList(5, QString()));
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 1"));
    }

    void collapseWorkedCase_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("English") << "English" << collapseEnglish << collapseResultsEnglish;
        QTest::newRow("Metric") << "Metric" << collapseMetric << collapseResultsMetric;
    }
    void collapseWorkedCase()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = openWindow("frmPE_Collapse");
        QCOMPARE(w->box(9)->text(), QStringLiteral("0.45"));
        QVERIFY(!w->box(hdd::kCollapsePressureRow)->isVisibleTo(w));
        QVERIFY(!w->caption(hdd::kCollapsePressureRow)->isVisibleTo(w));
        typeInto(w, inputs);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(boxTexts(w, 13, 22), results);
    }

    // The ovality must lie within the fit of f0 (0 to 11 %): outside it, the out-of-range
    // message, no result, the focus in the ovality box.
    void collapseOvality_data()
    {
        QTest::addColumn<QString>("ovality");
        QTest::addColumn<QString>("f0");
        QTest::newRow("11") << "11" << "0.33";
        QTest::newRow("0") << "0" << "1.00";
        QTest::newRow("11.01") << "11.01" << "";
        QTest::newRow("-0.01") << "-0.01" << "";
        QTest::newRow("12") << "12" << "";
    }
    void collapseOvality()
    {
        QFETCH(QString, ovality);
        QFETCH(QString, f0);
        TestProgram program;
        CalculatorWindow *w = openWindow("frmPE_Collapse");
        typeInto(w, collapseEnglish);
        w->box(hdd::kCollapseOvalityRow)->setText(ovality);
        w->calculateButton()->click();
        QCOMPARE(w->box(20)->text(), f0);
        if (f0.isEmpty()) {
            QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
            QCOMPARE(program.messages.messages.last().icon, platform::Icon::Critical);
            QCOMPARE(boxTexts(w, 13, 22), QStringList(10, QString()));
            QCOMPARE(w->focusWidget(), w->box(hdd::kCollapseOvalityRow));
        } else {
            QVERIFY(program.messages.messages.isEmpty());
        }
    }

    void collapseDiameterEqualToBorehole()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow("frmPE_Collapse");
        typeInto(w, collapseEnglish);
        w->box(5)->setText(QStringLiteral("12"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please check numerical values for pipe outside diameter "
                                                             "and internal borehole diameter!  "));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("HDD Plexor"));
        QCOMPARE(boxTexts(w, 13, 22), QStringList(10, QString()));
    }

    // The window as its design draws it: a client area of 11490 x 7950 twips (766 x 530 px),
    // wider only by what the rows of its two columns need beyond their frames' drawn widths
    // (5895 and 5055 twips: the longest captions). The buttons stand 105 twips (7 px) under the results and the
    // safe deflection table 105 twips under them; the figure, drawn past the client area's
    // right edge, is cut at its column's edge, flush with the results frame, its table whole.
    void collapseStandsAsDrawn_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void collapseStandsAsDrawn()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = openWindow("frmPE_Collapse");
        QCoreApplication::processEvents();
        const QRect inputs = placeIn(w, w->frame(QStringLiteral("Frame1")));
        const QRect results = placeIn(w, w->frame(QStringLiteral("Frame3")));
        const QRect table = placeIn(w, w->frame(hdd::kDeflectionTableFrame));
        const QRect clear = placeIn(w, w->findChild<QPushButton *>(QStringLiteral("Command4")));
        const int grown = inputs.width() - platform::twipsToPixels(5895) + results.width() - platform::twipsToPixels(5055);
        QVERIFY2(w->width() <= platform::twipsToPixels(11490) + grown,
                 qPrintable(QStringLiteral("%1 px wide, %2 px more than drawn").arg(w->width()).arg(grown)));
        QVERIFY2(std::abs(w->height() - platform::twipsToPixels(7950)) <= 6, qPrintable(QString::number(w->height())));
        QCOMPARE(clear.top() - results.bottom() - 1, platform::twipsToPixels(105));
        QCOMPARE(table.top() - clear.bottom() - 1, platform::twipsToPixels(105));
        QCOMPARE(table.left(), results.left());
        QCOMPARE(table.right(), results.right());
        QVERIFY(table.contains(placeIn(w, w->findChild<QLabel *>(QStringLiteral("Image1")))));
        // Inputs and results alike in boxes drawn 975 twips wide; the pressure box stays hidden.
        for (int i = 0; i <= 22; ++i)
            if (i != 12)
                QCOMPARE(w->box(i)->width(), platform::twipsToPixels(975));
    }

    void collapseClear()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow("frmPE_Collapse");
        fillHeader(w, QStringLiteral("Line 1"));
        typeInto(w, collapseEnglish);
        w->calculateButton()->click();
        w->box(9)->setText(QStringLiteral("0.4"));
        w->findChild<QPushButton *>("Command4")->click();
        QStringList expected(23, QString());
        expected[9] = QStringLiteral("0.45");
        QCOMPARE(boxTexts(w, 0, 22), expected);
        QCOMPARE(w->focusWidget(), w->box(0));
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 1"));
        QCOMPARE(w->notesText(), QStringLiteral("MAOP review"));
    }

    void junkInEveryBox_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::newRow("allowable tensile load") << "frmATL_PE_GasPipe";
        QTest::newRow("collapse") << "frmPE_Collapse";
    }
    void junkInEveryBox()
    {
        QFETCH(QString, formId);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        const bool atl = formId == QLatin1String("frmATL_PE_GasPipe");
        const QStringList &sound = atl ? atlEnglish : collapseEnglish;
        const QList<int> results = atl ? QList<int>{5} : QList<int>{13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
        // A negative dimension ratio, a pipe not smaller than its borehole: the methods' messages.
        const QStringList ownMessages{QStringLiteral("Pipe dimension ratio can not be less then zero!    "),
                                      QStringLiteral("Please check numerical values for pipe outside diameter and "
                                                     "internal borehole diameter!  ")};
        for (int box = 0; box < sound.size(); ++box)
            for (const QString &junk : junkTexts) {
                checkJunkInBox(w, program.messages, [&] { typeInto(w, sound); }, box, junk, results, ownMessages);
                if (QTest::currentTestFailed())
                    return;
            }
    }

    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("restored");
        QTest::addColumn<QString>("store");
        QTest::newRow("ATL") << "frmATL_PE_GasPipe" << "English" << QStringList{"4.5", "11", "0.4", "0.95", "3000"}
                             << QStringList{"4.500", "11.00", "0.4", "0.95", "3,000"} << "Reports.mdb";
        // 0.42 would show as 0.4 and be computed as such: it comes back whole.
        QTest::newRow("ATL keeps every digit") << "frmATL_PE_GasPipe" << "Metric"
                                               << QStringList{"114.3", "11", "0.42", "0.95", "20.7"}
                                               << QStringList{"114.300", "11.00", "0.42", "0.95", "20.7"}
                                               << "MReports.mdb";
        QStringList collapse = collapseEnglish;
        collapse[9] = "0.456";
        QTest::newRow("collapse") << "frmPE_Collapse" << "English" << collapse
                                  << QStringList{"12.0", "20.0", "62.40", "120.00", "0.0", "6.625", "11.000", "3.0",
                                                 "28,000", "0.456", "200.0", "0.0"}
                                  << "Reports.mdb";
    }
    void saveAndReopen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, restored);
        QFETCH(QString, store);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, typed);
        CalculatorWindow *reopened = ::saveAndReopen(w, QStringLiteral("Line 1"));
        QVERIFY(program.messages.messages.isEmpty());
        QVERIFY(reopened);
        QCOMPARE(boxTexts(reopened, 0, int(typed.size()) - 1), restored);
        QCOMPARE(program.scalar(store, "SELECT form_id FROM projects").toString(), formId);
        // No result is stored: the reopened project shows none until Calculate.
        reopened->calculateButton()->click();
        const int result = formId == QLatin1String("frmATL_PE_GasPipe") ? 5 : 13;
        QVERIFY(!reopened->box(result)->text().isEmpty());
        // Reopened into the open window: the results of the calculation go.
        openProject(formId, QStringLiteral("Line 1"));
        QCOMPARE(reopened->box(result)->text(), QString());
    }

    void storedColumns_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        const QStringList header{"project_name_form", "project_location", "project_date", "project_notes"};
        QTest::newRow("ATL") << "frmATL_PE_GasPipe" << "hdd_atl"
                             << header + QStringList{"pipe_od", "pipe_sdr", "yield_safety_factor", "time_safety_factor",
                                                     "tensile_yield_strength"};
        QTest::newRow("collapse") << "frmPE_Collapse" << "hdd_pe_collapse"
                                  << header + QStringList{"borehole_diameter", "depth_of_borehole", "mud_weight",
                                                          "soil_weight", "friction_angle", "pipe_od", "pipe_wt", "sdr",
                                                          "modulus_of_elasticity", "poisson_ratio",
                                                          "radius_of_curvature", "p_live"};
    }
    void storedColumns()
    {
        QFETCH(QString, formId);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        TestProgram program;
        QStringList shown = program.scalar("Reports.mdb", QStringLiteral("SELECT group_concat(name) FROM "
                                                                         "pragma_table_info('%1')").arg(table))
                                .toString()
                                .split(QLatin1Char(','));
        shown.removeOne(QStringLiteral("id"));
        QCOMPARE(shown, columns);
    }

    // The collapse window's design gives no order: its focus runs as every such
    // window's does, through the header, inputs 0 to 11, the date, the results and the
    // buttons as they stand, "Clear", "Save", "Report", "Calculate".
    void collapseTabOrder()
    {
        TestProgram program;
        QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
        CalculatorWindow *w = showCalculator(QStringLiteral("frmPE_Collapse"));
        QStringList expected;
        for (int i = 0; i <= 11; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        expected << "Text5(2)";
        for (int i = 13; i <= 22; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        expected << "Command4" << "Command3" << "Command2" << "Command1";
        QCOMPARE(tabStops(w->notesBox(), int(expected.size())), expected);
    }

    // Each character the project name check refuses: its warning, nothing stored.
    void projectNameRefused_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("name");
        for (const char *formId : {"frmATL_PE_GasPipe", "frmPE_Collapse"})
            for (const char *c : {"'", "\"", "%", "*", "?", "&"})
                QTest::addRow("%s %s", formId, c) << formId << QStringLiteral("Line %1").arg(QLatin1String(c));
    }
    void projectNameRefused()
    {
        QFETCH(QString, formId);
        QFETCH(QString, name);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, formId == QLatin1String("frmATL_PE_GasPipe") ? atlEnglish : collapseEnglish);
        fillHeader(w, name);
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.messages[0].title, QStringLiteral("HDD Plexor"));
        QVERIFY(program.messages.lastText().startsWith(QStringLiteral("Project name invalid.")));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->focusWidget(), w->headerBox(0));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    void saveMessages_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("emptied");
        QTest::addColumn<QString>("title");
        QTest::newRow("ATL box 3") << "frmATL_PE_GasPipe" << 3 << "Vuzarizo Plexor";
        QTest::newRow("collapse box 9") << "frmPE_Collapse" << 9 << "HDD Plexor";
    }
    void saveMessages()
    {
        QFETCH(QString, formId);
        QFETCH(int, emptied);
        QFETCH(QString, title);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, formId == QLatin1String("frmATL_PE_GasPipe") ? atlEnglish : collapseEnglish);
        w->box(emptied)->clear();
        fillHeader(w, QStringLiteral("Line 1"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.messages.last().title, title);
        QCOMPARE(w->focusWidget(), w->box(emptied));
        // Filled, saved; saved again: the overwrite question under "HDD Plexor".
        w->box(emptied)->setText(QStringLiteral("0.45"));
        w->saveButton()->click();
        program.messages.answers << platform::Answer::No;
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("HDD Plexor"));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects").toInt(), 1);
    }

    // The collapse window's Save says everything under "HDD Plexor", the project details asked
    // for as much as the overwrite question, and so does a restore into it; the tensile load
    // window asks for them under "Vuzarizo Plexor".
    void storeMessageTitles_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("title");
        QTest::newRow("ATL") << "frmATL_PE_GasPipe" << "Vuzarizo Plexor";
        QTest::newRow("collapse") << "frmPE_Collapse" << "HDD Plexor";
    }
    void storeMessageTitles()
    {
        QFETCH(QString, formId);
        QFETCH(QString, title);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, formId == QLatin1String("frmATL_PE_GasPipe") ? atlEnglish : collapseEnglish);
        w->headerBox(0)->clear();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(program.messages.messages.last().title, title);
        // A row of a table that keeps none of the window's columns.
        w->restoreRecord(StoredProject{{"project_name_form", "Line 1"}});
        QVERIFY(program.messages.lastText().contains(QStringLiteral("the store keeps no column for")));
        QCOMPARE(program.messages.messages.last().title, title);
    }

    void reports()
    {
        TestProgram program;
        CalculatorWindow *atl = openWindow("frmATL_PE_GasPipe");
        typeInto(atl, atlEnglish);
        atl->calculateButton()->click();
        report::Report r = FillCalculatorReport(*atl);
        QCOMPARE(r.text(4017), QStringLiteral("ATL - Allowable Tensile Load for PE Pipe During Pull-In Installation"));
        QCOMPARE(r.text(4019), QStringLiteral("Pipe Outside Diameter [in]"));
        QCOMPARE(r.text(4020), QStringLiteral("6.625"));
        QCOMPARE(r.text(4028), QStringLiteral("3,000"));
        QCOMPARE(r.text(4029), QStringLiteral("ATL - Allowable Tensile Load [lbf]"));
        QCOMPARE(r.text(4030), QStringLiteral("12,991"));
        QVERIFY(r.text(4035).startsWith(QStringLiteral("Reference: ASTM F 1804 - 08 \"Standard Practice")));

        CalculatorWindow *collapse = openWindow("frmPE_Collapse");
        typeInto(collapse, collapseEnglish);
        collapse->calculateButton()->click();
        r = FillCalculatorReport(*collapse);
        QCOMPARE(r.text(4017),
                 QStringLiteral("PE Pipe Post-Installation Loads, Deflection, and Critical Collapse Pressure"));
        QCOMPARE(r.text(4050), QStringLiteral("Pipe Internal Pressure [psi]"));
        QCOMPARE(r.text(4053), QString());
        QCOMPARE(r.text(4066), QStringLiteral("Safety Factor against Buckling"));
        QCOMPARE(r.text(4072), QStringLiteral("3.24"));
        QCOMPARE(r.text(4043), QStringLiteral("Reference: ASTM F 1962 - 05"));
    }

    // The collapse report names each row's caption as its layout does: Label35 to Label45 for
    // boxes 0 to 10, then Label49 to Label60, past the three names the layout gives its
    // revision label and two items of its own; no caption takes the revision label's name.
    void collapseReportCaptionNames()
    {
        const ReportSpec &r = peCollapseSpec().report;
        QHash<int, QString> captions;
        for (const ReportRow &row : r.rows)
            captions.insert(row.box, row.captionName);
        QCOMPARE(captions.value(10), QStringLiteral("Label45"));
        QCOMPARE(captions.value(11), QStringLiteral("Label49"));
        QCOMPARE(captions.value(22), QStringLiteral("Label60"));
        QCOMPARE(r.revisionName, QStringLiteral("Label48"));
        QVERIFY(!QStringList(captions.values()).contains(r.revisionName));
    }

    // F1 opens each window's own help context number; the pull force window's F1 opens the
    // topic after its number 1670, as its design says.
    void helpKey_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("context");
        QTest::addColumn<int>("topic");
        QTest::newRow("ATL") << "frmATL_PE_GasPipe" << 1690 << 1690;
        QTest::newRow("collapse") << "frmPE_Collapse" << 1680 << 1680;
        QTest::newRow("pull force") << "frmPE_PullForce" << 1670 << 1671;
    }
    void helpKey()
    {
        QFETCH(QString, formId);
        QFETCH(int, context);
        QFETCH(int, topic);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QCOMPARE(ContextIDs::windowHelpContext(formId), context);
        for (QWidget *from : {static_cast<QWidget *>(w->box(2)), static_cast<QWidget *>(w->calculateButton())}) {
            ContextIDs::ShowHelpContext(program.state(), 0); // no topic asked for yet
            program.messages.clear();
            from->setFocus();
            QTest::keyClick(from, Qt::Key_F1, Qt::ShiftModifier);
            QCOMPARE(ContextIDs::lastHelpContext(), topic);
            QCOMPARE(program.messages.lastText(), QStringLiteral("Help file not found."));
        }
    }

    // The pull force window's date box takes typing, as its design says; its sister windows'
    // boxes are written by the opening and a restore only. (Save keeping the typed date:
    // the pull force window's save and reopen.)
    void dateTakesTypingInThePullForceWindowOnly_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<bool>("takesTyping");
        QTest::newRow("pull force") << "frmPE_PullForce" << true;
        QTest::newRow("ATL") << "frmATL_PE_GasPipe" << false;
        QTest::newRow("collapse") << "frmPE_Collapse" << false;
    }
    void dateTakesTypingInThePullForceWindowOnly()
    {
        QFETCH(QString, formId);
        QFETCH(bool, takesTyping);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QLineEdit *date = w->headerBox(2);
        QCOMPARE(date->isReadOnly(), !takesTyping);
        const QString opening = date->text();
        QVERIFY(!opening.isEmpty());
        date->setFocus();
        QTest::keyClicks(date, QStringLiteral(" (survey)"));
        QCOMPARE(date->text(), takesTyping ? opening + QStringLiteral(" (survey)") : opening);
    }
};

PLEXOR_TEST(TestPeHddWindows)
#include "tst_pe_hdd_windows.moc"
