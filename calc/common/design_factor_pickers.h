#pragma once
// The factor lists of the steel pipe design formula: design factor F by
// location class, longitudinal joint factor E by pipe standard and seam,
// temperature derating factor T by design temperature. Each is a pick-only
// list; a pick writes the entry's factor with the list's mask into a row of the
// host, which "Calculate" reads like a typed number.
//
// Names: every control is named the configuration's namePrefix followed by its
// design name ("cboFFactor", "cboEFactor", "cboTFactor", the frames "Frame5" to
// "Frame7", the caption "Label4"): prefix "Pipe2" gives "Pipe2cboFFactor".
// The configuration is copied.
#include <QWidget>

#include "calc/common/design_factors.h"
#include "calc/common/host_rows.h"
#include <QStringList>

class CalculatorWindow;
class QComboBox;
class QLabel;
class QLineEdit;


struct DesignFactorPickersConfig {
    QString namePrefix; // put before every control's design name
    QString nameSuffix;
    QString frameNameSuffix;
    // Which of the three lists this window shows.
    bool designFactorListShown = true;
    bool jointFactorListShown = true;
    bool temperatureFactorListShown = true;
    // A window's own design factors for location classes 1 to 4; empty: those of
    // 49 CFR 192.111.
    QList<double> designFactors;
    QString designFactorCaption = QStringLiteral("F - Design Factor: ");
    QString jointFactorCaption = QStringLiteral("E - Longitudinal Joint Factor:");
    QString temperatureFactorCaption = QStringLiteral("T - Temperature Derating Factor: ");
    // Rows the picks write, by row id; empty leaves that factor unwritten.
    QString designFactorRow;
    QString jointFactorRow;
    QString temperatureFactorRow;
    // Further rows the same F or T pick writes (one factor serving several calculations).
    QStringList moreDesignFactorRows;
    QStringList moreTemperatureFactorRows;
    QString designFactorMask = QStringLiteral("0.00");
    QString jointFactorMask = QStringLiteral("0.0");
    QString temperatureFactorMask = QStringLiteral("0.000");
    // The opening's first picks leave their factors in the host's rows.
    bool openingKeepsWrites = false;
};

class DesignFactorPickers : public QWidget {
    Q_OBJECT
public:
    // parent: where the lists sit (the host when null).
    DesignFactorPickers(const DesignFactorPickersConfig &config, CalculatorWindow *host, QWidget *parent = nullptr);

    const DesignFactorPickersConfig &config() const { return config_; }

    // The opening fill: every list filled and its first entry picked; the
    // temperature entries and caption of the host's calculation units. Every box
    // the opening's picks wrote is emptied again, unless openingKeepsWrites.
    void open();
    // Back to the opening state before a project is restored into the open window.
    void resetForRestore() { open(); }
    // The joint factor entries of the pipe standard, the first one picked: the
    // list's own refill, no edit of the user's.
    void refillJointFactors(steel::PipeStandard standard);
    // The same entries for a restored project: the first one shown, no box written.
    void showJointFactors(steel::PipeStandard standard);

    QComboBox *designFactorList() const { return f_; }
    QComboBox *jointFactorList() const { return e_; }
    QComboBox *temperatureFactorList() const { return t_; }

private:
    void fillJointFactors(steel::PipeStandard standard);
    void pick(QComboBox *list, int index, const QStringList &rows, const QString &mask);

    const DesignFactorPickersConfig config_;
    HostRows rows_;
    QComboBox *f_ = nullptr;
    QComboBox *e_ = nullptr;
    QComboBox *t_ = nullptr;
    QLabel *temperatureCaption_ = nullptr;
};
