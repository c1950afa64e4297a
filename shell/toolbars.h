#pragma once
// SSActiveToolBars: the main window's toolbar-and-menu control. It builds the menu bar and
// toolbars of a layout, one QAction per tool whose object name is the tool's ID, and reports
// clicks by ID.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include "shell/toolbar_layout.h"

class QAction;
class QComboBox;
class QMainWindow;
class QMenu;
class QToolBar;

class SSActiveToolBars : public QObject {
    Q_OBJECT
public:
    explicit SSActiveToolBars(QMainWindow *window);
    ~SSActiveToolBars() override;

    // Replaces the whole current layout.
    void apply(const ToolbarLayout &layout);
    // Loads a layout file; a missing or unreadable file changes nothing and gives false.
    bool loadLayout(const QString &path);
    // The file that keeps the buttons' pictures from one start to the next; none by default.
    void keepPicturesIn(const QString &file) { picturesFile_ = file; }

    const ToolbarLayout &layout() const { return layout_; }
    QAction *tool(const QString &id) const;
    QComboBox *combo(const QString &id) const;
    QMenu *menu(const QString &id) const;
    QList<QToolBar *> toolBars() const { return toolBars_; }

signals:
    void toolClick(const QString &id);
    void comboChange(const QString &id, int index);

private:
    QAction *makeAction(const ToolDefinition &d);
    QMenu *buildMenu(const ToolDefinition &d, QWidget *parent);
    void clear();

    QMainWindow *window_;
    ToolbarLayout layout_;
    QHash<QString, QPointer<QAction>> actions_;
    QHash<QString, QPointer<QMenu>> menus_;
    QList<QToolBar *> toolBars_;
    QString picturesFile_;
};
