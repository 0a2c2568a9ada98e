#pragma once

// A draw's explanation in the words a player understands. Every word is here, in DrawWords, so
// that the window can hand in its translation; %1, %2, ... in a text are filled in as its
// comment says.

#include "engine/DrawExplanation.h"
#include "engine/Model.h"

#include <functional>
#include <string>
#include <vector>

namespace quorvane {

// "1st", "2nd", "3rd", "4th", ..., "11th", ..., "21st".
std::string englishOrdinal(int position);

struct DrawWords {
    std::string byStandings = "Drawn by the standings after round %1."; // the basis round
    std::string atRandom = "Drawn at random.";
    // For a round that has no explanation, as a draw edited by hand has none.
    std::string byHand = "Drawn by hand.";
    std::string table = "Table %1: %2 play %3."; // table, first, opponent
    std::string sitsOut = "Table %1: %2 sit out, the last pair of an odd field in the draw order.";
    std::string changedByHand = "Table %1: changed by hand.";
    std::string pairStanding = "%1 (%2, %3)"; // name, place, VPs
    std::string vps = "%1 VPs";
    std::string oneVP = "1 VP";
    std::string sharedPlace = "%1="; // the position a run of level pairs shares
    std::function<std::string(int)> alonePlace = englishOrdinal;
    std::string placedPair = "%1 %2"; // place, name: a candidate passed over
    std::string met = "Not %1: met in round %2.";
    std::string noCompleteDraw = "Not %1: that would leave no complete draw for the pairs below.";
    std::string noCompleteDrawLeaving =
        "Not %1: that would leave no complete draw for the pairs below (%2 would have no "
        "opponent)."; // the pairs left without an opponent
    std::string randomDraw = "Random draw.";
    std::string stoodLevel = "%1 stood level; the draw put them in random order.";
    std::string listComma = ", ";
    std::string listAnd = " and ";
};

// The explanation in words: element 0 says what the draw was made by, and element t the words of
// table t, each a sentence or a few. Names, places and VPs are the model's now, the places after
// the basis round with ties as the standings show them, and pairs that stood level are those on
// the same place there. A table changed by hand says only that. Robust to an explanation that
// names pairs its draw order lacks, pairs or a basis round beyond the model's: those are shown
// without a place.
std::vector<std::string> drawReasonsInWords(const DrawExplanation& explanation,
                                            const EventModel& model, const DrawWords& words = {});

} // namespace quorvane
