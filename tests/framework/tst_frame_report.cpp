// What a described window's report prints: captions naming picks, values in patterns,
// headings of fixed text, stepped lines named and placed, drawings a component gives, and
// lines the layout holds hidden.
#include <QAbstractButton>
#include <QLine>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QtTest>

#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "tests/framework/calculator_fixtures.h"
#include "tests/support/report_items.h"

namespace {

// The plain report with a line the layout holds hidden under the class caption.
CalculatorSpec hiddenLineReportSpec()
{
    CalculatorSpec s = reportOfDrawings(false);
    s.formId = QStringLiteral("frmHiddenLineReportFixture");
    ReportRow hidden;
    hidden.captionItem = 5003;
    hidden.valueItem = 5004;
    hidden.captionName = QStringLiteral("Label72");
    hidden.valueName = QStringLiteral("Field9");
    hidden.captionBox = {2160, 9360, 3600, 270};
    hidden.valueBox = {5760, 9360, 1170, 270};
    s.report.hiddenRows = {hidden};
    return s;
}

} // namespace

class TestFrameReport : public QObject {
    Q_OBJECT
private slots:
    // A report line that prints the pick of its row: the text of the option or entry picked,
    // the last with none; a line without such texts prints no value for an option group.
    void reportLinePrintsThePick_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("printed"); // Steel picked, PE picked, none picked
        QTest::newRow("texts") << QStringList{"Steel pipe", "PE pipe"} << QStringList{"Steel pipe", "PE pipe", "PE pipe"};
        QTest::newRow("none") << QStringList() << QStringList{"", "", ""};
    }
    void reportLinePrintsThePick()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, printed);
        CalculatorSpec spec = pagedSpec();
        ReportRow line;
        line.box = 1;
        line.pickTexts = texts;
        spec.report.rows << line;
        Fixture f(QStringLiteral("English"), &spec);
        QStringList shown;
        f.window->option(1, 0)->click();
        shown << f.window->reportValue(1);
        f.window->option(1, 1)->click();
        shown << f.window->reportValue(1);
        f.window->resetForRestore();
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"material", 5}});
        shown << f.window->reportValue(1);
        QCOMPARE(shown, printed);
    }

    // Stepped report lines left as they are take the names the layout counts and the common
    // column; asked to, they take names from the first numbers given, one more a line, and
    // the caption and value boxes their box's place gives, at each line's own top.
    void stepRowsNamedAndPlaced()
    {
        ReportSpec r;
        r.stepRows({0, 1}, 3960, 360);
        r.stepRows({7, 8}, 8100, 450,
                   {.firstLabel = 44, .firstField = 10, .place = [](int box) {
                        return box == 8 ? ReportLinePlace{1440, 3330, 4770, 3420, true} : ReportLinePlace{2160, 3960, 6120, 1350};
                    }});
        r.stepRows({9}, 9000, 360, {.firstLabel = 0, .firstField = 12});
        r.numberRows();
        for (int i : {0, 1, 4}) {
            QVERIFY(r.rows[i].captionBox.isNull());
            QVERIFY(r.rows[i].valueBox.isNull());
            QVERIFY(!r.rows[i].valueIsLabel);
        }
        QVERIFY(r.rows[0].captionName.isEmpty() && r.rows[0].valueName.isEmpty());
        QCOMPARE(r.rows[4].captionName, QString());
        QCOMPARE(r.rows[4].valueName, QStringLiteral("Field12"));
        const report::Layout l = CalculatorLayout(r);
        const auto item = [&l](int number) { return l.find(number) ? *l.find(number) : report::Item(); };
        // Off: Label35/Field1 and Label36/Field2 as the layout counts them, in the common
        // column (captions at 2160, 3600 wide; values at 5760, 1170 wide), 3960 and 3960 + 360.
        QCOMPARE(item(4019).name, QStringLiteral("Label35"));
        QCOMPARE(item(4019).box, QRect(2160, 3960, 3600, 270));
        QCOMPARE(item(4022).name, QStringLiteral("Field2"));
        QCOMPARE(item(4022).box, QRect(5760, 4320, 1170, 270));
        QCOMPARE(item(4022).kind, report::ItemKind::Field);
        // On: Label44/Field10 at 8100 by the common place, Label45/Field11 at 8100 + 450 by its
        // own, the value in a label.
        QCOMPARE(item(4023).name, QStringLiteral("Label44"));
        QCOMPARE(item(4023).box, QRect(2160, 8100, 3960, 270));
        QCOMPARE(item(4024).name, QStringLiteral("Field10"));
        QCOMPARE(item(4024).box, QRect(6120, 8100, 1350, 270));
        QCOMPARE(item(4024).kind, report::ItemKind::Field);
        QCOMPARE(item(4025).name, QStringLiteral("Label45"));
        QCOMPARE(item(4025).box, QRect(1440, 8550, 3330, 270));
        QCOMPARE(item(4026).name, QStringLiteral("Field11"));
        QCOMPARE(item(4026).box, QRect(4770, 8550, 3420, 270));
        QCOMPARE(item(4026).kind, report::ItemKind::Label);
        // The value named, the caption left to the count (the fifth line: Label39), in the
        // common column.
        QCOMPARE(item(4027).name, QStringLiteral("Label39"));
        QCOMPARE(item(4028).name, QStringLiteral("Field12"));
        QCOMPARE(item(4028).box, QRect(5760, 9000, 1170, 270));
    }

    // A heading prints its fixed text; a line of a box prints the box's caption and text.
    void reportHeadingOfAFixedText()
    {
        Fixture f(QStringLiteral("English"), &kept<modelsSpec>());
        f.window->box(0)->setText(QStringLiteral("2"));
        f.window->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*f.window);
        QCOMPARE(itemText(r, QStringLiteral("Label51")), QStringLiteral("Gasunie Model:"));
        QCOMPARE(itemText(r, QStringLiteral("Label43")), QStringLiteral("Depth [ft]"));
        QCOMPARE(itemText(r, QStringLiteral("Field9")), QStringLiteral("4.00"));
    }

    // ---- What a report prints and a window says beyond its rows ----
    // A pick named in the report's caption, of a list or of an option group; a row's value is
    // its text whether a pick shows or hides it (a text of its own comes from a component);
    // none of it set, the caption and the text as the window shows them.
    void reportCaptionsAndValues_data()
    {
        QTest::addColumn<int>("material");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("steel: the wall hidden")
            << 0 << QStringList{"Length [ft]", "Pipe of Steel", "Class location: 3", "SDR"}
            << QStringList{"100.0", "", "", "11"};
        QTest::newRow("PE: the wall shown") << 1 << QStringList{"Length [ft]", "Pipe of PE", "Class location: 3", "SDR"}
                                            << QStringList{"100.0", "", "", "11"};
    }
    void reportCaptionsAndValues()
    {
        QFETCH(int, material);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, values);
        Fixture f(QStringLiteral("English"), &kept<reportAndOpeningSpec>());
        CalculatorWindow *w = f.window.get();
        w->option(1, material)->click();
        w->box(6)->setText(QStringLiteral("11"));
        QStringList printedCaptions, printedValues;
        for (int row : {0, 1, 2, 6}) {
            printedCaptions << w->reportCaption(row);
            printedValues << (row == 1 || row == 2 ? QString() : w->reportValue(row));
        }
        QCOMPARE(printedCaptions, captions);
        QCOMPARE(printedValues, values);
        // The plain purge: its material row has no caption of its own in the report.
        Fixture plain(QStringLiteral("English"), &paged());
        plain.window->option(1, material)->click();
        QCOMPARE(plain.window->reportCaption(1), QStringLiteral("Material"));
    }

    // A report's drawings: a picture a component draws, a blank where it draws none (never the
    // logo), a rule, the panel on a page of its own; a caption printing a row's label. None of
    // it described: the captions print their own texts on one page.
    void reportDrawingsAndRowCaptions_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("drawn on a second page") << true;
        QTest::newRow("plain, one page") << false;
    }
    void reportDrawingsAndRowCaptions()
    {
        QFETCH(bool, drawn);
        Fixture f(QStringLiteral("English"), drawn ? &kept<drawnReportSpec>() : &kept<plainReportSpec>());
        f.window->box(0)->setText(QStringLiteral("10"));
        f.window->box(1)->setText(QStringLiteral("2"));
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text(), QStringLiteral("20.0"));
        const report::Report r = FillCalculatorReport(*f.window);
        QCOMPARE(r.text(5001), QStringLiteral("Class:"));
        QCOMPARE(r.text(5002), drawn ? QStringLiteral("Class 150") : QStringLiteral("(none)"));
        QCOMPARE(r.pageCount(), drawn ? 2 : 1);
        if (!drawn) {
            // The logo is the only picture, and the common frame's rules the only rules.
            for (const report::Item &i : r.layout().items) {
                QVERIFY(i.kind != report::ItemKind::Image || i.number == f.window->spec().report.imageItem);
                QVERIFY(i.kind != report::ItemKind::Line || i.name != QStringLiteral("Line8"));
            }
            return;
        }
        const report::Item *sketch = r.layout().find(5003);
        QCOMPARE(sketch->kind, report::ItemKind::Image);
        QCOMPARE(sketch->image.pixel(0, 0), qRgb(255, 0, 0));
        const report::Item *none = r.layout().find(5004);
        QCOMPARE(none->kind, report::ItemKind::Image);
        QVERIFY(!none->image.isNull());
        QCOMPARE(none->image.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(r.layout().find(5005)->kind, report::ItemKind::Line);
        QCOMPARE(r.layout().find(5005)->line, QLine(900, 15500, 11430, 15500));
    }

    // A line the layout holds hidden: its caption label and value field stand named at their
    // places and print nothing, the printed lines unchanged; a layout without one has no such items.
    void hiddenReportLinesPrintNothing_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("a hidden line") << true;
        QTest::newRow("none") << false;
    }
    void hiddenReportLinesPrintNothing()
    {
        QFETCH(bool, hidden);
        Fixture f(QStringLiteral("English"), hidden ? &kept<hiddenLineReportSpec>() : &kept<plainReportSpec>());
        f.window->box(0)->setText(QStringLiteral("10"));
        f.window->box(1)->setText(QStringLiteral("2"));
        f.window->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*f.window);
        for (const ReportRow &row : f.window->spec().report.rows) {
            QCOMPARE(r.text(row.captionItem), f.window->reportCaption(row.box));
            QCOMPARE(r.text(row.valueItem), f.window->reportValue(row.box));
        }
        const report::Item *caption = nullptr, *value = nullptr;
        for (const report::Item &i : r.layout().items) {
            if (i.name == QLatin1String("Label72"))
                caption = &i;
            if (i.name == QLatin1String("Field9"))
                value = &i;
        }
        QCOMPARE(caption != nullptr, hidden);
        QCOMPARE(value != nullptr, hidden);
        if (!hidden)
            return;
        QCOMPARE(caption->number, 5003);
        QCOMPARE(caption->kind, report::ItemKind::Label);
        QCOMPARE(caption->box, QRect(2160, 9360, 3600, 270));
        QCOMPARE(value->number, 5004);
        QCOMPARE(value->kind, report::ItemKind::Field);
        QCOMPARE(value->box, QRect(5760, 9360, 1170, 270));
        QCOMPARE(r.text(5003), QString());
        QCOMPARE(r.text(5004), QString());
    }
};

QTEST_MAIN(TestFrameReport)
#include "tst_frame_report.moc"
