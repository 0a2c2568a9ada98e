#include "print/QtFonts.h"

#include <QFontInfo>
#include <QtMath>
#include <algorithm>

namespace quorvane::print {
namespace {

constexpr double PointsPerInch = 72.0;
constexpr double ScreenDotsPerInch = 96.0;

int pointsOf(const QFont& font) {
    if (font.pointSizeF() > 0) {
        return qRound(font.pointSizeF());
    }
    return qRound(font.pixelSize() * PointsPerInch / ScreenDotsPerInch);
}

} // namespace

// The window names a face that may be missing here and lets the toolkit stand another in; the
// printer is given the stand-in, so the printout shows the face that the screen shows instead
// of making a second, possibly different, choice of its own.
PrintFont printFontOf(const QFont& font) {
    PrintFont result;
    result.face = QFontInfo(font).family();
    result.pointSize = pointsOf(font);
    result.bold = font.bold();
    result.italic = font.italic();
    result.underline = font.underline();
    return result;
}

QFont qFontOf(const PrintFont& font) {
    QFont result(font.face);
    result.setPointSize(std::max(1, font.pointSize));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

} // namespace quorvane::print
