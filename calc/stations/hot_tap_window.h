#pragma once
// Stays a class: the compressibility follows the pressure, temperature and gravity boxes
// on every change of their text, and the Metric window has no flow unit list.
// The hot tap sizing window: the orifice, tap diameter and branch velocity of a hot tap,
// with the gas list, the hole-cutter reference and the orifice coefficient list.
#include "description/calculator_description.h"
#include "framework/calculator_window.h"

class QComboBox;
class QLineEdit;

namespace stations {

inline const QString HotTapFormId = QStringLiteral("frmHotTap");

// Rows: Text4(0..11), the flowing conditions label, the flow unit list and the orifice
// coefficient list.
enum HotTapRow {
    HotTapPressure = 0,
    HotTapTemperature = 1,
    HotTapPressureLoss = 2,
    HotTapFlow = 3,
    HotTapCd = 4,
    HotTapGravity = 5,
    HotTapZ = 6,
    HotTapWeight = 7,
    HotTapHeatRatio = 8,
    HotTapVelocity = 9,
    HotTapArea = 10,
    HotTapDiameter = 11,
    HotTapRegime = 12,
    HotTapUnitList = 13,
    HotTapCdList = 14,
};

const CalculatorSpec &hotTapSpec();

class HotTapWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit HotTapWindow(ProgramState &program, QWidget *parent = nullptr);

    QString reportCaption(int box) const override;
    void resetForRestore() override;

protected:
    void openLists() override;
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;
    void restored() override;

private:
    void followCompressibility();
    void showHoleCutter();
    QComboBox *branchSizes_ = nullptr;
    QLineEdit *cutter_ = nullptr;
    bool following_ = false;
};

} // namespace stations
