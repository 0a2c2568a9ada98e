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

// The print surface on a QPainter over a QPrinter that it owns: the system's printer, or a PDF
// file. QPainter has one pen for text and lines and no current point, so the surface keeps the
// text colour and the pen position itself; lines are drawn in black as the ruling pen.
class QtPrintSurface final : public PrintSurface {
public:
    explicit QtPrintSurface(std::unique_ptr<QPrinter> printer);
    ~QtPrintSurface() override;

    bool beginDoc() override;
    void endDoc() override;
    void newPage() override;
    int pageWidth() const override;
    int pageHeight() const override;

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
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    PrintFont m_font;
    QFont m_qfont;
    // Measured on the printer, so widths are in its device units before the document begins.
    QFontMetrics m_metrics;
    QColor m_color = Qt::black;
    QPoint m_pen;
};

} // namespace quorvane::print
