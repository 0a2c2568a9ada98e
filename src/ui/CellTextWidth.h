#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <array>
#include <functional>

namespace quorvane::ui {

// How wide the widest of many cell texts is in one font, as the grid's views lay them out.
// Laying out every text of a grid of 1001 rows by 67 columns would cost more than the whole
// filling of a page, so each text is first estimated from the advances of its characters, and
// only the texts that may be the widest are laid out, each distinct one once.
class CellTextWidth {
public:
    explicit CellTextWidth(const QFont& font);

    // The width in whole pixels of the widest of text(0) .. text(count - 1); 0 for none.
    int widest(int count, const std::function<const QString&(int)>& text);

private:
    qreal estimate(const QString& text);
    qreal laidOut(const QString& text) const;
    qreal advance(char16_t latin1);

    QFont m_font;
    QFontMetricsF m_metrics;
    // Kerning and overhanging glyphs move moves a laid-out text from its estimate by far less than
    // this.
    qreal m_slack;
    std::array<qreal, 256> m_latin1Advances; // negative until first needed
};

} // namespace quorvane::ui
