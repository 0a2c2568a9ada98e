#pragma once

#include "print/GridSnapshot.h"
#include "print/PrintSurface.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace quorvane::print::testing {

using namespace Qt::StringLiterals;

struct RecordedText {
    int page;
    QPoint at;
    QString text;
    PrintFont font;
    QColor color;
};

struct RecordedLine {
    int page;
    QPoint from;
    QPoint to;
};

// A print surface that records what is drawn on which page (counted from 0), with metrics
// simple enough to work layouts out by hand: every character is as many units wide as the
// font's point size, and every text twice the point size high (a 10-point text of n characters
// is 10 n wide and 20 high).
class RecordingSurface : public PrintSurface {
public:
    RecordingSurface(int pageWidth, int pageHeight)
        : m_pageWidth(pageWidth), m_pageHeight(pageHeight) {}

    bool beginDoc(const QString& name) override {
        log.append(u"beginDoc"_s);
        documentName = name;
        return beginSucceeds;
    }
    void endDoc() override { log.append(u"endDoc"_s); }
    void newPage() override {
        log.append(u"newPage"_s);
        if (newPageFails) {
            throw std::runtime_error("the printer went off line");
        }
        ++m_page;
    }
    int pageWidth() const override { return m_pageWidth; }
    int pageHeight() const override { return m_pageHeight; }
    SheetOrder sheetOrder() const override { return order; }

    PrintFont font() const override { return m_font; }
    void setFont(const PrintFont& font) override { m_font = font; }
    QColor color() const override { return m_color; }
    void setColor(const QColor& color) override { m_color = color; }
    int textWidth(const QString& text) const override {
        return static_cast<int>(text.size()) * m_font.pointSize;
    }
    int textHeight(const QString&) const override { return 2 * m_font.pointSize; }
    void textOut(int x, int y, const QString& text) override {
        texts.push_back({m_page, QPoint(x, y), text, m_font, m_color});
    }

    QPoint penPos() const override { return m_pen; }
    void moveTo(int x, int y) override { m_pen = QPoint(x, y); }
    void lineTo(int x, int y) override {
        lines.push_back({m_page, m_pen, QPoint(x, y)});
        m_pen = QPoint(x, y);
    }

    int pageCount() const { return m_page + 1; }

    SheetOrder order = SheetOrder::FaceUpStack;

    std::vector<RecordedText> textsOn(int page) const { return onPage(texts, page); }
    std::vector<RecordedLine> linesOn(int page) const { return onPage(lines, page); }

    // Begin, end and page breaks in the order they came.
    QStringList log;
    QString documentName;
    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    bool beginSucceeds = true;
    bool newPageFails = false;

private:
    template <typename Recorded>
    static std::vector<Recorded> onPage(const std::vector<Recorded>& recorded, int page) {
        std::vector<Recorded> result;
        std::copy_if(recorded.begin(), recorded.end(), std::back_inserter(result),
                     [page](const Recorded& r) { return r.page == page; });
        return result;
    }

    int m_pageWidth;
    int m_pageHeight;
    int m_page = 0;
    PrintFont m_font;
    QColor m_color = Qt::black;
    QPoint m_pen;
};

// The footer line every sheet ends with.
inline bool isFooter(const RecordedText& t) {
    return t.text.startsWith(u"Page "_s);
}

// A grid of the given rows in a 10-point font.
inline GridSnapshot gridOf(const QList<QStringList>& rows, int fixedRows) {
    const int colCount = rows.isEmpty() ? 0 : static_cast<int>(rows.front().size());
    GridSnapshot grid(colCount, static_cast<int>(rows.size()), fixedRows,
                      PrintFont{u"Grid Face"_s, 10});
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < colCount; ++c) {
            grid.setCell(c, r, rows[r][c]);
        }
    }
    return grid;
}

} // namespace quorvane::print::testing
