#pragma once
// Stays a class: the third variation's value is asked for, a storm picked copies its flow (a new runoff empties it with the lining's design), and a design depth asks for its slope or refuses what is no number.
#include "framework/calculator_window.h"

// The flume design window: what its rows and components cannot say, its prompts and copies,
// and the pages Save brings forward for its n and its 2-year runoff.
class FlumeWindow : public CalculatorWindow {
    Q_OBJECT
public:
    FlumeWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    QString reportCaption(int box) const override;
    void resetForRestore() override;

protected:
    bool requiresBox(int index) const override;
    QString saveRefusal() const override;

private:
    void followPick(int index);
    // What the restored picks show.
    void followRestore();
    // The runoff box of the storm picked, which the storm flow copies.
    int stormRunoff() const;
    // The lining designs for the storm picked: its runoff as the runoff page shows it.
    void takeStormRunoff();
    // A storm flow Calculate refused, even where a box to fill ended the press first, does
    // not stay on the lining page.
    void dropRefusedStorm();
    void copyStormFlow();
    // The prompt of the third variation: its value is typed, in the range the tip keeps.
    void askVariation();
    // The tractive force's own requests, on every change of the design depth.
    void askForTractiveInputs();

    bool inTractiveForce_ = false;
    // This press of Calculate copied the storm's runoff onto the lining page.
    bool stormCopied_ = false;
};
