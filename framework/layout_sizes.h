#pragma once
// The sizes the opened layout's rules want of the widgets, written by each rule into one table
// and applied to the widgets once, when the last rule has run. Private to the window's sources.
#include <QHash>
#include <QList>
#include <QMargins>
#include <QSizePolicy>

class QLayout;
class QSpacerItem;
class QWidget;

class LayoutSizes {
public:
    // Each entry stands for the rule's want; a later write of the same widget replaces it.
    void setMinimumWidth(QWidget *widget, int width);
    void setMinimumHeight(QWidget *widget, int height);
    void setMargins(QLayout *layout, const QMargins &margins);
    // A spacer of `layout` at that size and policy.
    void setRoom(QLayout *layout, QSpacerItem *room, QSize size, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical);

    // The minimum width the widget will have: the table's, or its own where the table has none.
    int minimumWidth(const QWidget *widget) const;

    // What `read` finds with the table in force: Qt's own arithmetic of the sizes the rules
    // want (a frame's hint once its lists are wider, a column's once its frames are). The table
    // is set for the read and the minimums, margins and rooms it set are put back after, so
    // until apply() no widget keeps a rule's want (one Qt grew to a wider minimum keeps that
    // size only until its layout places it).
    template <class Read>
    auto measured(Read read) const
    {
        const Saved own = set();
        auto found = read();
        restore(own);
        return found;
    }

    void apply() const { set(); }
    void clear();

private:
    struct Room {
        QLayout *layout;
        QSpacerItem *room;
        QSize size;
        QSizePolicy::Policy horizontal;
        QSizePolicy::Policy vertical;
    };
    struct Saved {
        QList<std::pair<QWidget *, int>> widths;
        QList<std::pair<QWidget *, int>> heights;
        QList<std::pair<QLayout *, QMargins>> margins;
        QList<Room> rooms;
    };
    Saved set() const;
    static void restore(const Saved &own);

    // In the order first written, so the widgets take them as the rules wrote them.
    QList<QWidget *> widthOrder_;
    QHash<const QWidget *, int> widths_;
    QList<QWidget *> heightOrder_;
    QHash<const QWidget *, int> heights_;
    QList<QLayout *> marginOrder_;
    QHash<QLayout *, QMargins> margins_;
    QList<QSpacerItem *> roomOrder_;
    QHash<QSpacerItem *, Room> rooms_;
};
