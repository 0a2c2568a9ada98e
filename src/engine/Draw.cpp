#include "engine/Draw.h"

#include "engine/PairRulings.h"
#include "engine/Seating.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

double placeAt(const EventModel& model, int position, int r) {
    return model.PairList[model.SortedPairs[position]].Place[r];
}

void clearTaken(EventModel& model) {
    for (int p = 1; p <= model.NPairs; ++p) {
        model.Taken[p] = false;
    }
}

// The last position of the run of pairs level with the pair at start; start itself when it is
// alone at its place.
int endOfRun(const EventModel& model, int start, int r) {
    const double place = placeAt(model, start, r);
    int end = start + 1;
    while (placeAt(model, end, r) == place && end < model.NPairs) {
        ++end;
    }
    if (placeAt(model, end, r) != place) {
        --end;
    }
    return end;
}

void shuffleRun(EventModel& model, int start, int end, RandomSource& random) {
    const int len = end - start + 1;
    for (int j = 0; j < len; ++j) {
        const int f = random.below(len);
        std::swap(model.SortedPairs[start + j], model.SortedPairs[start + f]);
    }
}

// Setup and the event file keep the settings within the model's limits; a draw that finds them
// otherwise refuses rather than reach outside its arrays.
bool settingsWithinLimits(const EventModel& model) {
    return model.NPairs >= 0 && model.NPairs <= MaxPairs &&
           model.NTables == model.NPairs / 2 + model.NPairs % 2 && model.CurrentRound >= 0 &&
           model.CurrentRound <= MaxRounds && model.DrawBasisRound >= 0 &&
           model.DrawBasisRound <= MaxRounds;
}

// Pairs withdrawn before the round go to the end of the draw order, the others keeping theirs;
// the number of those left is the field the round seats.
int fieldOfRound(EventModel& model) {
    auto* const first = &model.SortedPairs[1];
    const int round = model.CurrentRound;
    const auto* const end = std::stable_partition(
        first, first + model.NPairs, [&](int p) { return PlaysIn(model.PairList[p], round); });
    return static_cast<int>(end - first);
}

void storeSeating(EventModel& model, const std::vector<TableAssignment>& tables, int field) {
    int table = 1;
    for (const TableAssignment& seated : tables) {
        model.Assignments[table++] = seated;
    }
    // The search seats no one at the last table of an odd field; the pair it leaves over is the
    // last in draw order, and sitting against the phantom is what gives it its bye.
    if (field % 2 != 0) {
        model.Assignments[table++] = {model.SortedPairs[field], 0};
    }
    // Tables a smaller field leaves over stay empty.
    for (; table <= model.NTables; ++table) {
        model.Assignments[table] = {0, 0};
    }
}

// The search's own tables, and with an odd number of pairs the bye of the last pair in draw
// order, which no one was passed over for.
DrawExplanation explanationOf(const EventModel& model, std::vector<TableExplanation> reasons) {
    if (model.NPairs % 2 != 0) {
        reasons.push_back({model.SortedPairs[model.NPairs], 0, {}, false});
    }
    const auto* const first = &model.SortedPairs[1];
    return {model.CurrentRound,
            model.DrawBasisRound,
            {first, first + model.NPairs},
            std::move(reasons)};
}

void chooseSides(EventModel& model, RandomSource& random) {
    for (int t = 1; t <= model.NTables; ++t) {
        if (random.below(1000) > 500) {
            std::swap(model.Assignments[t].NS, model.Assignments[t].EW);
        }
    }
}

} // namespace

// Ascending place, and among level pairs ascending number: the order of a selection sort in
// which a later pair must be strictly lower to displace the one chosen, in n log n steps. A place
// that is not a number (only a damaged file could hold one) comes after every other, so the
// order stays total and every position is filled.
bool standsAbove(const EventModel& model, int r, int p, int q) {
    const double a = model.PairList[p].Place[r];
    const double b = model.PairList[q].Place[r];
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) == std::isnan(b) ? p < q : std::isnan(b);
    }
    return a < b || (a == b && p < q);
}

void SortByPlace(EventModel& model, int r) {
    auto* const first = &model.SortedPairs[1];
    std::iota(first, first + model.NPairs, 1);
    std::sort(first, first + model.NPairs,
              [&](int p, int q) { return standsAbove(model, r, p, q); });
    for (int p = 1; p <= model.NPairs; ++p) {
        model.Taken[p] = true;
    }
}

void ShuffleTies(EventModel& model, int r, RandomSource& random) {
    int start = 1;
    while (start < model.NPairs) {
        const int end = endOfRun(model, start, r);
        if (end > start) {
            shuffleRun(model, start, end, random);
        }
        start = end + 1;
    }
}

bool MakeDraw(EventModel& model, RandomSource& random,
              const std::function<void(const std::string&)>& showMessage,
              DrawExplanation* explanation) {
    if (!settingsWithinLimits(model)) {
        showMessage(NoDrawMessage);
        return false;
    }
    SortByPlace(model, model.DrawBasisRound);
    ShuffleTies(model, model.DrawBasisRound, random);
    const int field = fieldOfRound(model);
    clearTaken(model);
    std::vector<TableExplanation> reasons;
    if (explanation != nullptr) {
        reasons.reserve(static_cast<std::size_t>(model.NTables));
    }
    std::optional<std::vector<TableAssignment>> seating;
    try {
        seating = firstCompleteSeating(model, field, explanation != nullptr ? &reasons : nullptr);
    } catch (const DrawInternalError& fault) {
        clearTaken(model);
        showMessage(DrawInternalErrorMessage + std::string(fault.what()) + ".");
        return false;
    }
    if (!seating) {
        showMessage(NoDrawMessage);
        return false;
    }
    storeSeating(model, *seating, field);
    chooseSides(model, random);
    if (explanation != nullptr) {
        *explanation = explanationOf(model, std::move(reasons));
    }
    return true;
}

void PostDraw(EventModel& model, RoundRec& round) {
    const int n = round.Number;
    for (int t = 1; t <= model.NTables; ++t) {
        const int ns = model.Assignments[t].NS;
        const int ew = model.Assignments[t].EW;
        round.NSPair[t] = ns;
        round.EWPair[t] = ew;
        model.PairList[ns].Opponent[n] = ew;
        model.PairList[ew].Opponent[n] = ns;
    }
    round.DrawDone = true;
}

} // namespace quorvane
