#include "calc/common/gas_picker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

#include "framework/calculator_window.h"
#include "description/project_storage.h"
#include "math/general_number.h"
#include "framework/number_format.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"
#include "framework/store_messages.h"
#include "store/reference_rows.h"

namespace {

const QString NaturalGas = QStringLiteral("Natural Gas");
const QString GasTable = QStringLiteral("Gas_Flow_Constant");

// The picture beside the list: the ratio of specific heats as a fraction.
QPixmap heatRatioFormula(const QFont &font)
{
    QFont f = font;
    f.setItalic(true);
    const QFontMetrics m(f);
    const int lead = m.horizontalAdvance(QStringLiteral("k = "));
    const int bar = qMax(m.horizontalAdvance(QStringLiteral("Cp")), m.horizontalAdvance(QStringLiteral("Cv"))) + 6;
    const int h = m.height();
    QPixmap picture(lead + bar + 4, 2 * h + 4);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, lead, 2 * h + 4), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("k = "));
    p.drawText(QRect(lead, 0, bar, h), Qt::AlignCenter, QStringLiteral("Cp"));
    p.drawLine(lead, h + 2, lead + bar, h + 2);
    p.drawText(QRect(lead, h + 4, bar, h), Qt::AlignCenter, QStringLiteral("Cv"));
    return picture;
}

QString singleText(float value)
{
    const QString separator = QLocale::system().decimalPoint();
    return QString::fromStdString(generalSingleText(value, separator.isEmpty() ? '.' : separator.at(0).toLatin1()));
}

// A stored number of the gas table; an empty or non-numeric cell is a fault of the file.
float storedNumber(const QVariant &v, const QString &column, const QString &gas)
{
    bool ok = false;
    const double d = v.isNull() ? 0 : v.toDouble(&ok);
    if (!ok || !std::isfinite(d) || std::fabs(d) > 3.4e38)
        throw StoreError{QStringLiteral("Plexor.mdb"),
                         QStringLiteral("Table %1 holds no number in %2 for \"%3\".").arg(GasTable, column, gas)};
    return float(d);
}

} // namespace

QStringList GasPicker::gasNames(bool naturalGasFirst)
{
    QStringList names{QStringLiteral("Air"),
                      NaturalGas,
                      QStringLiteral("Acetylene"),
                      QStringLiteral("Ammonia"),
                      QStringLiteral("Argon"),
                      QStringLiteral("Benzene"),
                      QStringLiteral("Carbon Disulfide"),
                      QStringLiteral("Carbon Dioxide"),
                      QStringLiteral("Carbon Monoxide"),
                      QStringLiteral("Chlorine"),
                      QStringLiteral("Cyclohexane"),
                      QStringLiteral("Ethane"),
                      QStringLiteral("Ethylene"),
                      QStringLiteral("Helium"),
                      QStringLiteral("Hexane"),
                      QStringLiteral("Hydrochloric Acide"),
                      QStringLiteral("Hydrogen"),
                      QStringLiteral("Hydrogen Sulphide"),
                      QStringLiteral("Iso-Butane"),
                      QStringLiteral("Methane"),
                      QStringLiteral("Methyl Alcohol"),
                      QStringLiteral("Methyl Chloride"),
                      QStringLiteral("N-Butane"),
                      QStringLiteral("Nitrogen"),
                      QStringLiteral("Oxygen"),
                      QStringLiteral("Pentane"),
                      QStringLiteral("Propane"),
                      QStringLiteral("Sulphur Dioxide")};
    if (naturalGasFirst)
        names.swapItemsAt(0, 1);
    return names;
}

