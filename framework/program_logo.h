#pragma once
// The program's own picture: a gas line span with its valve hand wheels. The logo of the
// program folder (every report prints it) and the icon of every window are drawn from it.
#include <QIcon>
#include <QImage>

// The logo, 3:1 like the logo cell of every report, on white.
QImage programLogo();

// The window icon: one valve of the logo over its pipe, at the usual icon sizes.
QIcon programIcon();

// Starts drawing the icon on a worker thread, while the main window is built; the first
// programIcon() takes it from there.
void startDrawingProgramIcon();
