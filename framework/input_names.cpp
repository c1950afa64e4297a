#include "framework/input_names.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

QString withoutMnemonics(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1); // of "&&", the first
    return text;
}

namespace {

// A caption or title as spoken: no mnemonic marks, single blanks.
QString spoken(const QString &text) { return withoutMnemonics(text).simplified(); }

bool isInput(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w)
           || (qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QComboBox *>(w->parentWidget()));
}

// The titles of the frames and pages around a control, the nearest first.
QStringList placesOf(const QWidget *control, const QWidget *window)
{
    QStringList titles;
    const QWidget *child = control;
    for (const QWidget *p = control->parentWidget(); p && child != window; child = p, p = p->parentWidget()) {
        QString title;
        if (auto *frame = qobject_cast<const QGroupBox *>(p))
            title = frame->title();
        else if (qobject_cast<const QStackedWidget *>(p))
            if (auto *tabs = qobject_cast<const QTabWidget *>(p->parentWidget()))
                title = tabs->tabText(tabs->indexOf(const_cast<QWidget *>(child)));
        if (title = spokenTitle(title); !title.isEmpty())
            titles << title;
    }
    return titles;
}

} // namespace

QString spokenTitle(const QString &title)
{
    QString text = spoken(title);
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

void nameFramesByTitle(QWidget *window)
{
    for (QGroupBox *frame : window->findChildren<QGroupBox *>())
        frame->setAccessibleName(withoutMnemonics(frame->title()));
}

void nameInputsApart(QWidget *window, const std::function<QString(const QWidget *)> &leadOf)
{
    QHash<const QWidget *, const QLabel *> captions;
    for (const QLabel *l : window->findChildren<QLabel *>())
        if (l->buddy() && !captions.contains(l->buddy()) && !spoken(l->text()).isEmpty())
            captions.insert(l->buddy(), l);
    // What the reader says for the control: its own name, else its caption's; a list with no
    // caption takes the title of the frame it stands in.
    const auto nameOf = [&](const QWidget *c) {
        if (!c->accessibleName().isEmpty())
            return spoken(c->accessibleName());
        const bool isList = qobject_cast<const QComboBox *>(c);
        if (const QLabel *caption = captions.value(c))
            return spoken(isList && !caption->accessibleName().isEmpty() ? caption->accessibleName() : caption->text());
        if (auto *frame = qobject_cast<const QGroupBox *>(c->parentWidget()); frame && isList)
            return spoken(frame->title());
        return QString();
    };
    QHash<QString, QList<QWidget *>> alike;
    QStringList order;
    for (QWidget *c : window->findChildren<QWidget *>())
        if (isInput(c))
            if (const QString name = nameOf(c); !name.isEmpty()) {
                if (!alike.contains(name))
                    order << name;
                alike[name] << c;
            }
    for (const QString &name : std::as_const(order)) {
        const QList<QWidget *> &group = alike[name];
        if (group.size() < 2)
            continue;
        QList<QStringList> places;
        for (const QWidget *c : group)
            places << placesOf(c, window);
        for (qsizetype i = 0; i < group.size(); ++i) {
            // The frames and pages, the nearest first, that part this input from the others
            // alike; a frame standing for the input itself says nothing new.
            QStringList told;
            QList<qsizetype> still;
            for (qsizetype j = 0; j < group.size(); ++j)
                if (j != i)
                    still << j;
            // What the input is told by where it parts it from some of those still alike.
            const auto tellBy = [&](const QString &telling, const auto &shares) {
                if (telling.isEmpty() || still.isEmpty())
                    return;
                QList<qsizetype> sharing;
                for (qsizetype j : std::as_const(still))
                    if (shares(j))
                        sharing << j;
                if (sharing.size() < still.size()) {
                    told << telling;
                    still = sharing;
                }
            };
            for (const QString &title : std::as_const(places[i]))
                if (title != name)
                    tellBy(title, [&](qsizetype j) { return places[j].contains(title); });
            // In one frame: the row the input stands under or beside.
            if (leadOf && !still.isEmpty()) {
                const QString lead = leadOf(group[i]);
                tellBy(lead, [&](qsizetype j) { return leadOf(group[j]) == lead; });
            }
            QString apart = told.isEmpty() ? name : name + QStringLiteral(" - ") + told.join(QStringLiteral(" - "));
            if (qobject_cast<QComboBox *>(group[i]))
                for (qsizetype j : std::as_const(still))
                    if (!qobject_cast<QComboBox *>(group[j])) {
                        apart += QStringLiteral(" list");
                        break;
                    }
            if (apart != name)
                group[i]->setAccessibleName(apart);
        }
    }
}
