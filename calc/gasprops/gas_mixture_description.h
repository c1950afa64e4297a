#pragma once
// The gas mixture window's description: its own box arrays (fractions, base conditions,
// wet-analysis data, results) with captions, opening texts, table columns and restore
// masks, the method boxes, table `aga` and the report rptAGA.
#include <QList>
#include <QString>

#include "description/calculator_description.h"

enum class MixtureArray {
    Fraction,      // Txt(i) with Lbl(i): the 21 mole fractions
    BaseCondition, // Txt4(i) with Lbl1(i): t_hv, t_rd, P
    WetData,       // Txt1(i) with Lbl2(i): RH air, RH gas, excess air
    Result,        // Txt2(i) with Lbl3(i): M, G, G_real, Z, three heating values
};

struct MixtureBox {
    MixtureArray array;
    int index;
    QString caption;
    QString openingText;
    QString column;
    QString restoreMask;
    QString resultMask; // a result's display mask, alike in both units systems

    // One number for every box of every array, as the report rows name them (negative:
    // no Text1 box of the framework).
    int id() const;
};

int mixtureBoxId(MixtureArray array, int index);
// Where that box stands in mixtureBoxes().
int mixtureBoxIndex(MixtureArray array, int index);

// Object names of a box and of its caption, e.g. "Txt4(2)" and "Lbl1(2)".
QString mixtureBoxName(MixtureArray array, int index);
QString mixtureCaptionName(MixtureArray array, int index);

// Every box, in the order Save tests and writes them (the columns of `aga`).
const QList<MixtureBox> &mixtureBoxes();

// The method boxes Check1 to Check3 with their captions and columns.
inline constexpr int MethodCount = 3;
QString methodCaption(int method);
QString methodColumn(int method);
// The report rows of the method boxes use these ids.
int methodId(int method);

// The window's description for the framework and the registry.
const CalculatorSpec &gasMixtureSpec();
