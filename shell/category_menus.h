#pragma once
// The category menu windows: one list per subject of the calculators, reference windows
// and documents it leads to, as data.
#include <QList>
#include <QString>

struct MenuEntry {
    enum class Kind {
        Window,   // shown; the menu closes
        Document, // opened from the program folder; the menu stays open
        Workbook, // opened from the program folder; the menu closes unless it failed
        Close,    // an empty row that only closes the menu
    };
    QString text; // compared exactly
    Kind kind = Kind::Window;
    QString target; // window class name or file name
    bool englishOnly = false;
};

struct CategoryMenuSpec {
    QString name;           // window class name
    QString headingControl; // "Label1" or "Label2"
    QString heading;        // as stored: "&&" shows as "&"
    QList<MenuEntry> entries;
    bool busy = false;       // hourglass while the chosen window opens
    bool plainBorder = false;
};

const QList<CategoryMenuSpec> &categoryMenus();
const CategoryMenuSpec *categoryMenu(const QString &name);
