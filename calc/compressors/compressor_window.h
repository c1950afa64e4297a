#pragma once
// The compressor window family. Its reactions are rows of each description: the gas list
// cboGasRelativeGravity empties the gas box, the option pair Option1 / Option2 shows the
// typed compressibility factors under "User Supplied", the piston acting list shows the
// rod diameter, "Clear" empties the inputs. The station piping windows use the same gas
// list and option pair.
#include "framework/calculator_window.h"

class QRadioButton;

// Stays a class for what no row says: the option pair across its frame, the gas list in
// place of the gas box's caption, and report lines captioned by a pick.
class CompressorWindow : public CalculatorWindow {
    Q_OBJECT
public:
    CompressorWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    QComboBox *gasList() const;
    QComboBox *actingList() const;
    QRadioButton *automaticOption() const; // Option1
    QRadioButton *userOption() const;      // Option2
    QPushButton *clearButton() const;

    QString reportCaption(int index) const override;
    QString reportValue(int index) const override;

private:
    // A row of the family by id; -1 where the window has none.
    int rowIndex(const char *id) const;
};

// The gas list's item texts by index, the gas box's caption in the report.
inline const QString GasGravityItem = QStringLiteral("Gas Specific Gravity (Relative to Air)");
inline const QString GasMolecularWeightItem = QStringLiteral("Gas Molecular Weight");
