#pragma once
// The report window: a print preview of one filled report, with Print, Save as PDF and zoom.
#include <QWidget>
#include <memory>

#include "platform/printing.h"
#include "platform/report/report.h"

namespace report {

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget *parent = nullptr);
    ~ReportWindow() override;

    // Takes a freshly filled report and redraws the preview. documentName is what the
    // report is called where it is saved: the project's name, or the calculation's title.
    void setReport(const Report &report, const QString &documentName = {});
    const Report *report() const { return report_.get(); }

    // The folder and file name "Save as PDF" offers.
    QString proposedPdfPath() const;

public slots:
    void print();
    void saveAsPdf();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    platform::Pages pages() const;

    std::unique_ptr<Report> report_;
    QString documentName_;
    QWidget *preview_ = nullptr; // the printing library's print preview
};

} // namespace report
