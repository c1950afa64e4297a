// The table the opened layout's rules write their wants into: a read with the table in force
// sees every want through the layouts' own arithmetic and leaves no widget changed; applying
// it sets them; a later want of the same widget replaces an earlier one. And a window whose
// frame the table widens to the buttons drawn at its edge.
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>
#include <QtTest>

#include "framework/calculator_window.h"
#include "framework/layout_sizes.h"
#include "tests/framework/calculator_fixtures.h"
#include "tests/support/test_main.h"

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

PLEXOR_TEST(TestLayoutSizes)
PLEXOR_TEST(TestFramesWidenedToButtons)
#include "tst_layout_sizes.moc"
