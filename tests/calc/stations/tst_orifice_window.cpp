// The two orifice meter windows as a user drives them: the results page locked until a
// calculation succeeds, the published worked examples of both methods through the boxes,
// the plate material list, the faults and "Clear".
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "framework/calculator_window.h"
#include "platform/messages.h"
#include "platform/report/report.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

const QString Method1 = QStringLiteral("frmOrificeMethod1");
const QString Method2 = QStringLiteral("frmOrificeMethod2");
const QString OutOfRange = QStringLiteral("Input value(s) out of range !");
constexpr int FirstResult = 20;

QStringList results(const CalculatorWindow *w)
{
    QStringList t;
    for (int i = 0;; ++i) {
        const QLineEdit *e = w->findChild<QLineEdit *>(QStringLiteral("Text2(%1)").arg(i));
        if (!e)
            return t;
        t << e->text();
    }
}

QStringList emptied(const CalculatorWindow *w) { return QStringList(results(w).size(), QString()); }

void chooseTap(CalculatorWindow *w, bool upstream)
{
    w->findChild<QRadioButton *>(upstream ? QStringLiteral("Option1") : QStringLiteral("Option2"))->click();
}

// True when the widget stands somewhere within the named ancestor.
bool within(const QWidget *w, const QWidget *ancestor)
{
    for (const QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (p == ancestor)
            return true;
    return false;
}

// The items of a layout by name, in layout order, without its sections.
QStringList itemNames(const report::Report &r)
{
    QStringList names;
    for (const report::Item &i : r.layout().items)
        if (i.kind != report::ItemKind::Section)
            names << i.name;
    return names;
}

// The place of the item that prints the text, or a null rectangle.
QRect placeOf(const report::Report &r, const QString &text)
{
    for (const report::Item &i : r.layout().items)
        if (i.kind != report::ItemKind::Section && r.text(i.number) == text)
            return i.box;
    return {};
}

// The frame items every calculator report shares, in the order the layouts list them,
// then the title and the operational data; both layouts begin with these 70 items.
const QStringList FirstSeventy{
    "Report", "Line1", "Line2", "Line3", "lbLocation", "lblProject", "Line4", "lblDate", "Line5", "Label2",
    "Line6", "lblApproved", "Image1", "Label18", "LabelTitle", "Label34", "Label35", "Field1", "Label36",
    "Label37", "Label38", "Label39", "Field2", "Field3", "Field4", "Field5", "Label40", "Label41", "Field6",
    "Field7", "Label42", "Label43", "Field8", "Field9", "Label44", "Label45", "Label46", "Field10", "Field11",
    "Label47", "Label48", "Label49", "Label50", "Field12", "Label51", "Field13", "Field14", "Field15", "Field16",
    "Field17", "Field18", "Field19", "Label52", "Label53", "Label54", "Label55", "Label56", "Label57", "Label58",
    "Label59", "Label60", "Label61", "Field20", "Field21", "Field22", "Field23", "Field24", "Field25", "Field26",
    "Field27"};

} // namespace

