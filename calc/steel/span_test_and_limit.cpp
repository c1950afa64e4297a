#include "calc/steel/span_test_and_limit.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

#include "description/calculator_description.h"
#include "framework/calculator_window.h"
#include "framework/window_component.h"

namespace maxspan {

namespace {

const QString KeptWhileHidden = QStringLiteral("keptWhileHidden");
const QString Limit = QStringLiteral("limit");

// It draws nothing: its widget stays hidden.
class TestAndLimit : public WindowComponent {
public:
    TestAndLimit(CalculatorWindow &window, const ComponentSpec &spec) : window_(window), widget_(new QWidget)
    {
        widget_->setObjectName(QStringLiteral("TestAndLimit"));
        widget_->hide();
        for (const auto &[role, id] : spec.writes)
            if (const BoxSpec *row = window.spec().row(id)) {
                if (role == KeptWhileHidden)
                    kept_ << row->index;
                else if (role == Limit)
                    limit_ = row->index;
            }
    }

    QWidget *widget() const override { return widget_; }

    bool keepsRow(int index) const override { return kept_.contains(index); }

    std::optional<QString> reportValue(int box) const override
    {
        // A test value of a line not tested is no value of this calculation.
        if (kept_.contains(box) && !window_.rowsCalculateReads().contains(box))
            return QStringLiteral("N/A");
        if (box == limit_)
            return QStringLiteral("L/") + window_.box(box)->text();
        return std::nullopt;
    }

private:
    CalculatorWindow &window_;
    QWidget *widget_;
    QList<int> kept_;
    int limit_ = -1;
};

} // namespace

ComponentSpec testAndLimitComponent(const QStringList &keptWhileHidden, const QString &limit)
{
    ComponentSpec c;
    c.kind = TestAndLimitKind;
    for (const QString &id : keptWhileHidden)
        c.writes << qMakePair(KeptWhileHidden, id);
    c.writes << qMakePair(Limit, limit);
    return c;
}

void registerTestAndLimitComponent()
{
    ComponentMakers::instance().add(TestAndLimitKind, [](CalculatorWindow &window, const ComponentSpec &spec) {
        return std::make_unique<TestAndLimit>(window, spec);
    });
}

} // namespace maxspan
