// The table the opened layout's rules write their wants into: a read with the table in force
// sees every want through the layouts' own arithmetic and leaves no widget changed; applying
// it sets them; a later want of the same widget replaces an earlier one.
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QWidget>
#include <QtTest>

#include "framework/layout_sizes.h"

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

QTEST_MAIN(TestLayoutSizes)
#include "tst_layout_sizes.moc"
