#pragma once
// The main window: a multiple-document area holding every other window of the program,
// with the toolbar-and-menu control whose tools run the program's commands.
#include <QMainWindow>

#include "store/settings_store.h"

class ProgramState;
class QMdiArea;
class SSActiveToolBars;

class Plexor16Gas : public QMainWindow {
    Q_OBJECT
public:
    explicit Plexor16Gas(ProgramState &program, QWidget *parent = nullptr);

    ProgramState &program() const { return program_; }
    ~Plexor16Gas() override;

    // The main window whose area holds the child windows, if one exists.
    static Plexor16Gas *current();

    QMdiArea *mdiArea() const { return area_; }
    SSActiveToolBars *toolBars() const { return toolBars_; }

    // Reads the program-wide settings and builds the toolbars and menus: the units system's
    // layout file, or the built-in layout where that cannot be read. Runs once, when the
    // window is created; until then the window has no tools. The settings may have been
    // asked for earlier, to be read while the window was created.
    void load();
    void load(StartSettings settings);

    // The layout file of the units system, then the tools the program switches off; an
    // odd units value or an unreadable file keeps the layout the control has.
    void loadUnitsLayout();

    // The commands of the toolbar and menus, by tool ID (exact, case-sensitive).
    void OnToolClick(const QString &id);
    void OnEditionChange(const QString &id, int index);
    void OpenFAQ();

signals:
    // The switch to the liquid-service edition ends this program at once.
    void endingAtOnce();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool hasOpenChild() const;
    void userInformation();
    void refreshToolAvailability();
    // The units system's layout file put in force; false where there is none to read.
    bool applyUnitsLayoutFile();
    void switchOffTools();

    ProgramState &program_;
    QMdiArea *area_ = nullptr;
    SSActiveToolBars *toolBars_ = nullptr;
};
