#include "calc/hdd/pe_hdd_windows.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/hdd/pe_hdd_descriptions.h"

namespace {

QLabel *figure(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Image1"));
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    return l;
}

} // namespace

AtlWindow::AtlWindow(ProgramState &program, QWidget *parent) : CalculatorWindow(atlSpec(), program, parent)
{
    auto *frame = new QGroupBox(QStringLiteral("Note: Reference from ASTM F 1804 - 08 for Gas Pipe: "), this);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto *column = new QVBoxLayout(frame);
    const QString deg = QString(QChar(0xB0));
    notes_ = figure(frame,
                    QStringLiteral("<ol><li>The tensile yield design safety factor is usually 0.5 or less; where the "
                                   "manufacturer gives no value, 0.4 is used.</li>"
                                   "<li>The time under tension design safety factor, based on 5 % strain, is 1.00 for "
                                   "times up to 1 hour, 0.95 for times up to 12 hours and 0.91 for times up to 24 "
                                   "hours.</li>"
                                   "<li>For an installation temperature of 100 ")
                        + deg
                        + QStringLiteral("F or less the tensile yield strength is 2600 psi for PE2406, PE2606 and "
                                         "PE2708, and 3000 psi for PE3408, PE3608, PE3710, PE4608 and PE4710, or the "
                                         "pipe manufacturer's value; above 100 ")
                        + deg
                        + QStringLiteral("F the manufacturers' values for elevated tensile yield strength are to be "
                                         "used.</li></ol>"));
    notes_->setFixedWidth(330);
    column->addWidget(notes_);
    column->addStretch();
    sideLayout()->addWidget(frame);
}

PeCollapseWindow::PeCollapseWindow(ProgramState &program, QWidget *parent)
    : CalculatorWindow(peCollapseSpec(), program, parent)
{
    const struct {
        const char *dr, *deflection;
    } rows[] = {{"21", "7.5"}, {"17", "6.0"}, {"13.5", "6.0"}, {"11", "5.0"}, {"9", "4.0"}, {"7.3", "3.0"}};
    QString html = QStringLiteral("<p><b>Safe Long-Term Deflection Design values for Buried Pressurized Polyethylene "
                                  "Pipe</b></p><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">"
                                  "<tr><th>DR or SDR</th><th>Safe Deflection as % of Diameter</th></tr>");
    for (const auto &r : rows)
        html += QStringLiteral("<tr><td align=\"center\">%1</td><td align=\"center\">%2</td></tr>")
                    .arg(QLatin1String(r.dr), QLatin1String(r.deflection));
    html += QStringLiteral("</table><p>Reference: ASTM F 1962 - 05</p>");
    table_ = figure(this, html);
    sideLayout()->addWidget(table_);
}
