#pragma once
// The program as it starts: every calculator and window registered, the program state
// with its stores, and the main window loaded and shown. The executable adds the splash.
#include <QString>
#include <memory>

#include "framework/program_state.h"
#include "platform/worker.h"
#include "shell/main_window.h"
#include "store/project_store.h"

class StartedProgram {
public:
    // folder: the program folder; empty for the folder of the executable.
    explicit StartedProgram(const QString &folder = {});

    ProgramState &state() { return state_; }
    Plexor16Gas &mainWindow() { return *window_; }

private:
    Worker<void> fonts_;
    ProgramState state_;
    StartSettings settings_;
    SqliteProjectStorage projects_;
    std::unique_ptr<Plexor16Gas> window_;
};
