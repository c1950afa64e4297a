#include "calc/crossings/vehicle_load_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <span>

#include "calc/crossings/vehicle_load_description.h"
#include "framework/number_format.h"
#include "framework/program_state.h"

namespace crossings {

namespace {

// The symbols of the method left of the captions that name them, a letter with its subscript.
struct Symbol {
    int row;
    const char *name;
    const char *html;
};
const Symbol wheelSymbols[] = {
    {5, "Image1", "K<sub>&mu;</sub>"},  {12, "Image2", "K<sub>b</sub>"}, {13, "Image3", "K<sub>z</sub>"},
    {29, "Image13", "H<sub>1</sub>"},   {18, "Image4", "C<sub>d</sub>"}, {19, "Image5", "W<sub>c</sub>"},
    {20, "Image6", "W<sub>v</sub>"},    {21, "Image7", "W<sub>T</sub>"}, {22, "Image8", "S<sub>b</sub>"},
    {23, "Image9", "S<sub>c</sub>"},    {24, "Image10", "S<sub>h</sub>"}, {25, "Image11", "S<sub>t</sub>"},
    {26, "Image12", "S"},
};
const Symbol trackSymbols[] = {
    {5, "Image1", "K<sub>&mu;</sub>"},  {12, "Image2", "K<sub>b</sub>"},  {13, "Image3", "K<sub>z</sub>"},
    {19, "Image4", "C<sub>d</sub>"},    {20, "Image5", "W<sub>c</sub>"},  {23, "Image15", "I<sub>c</sub>"},
    {24, "Image16", "Q<sub>d</sub>"},   {25, "Image17", "W<sub>t</sub>"}, {26, "Image7", "W<sub>T</sub>"},
    {27, "Image8", "S<sub>b</sub>"},    {28, "Image9", "S<sub>c</sub>"},  {29, "Image10", "S<sub>h</sub>"},
    {30, "Image11", "S<sub>t</sub>"},   {31, "Image12", "S"},
};

// Room left of the captions for a symbol, in pixels.
constexpr int symbolWidth = 30;

// The percent of SMYS as the method writes it: S over SMYS as a fraction, times 100; the
// words that name it (`lead`) stand in a label of their own over the room left for them.
QPixmap percentFormula(const QFont &font, qreal ratio, const QString &lead)
{
    const QFontMetrics m(font);
    const QString equals = QStringLiteral(" = ");
    const QString tail = QStringLiteral(" x 100");
    const int fraction = m.horizontalAdvance(QStringLiteral("SMYS")) + 6;
    const int room = m.horizontalAdvance(lead);
    const int width = room + m.horizontalAdvance(equals) + fraction + m.horizontalAdvance(tail) + 2;
    const int height = 2 * m.height() + 3;
    QPixmap picture(QSize(width, height) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setFont(font);
    p.setPen(QPen(Qt::black));
    const int middle = height / 2;
    const int baseline = middle + m.ascent() / 2 - 1;
    p.drawText(room, baseline, equals);
    const int x = room + m.horizontalAdvance(equals);
    p.drawText(QRect(x, 0, fraction, m.height()), Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("S"));
    p.drawLine(x, middle, x + fraction, middle);
    p.drawText(QRect(x, middle + 2, fraction, m.height()), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("SMYS"));
    p.drawText(x + fraction, baseline, tail);
    return picture;
}

// A label standing inside a caption at its left, in room the caption leaves for it.
QLabel *insideCaption(QLabel *caption, const QString &text)
{
    auto *inner = new QLabel(text, caption);
    auto *room = new QHBoxLayout(caption);
    room->setContentsMargins(0, 0, 0, 0);
    room->addWidget(inner, 0, Qt::AlignLeft | Qt::AlignVCenter);
    return inner;
}

} // namespace

VehicleLoadWindow::VehicleLoadWindow(const CalculatorSpec &spec, ProgramState &program)
    : CalculatorWindow(spec, program),
      spanRow_(spec.row(QStringLiteral("span"))->index),
      deflectionRow_(spec.row(QStringLiteral("deflection"))->index),
      percentRow_(spec.row(QStringLiteral("percentOfSmys"))->index)
{
    // The verdict stands alone under the results, bold on light yellow.
    if (QLabel *v = resultLabel(VerdictRow)) {
        QFont bold = v->font();
        bold.setBold(true);
        v->setFont(bold);
        v->setAutoFillBackground(true);
        v->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 128);"));
        v->setAccessibleName(QStringLiteral("Verdict"));
    }
    if (QLabel *c = caption(VerdictRow))
        c->hide();
    // The percent box is named by the words of its caption, which stand before the picture of
    // its formula.
    if (QLabel *c = caption(percentRow_))
        box(percentRow_)->setAccessibleName(insideCaption(c, spec.box(percentRow_)->englishCaption)->text());
    // Each symbol stands left of its caption, in room the captions of its frame leave.
    const auto placeSymbol = [this](const Symbol &sym) {
        QLabel *c = caption(sym.row);
        if (!c)
            return;
        for (const BoxSpec &b : this->spec().boxes)
            if (QLabel *other = caption(b.index); other && other->parentWidget() == c->parentWidget() && b.index != percentRow_)
                other->setIndent(symbolWidth);
        QLabel *picture = insideCaption(c, QString::fromUtf8(sym.html));
        picture->setObjectName(QLatin1String(sym.name));
        picture->setTextFormat(Qt::RichText);
    };
    const bool wheel = spec.formId == QLatin1String("frmWheelLoad");
    for (const Symbol &sym : wheel ? std::span<const Symbol>(wheelSymbols) : std::span<const Symbol>(trackSymbols))
        placeSymbol(sym);
}

// After the captions are set: the track window's box 11 stands without one, and the
// percent box is captioned by the picture of its formula.
void VehicleLoadWindow::openLists()
{
    if (const BoxSpec *unlabelled = spec().row(QStringLiteral("unlabelled")))
        if (QLabel *c = caption(unlabelled->index))
            c->setText(QString());
    if (QLabel *picture = caption(percentRow_)) {
        picture->setPixmap(percentFormula(picture->font(), devicePixelRatioF(), box(percentRow_)->accessibleName()));
        picture->setAccessibleName(box(percentRow_)->accessibleName());
    }
}

bool VehicleLoadWindow::bendingIncluded() const
{
    const QAbstractButton *yes = option(BendingOptionRow, 0);
    return yes && yes->isChecked();
}

QList<int> VehicleLoadWindow::checkOrder() const
{
    QList<int> order = CalculatorWindow::checkOrder();
    if (!bendingIncluded())
        order.removeIf([this](int i) { return i == spanRow_ || i == deflectionRow_; });
    return order;
}

bool VehicleLoadWindow::requiresBox(int index) const
{
    if (index == spanRow_ || index == deflectionRow_)
        return bendingIncluded();
    return CalculatorWindow::requiresBox(index);
}

// Either operating class gives the design class's limits back, typed over or not.
void VehicleLoadWindow::rowPicked(int index)
{
    const int d = list(DesignClassRow)->currentIndex();
    if (index != OperatingClassRow || d < 0 || d >= ClassLocationLimits().size())
        return;
    const ClassLocationLimit &c = ClassLocationLimits().at(d);
    writeRow(QStringLiteral("internalLimit"), FormatMask(c.internalLimit, QStringLiteral("#,###")), true);
    writeRow(QStringLiteral("combinedLimit"), FormatMask(c.combinedLimit, QStringLiteral("#,###")), true);
}

void VehicleLoadWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    // Back to the opening's crossing type and, in the track window, its box 11, which Calculate
    // reads but no project holds.
    for (const char *id : {"crossingType", "unlabelled"})
        if (const BoxSpec *row = spec().row(QLatin1String(id)))
            writeDefault(*row, program().units());
    if (QLabel *v = resultLabel(VerdictRow))
        v->clear();
}

// The report's verdict line is the verdict itself.
QString VehicleLoadWindow::reportCaption(int index) const
{
    if (index == VerdictRow)
        return resultLabel(VerdictRow)->text();
    return CalculatorWindow::reportCaption(index);
}

QString VehicleLoadWindow::reportValue(int index) const
{
    if (index == BendingOptionRow)
        return bendingIncluded() ? QStringLiteral("Yes") : QStringLiteral("No");
    if (const QComboBox *l = list(index))
        return l->currentText();
    return CalculatorWindow::reportValue(index);
}

// A span of no length under a bending stress divides by zero: the engineer is sent to it.
void VehicleLoadWindow::faultShown(checked::FaultKind)
{
    if (!bendingIncluded())
        return;
    QLineEdit *x = box(spanRow_);
    const std::optional<double> span = x ? ParseNumber(x->text()) : std::nullopt;
    if (span && *span <= 0)
        x->setFocus();
}

} // namespace crossings
