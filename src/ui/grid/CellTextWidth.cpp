#include "ui/grid/CellTextWidth.h"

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

// The small integers, written plainly, that have a slot of their own: every score, datum, IMP,
// VP and pair number of an event.
constexpr int LowestNumber = -9999;
constexpr int HighestNumber = 99999;
constexpr qsizetype LongestNumber = 5; // digits

} // namespace

CellTextWidth::CellTextWidth(const QFont& font) : m_font(font) {}

qreal CellTextWidth::width(const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    if (const auto slot = smallNumberSlot(text)) {
        if (m_numberWidths.empty()) {
            m_numberWidths.assign(HighestNumber - LowestNumber + 1, -1.0F);
        }
        float& known = m_numberWidths[*slot];
        if (known < 0) {
            known = static_cast<float>(laidOut(text));
        }
        return known;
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

// The slot of a text that is an integer in LowestNumber..HighestNumber written as a page
// writes it: a minus sign only before a number other than 0, no leading zero, no blank. Any
// other text, "007" or "+5" say, is measured as a text of its own.
std::optional<std::size_t> CellTextWidth::smallNumberSlot(const QString& text) {
    const bool negative = text.front() == QLatin1Char('-');
    const qsizetype digits = text.size() - (negative ? 1 : 0);
    if (digits < 1 || digits > LongestNumber) {
        return std::nullopt;
    }
    int value = 0;
    for (qsizetype i = text.size() - digits; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < u'0' || unit > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (unit - u'0');
    }
    const bool leadingZero = text[text.size() - digits] == QLatin1Char('0') && digits > 1;
    if (leadingZero || (negative && value == 0)) {
        return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < LowestNumber) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(value - LowestNumber);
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
