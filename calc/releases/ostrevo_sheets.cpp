#include "calc/releases/ostrevo_sheets.h"

#include <QChar>
#include <QGridLayout>
#include <QHeaderView>
#include <QList>
#include <QModelIndex>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <optional>

#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/results_grid.h"
#include "framework/window_component.h"

namespace {

const QString SectionsKind = QStringLiteral("ostrevoSections");
const QString ResultsKind = QStringLiteral("ostrevoResults");
const QString LengthOptionColumn = QStringLiteral("feet_miles");

const QChar Squared(0xB2);
const QChar Cube(0xB3);

// Row, caption, column and the masks Calculate and the loader write it with; no column: a
// heading.
struct ResultLine {
    int row;
    QString caption;
    const char *column;
    const char *mask;
    const char *restoreMask;
};

const QList<ResultLine> &resultLines()
{
    static const QList<ResultLine> lines{
        {1, QStringLiteral("Vo - Volume of System [ft") + Cube + QLatin1Char(']'), "v_o", "#,##0.00", "#,##0.00"},
        {2, QStringLiteral("f - Friction Factor"), "f", "#,##0.0000", "#,##0.0000"},
        {3, QStringLiteral("fL/D - Factor"), "fLD", "#,##0.000000", "#,##0.00000"},
        {4, QStringLiteral("Ar - Cross-Sectional Area Of Choke [in") + Squared + QLatin1Char(']'), "a_r", "#,##0.000000",
         "#,##0.000000"},
        {5, QStringLiteral("Ap - Cross-Sectional Area Of Blowdown Pipe [in") + Squared + QLatin1Char(']'), "a_p",
         "#,##0.000000", "#,##0.000000"},
        {6, QStringLiteral("Ra - Ratio of Areas"), "r_a", "#,##0.00", "#,##0.000"},
        {7, QStringLiteral("Cf - Coefficient of Blowdown Loss"), "c_f", "#,##0.00", "#,##0.00"},
        {8, QStringLiteral("Psi - Initial Subsonic Pressure [psia]"), "p_si", "#,##0.00", "#,##0.00"},
        {9, QStringLiteral("Average Sonic Pressure [psia]"), "p_avg_c", "#,##0.00", "#,##0.00"},
        {10, QStringLiteral("Average Subsonic Pressure [psia]"), "p_avg_s", "#,##0.00", "#,##0.00"},
        {11, QStringLiteral("SONIC GAS PROPERTIES:"), nullptr, nullptr, nullptr},
        {12, QStringLiteral(" Isentropic Compression Exponent"), "gamma_c", "#,##0.000", "#,##0.000"},
        {13, QStringLiteral(" Ac - Acoustic Velocity [ft/sec]"), "ac_c", "##0", "###0"},
        {14, QStringLiteral(" Compression Exponent"), "ce_c", "#,##0.000000", "#,##0.00000"},
        {15, QStringLiteral(" Mu - Multiplier"), "mu_c", "#,##0.000000", "#,##0.00000"},
        {16, QStringLiteral(" t(choked) - Choked Blowdown Time [sec]"), "t_c", "#,##0.00", "#,##0.00"},
        {17, QStringLiteral("SUBSONIC GAS PROPERTIES:"), nullptr, nullptr, nullptr},
        {18, QStringLiteral(" Isentropic Compression Exponent"), "gamma_s", "#,##0.000", "#,##0.000"},
        {19, QStringLiteral(" Ac - Acoustic Velocity [ft/sec]"), "ac_s", "##0", "###0"},
        {20, QStringLiteral(" Compression Exponent"), "ce_s", "#,##0.000000", "#,##0.00000"},
        {21, QStringLiteral(" Mu - Multiplier"), "mu_s", "#,##0.000000", "#,##0.00000"},
        {22, QStringLiteral(" t(subsonic) - Subsonic Blowdown Time [sec]"), "t_s", "#,##0.00", "#,##0.00"},
        {23, QStringLiteral("TOTAL BLOWDOWN TIME [min]"), "t_total", "#,##0.00", "#,##0.00"},
        {24, QStringLiteral("MASS LOST [lbs]"), "mass_lost", "#,##0.00", "#,##0.00"},
        {25, QStringLiteral("GAS VOLUME LOST [MSCF]"), "volume_lost", "#,##0.00", "#,##0.00"}};
    return lines;
}

const ResultLine *resultLine(const QString &column)
{
    for (const ResultLine &l : resultLines())
        if (l.column && column == QLatin1String(l.column))
            return &l;
    return nullptr;
}

// The section columns: "ls_3" is cell (3, 1); a mask for each sheet column.
const char *const SectionPrefixes[] = {"ls_", "ds_", "wt_"};
const char *const SectionMasks[] = {"0.0", "0.00", "0.000"};
struct SectionCell {
    int row = 0;
    int col = 0;
};
std::optional<SectionCell> sectionCell(const QString &column)
{
    for (int c = 0; c < 3; ++c)
        if (column.startsWith(QLatin1String(SectionPrefixes[c]))) {
            bool ok = false;
            const int row = column.mid(3).toInt(&ok);
            if (ok && row >= 1 && row <= OstrevoSectionRows)
                return SectionCell{row, c + 1};
        }
    return std::nullopt;
}

} // namespace

