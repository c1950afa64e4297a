#pragma once
// What a calculator's report prints: its lines, captions and drawings, their places in
// twips, and the frame's items, numbered as the layouts number them.
#include <QLine>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

// One caption-and-value line of the report.
struct ReportRow {
    int box = 0;
    int captionItem = 0;
    int valueItem = 0;
    int top = 0;
    // A layout that arranges its rows its own way (two columns, a value printed in a
    // label) names and places both items; left empty, the row takes the common column.
    QString captionName;
    QString valueName;
    QRect captionBox;
    QRect valueBox;
    bool valueIsLabel = false;
    // A heading row prints its caption alone (valueItem 0); an emphasised row prints bold.
    bool emphasised = false;
    // numberRows gives this row a caption item only.
    bool captionOnly = false;
    // A line that prints a control of a component rather than a row (a material list and
    // its caption): the object names of the caption label and of the list or box whose
    // text it prints. Its box is a number no row has.
    QString captionControl;
    QString valueControl;
    // A heading that prints this fixed text as its caption, whatever its box (a model's name
    // over its results).
    QString captionText;
    // The value printed for each pick of the row's list, options or check box (a tap's
    // "Upstream Tap", a check's "No" and "Yes"); no pick prints the last.
    QStringList pickTexts;
};

// Where a report line's caption and value stand across the page, in twips, each 270 high,
// and whether the value prints in a label; as it is, the common column.
struct ReportLinePlace {
    int captionLeft = 2160;
    int captionWidth = 3600;
    int valueLeft = 5760;
    int valueWidth = 1170;
    bool valueIsLabel = false;
};

// How stepRows names and places its lines. Left as it is, each line takes the name the
// layout counts for it and the common column.
struct StepRowsLayout {
    // The first line's items Label<firstLabel> and Field<firstField>, each next line's one
    // more; 0: the names the layout counts.
    int firstLabel = 0;
    int firstField = 0;
    // A line's place by the box it prints; unset: the common column.
    std::function<ReportLinePlace(int box)> place{};
};

// A fixed caption of a layout's own, beside the common ones.
struct ReportCaption {
    int item = 0;
    QString name;
    QString text;
    QRect box;
    // A caption that prints what this row shows (a verdict in its label) in place of `text` (-1: none).
    int row = -1;
};

// An item of a report layout that is drawn rather than written: a rule from end to end, or a
// picture in its box that a component of the window draws (its reportImage of `part`).
struct ReportDrawing {
    int item = 0;
    QString name;
    QRect box;          // a picture's place
    QLine rule;         // a rule's ends, where no component draws
    int component = -1; // the component that draws the picture (-1: a rule)
    int part = 0;       // which of that component's pictures (a figure, its caption)
};

// A report layout: the common frame is generated; each calculator gives its numbers.
struct ReportSpec {
    QString layoutName;
    QString title;
    QString reference;
    QString sectionCaption = QStringLiteral("PIPE AND OPERATIONAL DATA:");
    QString resultsCaption = QStringLiteral("RESULTS OF CALCULATION:");
    QString revisionLabel = QStringLiteral("Revision: 10.0.0");
    QString preparedByCaption = QStringLiteral("Prepared By"); // a layout may spell it its own way
    int approvedItem = 4014;
    int imageItem = 4015;
    int sectionItem = 4016;
    int titleItem = 4017;
    int resultsItem = 4018;
    int resultsTop = 8640;
    int titleWidth = 8550;
    double titlePointSize = 12;
    int projectNameItem = 0;
    int locationItem = 0;
    int dateItem = 0;
    int notesItem = 0;
    int referencesItem = 0;
    int userNameItem = 0;
    int line7Item = 0;
    int revisionItem = 0;
    QString revisionName = QStringLiteral("Label50");
    QRect projectNameBox{1170, 810, 6570, 270};
    QRect notesBox{2160, 11520, 7920, 1260};
    QRect referencesBox{2160, 12960, 7920, 1170};
    QRect userNameBox{2070, 14400, 4410, 270};
    QRect revisionBox{9810, 14400, 1530, 270};
    // False: the layout has no revision label, nor the line that stands beside it.
    bool hasRevision = true;
    int line7X = 9720;
    int line7Bottom = 14760;
    // A layout that places its title and column captions its own way; empty boxes keep
    // the common places.
    QRect titleBox;
    QRect sectionBox;
    QRect resultsBox;
    // The report's tag; empty: "Vuzarizo Plexor - " and the window's caption.
    QString tag;
    QList<ReportRow> rows;
    QList<ReportCaption> captions;
    // A row a pick hides prints neither caption nor value.
    bool skipsRowsNotApplying = false;

    // Numbers the frame's items after the rows, in the layouts' order: project name,
    // location, date, notes, references, user, line 7, revision. Returns the next free number.
    int numberFrameItems(int first)
    {
        for (int *i : {&projectNameItem, &locationItem, &dateItem, &notesItem, &referencesItem, &userNameItem,
                       &line7Item, &revisionItem})
            *i = first++;
        return first;
    }
    // Numbers the rows in order from `first`, caption then value, then the frame's items, as
    // the layouts number one line after the other. Returns the next free number.
    int numberRows(int first = 4019)
    {
        for (ReportRow &row : rows) {
            row.captionItem = first++;
            row.valueItem = row.captionOnly ? 0 : first++;
        }
        return numberFrameItems(first);
    }
    // One line per box, in the order given, the first at `top` and each next `step` lower, as
    // a layout that steps evenly places them; named and placed as `layout` asks.
    void stepRows(const QList<int> &boxes, int top, int step, const StepRowsLayout &layout = {})
    {
        int line = 0;
        for (int box : boxes) {
            ReportRow row;
            row.box = box;
            row.top = top;
            if (layout.firstLabel > 0)
                row.captionName = QStringLiteral("Label%1").arg(layout.firstLabel + line);
            if (layout.firstField > 0)
                row.valueName = QStringLiteral("Field%1").arg(layout.firstField + line);
            if (layout.place) {
                const ReportLinePlace p = layout.place(box);
                row.captionBox = QRect(p.captionLeft, top, p.captionWidth, 270);
                row.valueBox = QRect(p.valueLeft, top, p.valueWidth, 270);
                row.valueIsLabel = p.valueIsLabel;
            }
            rows << row;
            top += step;
            ++line;
        }
    }

    // Tops, in twips from the detail section's top, where it goes on to a further page (a
    // figure panel on a page of its own); none: one page.
    QList<int> pageBreaks;
    // Rules and pictures the layout draws, beside its texts.
    QList<ReportDrawing> drawings;
    // Lines the layout holds hidden: their caption and value items, named, numbered and placed, print nothing.
    QList<ReportRow> hiddenRows;
};