class TestOrificeWindow : public QObject {
    Q_OBJECT
private slots:
    // The published examples with the opening values. Method II shows the factors of the
    // entered base conditions: 14.73 / 14.65 = 1.00546, 509.67 / 519.67 = 0.98076.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("upstream");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("I, upstream") << Method1 << true
                                     << QStringList{"3.999889", "8.070850", "0.495597", "1.03160", "0.99838",
                                                    "2,051,364", "0.602944", "14,809,107.3", "14,601,517.1"};
        QTest::newRow("I, downstream") << Method1 << false
                                       << QStringList{"3.999889", "8.070850", "0.495597", "1.03160", "0.99839",
                                                      "2,056,372", "0.602943", "14,845,265.5", "14,637,168.3"};
        QTest::newRow("II, upstream")
            << Method2 << true
            << QStringList{"3.999889", "8.070850", "0.495597", "1.031601", "5581.82", "0.602944", "0.998383",
                           "1.00546", "0.98076", "0.99522", "1.32453", "1.02423", "2,051,363.2", "617,046.0",
                           "608,396.4"};
        QTest::newRow("II, downstream")
            << Method2 << false
            << QStringList{"3.999889", "8.070850", "0.495597", "1.031601", "5581.82", "0.602943", "0.99839",
                           "1.00546", "0.98076", "0.99522", "1.32453", "1.02423", "2,056,371.8", "618,552.6",
                           "609,881.8"};
    }
    void workedExamples()
    {
        QFETCH(QString, form);
        QFETCH(bool, upstream);
        QFETCH(QStringList, expected);
        for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")}) {
            TestProgram program(units);
            CalculatorWindow *w = showCalculator(form);
            QVERIFY(w);
            QVERIFY(w->resultsPageLocked());
            QCOMPARE(results(w), emptied(w));
            chooseTap(w, upstream);
            w->calculateButton()->click();
            QVERIFY(program.messages.messages.isEmpty());
            QCOMPARE(results(w), expected);
            QVERIFY(!w->resultsPageLocked());
        }
    }

    // The opening: caption, padded page captions, the static pressure asked for in psia,
    // the upstream tap; Calculate brings the results page to the front.
    void opening_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("I") << Method1 << "AGA 3 : Volume Flow Rate Calculation - Method I (Revision: 10.0.0)"
                           << QStringList{"Input Data", "Results of Calculation"};
        QTest::newRow("II") << Method2 << "AGA 3 : Volume Flow Rate Calculation - Method II (Revision: 10.0.0)"
                            << QStringList{"Input Data", "Results of Calculation"};
    }
    void opening()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        QCOMPARE(w->windowTitle(), title);
        QTabWidget *pages = w->findChild<QTabWidget *>();
        QVERIFY(pages);
        QCOMPARE(QStringList({pages->tabText(0), pages->tabText(1)}), tabs);
        QCOMPARE(w->caption(5)->text(), QStringLiteral("Static Pressure [psia]"));
        QVERIFY(w->findChild<QRadioButton *>(QStringLiteral("Option1"))->isChecked());
        QCOMPARE(pages->currentIndex(), 0);
        w->calculateButton()->click();
        QCOMPARE(pages->currentIndex(), 1);
    }

    // The pick writes its plate's coefficient and leaves the tube's as it is.
    void materialList()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Method1);
        QComboBox *list = listNamed(w, QStringLiteral("Combo1"));
        QCOMPARE(entries(list), QStringList({"Type 304 and 316 Stainless Steel", "Monel", "Carbon Steel"}));
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(w->textBox(15)->text(), QStringLiteral("0.00000925"));
        QVERIFY(userPick(list, QStringLiteral("Monel")));
        QCOMPARE(w->textBox(15)->text(), QStringLiteral("0.00000795"));
        QCOMPARE(w->textBox(16)->text(), QStringLiteral("0.00000620"));
    }

    // A fault after a success: the message, every result emptied.
    void faults_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (const QString &form : {Method1, Method2}) {
            QTest::addRow("%s, no differential", qPrintable(form)) << form << 3 << "0";
            QTest::addRow("%s, bore as the tube", qPrintable(form)) << form << 0 << "8.071";
            QTest::addRow("%s, static pressure negative", qPrintable(form)) << form << 5 << "-370";
            QTest::addRow("%s, nitrogen over 100", qPrintable(form)) << form << 9 << "100.5";
            QTest::addRow("%s, k 0", qPrintable(form)) << form << 11 << "0";
            QTest::addRow("%s, bore 1e308", qPrintable(form)) << form << 0 << "1e308";
            QTest::addRow("%s, reference -1e308", qPrintable(form)) << form << 17 << "-1e308";
        }
    }
    void faults()
    {
        QFETCH(QString, form);
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        w->calculateButton()->click();
        QVERIFY(!results(w).first().isEmpty());
        w->textBox(box)->setText(text);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), OutOfRange);
        QCOMPARE(results(w), emptied(w));
    }

    // "Clear" empties the inputs and results, not the coefficients or the reference.
    void clearKeepsCoefficients()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Method2);
        w->calculateButton()->click();
        w->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        QCOMPARE(boxTexts(w, 0, 14), QStringList(15, QString()));
        QCOMPARE(results(w), emptied(w));
        QCOMPARE(boxTexts(w, {15, 16, 17}), QStringList({"0.00000925", "0.00000620", "68"}));
        QTRY_VERIFY(w->textBox(0)->hasFocus());
        // Calculate then stops at the emptied bore with a beep and no message.
        program.messages.clear();
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QTRY_VERIFY(w->textBox(0)->hasFocus());
    }

    // Every input comes back with every digit (a bore of 4.0026 is not cut to the mask's
    // three decimals; 370 and 68 come back as the masks pad them), the tap and the material
    // with a coefficient of its own; no result, the results page locked.
    void saveAndReopenKeepsInputs_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("I") << Method1;
        QTest::newRow("II") << Method2;
    }
    void saveAndReopenKeepsInputs()
    {
        QFETCH(QString, form);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        QVERIFY(userPick(listNamed(w, QStringLiteral("Combo1")), QStringLiteral("Monel")));
        typePairs(w, {"0=4.0026", "15=0.0000081"});
        chooseTap(w, false);
        w->calculateButton()->click();
        CalculatorWindow *back = saveAndReopen(w, QStringLiteral("Meter run 2"));
        QVERIFY(back);
        QCOMPARE(boxTexts(back, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
                 QStringList({"4.0026", "8.071", "0.570", "50.0", "14.65", "370.0", "50.0", "65.0", "0.00", "1.10",
                              "0.0000069", "1.30", "0.951308", "0.997839", "0.997971", "0.00000810", "0.00000620",
                              "68.0"}));
        QCOMPARE(listNamed(back, QStringLiteral("Combo1"))->currentIndex(), 1);
        QVERIFY(back->findChild<QRadioButton *>(QStringLiteral("Option2"))->isChecked());
        QVERIFY(back->resultsPageLocked());
        QCOMPARE(results(back), emptied(back));
    }

    // A project opened into a window that shows results: the results go, the page locks.
    void reopenIntoOpenWindowEmptiesResults()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Method1);
        fillHeader(w, QStringLiteral("Meter run 3"));
        w->save();
        w->calculateButton()->click();
        QVERIFY(!w->resultsPageLocked());
        CalculatorWindow *back = openProject(Method1, QStringLiteral("Meter run 3"));
        QVERIFY(back);
        QVERIFY(back->resultsPageLocked());
        QCOMPARE(results(back), emptied(back));
        QVERIFY(back->findChild<QRadioButton *>(QStringLiteral("Option1"))->isChecked());
    }

    // The pages hold what they serve: the inputs page the header, the tap, the
    // coefficients with the material list, the reference temperature outside them, the
    // inputs, Calculate and Clear; the results page the results, Report and Save.
    void pagesHoldTheirControls_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("I") << Method1;
        QTest::newRow("II") << Method2;
    }
    void pagesHoldTheirControls()
    {
        QFETCH(QString, form);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        QWidget *inputsPage = w->pages()->widget(0);
        QWidget *resultsPage = w->pages()->widget(1);
        const auto named = [w](const QString &name) { return w->findChild<QWidget *>(name); };
        for (const char *name : {"Frame8", "Frame4", "Frame5", "Frame1", "Frame3", "Text3", "Label3", "Command1", "Command3"})
            QVERIFY2(within(named(QLatin1String(name)), inputsPage), name);
        for (const char *name : {"Frame2", "Command2", "Command4", "Text2(0)"})
            QVERIFY2(within(named(QLatin1String(name)), resultsPage), name);
        const QWidget *coefficients = named(QStringLiteral("Frame5"));
        for (const char *name : {"Combo1", "Label9", "Text1(15)", "Label11", "Text1(16)"})
            QVERIFY2(within(named(QLatin1String(name)), coefficients), name);
        QVERIFY(!within(named(QStringLiteral("Text3")), coefficients));
        QVERIFY(within(named(QStringLiteral("Option1")), named(QStringLiteral("Frame4"))));
        QVERIFY(within(named(QStringLiteral("Text1(11)")), named(QStringLiteral("Frame1"))));
        QVERIFY(within(named(QStringLiteral("Text1(12)")), named(QStringLiteral("Frame3"))));
        QCOMPARE(static_cast<QGroupBox *>(named(QStringLiteral("Frame4")))->title(),
                 QStringLiteral("Static Pressure Measurements  are Taken from the"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label9"))->text(), QStringLiteral("Orifice"));
        QVERIFY(w->findChild<QLabel *>(QStringLiteral("Label9"))->isVisible());
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label11"))->text(), QStringLiteral("Meter Tube"));
    }

    // Save on the results page: an empty location sends the engineer to the input page with
    // the focus in the project name; an empty reference temperature asks for the
    // calculation with every other box filled, and nothing is written.
    void saveAsksForWhatIsMissing()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Method1);
        w->calculateButton()->click();
        QCOMPARE(w->pages()->currentIndex(), 1);
        fillHeader(w, QStringLiteral("Meter run 7"), QString());
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete project details. Project name "
                                                             "and location are required.    "));
        QCOMPARE(w->pages()->currentIndex(), 0);
        QTRY_VERIFY(w->headerBox(0)->hasFocus());
        w->headerBox(1)->setText(QStringLiteral("Station 4"));
        w->textBox(17)->clear();
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM aga_3_1").toInt(), 0);
    }

    // The layouts list their items in the order of their design: 81 for method I, 93 for
    // method II, where the caption of the last result takes Label70 and the revision Label71.
    void reportLayoutOrder()
    {
        TestProgram program;
        QStringList one = FirstSeventy;
        one << QStringList{"Label67", "Label68", "Label69", "ProjectName", "Location", "Date", "Notes",
                           "References", "UserName", "Line7", "Label70"};
        QStringList two = FirstSeventy;
        two << QStringList{"Field28", "Field29", "Label62", "Label63", "Label64", "Label65", "Label66",
                           "Field30", "Field31", "Field32", "Field33", "Label67", "Label68", "Label69", "Label70",
                           "ProjectName", "Location", "Date", "Notes", "References", "UserName", "Line7", "Label71"};
        const report::Report r1 = showCalculator(Method1)->filledReport();
        QCOMPARE(r1.layout().name, QStringLiteral("rptOrificeMethod1"));
        QCOMPARE(itemNames(r1), one);
        QCOMPARE(itemNames(r1).size(), 81);
        const report::Report r2 = showCalculator(Method2)->filledReport();
        QCOMPARE(r2.layout().name, QStringLiteral("rptOrificeMethod2"));
        QCOMPARE(itemNames(r2), two);
        QCOMPARE(itemNames(r2).size(), 93);
    }

    // The operational data stand in two columns, Text1(0) to Text1(7) at 1440 and 5040 from
    // 5220 down, Text1(8) to Text1(14) at 6210 and 9990 from 4860 down, rows 360 apart;
    // each value is found by a marker typed into its box.
    void reportPlacesTheInputs_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("I") << Method1;
        QTest::newRow("II") << Method2;
    }
    void reportPlacesTheInputs()
    {
        QFETCH(QString, form);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        for (int i = 0; i <= 14; ++i)
            w->textBox(i)->setText(QStringLiteral("input %1").arg(i));
        const report::Report r = w->filledReport();
        for (int i = 0; i <= 14; ++i) {
            const bool left = i <= 7;
            const int top = left ? 5220 + 360 * i : 4860 + 360 * (i - 8);
            const QRect value = placeOf(r, QStringLiteral("input %1").arg(i));
            QCOMPARE(QPoint(value.left(), value.top()), QPoint(left ? 5040 : 9990, top));
            const QRect caption = placeOf(r, w->caption(i)->text());
            QCOMPARE(QPoint(caption.left(), caption.top()), QPoint(left ? 1440 : 6210, top));
        }
    }

    // The results under "RESULTS OF CALCULATION:": method I in one column, rows 360 apart
    // from 9270, the two daily flows set apart at 11970 and 12330; method II nine rows on
    // the left from 9270 to 12150, four on the right from 9270, the row 10710 left empty,
    // the hourly flows at 11070 and 11430.
    void reportPlacesTheResults_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QList<QPoint>>("places");
        QList<QPoint> one;
        for (int i = 0; i < 7; ++i)
            one << QPoint(5040, 9270 + 360 * i);
        one << QPoint(5040, 11970) << QPoint(5040, 12330);
        QList<QPoint> two;
        for (int i = 0; i < 9; ++i)
            two << QPoint(5040, 9270 + 360 * i);
        two << QPoint(9810, 9270) << QPoint(9810, 9630) << QPoint(9810, 9990) << QPoint(9810, 10350)
            << QPoint(9810, 11070) << QPoint(9810, 11430);
        QTest::newRow("I") << Method1 << one;
        QTest::newRow("II") << Method2 << two;
    }
    void reportPlacesTheResults()
    {
        QFETCH(QString, form);
        QFETCH(QList<QPoint>, places);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        QCOMPARE(results(w).size(), places.size());
        for (int i = 0; i < places.size(); ++i)
            w->findChild<QLineEdit *>(QStringLiteral("Text2(%1)").arg(i))->setText(QStringLiteral("result %1").arg(i));
        const report::Report r = w->filledReport();
        for (int i = 0; i < places.size(); ++i) {
            const QRect value = placeOf(r, QStringLiteral("result %1").arg(i));
            QCOMPARE(value.topLeft(), places.at(i));
            const QString caption = w->findChild<QLabel *>(QStringLiteral("Label2(%1)").arg(i))->text();
            const QRect captionPlace = placeOf(r, caption);
            QCOMPARE(captionPlace.topLeft(), QPoint(places.at(i).x() == 5040 ? 1440 : 6210, places.at(i).y()));
        }
    }

    // What the report prints after the worked example's calculation: the window's captions
    // and texts as they stand, the material after "Orifice ", the tap picked.
    void reportAfterCalculation_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("expected"); // item=text pairs
        // With Monel the bore at 65 F is 4.000 (1 + 0.00000795 (65 - 68)) = 3.999905 in.
        const QStringList common{
            "Label18=OPERATIONAL DATA:",
            "Label34=RESULTS OF CALCULATION:",
            "Label35=Orifice Monel",
            "Field1=0.00000795",
            "Label36=Meter Tube",
            "Field2=0.00000620",
            QStringLiteral("Label37=Reference Temperature Orifice Plates/Tube [") + QChar(0xB0) + "F]",
            "Field3=68",
            "Label38=Mean Orifice Bore Diameter [in.]",
            "Field4=4.000",
            "Label43=Static Pressure [psia]",
            "Field9=370",
            "Label52=Compressibility Factor at Standard Conditions",
            "Field18=0.997971",
            "Label67=Static Pressure Measurements  are Taken from the",
            "Label68=Downstream Tap",
            "References=Reference: A.G.A Report 3 Orifice Metering of Natural Gas",
            "Notes=Notes: ",
            "Field19=3.999905"};
        QStringList one = common;
        one << "LabelTitle=AGA 3 : Volume Flow Rate Calculation - Method I"
            << QStringLiteral("Label69=Linear Coefficient of Thermal Expansion [in./in.-") + QChar(0xB0) + "F]"
            << "Label61=Flow Rate at Base Conditions [SCFD]"
            << "Label70=Revision: 10.0.0";
        QStringList two = common;
        two << "LabelTitle=AGA 3 : Volume Flow Rate Calculation - Method II"
            << QStringLiteral("Label69=Linear Coefficient of Thermal Expansion [in./in.-") + QChar(0xB0) + "F]:"
            << "Label60=Base Pressure Factor"
            << "Field26=1.00546"
            << "Label61=Base Temperature Factor"
            << "Field27=0.98076"
            << "Label70=Flow Rate at Base Conditions [SCFH]"
            << "Label71=Revision: 10.0.0";
        QTest::newRow("I") << Method1 << one;
        QTest::newRow("II") << Method2 << two;
    }
    void reportAfterCalculation()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, expected);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        QVERIFY(userPick(listNamed(w, QStringLiteral("Combo1")), QStringLiteral("Monel")));
        chooseTap(w, false);
        w->calculateButton()->click();
        QVERIFY(!w->resultsPageLocked());
        const report::Report r = w->filledReport();
        for (const QString &pair : expected) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            QCOMPARE(itemText(r, name), pair.section(QLatin1Char('='), 1));
        }
        // Every result prints as its box shows it.
        for (int i = 0; i < results(w).size(); ++i)
            QVERIFY(placeOf(r, results(w).at(i)).isValid());
    }

    // Plate and tube at their reference temperature keep their measured diameters:
    // d = dr (1 + a1 (Tf - Tr)) with Tf = Tr gives 4.000 and 8.071.
    void referenceAtFlowingTemperature_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("I") << Method1;
        QTest::newRow("II") << Method2;
    }
    void referenceAtFlowingTemperature()
    {
        QFETCH(QString, form);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        w->textBox(17)->setText(QStringLiteral("65"));
        w->calculateButton()->click();
        QCOMPARE(results(w).mid(0, 2), QStringList({"4.000000", "8.071000"}));
    }

    // After "Clear" the report prints the captions with empty values, save the
    // coefficients and the reference temperature that "Clear" leaves.
    void reportAfterClear()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Method1);
        w->calculateButton()->click();
        w->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        const report::Report r = w->filledReport();
        QCOMPARE(itemText(r, QStringLiteral("Label38")), QStringLiteral("Mean Orifice Bore Diameter [in.]"));
        QCOMPARE(itemText(r, QStringLiteral("Label61")), QStringLiteral("Flow Rate at Base Conditions [SCFD]"));
        for (const char *empty : {"Field4", "Field18", "Field19", "Field27"})
            QCOMPARE(itemText(r, QLatin1String(empty)), QString());
        QCOMPARE(QStringList({itemText(r, QStringLiteral("Field1")), itemText(r, QStringLiteral("Field2")),
                              itemText(r, QStringLiteral("Field3"))}),
                 QStringList({"0.00000925", "0.00000620", "68"}));
    }

    // A stored pick of -1 reopens with no material and the stored coefficients; a Save from
    // there keeps -1.
    void noMaterialPicked()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Method1);
        fillHeader(w, QStringLiteral("Meter run 4"));
        w->save();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT cbo_index FROM aga_3_1").toInt(), 0);
        program.execute("Projects.mdb", "UPDATE aga_3_1 SET cbo_index = -1, orifice_temp_expansion = 0.0000091");
        closeWindow(Method1);
        CalculatorWindow *back = openProject(Method1, QStringLiteral("Meter run 4"));
        QVERIFY(back);
        QCOMPARE(listNamed(back, QStringLiteral("Combo1"))->currentIndex(), -1);
        QCOMPARE(boxTexts(back, {15, 16}), QStringList({"0.00000910", "0.00000620"}));
        QCOMPARE(itemText(back->filledReport(), QStringLiteral("Label35")), QStringLiteral("Orifice "));
        program.messages.answers << platform::Answer::Yes;
        back->save();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM aga_3_1").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT cbo_index FROM aga_3_1").toInt(), -1);
    }

    // One name saved from both windows: a row in each table and a list row for each, so
    // that each reopens into its own window.
    void sameNameFromBothWindows()
    {
        TestProgram program;
        for (const QString &form : {Method1, Method2}) {
            CalculatorWindow *w = showCalculator(form);
            fillHeader(w, QStringLiteral("Meter run 8"));
            w->save();
        }
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM aga_3_1").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM aga_3_2").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT group_concat(table_name || '|' || form_id, ' ') FROM "
                                                "(SELECT * FROM projects WHERE project_name = 'Meter run 8' "
                                                "ORDER BY table_name)")
                     .toString(),
                 QStringLiteral("aga_3_1|frmOrificeMethod1 aga_3_2|frmOrificeMethod2"));
    }

    // The tap flags: 1 and 0 for the upstream tap, 0 and 1 for the downstream one.
    void tapFlags()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Method2);
        fillHeader(w, QStringLiteral("Upstream run"));
        w->save();
        chooseTap(w, false);
        fillHeader(w, QStringLiteral("Downstream run"));
        w->save();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT group_concat(option_1 || '/' || option_2, ' ') FROM "
                                                "(SELECT * FROM aga_3_2 ORDER BY project_name_form DESC)")
                     .toString(),
                 QStringLiteral("1/0 0/1"));
    }

    // Save writes the English store in either units system; the loader reads the store of
    // the units system: under Metric a project kept in the Metric store opens, one in the
    // English store does not.
    void metricStore()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = showCalculator(Method1);
        fillHeader(w, QStringLiteral("Meter run 5"));
        w->save();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM aga_3_1").toInt(), 1);
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM aga_3_1").toInt(), 0);
        closeWindow(Method1);
        QVERIFY(!openProject(Method1, QStringLiteral("Meter run 5")));
        program.execute("MProjects.mdb",
                        "INSERT INTO aga_3_1 (project_name_form, project_location, project_date, project_notes, "
                        "option_1, option_2, cbo_index, orifice_temp_expansion, tube_temp_expansion, "
                        "reference_temp_orifice, z_flowing_conditions, z_base_conditions, z_standard_conditions, "
                        "orifice_bore_diameter, tube_internal_diameter, gas_relative_density, differential_pressure, "
                        "base_pressure, static_pressure, contract_base_temp, gas_flowing_temp, aga_3_co2, aga_3_n2, "
                        "viscosity, isentropic_exponent) VALUES ('Meter run 6', 'Station 9', '12/1/2026', '', 0, 1, "
                        "2, 0.0000062, 0.0000062, 60, 0.95, 0.998, 0.999, 2.5, 6.065, 0.6, 100, 14.73, 1370, 60, "
                        "60, 1.5, 0.5, 0.0000069, 1.3)");
        CalculatorWindow *back = openProject(Method1, QStringLiteral("Meter run 6"));
        QVERIFY(back);
        QCOMPARE(boxTexts(back, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
                 QStringList({"2.500", "6.065", "0.600", "100.0", "14.73", "1,370.0", "60.0", "60.0", "1.50", "0.50",
                              "0.0000069", "1.30", "0.950000", "0.998000", "0.999000", "0.00000620", "0.00000620",
                              "60.0"}));
        QCOMPARE(listNamed(back, QStringLiteral("Combo1"))->currentIndex(), 2);
        QVERIFY(back->findChild<QRadioButton *>(QStringLiteral("Option2"))->isChecked());
        QVERIFY(back->resultsPageLocked());
    }

    // The table's columns: the header, then every input column in the order of the record
    // (coefficients, reference temperature, compressibilities, then Text1(0) to Text1(11)),
    // then the tap flags and the material pick that the window keeps.
    void tableColumns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("I") << "aga_3_1";
        QTest::newRow("II") << "aga_3_2";
    }
    void tableColumns()
    {
        QFETCH(QString, table);
        TestProgram program;
        QStringList columns =
            program.scalar("Projects.mdb", QStringLiteral("SELECT group_concat(name) FROM "
                                                          "(SELECT name FROM pragma_table_info('%1') ORDER BY cid)")
                                               .arg(table))
                .toString()
                .split(QLatin1Char(','));
        columns.removeOne(QStringLiteral("id")); // the store's own row key
        QCOMPARE(columns,
                 QStringList({"project_name_form", "project_location", "project_date", "project_notes",
                              "orifice_temp_expansion", "tube_temp_expansion", "reference_temp_orifice",
                              "z_flowing_conditions", "z_base_conditions", "z_standard_conditions",
                              "orifice_bore_diameter", "tube_internal_diameter", "gas_relative_density",
                              "differential_pressure", "base_pressure", "static_pressure", "contract_base_temp",
                              "gas_flowing_temp", "aga_3_co2", "aga_3_n2", "viscosity", "isentropic_exponent",
                              "option_1", "option_2", "cbo_index"}));
    }

    // Junk, blanks, zero, negatives and absurd magnitudes in every input box: the beep,
    // the out-of-range message or finite results; never inf or nan.
    void badInput_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("I") << Method1;
        QTest::newRow("II") << Method2;
    }
    void badInput()
    {
        QFETCH(QString, form);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        const QStringList sound{"4.000",     "8.071", "0.570",    "50.0",     "14.65",      "370",
                                "50",        "65",    "0.00",     "1.10",     "0.0000069",  "1.3",
                                "0.951308",  "0.997839", "0.997971", "0.00000925", "0.00000620", "68"};
        QList<int> inputs;
        for (int i = 0; i < sound.size(); ++i)
            inputs << i;
        QList<int> resultRows;
        for (int i = 0; i < results(w).size(); ++i)
            resultRows << FirstResult + i;
        checkJunkInEveryBox(
            w, program.messages,
            [w, sound] {
                for (int i = 0; i < sound.size(); ++i)
                    w->textBox(i)->setText(sound.at(i));
            },
            inputs, resultRows);
    }
};

PLEXOR_TEST(TestOrificeWindow)
#include "tst_orifice_window.moc"
