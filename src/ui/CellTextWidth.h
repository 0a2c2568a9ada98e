#pragma once

#include <QFont>
#include <QHash>
#include <QString>

namespace quorvane::ui {

// The widths of cell texts in one font, as the grid's views lay them out. Each distinct text is
// laid out once and remembered: a page refills its grid, up to 1001 rows by 67 columns, mostly
// with texts it has shown before (scores, IMPs, VPs, names), and looking a width up costs a small
// part of laying the text out again. No sum of character widths will do: kerning and the
// overhang of a last glyph such as "W" move a text's width off that sum by a pixel or two
// either way, and one pixel short is enough for the view to cut the text short.
class CellTextWidth {
public:
    explicit CellTextWidth(const QFont& font);

    // The width of the text's natural line, the one the views compare with a cell's room.
    qreal width(const QString& text);

private:
    qreal laidOut(const QString& text) const;

    QFont m_font;
    QHash<QString, qreal> m_widths;
};

} // namespace quorvane::ui
