#pragma once
// The one list of calculators: form_id -> description, window and loader. The store
// builder, the open-project and delete-project dialogs and the menus all read it.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <list>
#include <memory>

#include "description/calculator_description.h"

class CalculatorWindow;
class ProgramState;

// A calculator's description as the registry holds it: given built, or built from its
// builder the first time anything asks for it. The menus ask only whether a form_id is
// known, so start-up builds none; copies of an entry share the one description.
class RegisteredSpec {
public:
    using Build = std::function<const CalculatorSpec &()>;

    RegisteredSpec(const CalculatorSpec *built = nullptr);
    explicit RegisteredSpec(Build build);

    const CalculatorSpec *get() const;
    operator const CalculatorSpec *() const { return get(); }
    const CalculatorSpec *operator->() const { return get(); }
    const CalculatorSpec &operator*() const { return *get(); }
    bool isBuilt() const { return state_->spec != nullptr; }

private:
    struct State {
        Build build;
        const CalculatorSpec *spec = nullptr;
    };
    std::shared_ptr<State> state_;
};

struct CalculatorEntry {
    using Create = std::function<CalculatorWindow *(ProgramState &)>;
    using LoaderStore = std::function<UnitSystem(UnitSystem)>;

    // A description already built: the entry goes by its form_id.
    CalculatorEntry(const CalculatorSpec *built, Create create, LoaderStore loaderStore = {});
    // A description built when first asked for, which carries this form_id. No create: the
    // common window of the description.
    CalculatorEntry(QString formId, RegisteredSpec::Build describe, Create create = {}, LoaderStore loaderStore = {});

    QString formId;
    RegisteredSpec spec;
    Create create;
    // A loader of the calculator's own that reopens its projects from the store of another
    // units system: that units system, given the program's (Open and Delete Project list them
    // from there too). Empty: the store of the program's units system, as every loader reads.
    LoaderStore loaderStore = {};
};

// The units system of the store the calculator's loader reads while the program is in these units.
UnitSystem loaderStoreUnits(const CalculatorEntry &entry, UnitSystem programUnits);

class CalculatorRegistry {
public:
    static CalculatorRegistry &instance();

    void add(const CalculatorEntry &entry); // a form_id registered twice keeps the first
    // A calculator whose description is made when first asked for, then kept for the run.
    void addMade(const QString &formId, std::function<CalculatorSpec()> make, CalculatorEntry::Create create = {});
    // Calculators whose descriptions are built together, each shown in the common window:
    // the first asked for builds the group, and each takes its own by form_id.
    void addGroup(const QStringList &formIds, std::function<const QList<CalculatorSpec> &()> group);
    const CalculatorEntry *find(const QString &formId) const; // exact, case-sensitive
    // Every description, each built now if it is not yet.
    QList<const CalculatorSpec *> specs() const;
    const QList<CalculatorEntry> &entries() const { return entries_; }

private:
    QList<CalculatorEntry> entries_;
    std::list<CalculatorSpec> made_; // a list: the entries and the windows hold them by address
};