ComponentSpec ostrevoSectionsSheet(const QString &frame)
{
    ComponentSpec c;
    c.kind = SectionsKind;
    c.frame = frame;
    c.columns << ExtraColumn{LengthOptionColumn, ColumnKind::Integer};
    for (const char *prefix : SectionPrefixes)
        for (int n = 1; n <= OstrevoSectionRows; ++n)
            c.columns << ExtraColumn{QString::fromLatin1(prefix) + QString::number(n), ColumnKind::Double};
    return c;
}

ComponentSpec ostrevoResultsSheet(const QString &frame)
{
    ComponentSpec c;
    c.kind = ResultsKind;
    c.frame = frame;
    for (const ResultLine &l : resultLines())
        if (l.column)
            c.columns << ExtraColumn{QString::fromLatin1(l.column), ColumnKind::Double};
    return c;
}

void registerOstrevoSheets()
{
    ComponentMakers::instance().add(SectionsKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<OstrevoSections>(window);
    });
    ComponentMakers::instance().add(ResultsKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<OstrevoResults>(window);
    });
}

OstrevoSections::OstrevoSections(CalculatorWindow &window) : window_(window), holder_(new QWidget), grid_(new QGridLayout(holder_))
{
    grid_->setContentsMargins(0, 0, 0, 0);
    // As tall as the options and the six rows in sight, no taller.
    holder_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&window_, &CalculatorWindow::calculating, this, &OstrevoSections::commitCellEditor);
}

