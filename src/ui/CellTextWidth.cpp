#include "ui/CellTextWidth.h"

#include <QSet>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <vector>

namespace quorvane::ui {

namespace {

// Lines break only where the text breaks them, so the room given to a line is of no matter as
// long as it is more than any cell's text.
constexpr qreal UnboundedLine = 1e6;

} // namespace

CellTextWidth::CellTextWidth(const QFont& font)
    : m_font(font), m_metrics(font), m_slack(m_metrics.averageCharWidth()) {
    m_latin1Advances.fill(-1);
}

int CellTextWidth::widest(int count, const std::function<const QString&(int)>& text) {
    std::vector<qreal> estimates(static_cast<std::size_t>(std::max(count, 0)));
    qreal widestEstimate = 0;
    for (int i = 0; i < count; ++i) {
        estimates[static_cast<std::size_t>(i)] = estimate(text(i));
        widestEstimate = std::max(widestEstimate, estimates[static_cast<std::size_t>(i)]);
    }
    // A text left unmeasured is narrower than the widest estimate by more than the slack, and
    // kerning cannot make up that much.
    qreal result = 0;
    QSet<QString> measured;
    for (int i = 0; i < count; ++i) {
        const QString& t = text(i);
        if (estimates[static_cast<std::size_t>(i)] >= widestEstimate - m_slack &&
            !measured.contains(t)) {
            measured.insert(t);
            result = std::max(result, laidOut(t));
        }
    }
    return static_cast<int>(std::ceil(result));
}

// Texts beyond Latin-1 (combining marks, other scripts, surrogate pairs) do not add up from
// single characters, so they are laid out whole.
qreal CellTextWidth::estimate(const QString& text) {
    qreal width = 0;
    for (const QChar ch : text) {
        if (ch.unicode() > 0xFF) {
            return laidOut(text);
        }
        width += advance(ch.unicode());
    }
    return width;
}

// As the item views lay a cell's text out: the natural width of its one line counts the overhang
// of a last glyph such as "W", which the sum of the advances leaves out.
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

qreal CellTextWidth::advance(char16_t latin1) {
    qreal& cached = m_latin1Advances[latin1];
    if (cached < 0) {
        cached = m_metrics.horizontalAdvance(QChar(latin1));
    }
    return cached;
}

} // namespace quorvane::ui
