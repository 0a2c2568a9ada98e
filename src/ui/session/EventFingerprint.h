#pragma once

#include <cstdint>

namespace quorvane {
struct EventModel;
}

namespace quorvane::ui {

// A digest of the event as its file would hold it, for telling whether anything worth saving
// has changed: two models with equal contents would write the same file but for the current
// round, which is kept apart because moving between rounds to look at them is no change of the
// event. Fields the file does not hold (the phantom, the draw basis, the board-set size, pairs,
// rounds and tables beyond the event's counts) do not count. Costs a pass over the event's part
// of the model, about 40 MB at the largest event (some 4 to 5 ms).
struct EventFingerprint {
    std::uint64_t contents = 0;
    int currentRound = 0;

    bool operator==(const EventFingerprint&) const = default;
};

EventFingerprint fingerprintOf(const EventModel& model);

} // namespace quorvane::ui
