#include "print/QtPrintSurface.h"

#include "print/QtFonts.h"

#include <QPen>
#include <QPrinter>
#include <stdexcept>

namespace quorvane::print {

QtPrintSurface::QtPrintSurface(std::unique_ptr<QPrinter> printer)
    : m_printer(std::move(printer)), m_qfont(qFontOf(m_font)), m_metrics(m_qfont, m_printer.get()) {
}

QtPrintSurface::~QtPrintSurface() = default;

bool QtPrintSurface::beginDoc() {
    if (!m_painter.begin(m_printer.get())) {
        return false;
    }
    m_painter.setFont(m_qfont);
    return true;
}

// A printer that fails part-way without an exception of its own must not be taken for one
// that printed: the print command would confirm a printout that never came.
void QtPrintSurface::endDoc() {
    if (!m_painter.end()) {
        throw std::runtime_error("the printer did not finish the document.");
    }
}

// The painter stays open across the page break and keeps its font; the text colour lives here
// and is set again for every text.
void QtPrintSurface::newPage() {
    if (!m_printer->newPage()) {
        throw std::runtime_error("the printer refused to start a new page.");
    }
}

int QtPrintSurface::pageWidth() const {
    return m_printer->width();
}

int QtPrintSurface::pageHeight() const {
    return m_printer->height();
}

void QtPrintSurface::setFont(const PrintFont& font) {
    m_font = font;
    m_qfont = qFontOf(font);
    m_metrics = QFontMetrics(m_qfont, m_printer.get());
    if (m_painter.isActive()) {
        m_painter.setFont(m_qfont);
    }
}

int QtPrintSurface::textWidth(const QString& text) const {
    return m_metrics.horizontalAdvance(text);
}

int QtPrintSurface::textHeight(const QString&) const {
    return m_metrics.height();
}

void QtPrintSurface::textOut(int x, int y, const QString& text) {
    m_painter.setPen(m_color);
    m_painter.drawText(x, y + m_metrics.ascent(), text);
}

void QtPrintSurface::lineTo(int x, int y) {
    const QPoint to(x, y);
    m_painter.setPen(QPen(Qt::black, 0));
    m_painter.drawLine(m_pen, to);
    m_pen = to;
}

} // namespace quorvane::print
