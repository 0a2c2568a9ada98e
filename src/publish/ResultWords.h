#pragma once

// The words of the published results, the results sheets and the web pages alike, in the
// director's language. Every word of them is here, so that the layers above can hand in their
// translation; %1, %2, ... in a text are filled in as its comment says. Data (names, numbers) is
// never translated. The defaults are the English pages.

#include "engine/DrawExplanationWords.h"

#include <string>

namespace quorvane::publish {

struct ResultWords {
    std::string title = "Results after round %1"; // the last round scored
    std::string standings = "Standings after round %1";
    std::string place = "Place";
    std::string pair = "Pair";
    std::string names = "Names";
    std::string roundColumn = "Rd %1";
    std::string total = "Total";
    std::string adjustments = "Adj."; // the column of the VPs the director adjusted
    std::string round = "Round %1";
    std::string datums = "Round %1 datums";
    std::string board = "Board";
    std::string datum = "Datum";
    std::string table = "Table";
    std::string northSouth = "North-South";
    std::string eastWest = "East-West";
    std::string imps = "IMPs";
    std::string vps = "VPs";
    std::string bye = "%1 bye";               // the VPs of a pair that sat out
    std::string nobody = "bye";               // where nobody sits
    std::string withdrawn = "%1 (withdrawn)"; // the name of a pair that plays no more
    std::string card = "Pair %1: %2";         // number, names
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

    // The web pages' own words.
    std::string language = "en"; // the pages' language code, as HTML's lang attribute takes it
    std::string kicker = "Swiss Pairs Results";
    std::string untitledEvent = "Swiss Pairs"; // the heading of an event without a name
    std::string standingsLink = "Standings";
    std::string number = "No.";
    std::string lastRounds = "VPs of the last %1 rounds; every round's VPs are on each pair's "
                             "page."; // the number of rounds shown
    std::string why = "Why?";
    std::string boardNumber = "Board %1";
    std::string liveFooter = "This page follows the director's scoring and reloads itself every "
                             "30 seconds.";
    std::string footer = "Results after round %1 of %2. Scored with Quorvane."; // last, rounds
    std::string drawFor = "Draw for round %1";
    std::string nothingScored = "No round has been scored yet.";
    std::string roundByRound = "Round by round";
    std::string placeChart = "Place after each round";
    std::string seatNorthSouth = "Table %1, North-South, against"; // the opponent follows
    std::string seatEastWest = "Table %1, East-West, against";     // the opponent follows
    std::string noTable = "Sat at no table.";
    std::string cardPart = "Rounds %1 to %2";
    std::string scoreCard = "Score card";
    std::string matchesOf = "Matches of round %1";
    std::string datumsHeading = "Datums";
    std::string drawNotSet = "The draw for this round is not set yet.";
    std::string notScored = "This round has not been scored yet.";
    std::string boardOfRound = "Round %1, board %2";
    std::string datumIs = "Datum %1";
    std::string allMatches = "All matches of round %1";
    std::string rounds = "Rounds";
    std::string tooLarge = "This event is too large for one page: its rounds, score cards and "
                           "travellers are in the web site of the event (File, Export, \"Web "
                           "site of the event...\", or quorvane --export site --output FOLDER).";
    // The draw's reasons on the round pages.
    DrawWords draw;
};

} // namespace quorvane::publish
