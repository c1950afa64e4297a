#pragma once
// A component a calculator window embeds, built by the window from its description: the
// kinds (steel pipe selector, design factor lists, PE pickers, gas picker) live with the
// calculators that share them and register a maker here by name.
#include <QHash>
#include <QImage>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "description/calculator_description.h"
#include "description/project_storage.h"
#include "framework/record_mapping.h"

class CalculatorWindow;
class QWidget;

class WindowComponent {
public:
    virtual ~WindowComponent() = default;

    // The component's controls, placed by the window where its description says; none for a
    // component that only follows the window (a rule of its Save, a box it keeps).
    virtual QWidget *widget() const { return nullptr; }
    // The opening fill (after the window's lists, before its defaults).
    virtual void open() {}
    // Back to the opening state before a project is restored into the open window.
    virtual void resetForRestore() {}
    // The columns the component keeps with the project.
    virtual QVariant columnValue(const QString & /*column*/) const { return {}; }
    // A stored column written back, before the window's value boxes are restored.
    virtual void restoreColumn(const QString & /*column*/, const QVariant & /*value*/) {}
    // A row of the window that the component keeps in the column of what a pick puts in its
    // box (the flow or the area of a sizing option): its columns and the pick made now; none:
    // the row's own column. Such columns are among the component's own, for the table, but
    // saved and restored as the row is, never through columnValue; one that the pick made
    // leaves out is not written, and keeps what the store holds.
    virtual std::optional<PickedColumns> pickedColumns(const BoxSpec & /*row*/) const { return std::nullopt; }
    // A picture of the component's for the window's report (ReportDrawing::part); none: blank.
    virtual QImage reportImage(int /*part*/) const { return {}; }
    // Whether the results a restored record holds may stand beside the inputs it holds (false:
    // they are emptied and the results page locked, to be found again).
    virtual bool keepsRestoredResults(const StoredProject & /*record*/) const { return true; }
    // The title of the window's Save and restore messages where its method names its own
    // (empty: "Vuzarizo Plexor").
    virtual QString messagesTitle() const { return {}; }
    // A row a pick hides that still belongs to the project: Save asks for it, stores and
    // restores it; only Calculate passes it over.
    virtual bool keepsRow(int /*index*/) const { return false; }
    // The text the report prints for a row the component prints its own way; none: the window's.
    virtual std::optional<QString> reportValue(int /*box*/) const { return std::nullopt; }
};

// The window's first component of that kind, or nullptr.
template <typename Component, typename Window> Component *componentOf(const Window &window)
{
    for (int i = 0; WindowComponent *c = window.component(i); ++i)
        if (auto *found = dynamic_cast<Component *>(c))
            return found;
    return nullptr;
}

using ComponentMaker = std::function<std::unique_ptr<WindowComponent>(CalculatorWindow &window, const ComponentSpec &spec)>;

// Makers of components by kind; each kind registers once, before a window needs it.
class ComponentMakers {
public:
    static ComponentMakers &instance();
    void add(const QString &kind, ComponentMaker maker) { makers_.insert(kind, std::move(maker)); }
    const ComponentMaker *find(const QString &kind) const
    {
        const auto it = makers_.constFind(kind);
        return it == makers_.constEnd() ? nullptr : &*it;
    }

private:
    QHash<QString, ComponentMaker> makers_;
};
