/*
 * Checks an event file's counts against the model's capacity and the tables against the pairs,
 * wording a refusal as a phrase without a line number, which the caller adds when it throws.
 */
#include "engine/EventFileLimits.h"

#include "engine/Model.h"

namespace quorvane {

std::string outsideRange(std::string_view what, int value, int low, int high) {
    return std::string(what) + " is " + std::to_string(value) + ", outside " + std::to_string(low) +
           " to " + std::to_string(high);
}

std::optional<std::string> countsProblem(const EventCounts& counts) {
    struct Bound {
        std::string_view what;
        int value;
        int high;
    };
    // The current round is a round index of every page, so it must fit RoundList even when it
    // lies beyond the rounds to play.
    const Bound bounds[] = {
        {"the number of tables", counts.NTables, MaxTables},
        {"the number of pairs", counts.NPairs, MaxPairs},
        {"the number of boards per round", counts.NBdsPerRound, MaxBoardsPerRound},
        {"the number of rounds", counts.NRoundsToPlay, MaxRounds},
        {"the current round", counts.CurrentRound, MaxRounds}};
    for (const Bound& bound : bounds) {
        // Both ends pass: a count may equal its maximum, and an event of zero pairs and zero
        // tables is accepted.
        if (bound.value < 0 || bound.value > bound.high) {
            return outsideRange(bound.what, bound.value, 0, bound.high);
        }
    }
    // Rounds up, so 7 pairs need (7 + 1) / 2 = 4 tables, as 8 do. The loop has already bounded
    // NPairs, so the sum cannot overflow.
    const int tablesNeeded = (counts.NPairs + 1) / 2;
    if (counts.NTables != tablesNeeded) {
        return "the number of tables is " + std::to_string(counts.NTables) + ", but " +
               std::to_string(counts.NPairs) + " pairs need " + std::to_string(tablesNeeded);
    }
    return std::nullopt;
}

} // namespace quorvane
