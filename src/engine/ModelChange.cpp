/*
 * Records what differs between two event models by keeping the older values, then exchanges those
 * with a model or copies the same places from one model to another. Plain numbers are compared as
 * bytes and kept as runs, while strings, adjustments, rulings and explanations own memory and are
 * kept as whole values. sizeOf and bytesOf define each byte area for recording and replaying
 * alike, so a run's offset means the same place in both.
 */
#include "engine/ModelChange.h"

#include "engine/Model.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

namespace quorvane {

namespace {

// Small enough that a changed score or VP keeps little beside it, large enough that the runs'
// bookkeeping stays a small part of a whole round's change.
constexpr std::size_t BlockSize = 16;

// Every area is far smaller than 4 GB, and pairs and rounds are numbered far below 65,536.
static_assert(sizeof(RoundRec) < std::size_t{1} << 32 && MaxPairs < 1 << 16 && MaxRounds < 1 << 16);

// A round's numbers are compared and swapped as bytes, up to its rulings and its draw's
// explanation, which own memory and are kept as values of their own.
static_assert(std::is_standard_layout_v<RoundRec>);
// A RoundRec member declared after Rulings is outside the byte comparison and must be kept as a
// value of its own; one declared before it must bear being copied as raw bytes.
constexpr std::size_t RoundNumbersSize = offsetof(RoundRec, Rulings);
static_assert(std::is_trivially_copyable_v<PerRound<double>>);
static_assert(std::is_trivially_copyable_v<PerRound<VP>>);

// The tuple holds references, so comparing two tuples compares the fields and assigning to one
// writes them. EventModel and Settings both fit because they share these field names; a setting
// missing from the list is neither noticed nor restored.
template <typename Model> auto settingsOf(Model& model) {
    return std::tie(model.NTables, model.NPairs, model.NBdsPerRound, model.NRoundsToPlay,
                    model.DrawBasisRound, model.MaxBoardNo, model.NameColWidth, model.PairsSetUp,
                    model.RoundsSetUp, model.BoardsSetUp, model.OddPairs, model.EventStarted,
                    model.Debugging, model.EventNameStr, model.EventDateStr, model.Scale);
}

// Needs at below size, or size - at wraps round. The last block may be short: with size 100 and at
// 96, four bytes are compared.
bool blockDiffers(const std::byte* a, const std::byte* b, std::size_t at, std::size_t size) {
    const std::size_t length = std::min(BlockSize, size - at);
    return std::memcmp(a + at, b + at, length) != 0;
}

} // namespace

std::size_t ModelChange::sizeOf(Area area) {
    switch (area) {
    case Area::Round:
        return RoundNumbersSize;
    case Area::PairNumber:
        return sizeof(Pair::Number);
    case Area::Place:
        return sizeof(Pair::Place);
    case Area::Opponent:
        return sizeof(Pair::Opponent);
    case Area::RoundIMPs:
        return sizeof(Pair::RoundIMPs);
    case Area::RoundVPs:
        return sizeof(Pair::RoundVPs);
    case Area::WithdrawnAfter:
        return sizeof(Pair::WithdrawnAfter);
    }
    return 0;
}

const std::byte* ModelChange::bytesOf(const EventModel& model, Area area, int index) {
    const void* at = nullptr;
    switch (area) {
    case Area::Round:
        at = &model.RoundList[index];
        break;
    case Area::PairNumber:
        at = &model.PairList[index].Number;
        break;
    case Area::Place:
        at = &model.PairList[index].Place;
        break;
    case Area::Opponent:
        at = &model.PairList[index].Opponent;
        break;
    case Area::RoundIMPs:
        at = &model.PairList[index].RoundIMPs;
        break;
    case Area::RoundVPs:
        at = &model.PairList[index].RoundVPs;
        break;
    case Area::WithdrawnAfter:
        at = &model.PairList[index].WithdrawnAfter;
        break;
    }
    return static_cast<const std::byte*>(at);
}

std::byte* ModelChange::bytesOf(EventModel& model, Area area, int index) {
    // as_const selects the const overload; without it this function would call itself. Casting
    // const away is sound because model came in non-const.
    return const_cast<std::byte*>(bytesOf(std::as_const(model), area, index));
}

// Neighbouring changed blocks make one run, so a round rescored whole is a few long runs.
void ModelChange::addRuns(Area area, int index, const EventModel& before, const EventModel& after) {
    const std::byte* old = bytesOf(before, area, index);
    const std::byte* now = bytesOf(after, area, index);
    const std::size_t size = sizeOf(area);
    if (std::memcmp(old, now, size) == 0) {
        return;
    }
    const auto number = static_cast<std::uint16_t>(index);
    for (std::size_t at = 0; at < size; at += BlockSize) {
        if (!blockDiffers(old, now, at, size)) {
            continue;
        }
        const std::size_t length = std::min(BlockSize, size - at);
        Run* last = m_runs.empty() ? nullptr : &m_runs.back();
        // If the blocks at 32, 48 and 80 differ, the runs are 32 bytes at 32 and 16 bytes at 80.
        // Area and index must match too: one pair's run may end at 32 just where the next pair's
        // first change begins.
        if (last && last->area == area && last->index == number &&
            last->offset + last->length == at) {
            last->length += static_cast<std::uint32_t>(length);
        } else {
            m_runs.push_back(
                {static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(length), number, area});
        }
        // Appended in step with the runs, whether a run was added or lengthened, because swapWith
        // finds each run's bytes by order alone.
        m_bytes.insert(m_bytes.end(), old + at, old + at + length);
    }
}

void ModelChange::addSettingsAndNames(const EventModel& before, const EventModel& after) {
    if (settingsOf(before) != settingsOf(after)) {
        m_settings.emplace();
        settingsOf(*m_settings) = settingsOf(before);
    }
    // Goes past NPairs, since records beyond it can still hold the event's data after it was made
    // smaller.
    for (int p = 0; p <= MaxPairs; ++p) {
        if (before.PairList[p].Name != after.PairList[p].Name) {
            m_names.push_back({p, before.PairList[p].Name});
        }
        if (before.PairList[p].Adjustments != after.PairList[p].Adjustments) {
            m_adjustments.push_back({p, before.PairList[p].Adjustments});
        }
    }
}

void ModelChange::addPairResults(const EventModel& before, const EventModel& after) {
    for (int p = 0; p <= MaxPairs; ++p) {
        for (const Area area : {Area::PairNumber, Area::Place, Area::Opponent, Area::RoundIMPs,
                                Area::RoundVPs, Area::WithdrawnAfter}) {
            addRuns(area, p, before, after);
        }
    }
}

void ModelChange::addRoundValues(int r, const EventModel& before, const EventModel& after) {
    const RoundRec& old = before.RoundList[r];
    const RoundRec& now = after.RoundList[r];
    // Both values are kept when either differs; swapping the equal one changes nothing.
    if (old.Rulings != now.Rulings || old.Explanation != now.Explanation) {
        m_roundValues.push_back({r, old.Rulings, old.Explanation});
    }
}

// A difference outside the reach is not recorded, so a later swap leaves it in place. The caller
// must therefore give a reach that covers whatever the change touched.
ModelChange ModelChange::between(const EventModel& before, const EventModel& after,
                                 ChangeReach reach) {
    ModelChange change;
    change.addSettingsAndNames(before, after);
    if (reach.pairResults) {
        change.addPairResults(before, after);
    }
    for (int r = 0; r <= MaxRounds; ++r) {
        if (reach.round == ChangeReach::EveryRound || reach.round == r) {
            change.addRuns(Area::Round, r, before, after);
            change.addRoundValues(r, before, after);
        }
    }
    // Growth leaves spare capacity, which size counts and a kept change would go on holding.
    change.m_bytes.shrink_to_fit();
    change.m_runs.shrink_to_fit();
    return change;
}

bool ModelChange::empty() const {
    return !m_settings && m_names.empty() && m_adjustments.empty() && m_roundValues.empty() &&
           m_runs.empty();
}

std::size_t ModelChange::size() const {
    std::size_t names = 0;
    for (const Name& name : m_names) {
        names += sizeof name + name.text.capacity();
    }
    for (const Adjustments& kept : m_adjustments) {
        names += sizeof kept + kept.values.capacity() * sizeof(VPAdjustment);
    }
    for (const RoundValues& kept : m_roundValues) {
        names += sizeof kept + kept.rulings.capacity() * sizeof(BoardRuling);
        if (kept.explanation) {
            names += kept.explanation->order.capacity() * sizeof(int) +
                     kept.explanation->tables.capacity() * sizeof(TableExplanation);
        }
    }
    return sizeof *this + m_bytes.capacity() + m_runs.capacity() * sizeof(Run) + names;
}

// The model must hold the other side of the change at these places, so successive changes are
// taken back newest first. If NTables went from 5 to 6, the change holds 5; one swap puts 5 in the
// model and keeps 6, and the next reverses that.
void ModelChange::swapWith(EventModel& model) {
    if (m_settings) {
        auto settings = settingsOf(*m_settings);
        auto inModel = settingsOf(model);
        // Swapping tuples of references exchanges the fields they refer to, not the references.
        std::swap(settings, inModel);
    }
    for (Name& name : m_names) {
        std::swap(name.text, model.PairList[name.pair].Name);
    }
    for (Adjustments& kept : m_adjustments) {
        std::swap(kept.values, model.PairList[kept.pair].Adjustments);
    }
    for (RoundValues& kept : m_roundValues) {
        std::swap(kept.rulings, model.RoundList[kept.round].Rulings);
        std::swap(kept.explanation, model.RoundList[kept.round].Explanation);
    }
    auto kept = m_bytes.begin();
    for (const Run& run : m_runs) {
        std::byte* at = bytesOf(model, run.area, run.index) + run.offset;
        // swap_ranges returns the position after the bytes it used, which is where the next run's
        // bytes start.
        kept = std::swap_ranges(at, at + run.length, kept);
    }
}

// Reads only the places, never the kept values, so it works the same before or after a swap. The
// two models must be separate objects, as memcpy does not allow overlap, and must already agree
// elsewhere to end up in step.
void ModelChange::copyChanged(const EventModel& from, EventModel& to) const {
    if (m_settings) {
        settingsOf(to) = settingsOf(from);
    }
    for (const Name& name : m_names) {
        to.PairList[name.pair].Name = from.PairList[name.pair].Name;
    }
    for (const Adjustments& kept : m_adjustments) {
        to.PairList[kept.pair].Adjustments = from.PairList[kept.pair].Adjustments;
    }
    for (const RoundValues& kept : m_roundValues) {
        to.RoundList[kept.round].Rulings = from.RoundList[kept.round].Rulings;
        to.RoundList[kept.round].Explanation = from.RoundList[kept.round].Explanation;
    }
    for (const Run& run : m_runs) {
        std::memcpy(bytesOf(to, run.area, run.index) + run.offset,
                    bytesOf(from, run.area, run.index) + run.offset, run.length);
    }
}

} // namespace quorvane
