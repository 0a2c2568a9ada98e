#include "ui/common/Fonts.h"

#include <QStringList>

namespace quorvane::ui {

QFont sansFont(int pixelHeight, int styles) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Liberation Sans keeps the proportions of the Windows sans-serif faces, so the captions fit
    // the widths the layout gives them; DejaVu Sans, wider, only where it is missing.
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    font.setPixelSize(pixelHeight);
    font.setBold((styles & Bold) != 0);
    font.setItalic((styles & Italic) != 0);
    font.setUnderline((styles & Underline) != 0);
    return font;
}

QFont sansFontPoints(int points, int styles) {
    return sansFont(points * 96 / 72, styles);
}

} // namespace quorvane::ui
