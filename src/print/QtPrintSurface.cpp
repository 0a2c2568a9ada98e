#include "print/QtPrintSurface.h"

#include "print/QtFonts.h"

#include <QCoreApplication>
#include <QPen>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorvane::print {
namespace {

// The resolution the print layout was designed at: margins, gaps and rules keep their
// proportions on every printer.
constexpr double LayoutDotsPerInch = 300.0;

} // namespace

QtPrintSurface::QtPrintSurface(std::unique_ptr<QPrinter> printer) : QtPrintSurface(*printer) {
    m_owned = std::move(printer);
}

QtPrintSurface::QtPrintSurface(QPrinter& printer)
    : m_printer(printer), m_scale(printer.resolution() / LayoutDotsPerInch),
      m_qfont(layoutFont(m_font)), m_metrics(m_qfont, &printer) {}

QtPrintSurface::~QtPrintSurface() = default;

bool QtPrintSurface::beginDoc(const QString& documentName) {
    m_printer.setDocName(documentName);
    if (!m_painter.begin(&m_printer)) {
        return false;
    }
    m_painter.scale(m_scale, m_scale);
    m_painter.setFont(m_qfont);
    return true;
}

// A printer that fails part-way without an exception of its own must not be taken for one
// that printed: the print command would confirm a printout that never came.
void QtPrintSurface::endDoc() {
    if (!m_painter.end()) {
        throw std::runtime_error(QCoreApplication::translate("quorvane::print::QtPrintSurface",
                                                             "the printer did not finish the "
                                                             "document.")
                                     .toStdString());
    }
}

// The painter stays open across the page break and keeps its scale and font; the text colour
// lives here and is set again for every text.
void QtPrintSurface::newPage() {
    if (!m_printer.newPage()) {
        throw std::runtime_error(QCoreApplication::translate("quorvane::print::QtPrintSurface",
                                                             "the printer refused to start a new "
                                                             "page.")
                                     .toStdString());
    }
}

int QtPrintSurface::pageWidth() const {
    return toLayout(m_printer.width());
}

int QtPrintSurface::pageHeight() const {
    return toLayout(m_printer.height());
}

SheetOrder QtPrintSurface::sheetOrder() const {
    return m_printer.outputFormat() == QPrinter::PdfFormat ? SheetOrder::Reading
                                                           : SheetOrder::FaceUpStack;
}

int QtPrintSurface::toLayout(int deviceLength) const {
    return static_cast<int>(std::floor(deviceLength / m_scale));
}

// Qt sizes a font by the printer's resolution before the painter's scale applies, so a font
// whose points are divided by the scale prints at its true size and measures in layout units.
QFont QtPrintSurface::layoutFont(const PrintFont& font) const {
    QFont result = qFontOf(font);
    result.setPointSizeF(std::max(1, font.pointSize) / m_scale);
    return result;
}

void QtPrintSurface::setFont(const PrintFont& font) {
    m_font = font;
    m_qfont = layoutFont(font);
    m_metrics = QFontMetrics(m_qfont, &m_printer);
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

// One layout unit wide, 1/300 inch, on every printer.
void QtPrintSurface::lineTo(int x, int y) {
    const QPoint to(x, y);
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.drawLine(m_pen, to);
    m_pen = to;
}

} // namespace quorvane::print
