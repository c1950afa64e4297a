#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class CalculatorWindow;
class QLineEdit;

// The rows of the host's description that an embedded component's picks write (the steel
// pipe lists, the design factor lists, the gas picker), by row id, through
// the window's one edit path: a write of the user's pick is the user's edit of that input
// (the results it feeds are emptied); what the lists write on their own (the opening, a
// reset, a refill) is no edit.
class HostRows {
public:
    explicit HostRows(CalculatorWindow *host) : host_(host) {}

    CalculatorWindow *host() const { return host_; }
    // The text box of the row; nullptr for an empty id or a row the host has not.
    QLineEdit *find(const QString &id) const;
    // Writes the text into the row; false when there is no such row.
    bool write(const QString &id, const QString &text);
    // Rows written so far: a reaction compares before and after to learn whether it wrote.
    int writeCount() const { return writes_; }

    // While one lives, the writes are the lists' own: no edit.
    class Quiet {
    public:
        explicit Quiet(HostRows &rows) : rows_(rows) { ++rows_.quiet_; }
        ~Quiet() { --rows_.quiet_; }
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        HostRows &rows_;
    };
    // The opening or a reset: quiet, and every row written meanwhile is emptied when it
    // ends, since the host then writes its opening values or the restored project.
    class Opening {
    public:
        explicit Opening(HostRows &rows) : rows_(rows), quiet_(rows) { ++rows_.opening_; }
        ~Opening();
        Opening(const Opening &) = delete;
        Opening &operator=(const Opening &) = delete;

    private:
        HostRows &rows_;
        Quiet quiet_;
    };

private:
    CalculatorWindow *host_;
    int quiet_ = 0;
    int opening_ = 0;
    int writes_ = 0;
    QStringList openingWrites_;
};
