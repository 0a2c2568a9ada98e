/*
 * Builds the result in one pass from left to right, so a % inside an inserted value is not read as
 * a marker.
 */
#include "engine/FilledText.h"

#include <cstddef>

namespace quorvane {

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With two values, %3 is no marker and is copied as it stands.
        const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
                            text[i + 1] <= '9' &&
                            static_cast<std::size_t>(text[i + 1] - '1') < values.size();
        if (marker) {
            filled += *(values.begin() + (text[i + 1] - '1'));
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace quorvane
