/*
 * Hands the page control a single table that pairs the names of controls with translated
 * explanations of what they take or do. The limits quoted in the texts are filled in while the
 * table is built, the lower ones and the name's length from constants kept here, the upper ones
 * from the engine's model. Nothing here enforces a limit or keeps any state, so a change to a
 * limit that is copied here has to be made in both places.
 */
#include "ui/pages/PageHints.h"

#include "engine/Model.h"
#include "ui/common/Hints.h"

namespace quorvane::ui {

namespace {

// The sizes the Event Setup page accepts, as its exit routine checks them.
constexpr int FewestPairs = 2;
// The upper end is the smaller of MaxRounds and one fewer than the pairs: with 8 pairs at most 7
// rounds, since a pair has only 7 others to meet once.
constexpr int FewestRounds = 1;
constexpr int FewestBoards = 1;
constexpr int LongestEventName = 100;

} // namespace

// The names are bare literals the compiler cannot match to the controls: PairNamesPage calls its
// print button NameListPrint, and the entry here must spell it the same. They stay outside tr()
// because they are identifiers. The texts are translated during this call, so the translator has
// to be installed before it.
void PageHints::explainPages(QWidget& pageControl) {
    // Each arg() fills the lowest-numbered marker still left, so for NumberOfPairs the first call
    // puts 2 at %1 and the second puts MaxPairs at %2. The order of the calls matters, while a
    // translation may move the markers about freely.
    setHints(
        pageControl,
        {{QStringLiteral("EventName"),
          tr("The event's name, as the pages, printouts and web pages head it: up to %1 "
             "characters.")
              .arg(LongestEventName)},
         {QStringLiteral("EventDate"),
          tr("The event's date, in any words: it is shown under the name as typed.")},
         {QStringLiteral("NumberOfPairs"),
          tr("How many pairs play: %1 to %2 pairs, an even number (an odd number gives a "
             "phantom pair and is not recommended).")
              .arg(FewestPairs)
              .arg(MaxPairs)},
         {QStringLiteral("NRoundsString"),
          tr("How many rounds are played: %1 to one fewer than the number of pairs, and at "
             "most %2.")
              .arg(FewestRounds)
              .arg(MaxRounds)},
         {QStringLiteral("NumberOfBoards"),
          tr("How many boards each match of a round has: %1 to %2.")
              .arg(FewestBoards)
              .arg(MaxBoardsPerRound)},
         {QStringLiteral("HighNumberEdit"),
          tr("The highest board number of the set of boards in play: at least the number of "
             "boards per round. The rounds take the boards in turn and start again at 1 when "
             "the set is used up.")},
         {QStringLiteral("VPScale"),
          tr("The scale that turns each match's IMP margin into VPs: the 25-VP scale for the "
             "number of boards per round, or the WBF's 20-VP scale with two decimals or in "
             "whole VPs. A change rescores every round already scored.")},
         {QStringLiteral("NameListPrint"),
          tr("Prints the list of pairs and their names on the default printer.")},
         {QStringLiteral("SetupDraw"),
          tr("Draws the current round: asks whether to pair at random or by the standings "
             "after an earlier round, then seats the pairs so that none meets an opponent again.")},
         {QStringLiteral("CheckButton"),
          tr("Checks the draw as typed: every pair seated once, no pair playing itself, the "
             "phantom at the last table.")},
         {QStringLiteral("NumViewButton"),
          tr("Shows the draw as pair numbers, which can be typed over to change it.")},
         {QStringLiteral("ViewNameButton"),
          tr("Shows the draw with the pairs' names, to read or print; it cannot be typed "
             "into.")},
         {QStringLiteral("PrintButton"),
          tr("Prints the draw of the current round on the default printer.")},
         {QStringLiteral("RawScoresDatumButton"),
          tr("Scores the round once every score is typed: works out each board's datum, the "
             "IMPs and the VPs.")},
         {QStringLiteral("RandomScores"),
          tr("Fills the round with random scores, for trying the program out only.")},
         {QStringLiteral("RawPrintButton"),
          tr("Prints the raw scores and datums of the current round on the default printer.")},
         {QStringLiteral("ImpsPrintButton"),
          tr("Prints the IMPs and VPs of the current round on the default printer.")},
         {QStringLiteral("StandingsPrintButton"),
          tr("Prints the standings after the current round on the default printer.")}});
}

} // namespace quorvane::ui
