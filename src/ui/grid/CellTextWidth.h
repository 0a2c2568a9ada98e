#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace quorvane::ui {

// The widths of cell texts in one font, as the grid's views lay them out. Each distinct text is
// laid out once and remembered: a page refills its grid, up to 1001 rows by 67 columns, mostly
// with texts it has shown before (scores, IMPs, VPs, names), and looking a width up costs a small
// part of laying the text out again. No sum of character widths will do: kerning and the
// overhang of a last glyph such as "W" move a text's width off that sum by a pixel or two
// either way, and one pixel short is enough for the view to cut the text short.
// Most cells hold a small integer in its plain form; those are remembered in a table indexed by
// the number, so finding a column's widest text reads each cell once without hashing it.
class CellTextWidth {
public:
    explicit CellTextWidth(const QFont& font);

    // The width of the text's natural line, the one the views compare with a cell's room.
    qreal width(const QString& text);

private:
    static std::optional<std::size_t> smallNumberSlot(const QString& text);
    qreal laidOut(const QString& text) const;

    QFont m_font;
    QHash<QString, qreal> m_widths;
    // By smallNumberSlot; negative until the number has been laid out. A text's width in
    // pixels is a multiple of 1/64, which a float holds exactly.
    std::vector<float> m_numberWidths;
};

} // namespace quorvane::ui
