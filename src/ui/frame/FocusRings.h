#pragma once

#include <QProxyStyle>

namespace quorvane::ui {

// Where the keyboard is: every style Qt offers marks the focused control, but some so faintly
// (a dotted line, a tint of the frame) that a director working by keyboard loses the place.
// This is the application's style with a 2-pixel ring in the palette's highlight colour round
// the focused button, field, combo box, check box and grid cell. A widget that needs a style
// of its own derives its style from this one, so its focus shows the same.
class FocusRingStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    // The style's own focus rectangle (check boxes, grid cells, tabs) gives way to the ring.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    // A combo box is marked whole, as some styles mark only its text or nothing at all.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    // A push button is marked round its edge, whatever its style marks within it: some mark
    // nothing but a tint of the frame.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// The application's style made anew, as Qt chose it, to build a style of a widget's own on;
// null for a style only the application knows.
QStyle* createApplicationStyle();

// Makes a FocusRingStyle the application's; once is enough.
void showClearFocusRings();

} // namespace quorvane::ui
