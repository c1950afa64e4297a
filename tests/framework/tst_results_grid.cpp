/*
 * Checks a results grid on its own, then follows its contents out to a report table and a printed
 * PDF. Each test builds its own ResultsGrid, so nothing carries over between tests, and each _data
 * method feeds its rows to the test of the same name. Two ways of counting meet here: setCell,
 * cell, setHeading and setColumnAlignment count from 1, while the calls inherited from the table
 * widget, such as item, setColumnWidth and setColumnHidden, count from 0. GridReportTable turns
 * the grid into the table that the last two tests check, first as data and then as printed text.
 */
#include <QHeaderView>
#include <QtTest>

#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include "framework/results_grid.h"
#include "platform/report/report.h"
#include "tests/support/pdf_reading.h"

class TestResultsGrid : public QObject {
    Q_OBJECT

private slots:
    // The grid in cells() has 3 rows and 4 columns, so 3, 4 is the last position inside, and 4, 1
    // and 1, 5 are the first ones past each edge.
    void cells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("inside");
        QTest::newRow("first cell") << 1 << 1 << true;
        QTest::newRow("last cell") << 3 << 4 << true;
        QTest::newRow("row 0") << 0 << 1 << false;
        QTest::newRow("column 0") << 1 << 0 << false;
        QTest::newRow("row beyond") << 4 << 1 << false;
        QTest::newRow("column beyond") << 1 << 5 << false;
    }
    void cells()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, inside);
        ResultsGrid g(3, 4);
        QCOMPARE(g.setCell(row, col, QStringLiteral("475.49")), inside);
        QCOMPARE(g.cell(row, col), inside ? QStringLiteral("475.49") : QString());
        // Walks the whole widget, so a refused write that landed in some other cell is found too.
        // It counts items, which means a cell never written must hold no item at all.
        int filled = 0;
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.columnCount(); ++c)
                if (const QTableWidgetItem *i = g.item(r, c)) {
                    ++filled;
                    // Counted from 1: the widget's own cell one row and one column back.
                    QCOMPARE(QPoint(c, r), QPoint(col - 1, row - 1));
                    QCOMPARE(i->text(), QStringLiteral("475.49"));
                }
        QCOMPARE(filled, inside ? 1 : 0);
    }

    // The user reads results; typing, F2 and a double-click change nothing.
    void userCannotEdit()
    {
        ResultsGrid g(2, 2);
        g.setCell(1, 1, QStringLiteral("12.5"));
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // The widget's 0, 0 is the cell filled above as 1, 1; F2 and the typed keys act on the
        // current cell.
        g.setCurrentCell(0, 0);
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_F2);
        QTest::keyClicks(&g, QStringLiteral("99"));
        QTest::keyClick(&g, Qt::Key_Return);
        // The item's rectangle is in the viewport's coordinates, so the double-click goes to the
        // viewport, not to the grid.
        const QRect cell = g.visualItemRect(g.item(0, 0));
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClicks(g.viewport(), QStringLiteral("7"));
        QVERIFY(g.findChildren<QLineEdit *>().isEmpty()); // no cell editor opened
        QCOMPARE(g.cell(1, 1), QStringLiteral("12.5"));
        // A table item is editable by default, so turning off the edit triggers alone would leave
        // this flag set.
        QVERIFY(!(g.item(0, 0)->flags() & Qt::ItemIsEditable));
    }

    void sizeHeadingsAndAlignment()
    {
        ResultsGrid g(3, 2);
        g.setCell(3, 2, QStringLiteral("last"));
        // Set between two writes to the column: the cell already filled must change, and the one
        // filled later must take it as well.
        g.setColumnAlignment(2, Qt::AlignRight);
        QCOMPARE(Qt::Alignment(g.item(2, 1)->textAlignment()), Qt::AlignRight | Qt::AlignVCenter);
        g.setCell(1, 2, QStringLiteral("later"));
        QCOMPARE(Qt::Alignment(g.item(0, 1)->textAlignment()), Qt::AlignRight | Qt::AlignVCenter);
        QVERIFY(!g.hasHeadings());
        g.setHeading(2, QStringLiteral("Pressure [psig]"));
        QVERIFY(g.hasHeadings());
        QCOMPARE(g.horizontalHeaderItem(1)->text(), QStringLiteral("Pressure [psig]"));

        g.setRows(2); // the third row goes
        // A row that comes back is a new one: "last" went with the old third row.
        g.setRows(3);
        QCOMPARE(g.cell(3, 2), QString());
        g.setCols(3);
        QCOMPARE(g.cols(), 3);
        QCOMPARE(g.columnAlignment(2), Qt::AlignRight);
        QCOMPARE(g.columnAlignment(3), Qt::AlignLeft);
        // Clears the cells' text only; the headings stay.
        g.clearCells();
        QCOMPARE(g.cell(1, 2), QString());
        QCOMPARE(g.heading(2), QStringLiteral("Pressure [psig]"));
    }

    // Widths in proportion to the screen's: 200, 100 and 100 pixels of 8000 twips.
    void reportTable_data()
    {
        QTest::addColumn<bool>("headings");
        QTest::addColumn<bool>("hideSecondColumn");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<int>("headingRows");
        QTest::newRow("headings and every column")
            << true << false << QList<int>{4000, 2000, 2000}
            << QList<QStringList>{{"Segment", "Length", "Drop"}, {"A-B", "12.5", "40"}, {"B-C", "", "3.25"}} << 1;
        QTest::newRow("no headings") << false << false << QList<int>{4000, 2000, 2000}
                                     << QList<QStringList>{{"A-B", "12.5", "40"}, {"B-C", "", "3.25"}} << 0;
        // Hiding the 100-pixel second column leaves 300 pixels to share 8000 twips: 200/300 gives
        // 5333 and 100/300 gives 2667, still 8000 together.
        QTest::newRow("hidden column left out")
            << true << true << QList<int>{5333, 2667}
            << QList<QStringList>{{"Segment", "Drop"}, {"A-B", "40"}, {"B-C", "3.25"}} << 1;
    }
    void reportTable()
    {
        QFETCH(bool, headings);
        QFETCH(bool, hideSecondColumn);
        QFETCH(QList<int>, widths);
        QFETCH(QList<QStringList>, rows);
        QFETCH(int, headingRows);
        ResultsGrid g(2, 3);
        // The widths as set: a grid's last column otherwise takes the room the others leave.
        g.horizontalHeader()->setStretchLastSection(false);
        g.setColumnWidth(0, 200);
        g.setColumnWidth(1, 100);
        g.setColumnWidth(2, 100);
        g.setColumnAlignment(3, Qt::AlignRight);
        if (headings) {
            g.setHeading(1, QStringLiteral("Segment"));
            g.setHeading(2, QStringLiteral("Length"));
            g.setHeading(3, QStringLiteral("Drop"));
        }
        g.setCell(1, 1, QStringLiteral("A-B"));
        g.setCell(1, 2, QStringLiteral("12.5"));
        g.setCell(1, 3, QStringLiteral("40"));
        // Row 2 gets no Length; the table must carry an empty text there, or 3.25 would slide
        // under the wrong heading.
        g.setCell(2, 1, QStringLiteral("B-C"));
        g.setCell(2, 3, QStringLiteral("3.25"));
        g.setColumnHidden(1, hideSecondColumn);
        const report::Table t = GridReportTable(g, 8000);
        QCOMPARE(t.columnWidths, widths);
        QCOMPARE(t.rows, rows);
        QCOMPARE(t.headingRows, headingRows);
        // Looked up from the ends, so it holds for two columns as for three: Drop keeps its
        // alignment when the column before it is left out.
        QCOMPARE(t.alignments.last(), Qt::AlignRight);
        QCOMPARE(t.alignments.first(), Qt::AlignLeft);
    }

    void printedIntoPdf()
    {
        ResultsGrid g(3, 3);
        const QStringList headings{"Station", "Pressure [psig]", "Flow [MMscfd]"};
        for (int c = 1; c <= 3; ++c)
            g.setHeading(c, headings[c - 1]);
        const QList<QStringList> rows{{"Compressor 1", "1,000.0", "250.5"},
                                      {"Meter run", "962.5", "250.5"},
                                      {"City gate", "412.75", "248.0"}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                g.setCell(r, c, rows[r - 1][c - 1]);
        g.setColumnAlignment(2, Qt::AlignRight);
        g.setColumnAlignment(3, Qt::AlignRight);

        report::Layout l;
        report::Item title;
        title.number = 1;
        title.kind = report::ItemKind::Label;
        title.text = QStringLiteral("PRESSURE PROFILE:");
        // Ends at 1080 + 270 = 1350, above the table's top at 1440.
        title.box = {1440, 1080, 7200, 270};
        title.bold = true;
        report::Item table;
        table.number = 2;
        table.kind = report::ItemKind::Table;
        table.box = {1440, 1440, 8640, 2880};
        l.items << title << table;
        report::Report r(l);
        // The 2 must match the table item's number. The box's own width is passed so that the
        // columns fill it.
        r.setTable(2, GridReportTable(g, table.box.width()));

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("grid.pdf"));
        QVERIFY(r.savePdf(pdf));
        const QString content = pdfText(pdf, true);
        QVERIFY2(content.contains(QStringLiteral("PRESSURE PROFILE:")), qPrintable(content));
        // The gaps vary with the column widths, so one or more spaces are accepted between cells.
        QVERIFY2(content.contains(QRegularExpression(QStringLiteral(R"(Station +Pressure \[psig\] +Flow \[MMscfd\])"))), qPrintable(content));
        for (const QStringList &row : rows) {
            // Escaped so that the point in "1,000.0" matches only a point.
            const QString line = QRegularExpression::escape(row[0]) + " +" + QRegularExpression::escape(row[1]) + " +" +
                                 QRegularExpression::escape(row[2]);
            QVERIFY2(content.contains(QRegularExpression(line)), qPrintable(line + " not in: " + content));
        }
    }
};

// Widgets need the application object this macro creates.
QTEST_MAIN(TestResultsGrid)
#include "tst_results_grid.moc"
