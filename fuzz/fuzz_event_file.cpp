// Any bytes at all as an event file: the reader must refuse them or read them, never crash,
// hang or reach beyond the model, and whatever it reads must write and read back unchanged.

#include "engine/EventFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One model for the whole run: it is 40 MB, and what the reader does never depends on the
    // fields a file leaves alone.
    static auto* model = new quorvane::EventModel();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        quorvane::readEvent(text, *model);
    } catch (const quorvane::EventFileError&) {
        return 0;
    }
    const std::string written = quorvane::eventFileText(*model);
    quorvane::readEvent(written, *model);
    if (quorvane::eventFileText(*model) != written) {
        std::abort();
    }
    return 0;
}
