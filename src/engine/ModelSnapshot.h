#pragma once

#include <chrono>

namespace quorvane {

struct EventModel;

// A copy of the event made a piece at a time, so that no single piece holds up the thread that
// owns the event for long: the whole model is 40 MB, nearly all of it the rounds, and a round
// copies in a few hundredths of a millisecond. The copy is whole only if the event did not
// change between the first piece and the last; the caller starts again after a change.
class ModelSnapshot {
public:
    // Starts a new copy into target.
    void begin(const EventModel& from, EventModel& target);
    // Copies the next piece; true when the copy is complete.
    bool copyNext();
    // Copies pieces until the copy is complete (true) or the time given is spent.
    bool copyFor(std::chrono::nanoseconds budget);

private:
    const EventModel* m_from = nullptr;
    EventModel* m_to = nullptr;
    int m_nextRound = -1; // -1: the settings and the pairs are still to copy
};

} // namespace quorvane
