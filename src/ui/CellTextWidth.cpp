#include "ui/CellTextWidth.h"

#include <QTextLayout>
#include <QTextOption>

namespace quorvane::ui {

namespace {

// Lines break only where the text breaks them, so the room given to a line is of no matter as
// long as it is more than any cell's text.
constexpr qreal UnboundedLine = 1e6;

// Far more texts than a whole event shows; past it the widths are forgotten and found afresh,
// so a long session of typing cannot make the memory grow without end.
constexpr qsizetype MaxRemembered = 1 << 16;

} // namespace

CellTextWidth::CellTextWidth(const QFont& font) : m_font(font) {}

qreal CellTextWidth::width(const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    const auto known = m_widths.constFind(text);
    if (known != m_widths.constEnd()) {
        return *known;
    }
    if (m_widths.size() >= MaxRemembered) {
        m_widths.clear();
    }
    return *m_widths.insert(text, laidOut(text));
}

qreal CellTextWidth::laidOut(const QString& text) const {
    QTextLayout layout(text, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal width = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(UnboundedLine);
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return width;
}

} // namespace quorvane::ui
