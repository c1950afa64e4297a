#include <QApplication>

#include "app/started_program.h"
#include "framework/program_logo.h"
#include "shell/start_workers.h"
#include "shell/splash.h"

int main(int argc, char **argv)
{
    beginStart();
    QApplication app(argc, argv);
    StartedProgram program;
    app.setWindowIcon(programIcon()); // the desktop's task bar and every dialog
    showSplashScreen(program.state());
    return app.exec();
}
