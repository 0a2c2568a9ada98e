#pragma once

// Why each table of a draw holds the pairs it holds, as the draw's own search decided it: the
// order it seated the pairs in, and for every table the pair it seated first, the candidates it
// passed over before the opponent it took, and why. The standings it was drawn by are the
// event's own after the basis round, and are not copied here. Made by MakeDraw when asked for, kept
// with the round, turned into words by drawReasonsInWords (DrawExplanationWords.h) and into a
// compact text by DrawExplanationText.h.

#include <array>
#include <vector>

namespace quorvane {

struct RoundRec;

enum class PassReason {
    Met,           // the first pair's record holds the candidate in round `round`
    NoCompleteDraw // seating the candidate would have left the pairs below without a draw
};

struct PassedOver {
    int pair = 0;
    PassReason reason = PassReason::Met;
    // For Met, the latest round of 1..CurrentRound in which the first pair's record holds the
    // candidate; 0 otherwise.
    int round = 0;
    // For NoCompleteDraw, the two pairs that the largest seating the search found of the pairs
    // below would have left without an opponent, in draw order; both 0 where it cannot tell. Two
    // at most: taking the candidate costs that seating the one table. Held in place, as the
    // hardest fields pass over thousands of candidates in one draw.
    std::array<int, 2> leftWithout{};

    bool operator==(const PassedOver&) const = default;
};

struct TableExplanation {
    int first = 0;    // the highest pair in draw order still free when the table was seated
    int opponent = 0; // 0, the phantom, for the pair that sits out
    std::vector<PassedOver> passedOver; // in draw order, every free pair before the opponent
    // The table no longer holds the two pairs the draw seated there (see markTablesChangedByHand).
    bool changedByHand = false;

    bool operator==(const TableExplanation&) const = default;
};

struct DrawExplanation {
    int round = 0;
    int basisRound = 0; // 0: a random draw
    // Every pair in the order the search seated them, level pairs in the random order the draw
    // put them in: SortedPairs[1..NPairs] as the draw left it.
    std::vector<int> order;
    // Tables 1, 2, ... in the order they were seated. With an odd number of pairs the last table
    // holds the last pair of the draw order against the phantom, with no one passed over.
    std::vector<TableExplanation> tables;

    bool operator==(const DrawExplanation&) const = default;
};

// The table numbers, ascending, among 1..tableCount whose pairs in round, on either side (the
// sides step turns tables round at random), are not the two that the explanation says the draw
// seated there; a table beyond the explanation's was never drawn by it. tableCount is at most
// MaxTables.
std::vector<int> tablesChangedByHand(const DrawExplanation& explanation, const RoundRec& round,
                                     int tableCount);

// Sets each table's changedByHand to whether the round now holds other pairs there. A table whose
// pairs were moved back is the draw's again: what the explanation says of it is again true.
void markTablesChangedByHand(DrawExplanation& explanation, const RoundRec& round, int tableCount);

} // namespace quorvane
