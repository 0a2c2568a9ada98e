/*
 * Fills a set of headings for the results sheets by looking each one up in the installed
 * translation. Qt returns the English source text where it finds no translation, so a heading is
 * not left blank for want of one. The texts are fixed at the time of the call: after a change of
 * language, the function has to be called again. Markers such as %1 stay in the texts, to be
 * filled in later.
 */
#include "print/SheetWordsInLanguage.h"

#include <QCoreApplication>

namespace quorvane::print {

publish::SheetWords sheetWordsInLanguage() {
    publish::SheetWords words;
    // The third argument is a note for translators that also takes part in the lookup, so
    // rewording it can lose an existing translation. The context and source text are keys in the
    // same way.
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
    words.bye = QCoreApplication::translate("quorvane::print::SheetWords", "%1 bye",
                                            "the VPs of a pair that sat out")
                    .toStdString();
    // Numbered markers let a translation change their order. Number 7 with the names A and B gives
    // "Pair 7: A and B".
    words.card =
        QCoreApplication::translate("quorvane::print::SheetWords", "Pair %1: %2", "number, names")
            .toStdString();
    words.cardRound =
        QCoreApplication::translate("quorvane::print::SheetWords", "Round").toStdString();
    words.side = QCoreApplication::translate("quorvane::print::SheetWords", "Side").toStdString();
    words.ns = QCoreApplication::translate("quorvane::print::SheetWords", "NS").toStdString();
    words.ew = QCoreApplication::translate("quorvane::print::SheetWords", "EW").toStdString();
    words.opponent =
        QCoreApplication::translate("quorvane::print::SheetWords", "Opponent").toStdString();
    words.score = QCoreApplication::translate("quorvane::print::SheetWords", "Score").toStdString();
    words.match = QCoreApplication::translate("quorvane::print::SheetWords", "Match").toStdString();
    // The markers take the round, the board and the datum in that order, so round 3, board 12 and
    // datum 120 read "Round 3, board 12: datum 120".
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
    return words;
}

} // namespace quorvane::print
