// Any bytes at all as an event file: the reader must refuse them or read them, never crash,
// hang or reach beyond the model, and whatever it reads must write and read back unchanged. A
// Ctrl-Z ends the file, which the reader finds only where its reading reaches it: what follows
// the first one must change nothing, neither what is read nor the message of a refusal. The
// Ctrl-Z itself stays: a last line ended by it is whole, one ended by nothing is cut off.

#include "engine/EventFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The file written back from what was read, or the message of the refusal.
std::string outcome(std::string_view text, quorvane::EventModel& model) {
    try {
        quorvane::readEvent(text, model);
    } catch (const quorvane::EventFileError& error) {
        return std::string("refused: ") + error.what();
    }
    return quorvane::eventFileText(model);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One model for the whole run: it is 40 MB, and what the reader does never depends on the
    // fields a file leaves alone.
    static auto* model = new quorvane::EventModel();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string result = outcome(text, *model);
    if (const std::size_t mark = text.find('\x1A'); mark != std::string_view::npos) {
        // A copy of its own size, so that reading past the cut is caught too.
        const std::string cut(text.substr(0, mark + 1));
        if (outcome(cut, *model) != result) {
            std::abort();
        }
    }
    if (result.rfind("refused: ", 0) == 0) {
        return 0;
    }
    quorvane::readEvent(result, *model);
    if (quorvane::eventFileText(*model) != result) {
        std::abort();
    }
    return 0;
}
