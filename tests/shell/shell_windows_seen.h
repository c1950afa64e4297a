#pragma once
// What the shell tests look at: the child windows open in the main window, and stand-ins
// for windows other areas have not built yet, so each command's target is seen.
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>

#include "framework/window_host.h"
#include "shell/show_window.h"

// Whether the hourglass was up while each stand-in window was built.
inline QHash<QString, bool> busyWhileOpening;

inline void standInFor(const QString &name)
{
    if (windowAvailable(name))
        return;
    WindowHost::registerWindow({name, [name](ProgramState &) {
                                    busyWhileOpening[name] = QGuiApplication::overrideCursor() != nullptr;
                                    return new QLabel(name);
                                }, 100});
}

inline QStringList openWindows()
{
    QStringList names;
    for (QMdiSubWindow *sub : WindowHost::area()->subWindowList())
        if (sub->isVisible() && sub->widget())
            names << sub->widget()->objectName();
    // Dialogs stand over the main window, outside its area.
    for (QWidget *w : WindowHost::area()->window()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isVisible() && WindowHost::isRegistered(w->objectName()))
            names << w->objectName();
    return names;
}
