#include "print/PrintGrid.h"

#include "print/ColumnFit.h"
#include "print/ShortenedText.h"

#include <QColor>
#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <unordered_map>

namespace quorvane::print {
namespace {

// Between the two rules along the top of the first row under the fixed rows.
constexpr int DoubleRuleGap = 10;
// Between the lowest a row may reach and the footer line.
constexpr int FooterGap = 20;
// No column is wider than this share of the page, so one long name cannot take a panel.
constexpr int WidestShare = 3;
// When the grid would need panels, its widest columns give way down to this share of the page,
// so a long name costs an ellipsis rather than a second sheet across; a 24-pair, 8-board IMP
// table stays on one panel however long its names.
constexpr int NarrowestShare = 6;

// A run of consecutive columns printed on one page across.
struct Panel {
    int first = 0;
    int last = 0;
};

// Positions are worked out in 64 bits: a cell text can be wide enough for int sums to overflow,
// and such text is printed off the page anyway.
int onSurface(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

bool startsWithMinus(const QString& text) {
    return !text.isEmpty() && text.front() == u'-';
}

// A row's place on a sheet: its texts and the rule along its top stand at y.
struct RowPlace {
    int row = 0;
    long long y = 0;
    bool doubleRule = false;
};

// The rows of one band as every sheet of it places them.
using Band = std::vector<RowPlace>;

class GridPrinter {
public:
    GridPrinter(PrintSurface& surface, const GridSnapshot& grid,
                const std::vector<TAlignment>& alignments, int leftMargin, int topMargin,
                int columnGap, const SheetHead& sheetHead)
        : m_surface(surface), m_grid(grid), m_alignments(alignments), m_leftMargin(leftMargin),
          m_topMargin(topMargin), m_columnGap(columnGap), m_sheetHead(sheetHead),
          m_fixedRows(std::clamp(grid.fixedRows(), 0, grid.rowCount())),
          m_fixedCols(std::clamp(grid.fixedCols(), 0, grid.colCount())) {}

    void print() {
        const PrintFont callerFont = m_surface.font();
        const QColor callerColor = m_surface.color();
        m_surface.setFont(m_grid.font());
        startSheet();
        // A grid without rows has no first row to print, one without columns no panel.
        if (m_grid.rowCount() > 0 && m_grid.colCount() > 0) {
            const long long firstTop = std::max(m_surface.penPos().y(), m_topMargin);
            m_lineHeight = m_surface.textHeight(QStringLiteral("Xy"));
            m_bodyBottom = 0LL + m_surface.pageHeight() - FooterGap - footerLines() * m_lineHeight;
            measureColumns();
            fitColumns();
            shortenWideCells();
            splitIntoPanels();
            planBands(firstTop, m_sheetHead ? firstTop : m_topMargin);
            printSheets();
        }
        m_surface.setFont(callerFont);
        m_surface.setColor(callerColor);
    }

private:
    // Each cell is measured once: placing a right-aligned text needs its width again.
    void measureColumns() {
        m_widths.assign(static_cast<std::size_t>(m_grid.colCount()), 0);
        m_textWidths.resize(static_cast<std::size_t>(m_grid.colCount()) *
                            static_cast<std::size_t>(m_grid.rowCount()));
        for (int c = 0; c < m_grid.colCount(); ++c) {
            for (int r = 0; r < m_grid.rowCount(); ++r) {
                const int width = m_surface.textWidth(m_grid.cell(c, r));
                m_textWidths[cellIndex(c, r)] = width;
                m_widths[index(c)] = std::max<long long>(m_widths[index(c)], width);
            }
        }
    }

    std::size_t cellIndex(int c, int r) const {
        return index(r) * index(m_grid.colCount()) + index(c);
    }

    // The widest columns are narrowed to one width: a share of the page, and further, down to
    // a smaller share, as far as it takes to bring the whole grid onto one panel.
    void fitColumns() {
        const long long pageWidth = m_surface.pageWidth();
        const long long limit =
            widthToFit(m_widths, std::vector<bool>(m_widths.size(), true),
                       m_leftMargin + (m_grid.colCount() - 1LL) * m_columnGap, pageWidth,
                       pageWidth / NarrowestShare, pageWidth / WidestShare);
        for (long long& width : m_widths) {
            width = std::min(width, limit);
        }
    }

    // A text wider than its column is printed shortened; the event keeps it whole.
    void shortenWideCells() {
        for (int c = 0; c < m_grid.colCount(); ++c) {
            for (int r = 0; r < m_grid.rowCount(); ++r) {
                if (m_textWidths[cellIndex(c, r)] > m_widths[index(c)]) {
                    const QString shown = shortenedToWidth(m_surface, m_grid.cell(c, r),
                                                           static_cast<int>(m_widths[index(c)]));
                    m_textWidths[cellIndex(c, r)] = m_surface.textWidth(shown);
                    m_shortened.emplace(cellIndex(c, r), shown);
                }
            }
        }
    }

    const QString& textOf(int c, int r) const {
        const auto shortened = m_shortened.find(cellIndex(c, r));
        return shortened == m_shortened.end() ? m_grid.cell(c, r) : shortened->second;
    }

    // Where the columns after the fixed ones begin on every panel.
    long long panelStart() const {
        long long x = m_leftMargin;
        for (int c = 0; c < m_fixedCols; ++c) {
            x += m_widths[index(c)] + m_columnGap;
        }
        return x;
    }

    // The fixed columns stand on every panel; the others follow them. A column stays in the
    // panel while the panel, margin and gaps included, still ends within the page; the first
    // column after the fixed ones stays whatever its width.
    void splitIntoPanels() {
        const long long pageWidth = m_surface.pageWidth();
        const long long start = panelStart();
        m_panels.assign(1, Panel{m_fixedCols, m_fixedCols - 1});
        long long x = start;
        for (int c = m_fixedCols; c < m_grid.colCount(); ++c) {
            x += m_widths[index(c)];
            if (c != m_panels.back().first && x > pageWidth) {
                m_panels.back().last = c - 1;
                m_panels.push_back(Panel{c, c});
                x = start + m_widths[index(c)];
            }
            x += m_columnGap;
        }
        m_panels.back().last = m_grid.colCount() - 1;
    }

    // Every sheet draws the same head, so every band's rows begin where the first sheet's did.
    void startSheet() {
        if (m_sheetHead) {
            m_sheetHead();
            m_surface.setFont(m_grid.font());
        }
    }

    // The rows are placed once for all the panels of a band, so the sheets of a band lie side
    // by side, and the bands are counted before the first footer names their number.
    void planBands(long long firstTop, long long laterTop) {
        int next = m_fixedRows;
        do {
            m_bands.push_back(planBand(m_bands.empty() ? firstTop : laterTop, next));
        } while (next < m_grid.rowCount());
    }

    // The fixed rows head the band, then rows from next down to the footer strip, the first of
    // them whatever its height; next is left at the first row for the band after.
    Band planBand(long long y, int& next) const {
        Band band;
        for (int r = 0; r < m_fixedRows; ++r) {
            band.push_back({r, y, false});
            y += m_lineHeight;
        }
        for (bool first = true;
             next < m_grid.rowCount() && (first || y + m_lineHeight <= m_bodyBottom);
             first = false) {
            band.push_back({next, y, first});
            y += (first ? DoubleRuleGap : 0) + m_lineHeight;
            ++next;
        }
        return band;
    }

    // The panel printed in the given place of its band, counted from 0.
    int panelPrinted(int place) const {
        const int panelCount = static_cast<int>(m_panels.size());
        return m_surface.sheetOrder() == SheetOrder::Reading ? place + 1 : panelCount - place;
    }

    void printSheets() {
        const int panelCount = static_cast<int>(m_panels.size());
        bool firstSheet = true;
        for (std::size_t band = 0; band < m_bands.size(); ++band) {
            for (int place = 0; place < panelCount; ++place) {
                const int panel = panelPrinted(place);
                if (!firstSheet) {
                    m_surface.newPage();
                    startSheet();
                }
                firstSheet = false;
                printRows(m_bands[band], m_panels[index(panel - 1)]);
                printFooter(static_cast<int>(band) + 1, panel, sheetBottom(m_bands[band]));
            }
        }
    }

    // The first row under the fixed rows stands below both its rules: at 300 dots per inch a
    // second rule 10 units under the top of its texts would strike through their tops.
    void printRows(const Band& band, const Panel& panel) {
        for (const RowPlace& place : band) {
            const long long textY = place.y + (place.doubleRule ? DoubleRuleGap : 0);
            const long long rowEnd = printRowTexts(panel, place.row, textY);
            drawRule(rowEnd, place.y);
            if (place.doubleRule) {
                drawRule(rowEnd, place.y + DoubleRuleGap);
            }
        }
    }

    long long sheetBottom(const Band& band) const {
        const RowPlace& last = band.back();
        return last.y + (last.doubleRule ? DoubleRuleGap : 0) + m_lineHeight;
    }

    // Returns the x one column gap past the panel's last column.
    long long printRowTexts(const Panel& panel, int row, long long y) {
        long long x = m_leftMargin;
        const auto printCell = [&](int c) {
            const QString& text = textOf(c, row);
            m_surface.setColor(startsWithMinus(text) ? Qt::red : Qt::black);
            m_surface.textOut(onSurface(textX(c, row, x)), onSurface(y), text);
            x += m_widths[index(c)] + m_columnGap;
        };
        for (int c = 0; c < m_fixedCols; ++c) {
            printCell(c);
        }
        for (int c = panel.first; c <= panel.last; ++c) {
            printCell(c);
        }
        return x;
    }

    long long textX(int c, int row, long long columnX) const {
        const long long room = m_widths[index(c)] - m_textWidths[cellIndex(c, row)];
        switch (alignmentOf(c)) {
        case taRightJustify:
            return columnX + room;
        case taCenter:
            // No print command centres; a centred text sits midway in its column.
            return columnX + room / 2;
        case taLeftJustify:
            break;
        }
        return columnX;
    }

    TAlignment alignmentOf(int c) const {
        return index(c) < m_alignments.size() ? m_alignments[index(c)] : taLeftJustify;
    }

    void drawRule(long long rowEnd, long long y) {
        m_surface.moveTo(m_leftMargin, onSurface(y));
        m_surface.lineTo(onSurface(rowEnd), onSurface(y));
    }

    // The footer stands in the bottom right-hand corner, where page numbers are looked for,
    // in a strip the rows leave free. A sheet too short for its fixed rows and one more row
    // pushes it further down, off the paper rather than over a cell.
    void printFooter(int band, int panel, long long rowsBottom) {
        QString label = QCoreApplication::translate("quorvane::print::PrintGrid", "Page %1 of %2")
                            .arg(band)
                            .arg(m_bands.size());
        if (m_panels.size() > 1) {
            label += QCoreApplication::translate("quorvane::print::PrintGrid", ", panel %1 of %2")
                         .arg(panel)
                         .arg(m_panels.size());
        }
        m_surface.setColor(Qt::black);
        long long y = std::max(m_bodyBottom, rowsBottom) + FooterGap;
        if (!m_grid.key().isEmpty()) {
            const long long room = std::max(0LL, 0LL + m_surface.pageWidth() - m_leftMargin);
            m_surface.textOut(m_leftMargin, onSurface(y),
                              shortenedToWidth(m_surface, m_grid.key(), onSurface(room)));
            y += m_lineHeight;
        }
        const long long x = 0LL + m_surface.pageWidth() - m_surface.textWidth(label);
        m_surface.textOut(onSurface(x), onSurface(y), label);
    }

    // The key, when the grid has one, takes a line of the footer strip above the page number.
    int footerLines() const { return m_grid.key().isEmpty() ? 1 : 2; }

    static std::size_t index(int i) { return static_cast<std::size_t>(i); }

    PrintSurface& m_surface;
    const GridSnapshot& m_grid;
    const std::vector<TAlignment>& m_alignments;
    const int m_leftMargin;
    const int m_topMargin;
    const int m_columnGap;
    const SheetHead& m_sheetHead;
    const int m_fixedRows;
    const int m_fixedCols;
    long long m_lineHeight = 0;
    // The lowest a row may end: the footer strip lies below it.
    long long m_bodyBottom = 0;
    std::vector<long long> m_widths;
    std::vector<int> m_textWidths;
    // The texts printed shortened, by cell index.
    std::unordered_map<std::size_t, QString> m_shortened;
    std::vector<Panel> m_panels;
    std::vector<Band> m_bands;
};

} // namespace

void PrintGrid(PrintSurface& APrinter, const GridSnapshot& Grid,
               const std::vector<TAlignment>& Alignments, int LeftMargin, int TopMargin,
               int ColumnGap, const SheetHead& sheetHead) {
    GridPrinter(APrinter, Grid, Alignments, LeftMargin, TopMargin, ColumnGap, sheetHead).print();
}

} // namespace quorvane::print
