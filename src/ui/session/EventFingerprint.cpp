#include "ui/session/EventFingerprint.h"

#include "engine/Model.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>

namespace quorvane::ui {

namespace {

constexpr std::uint64_t Prime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t Prime2 = 0xC2B2AE3D27D4EB4FULL;

// One multiplication per word: with an odd factor each step is a bijection of the lane, so a
// change of any one word always changes the lane.
std::uint64_t mix(std::uint64_t lane, std::uint64_t word) {
    return std::rotl((lane ^ word) * Prime1, 31);
}

// A 64-bit digest over runs of bytes, eight lanes at a time so that the multiplications of one
// run overlap; not for adversaries, only for spotting a change.
class Digest {
public:
    static constexpr int Lanes = 8;

    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::uint64_t lanes[Lanes];
        for (int i = 0; i < Lanes; ++i) {
            lanes[i] = m_state + static_cast<std::uint64_t>(i) * Prime2;
        }
        std::size_t at = 0;
        for (; at + sizeof lanes <= size; at += sizeof lanes) {
            std::uint64_t words[Lanes];
            std::memcpy(words, bytes + at, sizeof words);
            for (int i = 0; i < Lanes; ++i) {
                lanes[i] = mix(lanes[i], words[i]);
            }
        }
        for (; at + 8 <= size; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + at, sizeof word);
            lanes[0] = mix(lanes[0], word);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes + at, size - at);
        lanes[1] = mix(lanes[1], tail ^ size);
        for (const std::uint64_t lane : lanes) {
            m_state = mix(m_state, lane);
        }
    }

    template <typename T> void add(const T& value) { add(&value, sizeof value); }
    void add(const std::string& text) {
        add(text.size());
        add(text.data(), text.size());
    }
    // Entries first..last of an array; nothing when the range is empty.
    template <typename Array> void addRange(const Array& array, int first, int last) {
        if (last >= first) {
            add(&array[first], sizeof array[first] * static_cast<std::size_t>(last - first + 1));
        }
    }

    std::uint64_t value() const { return m_state; }

private:
    std::uint64_t m_state = Prime1;
};

void addPair(Digest& digest, const Pair& pair, int rounds) {
    digest.add(pair.Name);
    digest.add(pair.Number);
    digest.addRange(pair.Place, 1, rounds);
    digest.addRange(pair.Opponent, 1, rounds);
    digest.addRange(pair.RoundIMPs, 1, rounds);
    digest.addRange(pair.RoundVPs, 1, rounds);
    digest.add(pair.WithdrawnAfter);
    digest.add(pair.Adjustments.size());
    for (const VPAdjustment& adjustment : pair.Adjustments) {
        digest.add(adjustment.Round);
        digest.add(adjustment.Amount);
        digest.add(adjustment.Reason);
    }
}

// The tables' rows whole, beyond the event's boards too: one run of memory is several times
// faster to digest than a run per table. Cells beyond the boards hold what the event's setup
// left there and change only with it, so they add no change of their own.
void addTableBoard(Digest& digest, const TableBoard& cells, int tables) {
    digest.addRange(cells, 1, tables);
}

// A draw made again may seat the same tables for other reasons, which the file keeps.
void addExplanation(Digest& digest, const std::optional<DrawExplanation>& explanation) {
    digest.add(explanation.has_value());
    if (!explanation) {
        return;
    }
    digest.add(explanation->round);
    digest.add(explanation->basisRound);
    digest.add(explanation->order.size());
    digest.add(explanation->order.data(), explanation->order.size() * sizeof(int));
    for (const TableExplanation& table : explanation->tables) {
        digest.add(table.first);
        digest.add(table.opponent);
        digest.add(table.changedByHand);
        digest.add(table.passedOver.size());
        for (const PassedOver& passed : table.passedOver) {
            digest.add(passed.pair);
            digest.add(passed.reason);
            digest.add(passed.round);
            digest.add(passed.leftWithout);
        }
    }
}

void addRound(Digest& digest, const RoundRec& round, int tables, int boards) {
    digest.add(round.Number);
    digest.add(round.FirstBoard);
    digest.add(round.ScoresDone);
    digest.add(round.DrawDone);
    digest.add(round.DatumsDone);
    digest.addRange(round.NSPair, 1, tables);
    digest.addRange(round.EWPair, 1, tables);
    // The boards' IMPs are left out: only scoring writes them, from the raw scores, datums and
    // seats digested here, so they cannot change unless those do, and leaving out two thirds of
    // a round's bulk keeps the checkpoint of the largest event within a page change's frame.
    addTableBoard(digest, round.RawScore, tables);
    digest.addRange(round.NSTotalImps, 1, tables);
    digest.addRange(round.EWTotalImps, 1, tables);
    digest.addRange(round.NSVPs, 1, tables);
    digest.addRange(round.EWVPs, 1, tables);
    digest.addRange(round.Datum, 1, boards);
    digest.add(round.Rulings.size());
    for (const BoardRuling& ruling : round.Rulings) {
        digest.add(ruling.Table);
        digest.add(ruling.Board);
        digest.add(ruling.Typed);
    }
    addExplanation(digest, round.Explanation);
}

// The counts bound the blocks as they bound the file's; counts beyond the model's storage are
// cut to it, as no event in memory can have them.
int within(int count, int limit) {
    return std::clamp(count, 0, limit);
}

} // namespace

EventFingerprint fingerprintOf(const EventModel& model) {
    Digest digest;
    digest.add(model.EventNameStr);
    digest.add(model.EventDateStr);
    for (const int count : {model.NTables, model.NPairs, model.NBdsPerRound, model.NRoundsToPlay}) {
        digest.add(count);
    }
    for (const bool flag : {model.OddPairs, model.EventStarted, model.Debugging}) {
        digest.add(flag);
    }
    digest.add(model.Scale);
    const int pairs = within(model.NPairs, MaxPairs);
    const int rounds = within(model.NRoundsToPlay, MaxRounds);
    const int tables = within(model.NTables, MaxTables);
    const int boards = within(model.NBdsPerRound, MaxBoardsPerRound);
    for (int p = 1; p <= pairs; ++p) {
        addPair(digest, model.PairList[p], rounds);
    }
    for (int r = 1; r <= rounds; ++r) {
        addRound(digest, model.RoundList[r], tables, boards);
    }
    return {digest.value(), model.CurrentRound};
}

} // namespace quorvane::ui
