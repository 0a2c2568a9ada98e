#pragma once

// The director's rulings on a board: what a Raw Scores cell may hold besides a score, and where
// the round keeps it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class RulingKind {
    NotPlayed,  // NP: the board was not played at this table
    Artificial, // A+, A, A- or IMP figures: each side's IMPs are ruled, not scored
    SplitScore, // two real scores: each side is scored as if the table had scored its own
};

// NS and EW are each side's own figure: for Artificial its IMPs (A+ is 3, A is 0, A- is -3), for
// SplitScore the North-South score it is scored as; both 0 for NotPlayed.
struct Ruling {
    RulingKind Kind = RulingKind::NotPlayed;
    int NS = 0;
    int EW = 0;
    friend bool operator==(const Ruling&, const Ruling&) = default;
};

// The IMPs of A+ for the side it favours; A is 0 and A- the negative.
inline constexpr int AveragePlusIMPs = 3;
// The most IMPs a ruled figure may give a side: the top of the IMP scale.
inline constexpr int MostRuledIMPs = 24;

// What a Raw Scores cell was typed as: a score, or a ruling.
struct CellEntry {
    std::optional<int> Score;
    std::optional<Ruling> Decision;
};

// Reads a cell's text, blanks around it and around a "/" ignored and letters in either case:
//   a score                -420, 110, +50;
//   NP                     not played at this table;
//   A+, A, A-              an artificial score for North-South, East-West getting the mirror;
//   X/Y, each of X and Y   A+, A, A- or an IMP figure -24..+24, North-South's first and then
//                          East-West's own ("A+/A-" is "A+", "+3/-1" a weighted ruling);
//   S/T                    two scores, North-South scored as S and East-West as if it were T.
// A pair of two figures within -24..24 is IMP figures, any other pair of numbers two scores.
// Nothing for any other text, an empty one included.
std::optional<CellEntry> ParseCell(std::string_view text);

// A ruling as the round stores it, with the text it was typed as, which the cell goes on showing.
struct BoardRuling {
    int Table = 0;
    int Board = 0;
    Ruling Decision;
    std::string Typed;
    friend bool operator==(const BoardRuling&, const BoardRuling&) = default;
};

// The rulings of a round, in the order of table and then board; only the ruled cells have one.
using RoundRulings = std::vector<BoardRuling>;

const BoardRuling* RulingAt(const RoundRulings& rulings, int t, int b);
// Sets or replaces the ruling of table t, board b.
void SetRuling(RoundRulings& rulings, int t, int b, const Ruling& ruling, std::string typed);
// Takes away the ruling of table t, board b, if it has one.
void ClearRuling(RoundRulings& rulings, int t, int b);

} // namespace quorvane