void OstrevoSections::open()
{
    feet_ = new QRadioButton(QStringLiteral("Length in Feet"), holder_);
    feet_->setObjectName(QStringLiteral("Option1"));
    miles_ = new QRadioButton(QStringLiteral("Length in Miles"), holder_);
    miles_->setObjectName(QStringLiteral("Option2"));
    feet_->setChecked(true);
    table_ = new QTableWidget(OstrevoSectionRows, 3, holder_);
    table_->setObjectName(QStringLiteral("F1(0)"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Length [ft]"), QStringLiteral("Outside Diameter [in]"), QStringLiteral("Wall Thickness [in]")});
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The columns share the sheet's width alike: each as wide as the widest heading, so none
    // is cut, beside the row numbers and the scroll bar of the rows out of sight.
    int widest = 0;
    for (int c = 0; c < table_->columnCount(); ++c)
        widest = std::max(widest, table_->horizontalHeader()->sectionSizeHint(c));
    table_->setMinimumWidth(table_->columnCount() * widest + table_->verticalHeader()->sizeHint().width()
                            + table_->verticalScrollBar()->sizeHint().width() + 2 * table_->frameWidth());
    // Rows a line of text high, six of them in sight, as the design's sheet shows them.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height()
                           + 6 * table_->verticalHeader()->defaultSectionSize() + 2 * table_->frameWidth());
    grid_->addWidget(feet_, 0, 0);
    grid_->addWidget(miles_, 0, 1);
    grid_->addWidget(table_, 1, 0, 1, 2);
    // The sections and their unit are inputs of the calculation: its results go with them.
    connect(table_, &QTableWidget::itemChanged, this, [this] { window_.userEdited(table_); });
    connect(feet_, &QRadioButton::toggled, this, [this] {
        setLengthHeading();
        window_.userEdited(feet_);
    });
}

void OstrevoSections::setLengthHeading()
{
    // With neither option chosen (a stored unit that is neither) the lengths are read and
    // saved as miles: the heading says so, rather than feet beside a reading in miles.
    table_->horizontalHeaderItem(0)->setText(feet_->isChecked() ? QStringLiteral("Length [ft]")
                                                                : QStringLiteral("Length [miles]"));
}

void OstrevoSections::commitCellEditor()
{
    const QModelIndex current = table_->currentIndex();
    table_->setCurrentIndex(QModelIndex());
    table_->setCurrentIndex(current);
}

void OstrevoSections::resetForRestore()
{
    const QSignalBlocker quiet(table_);
    table_->clearContents();
    feet_->setChecked(true);
}

QVariant OstrevoSections::columnValue(const QString &column) const
{
    if (column == LengthOptionColumn)
        return feet_->isChecked() ? 1 : 0;
    if (const std::optional<SectionCell> cell = sectionCell(column)) {
        const QTableWidgetItem *item = table_->item(cell->row - 1, cell->col - 1);
        return item ? ParseNumber(item->text()).value_or(0) : 0.0;
    }
    return {};
}

void OstrevoSections::restoreColumn(const QString &column, const QVariant &value)
{
    if (column == LengthOptionColumn) {
        const int pick = value.toInt();
        if (pick == 1 || pick == 0) {
            (pick == 1 ? feet_ : miles_)->setChecked(true);
        } else {
            // Neither option: the unit of the sections is left unsaid, as stored.
            feet_->setAutoExclusive(false);
            miles_->setAutoExclusive(false);
            feet_->setChecked(false);
            miles_->setChecked(false);
            feet_->setAutoExclusive(true);
            miles_->setAutoExclusive(true);
        }
        return;
    }
    if (const std::optional<SectionCell> cell = sectionCell(column)) {
        const QSignalBlocker quiet(table_);
        // A stored 0 is a cell left empty.
        const double v = value.toDouble();
        const QString text = v == 0 ? QString() : FormatKeepingDigits(v, QString::fromLatin1(SectionMasks[cell->col - 1]));
        table_->setItem(cell->row - 1, cell->col - 1, new QTableWidgetItem(text));
    }
}

OstrevoResults::OstrevoResults(CalculatorWindow &window) : holder_(new QWidget)
{
    auto *column = new QVBoxLayout(holder_);
    column->setContentsMargins(0, 0, 0, 0);
    // The sheet's own fixed size, where it stood as the frame's own control.
    holder_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&window, &CalculatorWindow::resultsEmptied, this, &OstrevoResults::emptyValues);
}

void OstrevoResults::open()
{
    grid_ = new ResultsGrid(OstrevoResultRows, 2, holder_);
    grid_->setObjectName(QStringLiteral("F1(1)"));
    for (const ResultLine &l : resultLines())
        grid_->setCell(l.row, 1, l.caption);
    grid_->setColumnAlignment(2, Qt::AlignRight);
    // All 25 rows and both columns in view, nothing to scroll: the captions as wide as the
    // longest, the values as wide as a mass lost of millions of pounds, set once so that no
    // column moves when Calculate writes the values.
    QHeaderView *columns = grid_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setStretchLastSection(false);
    grid_->resizeColumnToContents(0);
    columns->resizeSection(1, grid_->fontMetrics().horizontalAdvance(QStringLiteral("00,000,000.00")) + 12);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFixedSize(2 * grid_->frameWidth() + grid_->verticalHeader()->sizeHint().width() + columns->length(),
                        2 * grid_->frameWidth() + columns->sizeHint().height() + grid_->verticalHeader()->length());
    holder_->layout()->addWidget(grid_);
}

void OstrevoResults::show(const std::array<double, OstrevoResultCount> &values)
{
    size_t i = 0;
    for (const ResultLine &l : resultLines())
        if (l.column)
            grid_->setCell(l.row, 2, FormatMask(values[i++], QString::fromLatin1(l.mask)));
}

bool OstrevoResults::complete() const
{
    for (const ResultLine &l : resultLines())
        if (l.column && grid_->cell(l.row, 2).isEmpty())
            return false;
    return true;
}

void OstrevoResults::emptyValues()
{
    if (grid_)
        for (int row = 1; row <= OstrevoResultRows; ++row)
            grid_->setCell(row, 2, QString());
}

QVariant OstrevoResults::columnValue(const QString &column) const
{
    if (const ResultLine *l = resultLine(column))
        return ParseNumber(grid_->cell(l->row, 2)).value_or(0);
    return {};
}

void OstrevoResults::restoreColumn(const QString &column, const QVariant &value)
{
    if (const ResultLine *l = resultLine(column))
        grid_->setCell(l->row, 2, FormatKeepingDigits(value.toDouble(), QString::fromLatin1(l->restoreMask)));
}
