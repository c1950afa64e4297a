#pragma once
// Where the blocks of a calculator window stand, as its design draws them: the frames of rows
// beside the inputs and results, and the placement of each block.
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <utility>

// A frame of rows besides the inputs and results frames: in the inputs column below the
// inputs, in the side column above the results, or within the inputs frame below its own
// rows (the frames within it line up their captions and boxes as one column).
// OfComponent is no frame of its own: it is the frame a component builds under that
// name (the pipe selection's), and the rows that name it, then the frames within it, stand
// there below the component's own controls once the components are built. WithinFrame
// stands inside the frame `within` of this list, below that frame's rows.
struct FrameSpec {
    enum class Place { Inputs, Side, WithinInputs, OfComponent, WithinFrame };
    QString name{};
    QString caption{};
    Place place = Place::Inputs;
    // Fixed lines it shows for the user to read (a reference list), each a label's object
    // name and text, top to bottom.
    QList<std::pair<QString, QString>> texts{};
    QString within{};       // WithinFrame: the frame it stands in
    // A frame whose caption names the one box it holds: its caption is that row's caption in
    // the units system shown, and the row's own caption label stays hidden (-1: none).
    int captionRow = -1;
    // Widths in pixels its captions and fixed lines wrap within (0: one line each), so a
    // long caption makes a taller row, not a wider window.
    struct Wrap {
        int captions = 0;
        int texts = 0;
    };
    Wrap wrap{};
};

// Where a block of the window stands, as the design draws it: on a page of a window with
// pages (empty: the window's body, or the first page), at the rectangle it is given (`at`),
// from which the framework works out its column, the columns it spans and its order.
struct Placement {
    enum class Kind {
        Header,    // the project header frame
        Frame,     // a frame of rows by object name (the inputs and results frames too)
        Component, // the widget of the description's component number `component`
        Buttons,   // a row of buttons by object name, left to right, at the column's right
        ButtonStack, // buttons by object name one under the other, top to bottom
        Slot,      // an empty holder `name` a window fills with its own grid, chart or sketch
        Stretch,   // the column's spare height, so the blocks after it stand at its bottom
        Row,       // the row `row`, its caption and box on one line, standing in no frame
        // The control `name` (a row's, or a button of the window's own) on the line of row
        // `row`, right of its box in a column of its own: those of one frame whose rectangles
        // share a width share a column, as wide as drawn (a verdict beside its stress box).
        Beside,
    };
    Kind kind = Kind::Frame;
    QString name;
    QString page;
    int component = -1;
    QStringList buttons;
    // Inside this frame, in columns of that frame (frames side by side within a results
    // frame): below its own rows, or above them where its rectangle heads the frame (a sketch
    // over the boxes it names), or beside them where the frame's blocks all leave its left to
    // the rows (a check at the right of a column of results); empty: on the page.
    QString within;
    int row = -1; // Row: the row's index
    // Buttons: each button's width as the design draws it, in twips, where its design gives
    // them; empty: each as wide as its caption needs, the designs' narrowest gap between.
    QList<int> buttonWidths;

    Placement in(QString frame) const
    {
        Placement p = *this;
        p.within = std::move(frame);
        return p;
    }

    static Placement header(QString page = {})
    {
        return {Kind::Header, {}, std::move(page), -1, {}, {}};
    }
    static Placement frame(QString name, QString page = {})
    {
        return {Kind::Frame, std::move(name), std::move(page), -1, {}, {}};
    }
    static Placement ofComponent(int component, QString page = {})
    {
        return {Kind::Component, {}, std::move(page), component, {}, {}};
    }
    static Placement buttonRow(QStringList buttons, QString page = {})
    {
        return {Kind::Buttons, {}, std::move(page), -1, std::move(buttons), {}};
    }
    static Placement buttonStack(QStringList buttons, QString page = {})
    {
        return {Kind::ButtonStack, {}, std::move(page), -1, std::move(buttons), {}};
    }
    static Placement slot(QString name, QString page = {})
    {
        return {Kind::Slot, std::move(name), std::move(page), -1, {}, {}};
    }
    static Placement stretch(QString page = {})
    {
        return {Kind::Stretch, {}, std::move(page), -1, {}, {}};
    }
    static Placement ofRow(int index, QString page = {})
    {
        Placement p{Kind::Row, {}, std::move(page), -1, {}, {}};
        p.row = index;
        return p;
    }
    static Placement besideBox(int row, QString control, QString page = {})
    {
        Placement p{Kind::Beside, std::move(control), std::move(page), -1, {}, {}};
        p.row = row;
        return p;
    }
    // The block's rectangle as the design draws it, in twips (left, top, width, height) in
    // its page or the frame it stands within. Every block of a layout carries its own: the
    // layout's columns, spans and order come from them.
    QRect design = {};

    Placement at(int left, int top, int width, int height) const
    {
        Placement p = *this;
        p.design = QRect(left, top, width, height);
        return p;
    }
    Placement drawnWidths(QList<int> widths) const
    {
        Placement p = *this;
        p.buttonWidths = std::move(widths);
        return p;
    }

};
