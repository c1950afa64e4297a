#pragma once
// The one list of calculators: form_id -> description, window and loader. The store
// builder, the open-project and delete-project dialogs and the menus all read it.
#include <QList>
#include <QString>
#include <functional>

#include "description/calculator_description.h"

class CalculatorWindow;
class ProgramState;

struct CalculatorEntry {
    const CalculatorSpec *spec = nullptr;
    std::function<CalculatorWindow *(ProgramState &)> create;
    // A loader of the calculator's own that reopens its projects from the store of another
    // units system: that units system, given the program's (Open and Delete Project list them
    // from there too). Empty: the store of the program's units system, as every loader reads.
    std::function<UnitSystem(UnitSystem)> loaderStore = {};
};

// The units system of the store the calculator's loader reads while the program is in these units.
UnitSystem loaderStoreUnits(const CalculatorEntry &entry, UnitSystem programUnits);

class CalculatorRegistry {
public:
    static CalculatorRegistry &instance();

    void add(const CalculatorEntry &entry); // a form_id registered twice keeps the first
    const CalculatorEntry *find(const QString &formId) const; // exact, case-sensitive
    QList<const CalculatorSpec *> specs() const;
    const QList<CalculatorEntry> &entries() const { return entries_; }

private:
    QList<CalculatorEntry> entries_;
};
