#include "app/started_program.h"

#include <QApplication>
#include <QScreen>

#include "calc/calculators.h"
#include "framework/program_logo.h"
#include "shell/dialogs/store_windows.h"
#include "shell/start_workers.h"
#include "shell/splash.h"

StartedProgram::StartedProgram(const QString &folder)
    : fonts_(startReadersAndFonts({QApplication::font()})), state_(folder),
      settings_(startReadingSettings(state_.folder())), projects_(state_.folder())
{
    startDrawingProgramIcon();
    // Form ids only: a description is built when first asked for, a window when first opened.
    registerAllCalculators();
    registerStoreWindows();
    state_.setProjects(&projects_);
    state_.BothEditionsInstalled = editionsInstalledSideBySide(state_);
    // The splash screen is a child of the main window: the main window is loaded first.
    window_ = std::make_unique<Plexor16Gas>(state_);
    window_->load(std::move(settings_));
    waitForFontConfiguration(); // built without a font, the window measures its texts as it shows
    // The size it comes back to when the user restores it, two thirds of the screen as Qt
    // would bound it, given before it shows: left to itself, the window measures every menu
    // and toolbar once more only to find that size.
    if (const QScreen *screen = window_->screen())
        window_->resize(screen->availableGeometry().size() * 2 / 3);
    window_->showMaximized();
    fonts_.get();
    fonts_ = {}; // no worker outlives the start
}
