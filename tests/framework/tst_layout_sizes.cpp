// The table the opened layout's rules write their wants into: a read with the table in force
// sees every want through the layouts' own arithmetic and leaves no widget changed; applying
// it sets them; a later want of the same widget replaces an earlier one. And a window whose
// frame the table widens to the buttons drawn at its edge, and windows the table fits to the
// area they open in and to their titles.
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>
#include <QtTest>

#include "framework/calculator_window.h"
#include "framework/layout_sizes.h"
#include "framework/window_host.h"
#include "platform/desktop.h"
#include "tests/framework/calculator_fixtures.h"
#include "tests/support/test_main.h"
#include "tests/support/texts_whole.h"
#include "tests/support/window_geometry.h"

namespace {

// A block that asks 20 x 10 px whatever it holds.
class Block : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {20, 10}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// Two blocks and a room side by side, no margins, no spacing.
struct Line {
    QWidget holder;
    QHBoxLayout *row = new QHBoxLayout(&holder);
    Block *first = new Block(&holder);
    Block *second = new Block(&holder);
    QSpacerItem *room = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    Line()
    {
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(first);
        row->addWidget(second);
        row->addItem(room);
        first->setMinimumWidth(10);
    }
    int width() const { return row->sizeHint().width(); }
};

} // namespace

