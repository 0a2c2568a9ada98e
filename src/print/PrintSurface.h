#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

namespace quorvane::print {

// A font as it is carried to the printer: by face, size in points and style.
struct PrintFont {
    QString face;
    int pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

// The order a printout's sheets of a wide grid go in. A printer stacks its sheets face up, so
// the sheet printed last lies on top: the panels of a band are printed right to left. A file
// is read on screen from its first page: panel 1 first.
enum class SheetOrder { FaceUpStack, Reading };

// The drawing surface of a printer. Lengths are layout units of 1/300 inch, whatever the
// printer's own resolution, measured from the top-left corner of the printable area. The Qt
// adapter draws on a real printer or a PDF file; tests record.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // Starts the document under the name the print queue and a PDF's title show; false when the
    // printer cannot take one.
    virtual bool beginDoc(const QString& documentName) = 0;
    virtual void endDoc() = 0;
    virtual void newPage() = 0;
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    // A printer's by default; a surface that writes a file for the screen says so.
    virtual SheetOrder sheetOrder() const { return SheetOrder::FaceUpStack; }

    virtual PrintFont font() const = 0;
    virtual void setFont(const PrintFont& font) = 0;
    virtual QColor color() const = 0;
    virtual void setColor(const QColor& color) = 0;
    virtual int textWidth(const QString& text) const = 0;
    virtual int textHeight(const QString& text) const = 0;
    // Draws text with its top-left corner at (x, y).
    virtual void textOut(int x, int y, const QString& text) = 0;

    virtual QPoint penPos() const = 0;
    virtual void moveTo(int x, int y) = 0;
    // Draws a line from the pen to (x, y) and leaves the pen there.
    virtual void lineTo(int x, int y) = 0;
};

} // namespace quorvane::print
