#pragma once

#include "print/PrintSurface.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <memory>

class QPrinter;

namespace quorvane::print {

// The print surface on a QPainter over a QPrinter: the system's printer, a PDF file, or the
// printer of a print dialog or preview. Whatever the printer's resolution, the painter is
// scaled and the fonts sized so that the surface's units are 1/300 inch. QPainter has one pen
// for text and lines and no current point, so the surface keeps the text colour and the pen
// position itself; lines are drawn in black as the ruling pen.
class QtPrintSurface final : public PrintSurface {
public:
    explicit QtPrintSurface(std::unique_ptr<QPrinter> printer);
    // Draws on a printer someone else owns, which must outlive the surface.
    explicit QtPrintSurface(QPrinter& printer);
    ~QtPrintSurface() override;

    bool beginDoc(const QString& documentName) override;
    void endDoc() override;
    void newPage() override;
    int pageWidth() const override;
    int pageHeight() const override;
    // A PDF file is read on screen; anything else comes out of a printer.
    SheetOrder sheetOrder() const override;

    PrintFont font() const override { return m_font; }
    void setFont(const PrintFont& font) override;
    QColor color() const override { return m_color; }
    void setColor(const QColor& color) override { m_color = color; }
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;
    void textOut(int x, int y, const QString& text) override;

    QPoint penPos() const override { return m_pen; }
    void moveTo(int x, int y) override { m_pen = QPoint(x, y); }
    void lineTo(int x, int y) override;

private:
    QFont layoutFont(const PrintFont& font) const;
    int toLayout(int deviceLength) const;

    std::unique_ptr<QPrinter> m_owned;
    QPrinter& m_printer;
    // Device units per layout unit.
    double m_scale;
    QPainter m_painter;
    PrintFont m_font;
    QFont m_qfont;
    // Measured on the printer, so widths are known before the document begins; the font is
    // sized so that they come out in layout units.
    QFontMetrics m_metrics;
    QColor m_color = Qt::black;
    QPoint m_pen;
};

} // namespace quorvane::print
