#include <QtTest>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/report/report.h"
#include "tests/support/pdf_reading.h"

using report::Item;
using report::ItemKind;

namespace {

Item item(int number, ItemKind kind, QRect box)
{
    Item i;
    i.number = number;
    i.name = QStringLiteral("Item%1").arg(number);
    i.kind = kind;
    i.box = box;
    return i;
}

Item textAt(int number, ItemKind kind, QRect box, const QString &text)
{
    Item i = item(number, kind, box);
    i.text = text;
    return i;
}

// The page drawn on a white image at 0.1 pixel per twip (144 dpi).
constexpr double kPixelsPerTwip = 0.1;
QImage rendered(const report::Report &r)
{
    QImage page(QSize(1224, 1584), QImage::Format_RGB32); // Letter: 12240 x 15840 twips
    page.fill(Qt::white);
    QPainter p(&page);
    r.paint(p, kPixelsPerTwip);
    p.end();
    return page;
}

QColor colourAt(const QImage &page, QRect twips)
{
    return page.pixelColor(QPoint(int(twips.center().x() * kPixelsPerTwip), int(twips.center().y() * kPixelsPerTwip)));
}

// Pixels darker than mid grey inside a box given in twips.
int inkIn(const QImage &page, QRectF twips)
{
    int ink = 0;
    const QRect px(int(twips.left() * kPixelsPerTwip), int(twips.top() * kPixelsPerTwip),
                   int(twips.width() * kPixelsPerTwip), int(twips.height() * kPixelsPerTwip));
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            ink += qGray(page.pixel(x, y)) < 128;
    return ink;
}

report::Table stations()
{
    report::Table t;
    t.columnWidths = {2880, 2160, 2160};
    t.alignments = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight};
    t.headingRows = 1;
    t.rows = {{QStringLiteral("Station"), QStringLiteral("Pressure"), QStringLiteral("Flow")},
              {QStringLiteral("Inlet"), QStringLiteral("1,000.0"), QStringLiteral("25.50")},
              {QStringLiteral("Outlet"), QStringLiteral("412.7"), QStringLiteral("25.50")}};
    return t;
}

const QRect kTableBox(1440, 1440, 7200, 1440);

// The report's face at a size in twips (1440 to the inch, 20 to the point): its metrics then
// read in twips.
QFontMetricsF metricsAt(double points)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(points * 20));
    return QFontMetricsF(f);
}

QStringList wordsOf(const QString &text) { return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

} // namespace

