// The program's start-up up to its main window on screen (no splash), then quit: the
// process the start-up benchmark times. Argument: the program folder.
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "app/started_program.h"
#include "shell/start_workers.h"

int main(int argc, char **argv)
{
    beginStart();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    StartedProgram program(args.value(1));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        QWindow *w = program.mainWindow().windowHandle();
        if (w && w->isExposed())
            app.quit();
    });
    poll.start(0);
    return app.exec();
}
