#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "framework/calculator_report.h"
#include "framework/window_host.h"
#include "framework/help.h"
#include "framework/help_contexts.h"
#include "framework/program_logo.h"
#include "framework/program_state.h"
#include "shell/shell_windows.h"
#include "shell/toolbars.h"
#include "description/project_storage.h"
#include "framework/store_messages.h"

Plexor16Gas::Plexor16Gas(ProgramState &program, QWidget *parent) : QMainWindow(parent), program_(program)
{
    setObjectName(QStringLiteral("Plexor16Gas"));
    setWindowTitle(QStringLiteral("Vuzarizo Plexor 2017 - Ravovod for Gas Service"));
    setWindowIcon(programIcon());
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(area_);
    WindowHost::setArea(area_);
    WindowHost::setProgram(&program_);
    registerShellWindows();
    toolBars_ = new SSActiveToolBars(this);
    toolBars_->keepPicturesIn(program_.file(QStringLiteral("ToolPictures.cache")));
    connect(toolBars_, &SSActiveToolBars::toolClick, this, &Plexor16Gas::OnToolClick);
    connect(toolBars_, &SSActiveToolBars::comboChange, this, &Plexor16Gas::OnEditionChange);
}

Plexor16Gas::~Plexor16Gas()
{
    if (WindowHost::area() == area_)
        WindowHost::setArea(nullptr);
}

Plexor16Gas *Plexor16Gas::current()
{
    QMdiArea *a = WindowHost::area();
    return a ? qobject_cast<Plexor16Gas *>(a->window()) : nullptr;
}

namespace {

// The last row of a settings table wins; a store that cannot be read is said once.
template <typename Read, typename Take>
void readSetting(Read read, Take take)
{
    try {
        if (const auto value = read())
            take(*value);
    } catch (const StoreError &e) {
        reportStoreFailure(QStringLiteral("The settings could not be read."), e, platform::Icon::Exclamation);
    }
}

} // namespace

void Plexor16Gas::load() { load(startReadingSettings(program_.folder())); }

void Plexor16Gas::load(StartSettings settings)
{
    setWindowTitle(windowTitle() + QStringLiteral(" (Revision: 18.1.0)"));
    ContextIDs::InitHelp(program_, quintptr(winId()));
    program_.LastCompressibilityFactor = 1.0;
    readSetting([&] { return settings.unitsSystem.get(); },
                [this](const QString &units) { program_.UnitsSystem = units; });
    program_.LogoPath = program_.file(QStringLiteral("logo.bmp"));
    // One layout is built: the built-in one built first and then replaced by the file's
    // cost a tenth of the start.
    if (!applyUnitsLayoutFile())
        toolBars_->apply(builtInToolbarLayout());
    // The name is printed on reports only: its slow store is waited for last.
    readSetting([&] { return settings.userName.get(); },
                [this](const UserName &name) {
                    program_.UserFirstName = name.first;
                    program_.UserLastName = name.last;
                });
    switchOffTools();
}

bool Plexor16Gas::applyUnitsLayoutFile()
{
    if (program_.UnitsSystem == QLatin1String("English"))
        return toolBars_->loadLayout(program_.file(QStringLiteral("OmnivarGasEnglish.atb")));
    if (program_.UnitsSystem == QLatin1String("Metric"))
        return toolBars_->loadLayout(program_.file(QStringLiteral("OmnivarGasMetric.atb")));
    return false;
}

void Plexor16Gas::loadUnitsLayout()
{
    applyUnitsLayoutFile();
    switchOffTools();
}

void Plexor16Gas::switchOffTools()
{
    // The selector is offered only beside an installed liquid-service edition; the drawing
    // program's automation does not exist here. The label goes with its selector.
    if (!program_.BothEditionsInstalled) {
        for (const char *id : {"ID_EditionSelector", "ID_SelectPlexor"})
            if (QAction *a = toolBars_->tool(QLatin1String(id)))
                a->setVisible(false);
    }
    if (QAction *visio = toolBars_->tool(QStringLiteral("ID_Visio")))
        visio->setEnabled(false);
    refreshToolAvailability();
}

bool Plexor16Gas::hasOpenChild() const
{
    for (QMdiSubWindow *sub : area_->subWindowList())
        if (sub->isVisible() && sub->widget())
            return true;
    return false;
}

void Plexor16Gas::closeEvent(QCloseEvent *event)
{
    ContextIDs::CloseHelp();
    area_->closeAllSubWindows();
    closeReportWindows();
    event->accept();
}

// F1 that no child window took: the active child's topic, or the main window's own.
void Plexor16Gas::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_F1) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    QMdiSubWindow *sub = area_->activeSubWindow();
    const int context = sub && sub->widget() ? ContextIDs::windowHelpContext(sub->widget()->objectName())
                                             : ContextIDs::windowHelpContext(objectName());
    if (context != 0)
        ContextIDs::ShowHelpContext(program_, context);
}
