#pragma once

// Which North-South scores a deal can give, by the duplicate scoring table of the laws, so that
// a score no deal gives (4200, 425, a typing slip) can be caught where it is typed.

#include <vector>

namespace quorvane {

enum class Vulnerability { None, NorthSouth, EastWest, Both };

// The vulnerability of the board numbered boardNumber in the standard cycle of 16 boards:
// board 1 none, 2 North-South, 3 East-West, 4 both, and so on to board 16, East-West; board 17
// is as board 1. A number of 0 or less, which a round's boards take when they run past the end
// of the set, is placed in the cycle as the numbers before 1 would be: board 0 is as board 16.
Vulnerability boardVulnerability(int boardNumber);

bool isVulnerable(Vulnerability vulnerability, bool northSouth);

// The vulnerability in the words the director sees beside a board: "none vulnerable", "NS
// vulnerable", "EW vulnerable" or "both vulnerable".
const char* vulnerabilityWords(Vulnerability vulnerability);

// True when some deal gives North-South this score on the board numbered boardNumber: a
// contract of 1 to 7 in any strain, undoubled, doubled or redoubled, made with any number of
// overtricks the 13 tricks leave, or down by 1 to all of the tricks it needs, declared by either
// side at its vulnerability on that board; or 0, the board passed out. The scores are worked out
// once, at the first call.
bool isPossibleScore(int nsScore, int boardNumber);

// Every score isPossibleScore takes on the board numbered boardNumber, in ascending order.
const std::vector<int>& possibleScores(int boardNumber);

} // namespace quorvane