GasPicker::GasPicker(const GasPickerConfig &config, CalculatorWindow *host)
    : QWidget(host), config_(config), rows_(host)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (config_.hasOptionPair) {
        optionFrame_ = new QGroupBox(QStringLiteral("Select Known Variable: "), this);
        optionFrame_->setObjectName(QStringLiteral("Frame5"));
        auto *options = new QVBoxLayout(optionFrame_);
        molecularWeightOption_ = new QRadioButton(config_.molecularWeightOption, optionFrame_);
        molecularWeightOption_->setObjectName(QStringLiteral("Option3"));
        gravityOption_ = new QRadioButton(config_.gravityOption, optionFrame_);
        gravityOption_->setObjectName(QStringLiteral("Option4"));
        molecularWeightOption_->setChecked(true);
        options->addWidget(molecularWeightOption_);
        options->addWidget(gravityOption_);
        column->addWidget(optionFrame_);
        // A change of option by the user, or by code other than a restore, is its click.
        connect(molecularWeightOption_, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optionClicked(true);
        });
        connect(gravityOption_, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                optionClicked(false);
        });
    }

    auto *frame = new QGroupBox(config_.frameCaption, this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    list_ = makePickList(frame, QStringLiteral("cboGas"), ListKind::PickOnly, [this](int index) { pick(index); });
    grid->addWidget(list_, 0, 0, 1, 2);
    auto *image = new QLabel(frame);
    image->setObjectName(QStringLiteral("Image2"));
    image->setPixmap(heatRatioFormula(font()));
    grid->addWidget(image, 0, 2, 3, 1, Qt::AlignCenter);
    static const char *captions[] = {"Molecular Weight", "Specific Heat Ratio ", "Critical Flow Ratio"};
    for (int i = 0; i < 3; ++i) {
        auto *caption = new QLabel(QLatin1String(captions[i]), frame);
        caption->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        text_[i] = new QLineEdit(frame);
        text_[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        text_[i]->setFixedWidth(70);
        caption->setBuddy(text_[i]);
        grid->addWidget(caption, i + 1, 0);
        grid->addWidget(text_[i], i + 1, 1);
    }
    column->addWidget(frame);
}

void GasPicker::open()
{
    const HostRows::Quiet quiet(rows_);
    fillList(list_, gasNames(config_.naturalGasFirst));
    list_->setCurrentIndex(int(list_->findText(NaturalGas))); // a pick: its reaction runs
}

bool GasPicker::molecularWeightChosen() const { return !gravityOption_ || !gravityOption_->isChecked(); }

void GasPicker::restoreOption(bool molecularWeight)
{
    if (!config_.hasOptionPair)
        return;
    {
        const QSignalBlocker a(molecularWeightOption_);
        const QSignalBlocker b(gravityOption_);
        (molecularWeight ? molecularWeightOption_ : gravityOption_)->setChecked(true);
    }
    recaption(molecularWeight);
}

void GasPicker::recaption(bool molecularWeight)
{
    // The caption is a row's of the host: reached through that row, not by a search.
    const CalculatorWindow *host = rows_.host();
    for (const BoxSpec &row : host->spec().boxes)
        if (!config_.molecularWeightCaption.isEmpty() && rowCaptionName(row) == config_.molecularWeightCaption)
            if (QLabel *caption = host->caption(row.index))
                caption->setText(molecularWeight ? config_.molecularWeightOption : config_.gravityOption);
}

// Option3 names the box a molecular weight (natural gas's 17.4 written, whatever the table
// holds); Option4 empties it for a gravity. Either way the box now means something else.
void GasPicker::optionClicked(bool molecularWeight)
{
    recaption(molecularWeight);
    if (!molecularWeight) {
        rows_.write(config_.molecularWeightRow, QString());
        return;
    }
    if (list_->currentText() == NaturalGas) {
        rows_.write(config_.molecularWeightRow, QStringLiteral("17.4"));
    } else if (QLineEdit *box = rows_.find(config_.molecularWeightRow)) {
        rows_.host()->userEdited(box);
    }
}

void GasPicker::pick(int index)
{
    const QString gas = list_->itemText(index);
    float m = 0;
    float k = 0;
    try {
        const QList<QVariantList> rows = readReferenceRows(rows_.host()->program().folder(), GasTable,
                                                           {QStringLiteral("Gas_Or_Vapor"), QStringLiteral("Mol_Wt"),
                                                            QStringLiteral("Cp_Cv")});
        // The last row of the name counts; a name without a row gives 0 and 0.
        for (const QVariantList &row : rows) {
            if (row.at(0).toString() != gas)
                continue;
            m = storedNumber(row.at(1), QStringLiteral("Mol_Wt"), gas);
            k = storedNumber(row.at(2), QStringLiteral("Cp_Cv"), gas);
        }
    } catch (const StoreError &e) {
        reportStoreFailure(QStringLiteral("The properties of %1 could not be read; the boxes keep their values.").arg(gas),
                           e, platform::Icon::Exclamation);
        return;
    }
    const float exponent = k / (k - 1);
    const float ratio = float(std::pow(2 / (k + 1), exponent));
    text_[0]->setText(singleText(m));
    text_[1]->setText(singleText(k));
    // A ratio of 1 has no critical flow ratio: the box stays empty rather than show a fault.
    text_[2]->setText(std::isfinite(ratio) ? FormatMask(ratio, QStringLiteral("##0.###")) : QString());

    rows_.write(config_.gravityRow, FormatMask(float(m / 29), QStringLiteral("##0.000")));
    if (!molecularWeightChosen()) {
        rows_.write(config_.molecularWeightRow, QString());
    } else {
        if (config_.pickRecaptions)
            recaption(true);
        rows_.write(config_.molecularWeightRow, text_[0]->text());
    }
    rows_.write(config_.heatRatioRow, text_[1]->text());
    rows_.write(config_.criticalRatioRow, text_[2]->text());
}