class TestReport : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void tableInPdf()
    {
        report::Layout l;
        l.items << item(1, ItemKind::Table, kTableBox);
        report::Report r(l);
        r.setTable(1, stations());
        const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
        QVERIFY(r.savePdf(pdf));
        const QString text = pdfText(pdf, true);
        // Each row's cells on one line, left to right.
        for (const char *row : {"Station +Pressure +Flow", "Inlet +1,000.0 +25.50", "Outlet +412.7 +25.50"})
            QVERIFY2(text.contains(QRegularExpression(QLatin1String(row))), qPrintable(QLatin1String(row) + QStringLiteral(" not in: ") + text));
    }

    // Forty rows in a box for five: drawn smaller, every one printed.
    void rowsBeyondTheBoxAreShrunkNotDropped()
    {
        report::Table t;
        t.columnWidths = {3600, 3600};
        for (int n = 1; n <= 40; ++n)
            t.rows << QStringList{QStringLiteral("Segment %1").arg(n), QStringLiteral("%1.5").arg(n * 10)};
        report::Layout l;
        l.items << item(1, ItemKind::Table, {1440, 1440, 7200, 1350});
        report::Report r(l);
        r.setTable(1, t);
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        QVERIFY(r.savePdf(pdf));
        const QString text = pdfText(pdf, true);
        for (int n = 1; n <= 40; ++n)
            QVERIFY2(text.contains(QStringLiteral("Segment %1 ").arg(n)) && text.contains(QStringLiteral("%1.5").arg(n * 10)),
                     qPrintable(QString::number(n)));
        // Nothing drawn below the box.
        const QImage page = rendered(r);
        QCOMPARE(inkIn(page, QRectF(1440, 1440 + 1350 + 20, 7200, 1000)), 0);
        QVERIFY(inkIn(page, QRectF(1440, 1440, 7200, 1350)) > 0);
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(pdfText(pdf).count(QLatin1Char('\f')), 1);
    }

    // A table that continues: a box of 1,350 twips holds five rows of 270, the heading and
    // four segments, so ten segments take pages of 4, 4 and 2, each headed again; the page
    // title goes on every page, the other label on the first only.
    void continuingTableGoesOnToFurtherPages()
    {
        report::Table t;
        t.columnWidths = {3600, 3600};
        t.headingRows = 1;
        t.continues = true;
        t.rows << QStringList{QStringLiteral("Segment"), QStringLiteral("Length")};
        for (int n = 1; n <= 10; ++n)
            t.rows << QStringList{QStringLiteral("Segment %1").arg(n), QStringLiteral("%1.5").arg(n * 10)};
        report::Layout l;
        Item title = item(1, ItemKind::Label, {1440, 720, 7200, 270});
        title.everyPage = true;
        l.items << title << item(2, ItemKind::Label, {1440, 3240, 7200, 270})
                << item(3, ItemKind::Table, {1440, 1440, 7200, 1350});
        report::Report r(l);
        r.setText(1, QStringLiteral("Profile"));
        r.setText(2, QStringLiteral("Prepared by"));
        r.setTable(3, t);
        QCOMPARE(r.pageCount(), 3);
        const QList<QStringList> expected{
            {"Profile", "Prepared by", "Segment", "Segment 1", "Segment 2", "Segment 3", "Segment 4"},
            {"Profile", "Segment", "Segment 5", "Segment 6", "Segment 7", "Segment 8"},
            {"Profile", "Segment", "Segment 9", "Segment 10"}};
        for (int page = 0; page < 3; ++page) {
            QStringList firstColumn;
            for (const report::TextPlacement &p : r.textPlacements(page)) {
                if (p.box.left() < 1440 + 3600)
                    firstColumn << p.text;
                // Full size: a continuing table is not shrunk to its box.
                if (p.number == 3)
                    QCOMPARE(p.font.pixelSize(), 180);
                // Rows from the box's top down, none below it.
                QVERIFY(p.box.bottom() <= 1440 + 1350 + 0.5 || p.number != 3);
            }
            QCOMPARE(firstColumn, expected[page]);
        }
        QVERIFY(r.textPlacements(3).isEmpty());
        const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
        QVERIFY(r.savePdf(pdf));
        const QStringList pages = pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 3);
        QVERIFY(pages[0].contains(QStringLiteral("40.5")) && !pages[0].contains(QStringLiteral("50.5")));
        QVERIFY(pages[1].contains(QStringLiteral("50.5")) && pages[1].contains(QStringLiteral("80.5")));
        QVERIFY(pages[2].contains(QStringLiteral("100.5")) && !pages[2].contains(QStringLiteral("Prepared by")));
    }

    // A detail section broken at 15,120 twips: an item below the break prints on the second
    // page moved up by it (a label at 15,570 at 450), the others on the first; a continuing
    // table below the break takes its further pages after the second.
    void pageBreaks()
    {
        report::Layout l;
        l.pageBreaks = {15120};
        l.items << item(1, ItemKind::Label, {1440, 450, 3600, 270}) << item(2, ItemKind::Label, {1440, 15570, 3600, 270})
                << report::lineItem(3, QStringLiteral("Rule"), QLine(900, 30060, 11430, 30060));
        report::Table t;
        t.columnWidths = {3600};
        t.continues = true;
        for (int n = 1; n <= 12; ++n)
            t.rows << QStringList{QStringLiteral("Row %1").arg(n)};
        l.items << item(4, ItemKind::Table, {1440, 16200, 3600, 1350});
        report::Report r(l);
        r.setText(1, QStringLiteral("Data block"));
        r.setText(2, QStringLiteral("Figure panel"));
        r.setTable(4, t);
        // Twelve rows, five a page: three pages of the table from the second page on.
        QCOMPARE(r.pageCount(), 4);
        const QList<report::TextPlacement> first = r.textPlacements(0), second = r.textPlacements(1);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first[0].text, QStringLiteral("Data block"));
        QCOMPARE(second[0].text, QStringLiteral("Figure panel"));
        QCOMPARE(second[0].box.top(), 450.0);
        QCOMPARE(second[1].text, QStringLiteral("Row 1"));
        QCOMPARE(second[1].box.top(), 16200.0 - 15120.0);
        QCOMPARE(r.textPlacements(3).size(), 2); // rows 11 and 12
        // The rule at 30,060 is drawn on the second page at 14,940.
        QImage page(1224, 1584, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        r.paint(p, kPixelsPerTwip, 1);
        p.end();
        QVERIFY(inkIn(page, QRectF(3000, 14940 - 30, 3000, 60)) > 0);
    }

    // A continuing table whose rows all fit is one page, drawn as any table is.
    void continuingTableThatFitsIsOnePage()
    {
        report::Layout l;
        l.items << item(1, ItemKind::Table, kTableBox);
        report::Table t = stations();
        report::Report plain(l);
        plain.setTable(1, t);
        t.continues = true;
        report::Report continuing(l);
        continuing.setTable(1, t);
        QCOMPARE(continuing.pageCount(), 1);
        QCOMPARE(rendered(continuing), rendered(plain));
    }

    // A right-aligned column sets its text against the cell's right rule; a left-aligned one
    // against its left rule.
    void cellAlignment()
    {
        report::Layout l;
        l.items << item(1, ItemKind::Table, kTableBox);
        report::Report r(l);
        r.setTable(1, stations());
        const QImage page = rendered(r);
        const double rowHeight = 9 * 30; // the default: one and a half times 9 points
        const double inletTop = kTableBox.top() + rowHeight + 30, inletHeight = rowHeight - 60;
        // Station column 1440..4320, Pressure 4320..6480; keep clear of the rules.
        const double stationLeft = kTableBox.left() + 30, pressureLeft = 4320 + 30, half = 1080 - 60;
        QVERIFY(inkIn(page, QRectF(stationLeft, inletTop, half, inletHeight)) > 0);
        QCOMPARE(inkIn(page, QRectF(stationLeft + 1440, inletTop, 1440 - 60, inletHeight)), 0);
        QCOMPARE(inkIn(page, QRectF(pressureLeft, inletTop, half, inletHeight)), 0);
        QVERIFY(inkIn(page, QRectF(pressureLeft + 1080, inletTop, half, inletHeight)) > 0);
    }

    // An image item shows its own picture when it has one, else the report's picture (the
    // logo of every layout), as before.
    void pictures_data()
    {
        QTest::addColumn<bool>("reportPicture");
        QTest::addColumn<bool>("ownImage");
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::newRow("report picture only") << true << false << QColor(Qt::blue) << QColor(Qt::blue);
        QTest::newRow("own image beside the report picture") << true << true << QColor(Qt::blue) << QColor(Qt::red);
        QTest::newRow("own image only") << false << true << QColor(Qt::white) << QColor(Qt::red);
        QTest::newRow("neither") << false << false << QColor(Qt::white) << QColor(Qt::white);
    }
    void pictures()
    {
        QFETCH(bool, reportPicture);
        QFETCH(bool, ownImage);
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        const QRect a(1440, 1440, 1440, 1440), b(4320, 1440, 2880, 1440);
        report::Layout l;
        l.items << item(1, ItemKind::Image, a) << item(2, ItemKind::Image, b);
        report::Report r(l);
        if (reportPicture) {
            QImage logo(40, 40, QImage::Format_RGB32);
            logo.fill(Qt::blue);
            const QString path = dir.filePath(QStringLiteral("logo.png"));
            QVERIFY(logo.save(path));
            r.setPicture(1, path);
        }
        if (ownImage) {
            QImage chart(200, 100, QImage::Format_RGB32);
            chart.fill(Qt::red);
            r.setImage(2, chart);
        }
        const QImage page = rendered(r);
        QCOMPARE(colourAt(page, a), first);
        QCOMPARE(colourAt(page, b), second);
        QCOMPARE(r.hasPicture(), reportPicture);
    }

    void imageInPdf()
    {
        report::Layout l;
        l.items << item(1, ItemKind::Image, {1440, 1440, 5760, 2880});
        report::Report r(l);
        QImage chart(320, 160, QImage::Format_RGB32);
        chart.fill(Qt::darkGreen);
        r.setImage(1, chart);
        const QString pdf = dir.filePath(QStringLiteral("image.pdf"));
        QVERIFY(r.savePdf(pdf));
        QCOMPARE(pdfImageSizes(pdf), QList<QSize>{QSize(320, 160)});
    }

    // A text too wide for its box is drawn smaller; where even the smallest readable size
    // does not fit one line it goes on two lines if the box is tall enough for them; a box
    // tall enough for two lines at the item's size holds running text, wrapped at that size;
    // a number (one word) is only ever drawn smaller. Widths are fractions of the text's own
    // width at 9 points, so each case stands whatever the face measures.
    void textFitsItsBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("widthAt9");   // box width, as a fraction of the text's width at 9 pt
        QTest::addColumn<int>("height");        // twips
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("minPoints");
        QTest::addColumn<double>("maxPoints");
        const QString caption = QStringLiteral("Maximum Allowable Operating Pressure [psig]");
        const QString number = QStringLiteral("0.00004510");
        // 1.1: room to spare, drawn as designed.
        QTest::newRow("fits as is") << caption << 1.1 << 270 << 1 << 9.0 << 9.0;
        // 0.93: it needs some 8.25 pt with its blank, above the 8-point floor.
        QTest::newRow("shrinks") << caption << 0.93 << 270 << 1 << 8.0 << 8.75;
        // 0.6: one line needs 5.4 pt, under the floor; 400 twips hold two lines of 8 pt
        // (each about 1.16 times the size: 186 twips) but not two of 9 pt (210 each).
        QTest::newRow("floor, then two lines") << caption << 0.6 << 400 << 2 << 8.0 << 8.75;
        // 1260 twips hold six lines at 9 pt: notes wrap at their own size.
        QTest::newRow("running text wraps at its size") << caption << 0.75 << 1260 << 2 << 9.0 << 9.0;
        // A number is one word: in the same tall box it is only drawn smaller (under 4.5 pt
        // with the blank it keeps before the next box).
        QTest::newRow("number shrinks, never wraps") << number << 0.5 << 1260 << 1 << 4.0 << 4.75;
        // 0.9: 8.1 pt, a little less for the blank a text keeps before the next box.
        QTest::newRow("number shrinks a little") << number << 0.9 << 270 << 1 << 7.5 << 8.25;
    }
    void textFitsItsBox()
    {
        QFETCH(QString, text);
        QFETCH(double, widthAt9);
        QFETCH(int, height);
        QFETCH(int, lines);
        QFETCH(double, minPoints);
        QFETCH(double, maxPoints);
        const QRect box(1440, 1440, int(metricsAt(9).horizontalAdvance(text) * widthAt9), height);
        report::Layout l;
        Item label = item(1, ItemKind::Label, box);
        label.text = text;
        l.items << label;
        report::Report r(l);
        const QList<report::TextPlacement> placed = r.textPlacements();
        QCOMPARE(placed.size(), 1);
        const report::TextPlacement &t = placed.first();
        const double points = t.font.pixelSize() / 20.0;
        QVERIFY2(points >= minPoints && points <= maxPoints, qPrintable(QString::number(points)));
        QCOMPARE(t.lines.size(), lines);
        QCOMPARE(wordsOf(t.lines.join(QLatin1Char(' '))), wordsOf(text));
        const QFontMetricsF fm(t.font);
        for (const QString &line : t.lines)
            QVERIFY2(fm.horizontalAdvance(line) <= box.width(), qPrintable(line));
        QVERIFY(fm.lineSpacing() * double(t.lines.size()) <= box.height() + 0.5);
        // Drawn, it leaves no ink right of or below its box.
        const QImage page = rendered(r);
        QVERIFY(inkIn(page, QRectF(box.left(), box.top(), box.width(), box.height())) > 0);
        QCOMPARE(inkIn(page, QRectF(box.right() + 30, box.top() - 200, 3000, box.height() + 400)), 0);
        QCOMPARE(inkIn(page, QRectF(box.left() - 200, box.bottom() + 30, box.width() + 400, 600)), 0);
    }

    // A caption's room runs along its line to a gutter short of its value, or to the frame
    // around it where nothing stands beside it: a caption that fits its own box, or that
    // room, keeps its size; one that does not is drawn smaller just enough to end a blank
    // short of the gutter; a value that starts within the caption's box stops the caption
    // before it.
    // Places are fractions of the caption's width at 9 pt from its left.
    void captionTakesTheRoomOfItsLine_data()
    {
        QTest::addColumn<double>("boxAt9");    // the caption's own box
        QTest::addColumn<double>("valueAt9");  // where its value starts; 0: no value
        QTest::addColumn<double>("frameAt9");  // where the frame around it ends; 0: no frame
        QTest::addColumn<double>("points");    // the size it keeps; 0: shrunk just enough
        QTest::newRow("fits its box") << 1.1 << 1.5 << 0.0 << 9.0;
        QTest::newRow("fits the room up to its value") << 0.6 << 1.5 << 0.0 << 9.0;
        QTest::newRow("fits the room up to its frame") << 0.6 << 0.0 << 1.5 << 9.0;
        // 0.96: the room up to the value holds it at some 8.5 pt, above the floor.
        QTest::newRow("value nearer than the frame") << 0.6 << 0.96 << 1.5 << 0.0;
        QTest::newRow("needs more than its line has") << 0.5 << 0.97 << 0.0 << 0.0;
        QTest::newRow("value within its box") << 1.1 << 0.96 << 0.0 << 0.0;
        // 1.02: the box, ending where the value starts, holds the text and its blank (under a
        // fiftieth of this caption, 57 of some 4,300 twips) but not the 60-twip gutter too, so
        // the caption is drawn a little smaller.
        QTest::newRow("box ending at its value") << 1.02 << 1.02 << 0.0 << 0.0;
    }
    void captionTakesTheRoomOfItsLine()
    {
        QFETCH(double, boxAt9);
        QFETCH(double, valueAt9);
        QFETCH(double, frameAt9);
        QFETCH(double, points);
        const QString caption = QStringLiteral("Maximum Allowable Operating Pressure [psig]");
        const double at9 = metricsAt(9).horizontalAdvance(caption);
        const int left = 1440;
        const auto x = [&](double fraction) { return left + int(at9 * fraction); };
        report::Layout l;
        if (frameAt9 > 0)
            l.items << item(1, ItemKind::Label, {720, 720, x(frameAt9) - 720, 2880});
        l.items << textAt(2, ItemKind::Label, {left, 1440, x(boxAt9) - left, 270}, caption);
        if (valueAt9 > 0)
            l.items << textAt(3, ItemKind::Field, {x(valueAt9), 1440, 1170, 270}, QStringLiteral("1,440"));
        report::Report r(l);
        const QList<report::TextPlacement> placed = r.textPlacements();
        const report::TextPlacement &t = placed.first();
        QCOMPARE(t.number, 2);
        QCOMPARE(t.lines, QStringList{caption});
        const double drawn = t.font.pixelSize() / 20.0;
        // The room: up to the gutter before the value, else the frame, else the box; the text
        // and a blank after it fit there, and a quarter point more would not.
        const int roomRight = valueAt9 > 0 ? x(valueAt9) - report::kGutter : frameAt9 > 0 ? x(frameAt9) : x(boxAt9);
        const auto needs = [&caption](double size) {
            const QFontMetricsF fm = metricsAt(size);
            return fm.horizontalAdvance(caption) + fm.horizontalAdvance(QLatin1Char(' '));
        };
        if (points > 0) {
            QCOMPARE(drawn, points);
        } else {
            QVERIFY2(drawn < 9, qPrintable(QString::number(drawn)));
            QVERIFY2(needs(drawn + 0.25) > roomRight - left, qPrintable(QString::number(drawn)));
        }
        QVERIFY(needs(drawn) <= roomRight - left + 0.01);
        // Its ink ends a blank and the gutter short of its value's.
        if (valueAt9 > 0) {
            const report::TextPlacement &v = placed.last();
            QCOMPARE(v.number, 3);
            QVERIFY(t.lineRect(0).right() + QFontMetricsF(t.font).horizontalAdvance(QLatin1Char(' ')) + report::kGutter
                    <= v.lineRect(0).left() + 0.01);
        }
    }

    // A caption that its line holds only under the 8-point floor takes lines of its own, as
    // many as its words need at its size in the room of its line, never the next row's: the
    // rows under it move down until its last line ends a row's gap (90 twips, or the smaller
    // gap the design leaves) above them, and its value stays on its first line. A wider gap
    // under it (before a heading) takes up the move; an item beside it stays. The value
    // starts at half the caption's width at 9 pt, so one line needs 4.5 pt less the gutter.
    void captionTakesLinesOfItsOwn_data()
    {
        QTest::addColumn<int>("nextLine"); // twips below the caption's top to the next row's; 0: none
        QTest::addColumn<bool>("beside");  // a picture right of the value, down past the next row
        QTest::addColumn<bool>("moves");   // whether the next row moves down
        QTest::newRow("next row 360 below") << 360 << false << true;
        QTest::newRow("next row 270 below") << 270 << false << true; // rows that touch
        // A heading 810 below the caption's box: the gap beyond a row's takes up the move.
        QTest::newRow("heading 1080 below") << 1080 << false << false;
        QTest::newRow("a picture beside") << 360 << true << true;
        QTest::newRow("nothing below") << 0 << false << false;
    }
    void captionTakesLinesOfItsOwn()
    {
        QFETCH(int, nextLine);
        QFETCH(bool, beside);
        QFETCH(bool, moves);
        const QString caption = QStringLiteral("Maximum Allowable Operating Pressure [psig]");
        const int left = 1440, top = 1440;
        const int valueLeft = left + int(metricsAt(9).horizontalAdvance(caption) * 0.5);
        const QRect picture(valueLeft + 1440, top, 1440, 1440);
        report::Layout l;
        l.items << item(1, ItemKind::Label, {720, 720, 9360, 5760}) // the page's frame, which stays
                << textAt(2, ItemKind::Label, {left, top, 3600, 270}, caption)
                << textAt(3, ItemKind::Field, {valueLeft, top, 1170, 270}, QStringLiteral("1,440"));
        if (nextLine > 0)
            l.items << textAt(4, ItemKind::Label, {left, top + nextLine, 3600, 270}, QStringLiteral("Design Factor"))
                    << textAt(5, ItemKind::Field, {valueLeft, top + nextLine, 1170, 270}, QStringLiteral("0.72"));
        if (beside)
            l.items << item(6, ItemKind::Image, picture);
        report::Report r(l);
        QImage black(8, 8, QImage::Format_RGB32);
        black.fill(Qt::black);
        r.setImage(6, black);
        const QList<report::TextPlacement> placed = r.textPlacements();
        const auto of = [&placed](int number) {
            for (const report::TextPlacement &t : placed)
                if (t.number == number)
                    return t;
            return report::TextPlacement{};
        };
        // At its own size, on more lines than one, in the room of its line.
        const report::TextPlacement t = of(2);
        QCOMPARE(t.font.pixelSize(), 180);
        QVERIFY(t.lines.size() >= 2);
        QCOMPARE(wordsOf(t.lines.join(QLatin1Char(' '))), wordsOf(caption));
        for (qsizetype line = 0; line < t.lines.size(); ++line) {
            QVERIFY(t.lineRect(line).right() + report::kGutter <= valueLeft + 0.01);
            QVERIFY(t.box.contains(t.lineRect(line).adjusted(0.5, 0.5, -0.5, -0.5)));
        }
        const double last = t.lineRect(t.lines.size() - 1).bottom();
        QVERIFY(last > top + 270); // below its own box
        QCOMPARE(of(3).box.top(), double(top)); // its value on its first line
        if (nextLine > 0) {
            // The next row, its caption and value together, a row's gap (or the design's
            // smaller one) under the caption's last line, or where it was.
            const double next = of(4).box.top();
            QCOMPARE(of(5).box.top(), next);
            QCOMPARE(next > top + nextLine, moves);
            QVERIFY(last + qMin(nextLine - 270, report::kRowGap) <= next + 0.5);
            if (moves)
                QVERIFY(last + qMin(nextLine - 270, report::kRowGap) > next - 1);
            // Drawn there.
            const QImage page = rendered(r);
            QVERIFY(inkIn(page, QRectF(left, next, 3600, 270)) > 0);
            if (beside)
                QVERIFY(inkIn(page, QRectF(picture)) > 0);
        }
    }

    // The page's foot keeps its place, under the lowest of the page's widest rules: a caption
    // that takes lines of its own moves the rows under it down, not the foot's rule or the
    // "Prepared By" line under it; a narrower rule among the rows moves with them.
    void footKeepsItsPlace()
    {
        const QString caption = QStringLiteral("Maximum Allowable Operating Pressure [psig]");
        const int left = 1440, top = 1440;
        const int valueLeft = left + int(metricsAt(9).horizontalAdvance(caption) * 0.5);
        report::Layout l;
        l.items << textAt(1, ItemKind::Label, {left, top, 3600, 270}, caption)
                << textAt(2, ItemKind::Field, {valueLeft, top, 1170, 270}, QStringLiteral("1,440"))
                << textAt(3, ItemKind::Label, {left, top + 360, 3600, 270}, QStringLiteral("Design Factor"))
                << report::lineItem(4, QStringLiteral("Rule"), {left, top + 675, left + 3600, top + 675})
                << report::lineItem(5, QStringLiteral("Foot"), {720, top + 720, 11520, top + 720})
                << textAt(6, ItemKind::Label, {left, top + 810, 1260, 270}, QStringLiteral("Prepared By"));
        report::Report r(l);
        const QList<report::TextPlacement> placed = r.textPlacements();
        QCOMPARE(placed.size(), 4);
        QVERIFY(placed[0].lines.size() >= 2);
        QVERIFY(placed[2].box.top() > top + 360); // the row under the caption moves down
        QCOMPARE(placed[3].box.top(), double(top + 810)); // the foot stays
        // Drawn: the foot's rule where the layout puts it, the rule among the rows moved.
        const QImage page = rendered(r);
        QVERIFY(inkIn(page, QRectF(6000, top + 700, 4000, 40)) > 0);
        QCOMPARE(inkIn(page, QRectF(left + 1800, top + 660, 1700, 30)), 0);
    }

    // A cell's text too wide for its column is drawn smaller, inside the cell's rules.
    void cellTextFitsItsCell()
    {
        report::Table t;
        t.columnWidths = {1440, 1080};
        t.rows = {{QStringLiteral("Hoop Stress [psi]"), QStringLiteral("0.00004510")}};
        report::Layout l;
        l.items << item(1, ItemKind::Table, {1440, 1440, 2520, 270});
        report::Report r(l);
        r.setTable(1, t);
        const QList<report::TextPlacement> cells = r.textPlacements();
        QCOMPARE(cells.size(), 2);
        for (const report::TextPlacement &c : cells) {
            QCOMPARE(c.lines, QStringList{c.text});
            QVERIFY(c.font.pixelSize() < 180);
            // Clear of the cell's rules: inside the cell less its margins.
            QVERIFY(c.box.width() <= (c.box.left() < 2880 ? 1440 : 1080) - 2 * 45);
            QVERIFY(c.box.contains(c.lineRect(0).adjusted(0.5, 0.5, -0.5, -0.5)));
        }
    }

    // Like texts, tables and images go only to items the layout has.
    void unknownItemsAreIgnored()
    {
        report::Layout l;
        l.items << item(1, ItemKind::Table, kTableBox);
        report::Report r(l);
        QImage chart(10, 10, QImage::Format_RGB32);
        r.setImage(7, chart);
        r.setTable(7, stations());
        QCOMPARE(r.layout().items.size(), 1);
        QVERIFY(r.layout().items[0].table.rows.isEmpty());
        QVERIFY(r.layout().items[0].image.isNull());
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