class TestLayoutSizes : public QObject {
    Q_OBJECT
private slots:
    void measuredSeesTheWantsAndLeavesTheWidgets()
    {
        Line line;
        // Each block at its hint, the room empty: 20 + 20.
        QCOMPARE(line.width(), 40);
        LayoutSizes sizes;
        sizes.setMinimumWidth(line.first, 40);
        sizes.setMinimumWidth(line.second, 60);
        sizes.setMargins(line.row, QMargins(5, 0, 7, 0));
        sizes.setRoom(line.row, line.room, {30, 0}, QSizePolicy::Fixed, QSizePolicy::Minimum);
        // 5 + 40 + 60 + 30 + 7.
        QCOMPARE(sizes.measured([&line] { return line.width(); }), 142);
        QCOMPARE(line.width(), 40);
        QCOMPARE(line.first->minimumWidth(), 10);
        QCOMPARE(line.second->minimumWidth(), 0);
        QCOMPARE(line.row->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(line.room->sizeHint(), QSize(0, 0));
        QCOMPARE(line.room->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        sizes.apply();
        QCOMPARE(line.width(), 142);
        QCOMPARE(line.first->minimumWidth(), 40);
        QCOMPARE(line.room->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    }

    // A height wanted of a block: the line stands that tall in a read with the table in
    // force, the block's own minimum back after it, and set once applied.
    void aHeightWantedIsMeasuredAndApplied()
    {
        Line line;
        // Each block at its hint: 10 px tall.
        QCOMPARE(line.row->sizeHint().height(), 10);
        LayoutSizes sizes;
        sizes.setMinimumHeight(line.second, 25);
        QCOMPARE(sizes.measured([&line] {
            line.row->invalidate();
            return line.row->sizeHint().height();
        }),
                 25);
        QCOMPARE(line.second->minimumHeight(), 0);
        sizes.apply();
        line.row->invalidate();
        QCOMPARE(line.row->sizeHint().height(), 25);
        QCOMPARE(line.second->minimumHeight(), 25);
    }

    void laterWantReplacesEarlier()
    {
        Line line;
        LayoutSizes sizes;
        // Where the table holds none, the widget's own.
        QCOMPARE(sizes.minimumWidth(line.first), 10);
        sizes.setMinimumWidth(line.first, 50);
        sizes.setMinimumWidth(line.first, 30);
        QCOMPARE(sizes.minimumWidth(line.first), 30);
        QCOMPARE(line.first->minimumWidth(), 10);
        sizes.apply();
        // 30 + 20.
        QCOMPARE(line.width(), 50);
        sizes.clear();
        QCOMPARE(sizes.minimumWidth(line.second), 0);
    }
};

class TestFramesWidenedToButtons : public QObject {
    Q_OBJECT
private slots:
    // A row of buttons drawn under a frame narrower than its buttons, flush with the frame's
    // right edge only: the frame is widened to what the buttons take, and the row stands as
    // wide as the frame, its last button at the frame's right edge.
    void aFrameWidenedToTheButtonsAtItsRightEdge()
    {
        static CalculatorSpec spec;
        spec = withComponent();
        spec.formId = QStringLiteral("frmWidenedToButtonsFixture");
        // 1500 twips: 100 px; it and its rows take less than Save, Report and Calculate side by side.
        spec.layout = {Placement::header().at(120, 0, 4380, 1500), Placement::ofComponent(0).at(120, 1600, 4380, 800),
                       Placement::frame(QStringLiteral("Frame1")).at(120, 2500, 4380, 2500),
                       Placement::frame(QStringLiteral("Frame3")).at(3000, 5100, 1500, 1500),
                       Placement::buttonRow({QStringLiteral("Command3"), QStringLiteral("Command1"), QStringLiteral("Command2")})
                           .at(120, 6700, 4380, 375)};
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        w->show();
        QCoreApplication::processEvents();
        const auto at = [w](const QWidget *c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
        const QRect results = at(w->frame(QStringLiteral("Frame3")));
        const QRect save = at(w->saveButton());
        const QRect calculate = at(w->calculateButton());
        QVERIFY(results.width() >= calculate.right() - save.left() + 1);
        QCOMPARE(calculate.right(), results.right());
    }
};

namespace {

// Windows opened in a main window's area, as the program opens them: in a frame whose title
// bar shows the window's title.
struct InArea {
    explicit InArea(QSize size)
    {
        WindowHost::setArea(&area);
        area.resize(size);
        area.show();
    }
    ~InArea()
    {
        area.closeAllSubWindows();
        QCoreApplication::processEvents();
        WindowHost::setArea(nullptr);
    }
    CalculatorWindow *open(const CalculatorSpec &spec)
    {
        auto *w = new CalculatorWindow(spec, fixture.program);
        w->open();
        WindowHost::addChild(w, 0, false);
        QCoreApplication::processEvents();
        return w;
    }
    Fixture fixture;
    QMdiArea area;
};

const QString ShortTitle = QStringLiteral("Frame fixture");
// Far wider than the blocks under it.
const QString LongTitle = QStringLiteral("Electrolyte Resistance from the Surface of an Electrode to any Distance, "
                                         "as the Handbook Gives It for a Corrosion Cell");

const QStringList Buttons{QStringLiteral("Command3"), QStringLiteral("Command1"), QStringLiteral("Command2")};

// The corrosion cell's design: the header, the inputs and the result one under another,
// 6735 twips wide, the buttons under them at their right edge.
CalculatorSpec oneColumn(const QString &title)
{
    CalculatorSpec spec = lengthTimesAreaSpec();
    spec.formId = QStringLiteral("frmOneColumnFixture");
    spec.title = title;
    spec.layout = {Placement::header().at(120, 0, 6735, 1935), Placement::frame(QStringLiteral("Frame1")).at(120, 2040, 6735, 1455),
                   Placement::frame(QStringLiteral("Frame3")).at(120, 3600, 6735, 735),
                   Placement::buttonRow(Buttons).at(3240, 4440, 3615, 375)};
    return spec;
}

// The header over the inputs at the left, the results over the buttons at the right.
CalculatorSpec twoColumns(const QString &title)
{
    CalculatorSpec spec = lengthTimesAreaSpec();
    spec.formId = QStringLiteral("frmTwoColumnsFixture");
    spec.title = title;
    spec.layout = {Placement::header().at(120, 0, 5175, 1935), Placement::frame(QStringLiteral("Frame1")).at(120, 2040, 5175, 1455),
                   Placement::frame(QStringLiteral("Frame3")).at(5400, 0, 4575, 1455),
                   Placement::buttonRow(Buttons).at(5400, 1560, 4575, 375)};
    return spec;
}

// A design drawn taller than its contents: the inputs frame 6000 twips (400 px) tall, the
// buttons 225 twips (15 px) under the results frame.
CalculatorSpec tallDesign()
{
    CalculatorSpec spec = lengthTimesAreaSpec();
    spec.formId = QStringLiteral("frmTallFixture");
    spec.layout = {Placement::header().at(120, 0, 5175, 1935), Placement::frame(QStringLiteral("Frame1")).at(120, 2040, 5175, 6000),
                   Placement::frame(QStringLiteral("Frame3")).at(120, 8160, 5175, 735),
                   Placement::buttonRow(Buttons).at(1560, 9120, 3735, 375)};
    return spec;
}

} // namespace

class TestWindowsInTheArea : public QObject {
    Q_OBJECT
private slots:
    // A window whose title needs more than its blocks take stands as wide as its frame needs
    // to show the title whole, and its blocks share what it adds: a column's blocks each take
    // their column's share, the columns of a band sharing it evenly; a row of buttons at a
    // frame's right edge follows that edge. The same window under a title its blocks leave
    // room for stands at its blocks' own widths, which the widened one is measured against.
    void blocksShareTheWidthATitleAdds_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("one column") << 1;
        QTest::newRow("two columns") << 2;
    }
    void blocksShareTheWidthATitleAdds()
    {
        QFETCH(int, columns);
        const auto spec = [columns](const QString &title) { return columns == 1 ? oneColumn(title) : twoColumns(title); };
        static CalculatorSpec ownSpec;
        static CalculatorSpec widenedSpec;
        ownSpec = spec(ShortTitle);
        widenedSpec = spec(LongTitle);
        InArea in(QSize(1200, 900));
        CalculatorWindow *own = in.open(ownSpec);
        CalculatorWindow *widened = in.open(widenedSpec);
        QVERIFY2(titleCut(widened).isEmpty(), qPrintable(titleCut(widened)));
        QVERIFY2(titleCut(own).isEmpty(), qPrintable(titleCut(own)));
        const int extra = widened->width() - own->width();
        QVERIFY2(extra > 20, qPrintable(QString::number(extra)));
        // Under its own title the results stand at their design's width, the room the band
        // leaves at its right: 6735 twips, 449 px, in one column; 4575 twips, 305 px, in two.
        const QGroupBox *inputs = own->frame(QStringLiteral("Frame1"));
        const QGroupBox *results = own->frame(QStringLiteral("Frame3"));
        QCOMPARE(results->width(), platform::twipsToPixels(columns == 1 ? 6735 : 4575));
        const int left = columns == 1 ? extra : extra / 2;
        const int right = columns == 1 ? extra : extra - left;
        QCOMPARE(widened->headerFrame()->width(), own->headerFrame()->width() + left);
        QCOMPARE(widened->frame(QStringLiteral("Frame1"))->width(), inputs->width() + left);
        QCOMPARE(widened->frame(QStringLiteral("Frame3"))->width(), results->width() + right);
        // The buttons at the results frame's right edge, in both.
        QCOMPARE(placeIn(own, own->calculateButton()).right(), placeIn(own, results).right());
        QCOMPARE(placeIn(widened, widened->calculateButton()).right(),
                 placeIn(widened, widened->frame(QStringLiteral("Frame3"))).right());
    }

    // A design drawn taller than the area gives up the heights its blocks are drawn at beyond
    // their contents, then the gaps it draws over its buttons, before the window would stand
    // cut at the area's foot; in an area that holds it, it keeps both.
    void aDesignTallerThanTheAreaGivesUpItsRoom_data()
    {
        QTest::addColumn<int>("areaHeight");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the area holds it") << 900 << true;
        QTest::newRow("the area is shorter") << 300 << false;
    }
    void aDesignTallerThanTheAreaGivesUpItsRoom()
    {
        QFETCH(int, areaHeight);
        QFETCH(bool, kept);
        static CalculatorSpec spec;
        spec = tallDesign();
        InArea in(QSize(1200, areaHeight));
        CalculatorWindow *w = in.open(spec);
        const QGroupBox *inputs = w->frame(QStringLiteral("Frame1"));
        const QRect results = placeIn(w, w->frame(QStringLiteral("Frame3")));
        const int gap = placeIn(w, w->calculateButton()).top() - results.bottom() - 1;
        if (kept) {
            QCOMPARE(inputs->height(), platform::twipsToPixels(6000));
            QCOMPARE(gap, platform::twipsToPixels(225));
        } else {
            QVERIFY2(inputs->height() < platform::twipsToPixels(6000) / 2, qPrintable(QString::number(inputs->height())));
            QVERIFY2(gap < platform::twipsToPixels(105), qPrintable(QString::number(gap)));
        }
    }
};

PLEXOR_TEST(TestLayoutSizes)
PLEXOR_TEST(TestFramesWidenedToButtons)
PLEXOR_TEST(TestWindowsInTheArea)
#include "tst_layout_sizes.moc"
