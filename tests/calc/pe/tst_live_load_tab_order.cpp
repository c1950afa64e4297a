// The Tab order of the buried PE pipe live-load windows: from the project name through the
// soil, pipe and load inputs, the reference pickers, the method, the results and the
// buttons, and round to the project name. Hidden controls (the unused pipe row, the
// modulus list of the material not chosen) take no stop; of a group of options only the
// one chosen does. A box Tab enters has its whole text selected.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "framework/calculator_window.h"
#include "tests/calc/pe/buried_pe_window_test_support.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

using buried_pe_test::methodOption;

QStringList boxes(int first, int last, QList<int> skipped = {})
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        if (!skipped.contains(i))
            names << QStringLiteral("Text1(%1)").arg(i);
    return names;
}

const QStringList kHeadAndSoil = QStringList{"Text5(1)", "RichTextBox1"} << boxes(0, 2) << "cboSoil";
const QStringList kPipeReferences{"Text5(2)", "cboPipeMaterial", "cboPipeSDR"};
const QStringList kButtons{"Command1", "Command2", "Command3"};

} // namespace

class TestLiveLoadTabOrder : public QObject {
    Q_OBJECT
private slots:
    void tabOrder_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<bool>("mdpe");    // MDPE chosen before the walk
        QTest::addColumn<int>("method");   // the earth-load option chosen before the walk
        QTest::addColumn<QStringList>("stops"); // after the project name, ending back in it
        // Wheels: inputs 3 to 16 but the hidden 13, the modulus picker, the cover depth, the
        // pipe references, the method, the results in index order, the buttons.
        const auto wheel = [](int lastResult, const char *modulus, const char *option) {
            return QStringList(kHeadAndSoil) << boxes(3, 16, {13}) << "cboModulusOfElasticity" << modulus << "cboDepth"
                                             << kPipeReferences << option << boxes(17, lastResult) << kButtons << "Text5(0)";
        };
        QTest::newRow("single wheel") << "frmLiveLoad_SingleWheel" << false << 0 << wheel(26, "Option1", "Option3");
        QTest::newRow("wheels over the pipe") << "frmLiveLoad_MultipleWheelOverPipe" << false << 0
                                              << wheel(24, "Option1", "Option3");
        // MDPE chosen: its option and its own list take the stops of HDPE's.
        QTest::newRow("wheels beside the pipe, MDPE, Marston")
            << "frmLiveLoad_MultipleWheelNotOverPipe" << true << 1 << [&] {
                   QStringList s = wheel(24, "Option2", "Option4");
                   s.removeOne("cboModulusOfElasticity");
                   s.insert(s.indexOf("Option2") + 1, "cboModulusOfElasticity2");
                   return s;
               }();
        // H-20 and the loads of the same frame: results 17 to 20 before 14 to 16.
        const QStringList h20Results = boxes(17, 20) << boxes(14, 16);
        const QStringList thick = QStringList(kHeadAndSoil) << boxes(3, 12) << "cboModulusOfElasticity" << "Option1"
                                                            << kPipeReferences << "Option3" << h20Results << kButtons
                                                            << "Text5(0)";
        QTest::newRow("H-20 thick pavement") << "frmLiveLoad_H20_ThickPavement" << false << 0 << thick;
        // The aircraft and E-80 designs leave the order open: Tab runs as the window reads,
        // the header, the left column under it from the top (the material option and its
        // modulus list, the pipe material, the SDR, the method), then the soil and load
        // inputs of the middle column, the date, the results at the right, the buttons from
        // the left ("Report", "Save", "Calculate").
        const QStringList open = QStringList{"Text5(1)", "RichTextBox1", "Option1", "cboModulusOfElasticity",
                                             "cboPipeMaterial", "cboPipeSDR", "Option3"}
                                 << boxes(0, 2) << "cboSoil" << boxes(3, 12) << "Text5(2)" << boxes(14, 20) << "Command3"
                                 << "Command2" << "Command1" << "Text5(0)";
        QTest::newRow("aircraft") << "frmLiveLoad_AircraftLoading" << false << 0 << open;
        QTest::newRow("Cooper E-80") << "frmLiveLoad_E80_Railroad" << false << 0 << open;
        // Unpaved: the impact factor in the pipe frame; the method and the cover depth last.
        QTest::newRow("H-20 unpaved, combined")
            << "frmLiveLoad_H20_NoPavement" << false << 2
            << (QStringList(kHeadAndSoil) << boxes(3, 13) << "cboModulusOfElasticity" << "Option1" << kPipeReferences
                                          << h20Results << kButtons << "Option5" << "cboDepth" << "Text5(0)");
        QTest::newRow("Timoshenko") << "frmLiveLoad_TimoshenkoEquation" << false << 0
                                    << (QStringList(kHeadAndSoil) << boxes(3, 16, {13}) << "cboModulusOfElasticity"
                                                                  << "Option1" << "cboDepth" << kPipeReferences << "Option3"
                                                                  << boxes(17, 24) << kButtons << "Text5(0)");
    }
    void tabOrder()
    {
        QFETCH(QString, formId);
        QFETCH(bool, mdpe);
        QFETCH(int, method);
        QFETCH(QStringList, stops);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        if (mdpe)
            w->findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
        methodOption(w, method)->click();
        // Each box entered by Tab has its whole text selected, for typing over.
        for (QLineEdit *box : w->findChildren<QLineEdit *>())
            if (box->objectName().startsWith(QLatin1String("Text1(")) || box->objectName().startsWith(QLatin1String("Text5(")))
                box->setText(QStringLiteral("12.5"));
        QStringList unselected;
        QCOMPARE(tabStops(w->headerBox(0), int(stops.size()), &unselected), stops);
        QCOMPARE(unselected, QStringList());
    }

    // A full round of Tab with MDPE and "Marston Load" chosen reaches the chosen options
    // and no other, also in the surcharge windows of the same frame, whose groups stand
    // in the order they are built: there Tab would enter a group at its first option,
    // "HDPE" or "Prism Load", and pass over the rest.
    void chosenOptionsOnly_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::newRow("single wheel") << "frmLiveLoad_SingleWheel";
        QTest::newRow("E-80") << "frmLiveLoad_E80_Railroad";
        QTest::newRow("H-20 unpaved") << "frmLiveLoad_H20_NoPavement";
        QTest::newRow("surcharge beneath") << "frmDistributedStaticLoad_OverPipe";
        QTest::newRow("surcharge beside") << "frmDistributedStaticLoad_NotOverPipe";
    }
    void chosenOptionsOnly()
    {
        QFETCH(QString, formId);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        w->findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
        methodOption(w, 1)->click();
        const QStringList round = tabStops(w->headerBox(0), 80);
        const QString shown = round.join(QLatin1Char(' '));
        QVERIFY2(round.contains("Option2") && round.contains("Option4"), qPrintable(shown));
        for (const char *unchosen : {"Option1", "Option3", "Option5"})
            QVERIFY2(!round.contains(QLatin1String(unchosen)), qPrintable(shown));
        // The arrow keys choose within the group, and Tab then stops at the new choice.
        QRadioButton *marston = methodOption(w, 1);
        marston->setFocus();
        QTest::keyClick(marston, Qt::Key_Down);
        QVERIFY(methodOption(w, 2)->isChecked());
        QCOMPARE(QApplication::focusWidget(), methodOption(w, 2));
        const QStringList next = tabStops(w->headerBox(0), 80);
        QVERIFY(next.contains("Option5") && !next.contains("Option4"));
    }
};

PLEXOR_TEST(TestLiveLoadTabOrder)

#include "tst_live_load_tab_order.moc"
