#include "print/PrintGrid.h"

#include <QColor>
#include <algorithm>
#include <climits>
#include <cstddef>

namespace quorvane::print {
namespace {

// Between the two rules along the top of the first row under the fixed rows.
constexpr int DoubleRuleGap = 10;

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

class GridPrinter {
public:
    GridPrinter(PrintSurface& surface, const GridSnapshot& grid,
                const std::vector<TAlignment>& alignments, int leftMargin, int topMargin,
                int columnGap)
        : m_surface(surface), m_grid(grid), m_alignments(alignments), m_leftMargin(leftMargin),
          m_topMargin(topMargin), m_columnGap(columnGap) {}

    void print() {
        const PrintFont callerFont = m_surface.font();
        const QColor callerColor = m_surface.color();
        m_surface.setFont(m_grid.font());
        const long long startY = std::max(m_surface.penPos().y(), m_topMargin);
        m_lineHeight = m_surface.textHeight(QStringLiteral("Xy"));
        m_pageHeight = m_surface.pageHeight();
        measureColumns();
        splitIntoPanels();
        printBands(startY);
        m_surface.setFont(callerFont);
        m_surface.setColor(callerColor);
    }

private:
    void measureColumns() {
        m_widths.assign(static_cast<std::size_t>(m_grid.colCount()), 0);
        for (int c = 0; c < m_grid.colCount(); ++c) {
            for (int r = 0; r < m_grid.rowCount(); ++r) {
                m_widths[index(c)] =
                    std::max<long long>(m_widths[index(c)], m_surface.textWidth(m_grid.cell(c, r)));
            }
        }
    }

    // A column stays in the panel while the panel, margin and gaps included, still ends within
    // the page; the first column of a panel stays whatever its width.
    void splitIntoPanels() {
        const long long pageWidth = m_surface.pageWidth();
        m_panels.assign(1, Panel{});
        long long x = m_leftMargin;
        for (int c = 0; c < m_grid.colCount(); ++c) {
            x += m_widths[index(c)];
            if (c != 0 && x > pageWidth) {
                m_panels.back().last = c - 1;
                m_panels.push_back(Panel{c, c});
                x = m_leftMargin + m_widths[index(c)];
            }
            x += m_columnGap;
        }
        m_panels.back().last = m_grid.colCount() - 1;
    }

    // Every panel of a band holds the same rows, so the sheets of a band lie side by side.
    void printBands(long long startY) {
        const int panelCount = static_cast<int>(m_panels.size());
        int first = 0;
        for (int band = 1; first < m_grid.rowCount(); ++band) {
            int reached = first;
            for (int panel = panelCount; panel >= 1; --panel) {
                reached =
                    printPanel(m_panels[index(panel - 1)], first, band == 1 ? startY : m_topMargin);
                if (panel != 1 || reached < m_grid.rowCount()) {
                    printPageLabel(band, panel);
                    m_surface.newPage();
                }
            }
            first = reached;
        }
    }

    // Prints rows from first down the page, the first of them whatever its height; returns the
    // first row left for the next band.
    int printPanel(const Panel& panel, int first, long long y) {
        int row = first;
        do {
            const long long rowEnd = printRowTexts(panel, row, y);
            drawRule(rowEnd, y);
            if (row == m_grid.fixedRows()) {
                y += DoubleRuleGap;
                drawRule(rowEnd, y);
            }
            y += m_lineHeight;
            ++row;
        } while (row < m_grid.rowCount() && y + m_lineHeight <= m_pageHeight);
        return row;
    }

    // Returns the x one column gap past the panel's last column.
    long long printRowTexts(const Panel& panel, int row, long long y) {
        long long x = m_leftMargin;
        for (int c = panel.first; c <= panel.last; ++c) {
            const QString& text = m_grid.cell(c, row);
            m_surface.setColor(startsWithMinus(text) ? Qt::red : Qt::black);
            m_surface.textOut(onSurface(textX(c, x, text)), onSurface(y), text);
            x += m_widths[index(c)] + m_columnGap;
        }
        return x;
    }

    long long textX(int c, long long columnX, const QString& text) const {
        const long long room = m_widths[index(c)] - m_surface.textWidth(text);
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

    // The rows may run down to the page height, so no spot is sure to be free: the label goes
    // in the bottom right-hand corner, where page numbers are looked for, in dark blue so that
    // it reads apart from the black and red cell texts it may touch.
    void printPageLabel(int band, int panel) {
        const QString label = QStringLiteral("Page %1, panel %2").arg(band).arg(panel);
        m_surface.setColor(Qt::darkBlue);
        const long long x = 0LL + m_surface.pageWidth() - m_surface.textWidth(label);
        const long long y = 0LL + m_surface.pageHeight() - m_surface.textHeight(label);
        m_surface.textOut(onSurface(x), onSurface(y), label);
    }

    static std::size_t index(int i) { return static_cast<std::size_t>(i); }

    PrintSurface& m_surface;
    const GridSnapshot& m_grid;
    const std::vector<TAlignment>& m_alignments;
    const int m_leftMargin;
    const int m_topMargin;
    const int m_columnGap;
    long long m_lineHeight = 0;
    long long m_pageHeight = 0;
    std::vector<long long> m_widths;
    std::vector<Panel> m_panels;
};

} // namespace

// A grid without rows would have no first row to print in its first band.
void PrintGrid(PrintSurface& APrinter, const GridSnapshot& Grid,
               const std::vector<TAlignment>& Alignments, int LeftMargin, int TopMargin,
               int ColumnGap) {
    if (Grid.rowCount() <= 0 || Grid.colCount() <= 0) {
        return;
    }
    GridPrinter(APrinter, Grid, Alignments, LeftMargin, TopMargin, ColumnGap).print();
}

} // namespace quorvane::print
