#pragma once
// The Report button of every calculator: its layout filled from the window's texts.
#include "description/calculator_description.h"
#include "platform/report/report.h"

class CalculatorWindow;
namespace report {
class ReportWindow;
}

// The common frame of every layout plus the calculator's own numbered items and rows.
report::Layout CalculatorLayout(const ReportSpec &spec);

// The report as the window's texts fill it now.
report::Report FillCalculatorReport(const CalculatorWindow &window);

// Fills the calculator's report and shows its one report window (not modal). The report
// window belongs to the main window: it closes when the main window closes.
report::ReportWindow *CalculatorReport(const CalculatorWindow &window);

// Shows a filled report in the one report window of that key (a window's second report
// has a key of its own), not modal; saved under the project's name, else the title.
report::ReportWindow *ShowReportWindow(const QString &key, const QString &layoutName, const report::Report &filled,
                                       const QString &projectName, const QString &title);

// Closes every open report window (the main window is closing).
void closeReportWindows();
