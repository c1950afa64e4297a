#pragma once
// The pickers of the two PE pipe design windows, in their frame "Frame1(0)": the PE
// line pipe by API 15LE (size, wall, SDR), the hydrostatic design basis by material and
// design temperature, and the design factor by service. Each pick writes into the
// window's "Selected Data" boxes Text1(0) to Text1(4); the engineer may overwrite them.
//
// One component, configured per window: whether the wall list takes typed text, whether
// a wall pick writes Text1(2), the masks of the SDR and HDB texts and the design factor
// texts. A reference database that cannot be read is told once per window; the lists
// then stay as they are.
#include <QGroupBox>
#include <QStringList>

#include "calc/common/host_boxes.h"

class CalculatorWindow;
class QComboBox;
class QLabel;

struct PePipePickersConfig {
    bool wallListEditable = false;
    bool wallPickWritesWall = true; // into Text1(2)
    // The SDR entries' masks; empty: the stored number written in full.
    QString sdrMaskEnglish;
    QString sdrMaskMetric;
    QString hdbMask;
    // The design factor text of each service, in list order.
    QStringList factorTexts;
    QString materialCaptionName;
};

class PePipePickers : public QGroupBox {
    Q_OBJECT
public:
    PePipePickers(const PePipePickersConfig &config, CalculatorWindow *host);

    // The opening fill: sizes (first picked), the six starting SDRs, materials,
    // temperatures (first picked), services (first shown, its factor not written).
    void open();

    QComboBox *sizeList() const { return size_; }
    QComboBox *wallList() const { return wall_; }
    QComboBox *sdrList() const { return sdr_; }
    QComboBox *materialList() const { return material_; }
    QComboBox *temperatureList() const { return temperature_; }
    QComboBox *factorList() const { return factor_; }
    QLabel *materialCaption() const { return materialCaption_; }
    QLabel *temperatureCaption() const { return temperatureCaption_; }

private:
    void sizePicked(int index);
    void wallPicked(int index);
    void temperaturePicked(int index);
    void factorPicked(int index);
    // Runs one lookup; a store fault is told once and gives false.
    template <typename Lookup> bool lookUp(Lookup &&lookup);

    const PePipePickersConfig config_;
    CalculatorWindow *host_;
    HostBoxes boxes_;
    bool reported_ = false;
    QComboBox *size_ = nullptr;
    QComboBox *wall_ = nullptr;
    QComboBox *sdr_ = nullptr;
    QComboBox *material_ = nullptr;
    QComboBox *temperature_ = nullptr;
    QComboBox *factor_ = nullptr;
    QLabel *materialCaption_ = nullptr;
    QLabel *temperatureCaption_ = nullptr;
};
