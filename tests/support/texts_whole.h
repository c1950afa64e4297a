#pragma once
// Whether a control shows its text whole: a caption, a box's text, a list's entries and a
// button's text within the room their control leaves them, and a window's title within its
// frame's title bar. Each gives what is cut, or nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

// A control's text as it reads: no markup, no mnemonic marks.
inline QString plain(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// A text cut by its control: wider than the room the control leaves it.
inline QString textCut(const QWidget *c)
{
    const QFontMetrics m(c->font());
    if (const auto *l = qobject_cast<const QLabel *>(c)) {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return {};
        // A wrapped text takes as many lines as its width gives it; lines it has no height for
        // are cut at its foot.
        if (l->wordWrap()) {
            if (l->heightForWidth(l->width()) > l->height())
                return QStringLiteral("wrapped text \"%1\" %2 px high in %3")
                    .arg(plain(l->text()))
                    .arg(l->heightForWidth(l->width()))
                    .arg(l->height());
            return {};
        }
        // A label draws its text in its contents; a line it cannot hold is cut at its edge.
        if (l->sizeHint().width() > l->width())
            return QStringLiteral("caption \"%1\" %2 px in %3").arg(plain(l->text())).arg(l->sizeHint().width()).arg(l->width());
        return {};
    }
    if (const auto *e = qobject_cast<const QLineEdit *>(c)) {
        if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
            return {};
        const int room = e->contentsRect().width() - e->textMargins().left() - e->textMargins().right() - 4;
        const int need = m.horizontalAdvance(e->text());
        if (need > room)
            return QStringLiteral("box text \"%1\" %2 px in %3").arg(e->text()).arg(need).arg(room);
        return {};
    }
    if (const auto *l = qobject_cast<const QComboBox *>(c)) {
        // The entry shown in the closed list, any of them the engineer may pick.
        QStyleOptionComboBox option;
        option.initFrom(l);
        option.editable = l->isEditable();
        const QRect field = l->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, l);
        for (int i = 0; i < l->count(); ++i) {
            const int need = m.horizontalAdvance(l->itemText(i));
            if (need > field.width())
                return QStringLiteral("list entry \"%1\" %2 px in %3").arg(l->itemText(i)).arg(need).arg(field.width());
        }
        return {};
    }
    if (const auto *b = qobject_cast<const QPushButton *>(c)) {
        // Judged by the room the style leaves its text inside the frame, not by the floor
        // some styles put under every button's width.
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect inside = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
        const int need = m.horizontalAdvance(b->text());
        if (!b->text().isEmpty() && need > inside.width())
            return QStringLiteral("button \"%1\" %2 px in %3").arg(plain(b->text())).arg(need).arg(inside.width());
        return {};
    }
    if (const auto *b = qobject_cast<const QAbstractButton *>(c)) {
        if (b->text().isEmpty())
            return {};
        if (b->sizeHint().width() > b->width())
            return QStringLiteral("button \"%1\" %2 px in %3").arg(plain(b->text())).arg(b->sizeHint().width()).arg(b->width());
    }
    return {};
}

// The title of a window in an area, cut where its frame's title bar leaves it less room than
// the title's width: the frame elides it there, as it works the room out itself.
inline QString titleCut(const QWidget *window)
{
    const auto *sub = qobject_cast<const QMdiSubWindow *>(window->parentWidget());
    if (!sub || sub->windowTitle().isEmpty())
        return {};
    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.subControls = QStyle::SC_All;
    bar.titleBarFlags = sub->windowFlags();
    bar.titleBarState = sub->windowState();
    bar.icon = sub->windowIcon();
    bar.text = sub->windowTitle();
    bar.fontMetrics = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int border = sub->style()->styleHint(QStyle::SH_TitleBar_NoBorder, &bar, sub) ? 0 : 4;
    bar.rect = QRect(border, border, sub->width() - 2 * border,
                     sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub) - border);
    const int room = sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, sub).width();
    const int need = bar.fontMetrics.horizontalAdvance(bar.text);
    if (need > room)
        return QStringLiteral("title \"%1\" %2 px in %3").arg(bar.text).arg(need).arg(room);
    return {};
}
