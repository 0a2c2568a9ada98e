/*
 * Draws a solid ring round the control that has the keyboard focus, over what a base style draws.
 * FocusRingStyle wraps that base: it replaces the focus rectangle, rings line edits and combo
 * boxes after the base has drawn them, and has push buttons drawn as unfocused before ringing
 * them. createApplicationStyle makes the base anew, and showClearFocusRings wraps it for the whole
 * application.
 */
#include "ui/frame/FocusRings.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace quorvane::ui {

namespace {

constexpr int RingWidth = 2;

// On a selected grid cell, filled with the highlight colour, the ring takes the colour of the
// cell's text.
QColor ringColour(const QStyleOption* option) {
    const QColor highlight = option->palette.color(QPalette::Highlight);
    // The cast gives null for a line edit, combo box or button, whose options carry no focus
    // background, and the ring then takes the highlight colour.
    const auto* focusRect = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    if (focusRect != nullptr && focusRect->backgroundColor == highlight) {
        return option->palette.color(QPalette::HighlightedText);
    }
    return highlight;
}

// Inside the rectangle, so no neighbour and no clip cuts it off.
void drawRing(const QStyleOption* option, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(
        QPen(ringColour(option), RingWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    // A pen straddles its path, so the rectangle shrinks by half the ring's width on each side: a
    // 100 by 20 control is outlined at 98 by 18, and the 2-pixel stroke ends on its outer edge.
    painter->drawRect(
        QRectF(option->rect)
            .adjusted(RingWidth / 2.0, RingWidth / 2.0, -RingWidth / 2.0, -RingWidth / 2.0));
    painter->restore();
}

// The name of the style Qt made the application's, looking through the program's own.
QString applicationStyleName() {
    QStyle* style = QApplication::style();
    // Once the ring style is installed it is the application's style, but the style factory knows
    // only the name of the base beneath it.
    if (auto* ours = qobject_cast<FocusRingStyle*>(style)) {
        style = ours->baseStyle();
    }
    return style->name();
}

} // namespace

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        drawRing(option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_FrameLineEdit && option->state.testFlag(State_HasFocus)) {
        drawRing(option, painter);
    }
}

void FocusRingStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && option->state.testFlag(State_HasFocus)) {
        drawRing(option, painter);
    }
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || button == nullptr || !button->state.testFlag(State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton unmarked = *button;
    // With the flag left set, a base style that draws a focus rectangle would come back through
    // drawPrimitive and put a second ring inside this one.
    unmarked.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &unmarked, painter, widget);
    drawRing(option, painter);
}

QStyle* createApplicationStyle() {
    // A new instance is needed because a QProxyStyle takes ownership of its base, so the running
    // style cannot be shared.
    return QStyleFactory::create(applicationStyleName());
}

void showClearFocusRings() {
    if (qobject_cast<FocusRingStyle*>(QApplication::style()) != nullptr) {
        return;
    }
    // The factory gives null for a name it does not know, and the application then keeps the style
    // it has.
    if (QStyle* base = createApplicationStyle()) {
        QApplication::setStyle(new FocusRingStyle(base));
    }
}

} // namespace quorvane::ui
