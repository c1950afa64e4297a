#pragma once
// The factor chart windows as the crossing windows reach them: a "Graph" button shows its
// chart by class name and passes nothing; the chart reads the program's crossing design point
// when it opens.
#include <QString>

class QWidget;

// The chart window of a "Graph" button (Command7 of that index) of the highway crossing
// window (0 to 7) or of the railroad crossing window (0 to 9); "" for any other index.
QString highwayFactorChart(int button);
QString railroadFactorChart(int button);

// Shows the chart window of that class ("frmKHh_Factor"): created and drawn when it is not
// open, else only brought forward. nullptr when no such window is built.
QWidget *showFactorChart(const QString &className);

// Registers the fifteen chart windows with the window host.
void registerFactorChartWindows();
