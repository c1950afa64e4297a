#pragma once
// The layout of the main window's toolbars and menus: tool definitions by ID string, the
// menu bar, the menus and the toolbars, read from the layout files of the program folder
// (format: data/layouts/README.md). Plain data; the widgets are built by SSActiveToolBars.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

enum class ToolKind { Button, Menu, Combo, Label };

struct ToolDefinition {
    QString id;        // compared exactly, letter case included
    ToolKind kind = ToolKind::Button;
    QString caption;   // "&" before the access key, "&&" for a literal ampersand
    QString tooltip;   // empty: no tooltip of its own
    QString picture;   // the few letters drawn on the toolbar button
    QStringList items; // a combo's list
    QStringList children; // a menu's items: tool IDs, "-" for a separator line
};

struct ToolbarDefinition {
    QString name;
    QStringList tools;     // tool IDs, "-" for a separator
    bool newRow = false;   // starts a new row of toolbars
};

struct ToolbarLayout {
    QList<ToolDefinition> tools;
    QStringList menuBar; // IDs of menu tools, left to right
    QList<ToolbarDefinition> toolbars;

    const ToolDefinition *tool(const QString &id) const;
};

// The separator mark in menus and toolbars.
inline const QString LayoutSeparator = QStringLiteral("-");

// Parses a layout text; on a fault returns nothing and says where in *error.
std::optional<ToolbarLayout> parseToolbarLayout(const QString &text, QString *error = nullptr);
// Reads a layout file; a missing or unreadable file gives nothing.
std::optional<ToolbarLayout> readToolbarLayout(const QString &path, QString *error = nullptr);

// The layout the main window is built with where the units system's layout file cannot be read.
const ToolbarLayout &builtInToolbarLayout();
