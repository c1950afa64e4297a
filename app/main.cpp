#include <QApplication>

#include "app/started_program.h"
#include "framework/program_logo.h"
#include "shell/font_start.h"
#include "shell/splash.h"

int main(int argc, char **argv)
{
    startFontConfiguration();
    QApplication app(argc, argv);
    app.setWindowIcon(programIcon()); // the desktop's task bar and every dialog
    StartedProgram program;
    showSplashScreen(program.state());
    return app.exec();
}
