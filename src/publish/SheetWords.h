#pragma once

// The results sheets' headings in the director's language. Every word of them is here, so that
// the print layer can hand in its translation; %1, %2, ... in a text are filled in as its
// comment says. Data on the sheets (names, numbers) is never translated.

#include <string>

namespace quorvane::publish {

struct SheetWords {
    std::string title = "Results after round %1"; // the last round scored
    std::string standings = "Standings after round %1";
    std::string place = "Place";
    std::string pair = "Pair";
    std::string names = "Names";
    std::string roundColumn = "Rd %1";
    std::string total = "Total";
    std::string round = "Round %1";
    std::string datums = "Round %1 datums";
    std::string board = "Board";
    std::string datum = "Datum";
    std::string table = "Table";
    std::string northSouth = "North-South";
    std::string eastWest = "East-West";
    std::string imps = "IMPs";
    std::string vps = "VPs";
    std::string bye = "%1 bye";       // the VPs of a pair that sat out
    std::string card = "Pair %1: %2"; // number, names
    std::string cardRound = "Round";
    std::string side = "Side";
    std::string ns = "NS";
    std::string ew = "EW";
    std::string opponent = "Opponent";
    std::string score = "Score";
    std::string match = "Match";
    std::string traveller = "Round %1, board %2: datum %3"; // round, board, datum
    std::string nsPair = "NS Pair";
    std::string ewPair = "EW Pair";
    std::string nsImps = "NS IMPs";
    std::string ewImps = "EW IMPs";
};

} // namespace quorvane::publish
