#pragma once
// The gas picker that a calculator window of any area embeds: a list of 28 gases and
// vapours whose pick reads the molecular weight M and the ratio of specific heats
// k = Cp / Cv from table Gas_Flow_Constant of "Plexor.mdb", shows them with the
// critical flow ratio r = (2 / (k + 1))^(k / (k − 1)) in its own boxes Text1 to Text3,
// and copies them into boxes of the host. The release windows, the relief valve and
// reaction force windows and the hot tap window carry it, each configured by name.
//
// Beside the list, the option pair "Select Known Variable: " (Option3 / Option4) says
// whether the host's molecular-weight box holds a molecular weight or the gas's
// specific gravity; the hot tap window has no pair.
//
// The picker's values are single precision, as the reference table gives them: M and k
// are shown as general text of seven significant digits (17.4, not 17.39999), r with
// "##0.###".
//
// Host glue: open() from its component's open() (the host's defaults written after it
// win); the pair is stored by the host: molecularWeightChosen() / restoreOption(). The
// picker's frames are "Frame5" and "Frame1": a host renames its own inputs frame, which
// the common window also names "Frame1".
#include <QStringList>
#include <QWidget>

#include "calc/common/host_rows.h"

class CalculatorWindow;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

struct GasPickerConfig {
    QString frameCaption = QStringLiteral("Select Gas: ");
    // The hot tap window lists "Natural Gas" first and "Air" second.
    bool naturalGasFirst = false;
    bool hasOptionPair = true;
    QString molecularWeightOption = QStringLiteral("Molecular Weight of Gas");
    QString gravityOption = QStringLiteral("Specific Gravity of Gas");

    // Host rows, by id; empty where the host has none.
    QString molecularWeightRow;
    QString heatRatioRow;
    QString criticalRatioRow;
    // Receives the gas gravity M / 29 under "##0.000" before M and k are copied.
    QString gravityRow;
    // The caption of the molecular-weight box: the option pair recaptions it, and a pick
    // under the molecular-weight option names it so again.
    QString molecularWeightCaption;
    // The release windows: a pick under the molecular-weight option captions the box so.
    bool pickRecaptions = false;
    // A kept column that holds 1 for the gravity option (a table keeping one column per
    // option); every other kept column holds 1 for the molecular-weight option.
    QString gravityOptionColumn;
};

class GasPicker : public QWidget {
    Q_OBJECT
public:
    GasPicker(const GasPickerConfig &config, CalculatorWindow *host);

    // The 28 names in list order.
    static QStringList gasNames(bool naturalGasFirst = false);

    // Fills the list and picks "Natural Gas" (its reaction writes the host's boxes
    // quietly: no edit of the user's).
    void open();

    QComboBox *gasList() const { return list_; }
    QLineEdit *molecularWeightText() const { return text_[0]; }
    QLineEdit *heatRatioText() const { return text_[1]; }
    QLineEdit *criticalRatioText() const { return text_[2]; }
    QRadioButton *molecularWeightOption() const { return molecularWeightOption_; }
    QRadioButton *gravityOption() const { return gravityOption_; }

    // True while the host's box holds a molecular weight (always, without the pair).
    bool molecularWeightChosen() const;
    // A restored option: selected and the box recaptioned; the box's text is the
    // restore's to write.
    void restoreOption(bool molecularWeight);

private:
    void pick(int index);
    void optionClicked(bool molecularWeight);
    void recaption(bool molecularWeight);

    const GasPickerConfig config_;
    HostRows rows_;
    QComboBox *list_ = nullptr;
    QLineEdit *text_[3] = {};
    QGroupBox *optionFrame_ = nullptr;
    QRadioButton *molecularWeightOption_ = nullptr;
    QRadioButton *gravityOption_ = nullptr;
};
