#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace quorvane::ui {

// The modules of a QR code, a square of dark and light, as libqrencode makes it for a text.
class QrCode {
public:
    // The code of the text in bytes (UTF-8) at the medium error correction level, which still
    // reads when a phone sees a screen at an angle or with a glare; no value when the text is
    // too long for any code.
    static std::optional<QrCode> encode(const QString& text);

    // Modules along one side, without the quiet zone around.
    int size() const { return m_size; }
    bool isDark(int x, int y) const;

private:
    int m_size = 0;
    std::vector<bool> m_dark; // row after row
};

} // namespace quorvane::ui
