#pragma once
// What a calculator's formulas receive and return: inputs and results by the ids its
// description gives them. Reading an input the window did not read is a fault of the
// calculator's description (raised as UnreadInput in every build), never a silent 0.
#include <QHash>
#include <QSet>
#include <QList>
#include <QString>
#include <stdexcept>

class UnreadInput : public std::logic_error {
public:
    explicit UnreadInput(const QString &what) : std::logic_error(what.toStdString()) {}
};

class FormulaInputs {
public:
    void set(int /*index*/, const QString &id, double value)
    {
        if (!id.isEmpty())
            byId_.insert(id, value);
    }
    // Whether the input holds a value; asking is taking it into account.
    bool has(const QString &id) const
    {
        used_.insert(id);
        return byId_.contains(id);
    }

    // Inputs are read by id, never by their place in the window.
    double operator[](int index) const = delete;
    double operator[](const QString &id) const
    {
        const auto it = byId_.constFind(id);
        if (it == byId_.constEnd())
            throw UnreadInput(QStringLiteral("input \"%1\" was not read").arg(id));
        used_.insert(id);
        return *it;
    }
    // Whether the method took the value (an input it reads only where one was typed).
    bool used(const QString &id) const { return used_.contains(id); }
    // Every input the method took or asked after: what its results follow.
    const QSet<QString> &taken() const { return used_; }
    // The picked entry of a list or option group; a check box's state.
    int picked(const QString &id) const { return int((*this)[id]); }
    bool checked(const QString &id) const { return (*this)[id] != 0; }

private:
    QHash<QString, double> byId_;
    mutable QSet<QString> used_;
};

class FormulaResults {
public:
    struct Entry {
        QString id;
        double value = 0;
        QString text;
        bool isText = false;
    };

    FormulaResults &set(const QString &id, double value)
    {
        entries_.append({id, value, {}, false});
        return *this;
    }
    // A result that is a word rather than a number.
    FormulaResults &setText(const QString &id, const QString &text)
    {
        entries_.append({id, 0, text, true});
        return *this;
    }
    const QList<Entry> &entries() const { return entries_; }

private:
    QList<Entry> entries_;
};
