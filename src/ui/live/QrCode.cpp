/*
 * Turns a text into a square grid of modules with libqrencode and keeps its own copy, so the
 * library's result is freed as encode returns.
 */
#include "ui/live/QrCode.h"

#include <memory>
#include <qrencode.h>

namespace quorvane::ui {

std::optional<QrCode> QrCode::encode(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets the library pick the smallest code that holds the text.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!encoded) {
        return std::nullopt;
    }
    QrCode code;
    code.m_size = encoded->width;
    code.m_dark.resize(static_cast<std::size_t>(code.m_size) *
                       static_cast<std::size_t>(code.m_size));
    for (std::size_t i = 0; i < code.m_dark.size(); ++i) {
        // Bit 0 of each module says dark; the other bits say what part of the code it is.
        code.m_dark[i] = (encoded->data[i] & 1) != 0;
    }
    return code;
}

// Places outside the square count as light. Inside, with a side of 21, x 3 and y 2 give index 2 *
// 21 + 3 = 45.
bool QrCode::isDark(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_size || y >= m_size) {
        return false;
    }
    return m_dark[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_size) +
                  static_cast<std::size_t>(x)];
}

} // namespace quorvane::ui
