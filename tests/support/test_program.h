#pragma once
// A fresh program folder for one test: stores built as the build builds them, the
// reference database, a main window, and recorders in place of message boxes and the shell.
#include <QDate>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "framework/program_state.h"
#include "tests/support/recorders.h"
#include "store/project_store.h"

class QMainWindow;

class TestProgram {
public:
    // units: what Units.mdb holds; the main window's load reads it.
    explicit TestProgram(const QString &units = QStringLiteral("English"), bool withMainWindow = true);
    ~TestProgram();

    QString folder() const { return dir_.path(); }
    QString path(const QString &file) const { return dir_.filePath(file); }
    ProgramState &state() { return state_; }
    // The window whose area holds the child windows (the tier's main window).
    QMainWindow *mainWindow() const { return window_.get(); }

    // The program of the running test.
    static TestProgram &current();

    // Runs a statement on a store of the folder (fixtures, faults).
    void execute(const QString &storeFile, const QString &sql) const;
    QVariant scalar(const QString &storeFile, const QString &sql) const;
    // Damages a store of the folder as a user's disk can: "remove" deletes the file,
    // "garbage" leaves a file that is no database, "drop" drops the table. False when the
    // damage could not be done.
    bool damageStore(const QString &storeFile, const QString &damage, const QString &table = {}) const;

    MessageRecorder messages;
    ShellRecorder shell;
    static QDate today() { return QDate(2026, 12, 5); }

private:
    QTemporaryDir dir_;
    ProgramState state_;
    SqliteProjectStorage projects_;
    std::unique_ptr<QMainWindow> window_;
    platform::MessageSink *previousSink_ = nullptr;
    platform::ShellBackend *previousShell_ = nullptr;
};

// The program state of the running test.
inline ProgramState &testState() { return TestProgram::current().state(); }

// Each tier of tests says which windows its program holds and what its main window is:
// the calculators alone in a plain window with an area, or the whole shell. Defined once
// per test program by the tier's source (tests/support/*_tier.cpp).
void registerTestWindows();
QMainWindow *makeTestMainWindow(ProgramState &program);
