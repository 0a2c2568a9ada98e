#include "ui/frame/PaintThreads.h"

#include "ui/frame/FocusRings.h"

#include <QPaintDevice>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOption>
#include <QThreadPool>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace quorvane::ui {

namespace {

// Measured on the largest event's page changes: one or two threads already cut the waits, three
// did as well as any.
constexpr int PaintThreads = 3;

// Qt slices a paint of 96 pixel runs or more, and each pixel of a translucent line is a run of
// its own: a frame's lines down both sides, outer and inner, make four runs a row. A tall
// element is cut into bands of rows, counted in device pixels, so that no band reaches 96 runs;
// a low one (a grid's cell) stays whole, as cutting it would only repeat work.
constexpr int TallRows = 64;
constexpr int BandRows = 16;

// Far enough beyond any widget that a band's clip never cuts what the style paints beside,
// above or below the element's own rectangle.
constexpr int Beyond = std::numeric_limits<int>::max() / 4;

int inPixels(int devicePixels, const QPainter* painter) {
    const QPaintDevice* device = painter->device();
    const qreal ratio = std::max(device != nullptr ? device->devicePixelRatio() : 1.0, 1.0);
    return std::max(1, static_cast<int>(devicePixels / ratio));
}

// The first band reaches up and the last down without end, and every band sideways, so
// together they clip nothing away.
QRect bandClip(const QRect& element, int top, int rows) {
    const int from = top == element.top() ? -Beyond : top;
    const int to = top + rows > element.bottom() ? Beyond : top + rows - 1;
    return {QPoint(-Beyond, from), QPoint(Beyond, to)};
}

class BandedStyle final : public FocusRingStyle {
public:
    using FocusRingStyle::FocusRingStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        inBands(painter, option,
                [&] { FocusRingStyle::drawPrimitive(element, option, painter, widget); });
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        inBands(painter, option,
                [&] { FocusRingStyle::drawControl(element, option, painter, widget); });
    }
    // Complex controls are painted whole, with the parts they are made of: Fusion's scroll bar
    // handle comes out a pixel different when a band cuts the bar.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const QScopedValueRollback whole(m_painting, true);
        FocusRingStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // What the style paints from within another element is painted with it.
    template <typename Paint>
    void inBands(QPainter* painter, const QStyleOption* option, const Paint& paint) const {
        const QRect element = option->rect;
        const bool whole = m_painting || element.height() <= inPixels(TallRows, painter);
        const QScopedValueRollback painting(m_painting, true);
        if (whole) {
            paint();
            return;
        }
        const int rows = inPixels(BandRows, painter);
        for (int top = element.top(); top <= element.bottom(); top += rows) {
            painter->save();
            painter->setClipRect(bandClip(element, top, rows), Qt::IntersectClip);
            paint();
            painter->restore();
        }
    }

    mutable bool m_painting = false;
};

} // namespace

void keepPaintingOnFewThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::min(PaintThreads, pool->maxThreadCount()));
}

void paintInBands(QWidget* widget) {
    QStyle* base = createApplicationStyle();
    if (base == nullptr) {
        return; // a style only the application knows: the widget paints as it always has
    }
    // The widget outlives the painting it does, and takes the style down with it.
    auto* style = new BandedStyle(base);
    style->setParent(widget);
    widget->setStyle(style);
}

} // namespace quorvane::ui
