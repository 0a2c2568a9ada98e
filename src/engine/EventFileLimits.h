#pragma once

// What an event file may hold so that nothing it leads to lies beyond the model's storage.

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The counts of the file's third line, which bound every block after it.
struct EventCounts {
    int NTables = 0;
    int NPairs = 0;
    int NBdsPerRound = 0;
    int NRoundsToPlay = 0;
    int CurrentRound = 0;
};

// The first count that does not fit the model or the number of pairs, as a phrase such as "the
// number of pairs is 1001, outside 0 to 1000"; no value when all of them fit.
std::optional<std::string> countsProblem(const EventCounts& counts);

// "<what> is <value>, outside <low> to <high>".
std::string outsideRange(std::string_view what, int value, int low, int high);

} // namespace quorvane
