/*
 * Prints paragraphs as lines placed down the sheet, turning to a new sheet when the next ones
 * would pass the bottom margin. printReasonedTables wraps each text to the width right of its
 * indent, gathers a table's lines into one block and hands it to ReasonsSheet, which keeps the
 * height reached between blocks. Wrapping and line height are measured in the surface's current
 * font, so the body font has to be set on the surface before the call.
 */
#include "print/DrawReasonsSheets.h"

#include "print/ShortenedText.h"

#include <QStringList>
#include <vector>

namespace quorvane::print {
namespace {

constexpr int LeftMargin = 50;
constexpr int RightMargin = 50;
constexpr int BottomMargin = 50;
constexpr int Indent = 60;
constexpr int TableGap = 20;

// The paragraph in lines no wider than width, broken between words; a word wider than a line
// on its own is shortened.
QStringList wrapped(const PrintSurface& surface, const QString& text, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The first word of a line is taken whatever its width; otherwise a word too wide would
        // put an empty line before itself.
        if (line.isEmpty() || surface.textWidth(longer) <= width) {
            line = longer;
            continue;
        }
        lines.append(shortenedToWidth(surface, line, width));
        line = word;
    }
    if (!line.isEmpty()) {
        lines.append(shortenedToWidth(surface, line, width));
    }
    return lines;
}

struct PlacedLine {
    int x;
    QString text;
};

void appendLines(std::vector<PlacedLine>& lines, const QStringList& texts, int x) {
    for (const QString& text : texts) {
        lines.push_back({x, text});
    }
}

class ReasonsSheet {
public:
    ReasonsSheet(PrintSurface& surface, const PageHeader& header)
        : m_surface(surface), m_header(header) {
        startSheet();
    }

    // The lines go together onto this sheet, or onto the next when they do not fit here but
    // would on a sheet of their own.
    void block(const std::vector<PlacedLine>& lines) {
        const int height = lineHeight() * static_cast<int>(lines.size());
        if (m_y + height > bottom() && m_y > m_top) {
            m_surface.newPage();
            startSheet();
        }
        for (const PlacedLine& line : lines) {
            // Breaks a block taller than a sheet between its lines. The test against m_top avoids
            // a sheet with nothing but its header when not even one line fits.
            if (m_y + lineHeight() > bottom() && m_y > m_top) {
                m_surface.newPage();
                startSheet();
            }
            m_surface.textOut(line.x, m_y, line.text);
            m_y += lineHeight();
        }
    }

    // This may pass the bottom; the next line printed then opens a new sheet, where the gap is
    // dropped.
    void gap() { m_y += TableGap; }
    QStringList wrappedFrom(int x, const QString& text) const {
        // On a page 1000 wide, reasons starting at 110 get 1000 - 50 - 110 = 840.
        return wrapped(m_surface, text, m_surface.pageWidth() - RightMargin - x);
    }

private:
    void startSheet() {
        // Taken before the header is printed and set again after it, so that every sheet measures
        // its lines in the same font.
        const PrintFont body = m_surface.font();
        HeaderPrint(m_surface, m_header);
        m_surface.setFont(body);
        m_top = m_surface.penPos().y();
        m_y = m_top;
    }
    int lineHeight() const { return m_surface.textHeight(QStringLiteral("Tg")); }
    int bottom() const { return m_surface.pageHeight() - BottomMargin; }

    PrintSurface& m_surface;
    // Printed again on each new sheet, so the caller's header must outlive this object.
    const PageHeader& m_header;
    int m_top = 0;
    int m_y = 0;
};

} // namespace

void printReasonedTables(PrintSurface& surface, const PageHeader& header, const QString& drawnBy,
                         const std::vector<ReasonedTable>& tables) {
    ReasonsSheet sheet(surface, header);
    std::vector<PlacedLine> lines;
    appendLines(lines, sheet.wrappedFrom(LeftMargin, drawnBy), LeftMargin);
    sheet.block(lines);
    for (const ReasonedTable& table : tables) {
        sheet.gap();
        lines.clear();
        appendLines(lines, sheet.wrappedFrom(LeftMargin, table.seating), LeftMargin);
        appendLines(lines, sheet.wrappedFrom(LeftMargin + Indent, table.reasons),
                    LeftMargin + Indent);
        sheet.block(lines);
    }
}

} // namespace quorvane::print
