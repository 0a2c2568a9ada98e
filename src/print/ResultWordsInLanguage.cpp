/*
 * Collects the wording of the published results in the language in force and returns it as one
 * struct of plain strings. Each text is looked up through QCoreApplication::translate under one
 * shared context and converted to UTF-8, so whoever uses the struct needs no Qt to read it. The
 * draw's words come from drawWordsInLanguage and are attached last. Nothing is cached: a struct
 * filled before a change of language keeps the old words, and a fresh call is needed to get the
 * new ones. A text without a translation comes back as the English written here.
 */
#include "print/ResultWordsInLanguage.h"

#include "print/DrawWordsInLanguage.h"

#include <QCoreApplication>

namespace quorvane::print {

// The words keep the context of the sheets, where they began, so that their translations stay.
publish::ResultWords resultWordsInLanguage() {
    // Context, source text and the optional note after it together form the key of a lookup, so
    // rewording any of them here leaves the existing translation unmatched. They are spelled out
    // as literals in each call because Qt's extraction tool reads them from the source.
    publish::ResultWords words;
    // The %1 is still in the string when it is returned, here and in the texts below, because
    // nothing in this function fills it in. A translation has to keep the marker, or the number
    // has nowhere to go.
    words.title = QCoreApplication::translate("quorvane::print::SheetWords",
                                              "Results after round %1", "the last round scored")
                      .toStdString();
    words.standings =
        QCoreApplication::translate("quorvane::print::SheetWords", "Standings after round %1")
            .toStdString();
    words.place = QCoreApplication::translate("quorvane::print::SheetWords", "Place").toStdString();
    words.pair = QCoreApplication::translate("quorvane::print::SheetWords", "Pair").toStdString();
    words.names = QCoreApplication::translate("quorvane::print::SheetWords", "Names").toStdString();
    words.roundColumn =
        QCoreApplication::translate("quorvane::print::SheetWords", "Rd %1").toStdString();
    words.total = QCoreApplication::translate("quorvane::print::SheetWords", "Total").toStdString();
    // The note tells a translator what the abbreviation stands for; it is never part of the text
    // returned.
    words.adjustments = QCoreApplication::translate("quorvane::print::SheetWords", "Adj.",
                                                    "the column of the VPs the director adjusted")
                            .toStdString();
    words.round =
        QCoreApplication::translate("quorvane::print::SheetWords", "Round %1").toStdString();
    words.datums =
        QCoreApplication::translate("quorvane::print::SheetWords", "Round %1 datums").toStdString();
    words.board = QCoreApplication::translate("quorvane::print::SheetWords", "Board").toStdString();
    words.datum = QCoreApplication::translate("quorvane::print::SheetWords", "Datum").toStdString();
    words.table = QCoreApplication::translate("quorvane::print::SheetWords", "Table").toStdString();
    words.northSouth =
        QCoreApplication::translate("quorvane::print::SheetWords", "North-South").toStdString();
    words.eastWest =
        QCoreApplication::translate("quorvane::print::SheetWords", "East-West").toStdString();
    words.imps = QCoreApplication::translate("quorvane::print::SheetWords", "IMPs").toStdString();
    words.vps = QCoreApplication::translate("quorvane::print::SheetWords", "VPs").toStdString();
    // Here %1 takes VPs, not a pair or a round: with 12 put in, the text reads "12 bye". The bare
    // "bye" of the next entry is a separate text with its own note, so a language may word the two
    // differently.
    words.bye = QCoreApplication::translate("quorvane::print::SheetWords", "%1 bye",
                                            "the VPs of a pair that sat out")
                    .toStdString();
    words.nobody =
        QCoreApplication::translate("quorvane::print::SheetWords", "bye", "where nobody sits")
            .toStdString();
    // The brackets belong to the text, so a translation can place the remark before or after the
    // name.
    words.withdrawn = QCoreApplication::translate("quorvane::print::SheetWords", "%1 (withdrawn)",
                                                  "the name of a pair that plays no more")
                          .toStdString();
    // The markers are told apart by number, not position: %1 is the pair's number and %2 the
    // names, and a translation may swap their order but not their numbers.
    words.card =
        QCoreApplication::translate("quorvane::print::SheetWords", "Pair %1: %2", "number, names")
            .toStdString();
    // A heading without a number, kept apart from "Round %1" above so that neither is built from
    // the other.
    words.cardRound =
        QCoreApplication::translate("quorvane::print::SheetWords", "Round").toStdString();
    words.side = QCoreApplication::translate("quorvane::print::SheetWords", "Side").toStdString();
    words.ns = QCoreApplication::translate("quorvane::print::SheetWords", "NS").toStdString();
    words.ew = QCoreApplication::translate("quorvane::print::SheetWords", "EW").toStdString();
    words.opponent =
        QCoreApplication::translate("quorvane::print::SheetWords", "Opponent").toStdString();
    words.score = QCoreApplication::translate("quorvane::print::SheetWords", "Score").toStdString();
    words.match = QCoreApplication::translate("quorvane::print::SheetWords", "Match").toStdString();
    // With 3, 12 and 420 put in for the markers in turn, this reads "Round 3, board 12: datum
    // 420".
    words.traveller =
        QCoreApplication::translate("quorvane::print::SheetWords", "Round %1, board %2: datum %3",
                                    "round, board, datum")
            .toStdString();
    words.nsPair =
        QCoreApplication::translate("quorvane::print::SheetWords", "NS Pair").toStdString();
    words.ewPair =
        QCoreApplication::translate("quorvane::print::SheetWords", "EW Pair").toStdString();
    words.nsImps =
        QCoreApplication::translate("quorvane::print::SheetWords", "NS IMPs").toStdString();
    words.ewImps =
        QCoreApplication::translate("quorvane::print::SheetWords", "EW IMPs").toStdString();
    // A code rather than a word: a German translation supplies "de" here. Without a translation it
    // stays "en", which agrees with the English source texts that are returned in that case.
    words.language = QCoreApplication::translate(
                         "quorvane::print::SheetWords", "en",
                         "the web pages' language code, as HTML's lang attribute takes it")
                         .toStdString();
    words.kicker = QCoreApplication::translate("quorvane::print::SheetWords", "Swiss Pairs Results")
                       .toStdString();
    words.untitledEvent = QCoreApplication::translate("quorvane::print::SheetWords", "Swiss Pairs",
                                                      "the heading of an event without a name")
                              .toStdString();
    // The same word opens "Standings after round %1", but this one carries no marker and can stand
    // where no round is named.
    words.standingsLink =
        QCoreApplication::translate("quorvane::print::SheetWords", "Standings").toStdString();
    words.number = QCoreApplication::translate("quorvane::print::SheetWords", "No.").toStdString();
    // The marker takes how many rounds are shown, not the number of a round.
    words.lastRounds = QCoreApplication::translate(
                           "quorvane::print::SheetWords",
                           "VPs of the last %1 rounds; every round's VPs are on each pair's page.",
                           "the number of rounds shown")
                           .toStdString();
    words.why = QCoreApplication::translate("quorvane::print::SheetWords", "Why?",
                                            "opens a table's reasons in the draw")
                    .toStdString();
    words.boardNumber =
        QCoreApplication::translate("quorvane::print::SheetWords", "Board %1").toStdString();
    // The 30 is fixed in the sentence, not a marker, so the text is true only while the pages
    // reload at that interval. Changing it here also makes a new source text that needs
    // translating again.
    words.liveFooter =
        QCoreApplication::translate(
            "quorvane::print::SheetWords",
            "This page follows the director's scoring and reloads itself every 30 seconds.")
            .toStdString();
    // The first marker is the last round scored and the second the rounds to play: 5 and 8 give
    // "Results after round 5 of 8."
    words.footer =
        QCoreApplication::translate("quorvane::print::SheetWords",
                                    "Results after round %1 of %2. Scored with Quorvane.",
                                    "the last round scored, the rounds to play")
            .toStdString();
    words.drawFor = QCoreApplication::translate("quorvane::print::SheetWords", "Draw for round %1")
                        .toStdString();
    // Speaks of the whole event; the text for a single round without scores is notScored, further
    // down.
    words.nothingScored =
        QCoreApplication::translate("quorvane::print::SheetWords", "No round has been scored yet.")
            .toStdString();
    words.roundByRound =
        QCoreApplication::translate("quorvane::print::SheetWords", "Round by round").toStdString();
    words.placeChart =
        QCoreApplication::translate("quorvane::print::SheetWords", "Place after each round")
            .toStdString();
    // Ends in "against" because the opponent is added after it, so a translation must also end
    // where a name can follow. Each direction has a full sentence of its own, which spares
    // translators from fitting a direction into a shared one.
    words.seatNorthSouth =
        QCoreApplication::translate("quorvane::print::SheetWords", "Table %1, North-South, against",
                                    "the opponent follows")
            .toStdString();
    words.seatEastWest =
        QCoreApplication::translate("quorvane::print::SheetWords", "Table %1, East-West, against",
                                    "the opponent follows")
            .toStdString();
    words.noTable = QCoreApplication::translate("quorvane::print::SheetWords", "Sat at no table.")
                        .toStdString();
    // Both ends of a range of rounds: 1 and 7 give "Rounds 1 to 7".
    words.cardPart =
        QCoreApplication::translate("quorvane::print::SheetWords", "Rounds %1 to %2").toStdString();
    words.scoreCard =
        QCoreApplication::translate("quorvane::print::SheetWords", "Score card").toStdString();
    words.matchesOf =
        QCoreApplication::translate("quorvane::print::SheetWords", "Matches of round %1")
            .toStdString();
    words.datumsHeading =
        QCoreApplication::translate("quorvane::print::SheetWords", "Datums").toStdString();
    words.drawNotSet = QCoreApplication::translate("quorvane::print::SheetWords",
                                                   "The draw for this round is not set yet.")
                           .toStdString();
    words.notScored = QCoreApplication::translate("quorvane::print::SheetWords",
                                                  "This round has not been scored yet.")
                          .toStdString();
    // Names the same round and board as the traveller text, but without the datum, which has its
    // own text in datumIs.
    words.boardOfRound =
        QCoreApplication::translate("quorvane::print::SheetWords", "Round %1, board %2")
            .toStdString();
    words.datumIs =
        QCoreApplication::translate("quorvane::print::SheetWords", "Datum %1").toStdString();
    words.allMatches =
        QCoreApplication::translate("quorvane::print::SheetWords", "All matches of round %1")
            .toStdString();
    words.rounds =
        QCoreApplication::translate("quorvane::print::SheetWords", "Rounds").toStdString();
    // The adjacent literals join into one source text, so the space at the end of each piece
    // matters. The menu path and the command-line options are quoted inside it, and renaming
    // either of them means changing this sentence and its translations too.
    words.tooLarge = QCoreApplication::translate(
                         "quorvane::print::SheetWords",
                         "This event is too large for one page: its rounds, score cards and "
                         "travellers are in the web site of the event (File, Export, \"Web site of "
                         "the event...\", or quorvane --export site --output FOLDER).")
                         .toStdString();
    // Looked up within the same call, so that the draw's words are fetched along with the rest
    // whenever the language has changed.
    words.draw = drawWordsInLanguage();
    return words;
}

} // namespace quorvane::print
