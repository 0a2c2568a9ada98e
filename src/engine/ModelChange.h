#pragma once

#include "engine/Model.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {
// Where a change may lie in the model, so that only there is it looked for. The settings and
// the names are always compared; they cost next to nothing.
struct ChangeReach {
    static constexpr int EveryRound = -1;
    int round = EveryRound;  // the one round compared, or every round
    bool pairResults = true; // the pairs' numbers, places, opponents, IMPs and VPs
};

// What one change did to the event, kept as the values that are not in the model: right after
// the change, the values it replaced. Swapping them with the model's takes the change back and
// leaves the change holding the values it took out, so a second swap makes it again; one copy
// of the changed values serves both ways.
//
// Only what differs is kept: the event's settings when any of them changed, the names that
// changed, and the runs of the rounds' and pairs' numbers that changed, cut to blocks of 16
// bytes. A round scored at the largest event keeps its scores, IMPs, totals and VPs and the
// pairs' results of the round, about half a megabyte of the 40 MB model; rescoring an early
// round of an event played through also keeps every later standing, up to some 1.3 MB. The current
// round is no part of a change (moving between rounds is no change of the event), nor is the draw's
// work area, which every draw fills afresh before it reads it.
class ModelChange {
public:
    // The change that turned `before` into `after` within the reach given, kept as the values
    // of `before`. Comparing the whole model takes some 5 ms at the largest event, one round
    // and the pairs' results about 1 ms.
    static ModelChange between(const EventModel& before, const EventModel& after,
                               ChangeReach reach = {});

    bool empty() const;
    // The bytes the change holds, its own bookkeeping included.
    std::size_t size() const;

    // Exchanges the values kept with the model's at the places that changed.
    void swapWith(EventModel& model);
    // Copies the places that changed from one model to another, which keeps a copy of the
    // model in step with it.
    void copyChanged(const EventModel& from, EventModel& to) const;

private:
    // The part of the model a run of bytes lies in: a round, or one of a pair's arrays.
    enum class Area : std::uint8_t {
        Round,
        PairNumber,
        Place,
        Opponent,
        RoundIMPs,
        RoundVPs,
        WithdrawnAfter
    };
    // A round scored keeps thousands of runs, so each is small; their bytes follow one another
    // in m_bytes in the order of the runs.
    struct Run {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint16_t index; // the round's or the pair's number
        Area area;
    };
    struct Name {
        int pair;
        std::string text;
    };
    // The values that own memory are kept whole, as the names are.
    struct Adjustments {
        int pair;
        std::vector<VPAdjustment> values;
    };
    struct RoundValues {
        int round;
        RoundRulings rulings;
        std::optional<DrawExplanation> explanation;
    };
    // Everything of the event that is neither a pair nor a round, nor the current round.
    struct Settings {
        int NTables, NPairs, NBdsPerRound, NRoundsToPlay, DrawBasisRound, MaxBoardNo, NameColWidth,
            PairsSetUp, RoundsSetUp, BoardsSetUp;
        bool OddPairs, EventStarted, Debugging;
        std::string EventNameStr, EventDateStr;
        VPScale Scale;
    };

    static std::byte* bytesOf(EventModel& model, Area area, int index);
    static const std::byte* bytesOf(const EventModel& model, Area area, int index);
    static std::size_t sizeOf(Area area);
    void addRuns(Area area, int index, const EventModel& before, const EventModel& after);
    void addSettingsAndNames(const EventModel& before, const EventModel& after);
    void addPairResults(const EventModel& before, const EventModel& after);
    void addRoundValues(int r, const EventModel& before, const EventModel& after);

    std::vector<Run> m_runs;
    std::vector<std::byte> m_bytes;
    std::vector<Name> m_names;
    std::vector<Adjustments> m_adjustments;
    std::vector<RoundValues> m_roundValues;
    std::optional<Settings> m_settings; // when they changed
};

} // namespace quorvane
