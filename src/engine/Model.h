#pragma once

// The state of one Swiss pairs event, held in one object.
//
// The flow of an event through it:
//   setup     the Event Setup page stores the settings and resets every pair and round
//             (InitPair, InitRound);
//   draw      MakeDraw orders the pairs by standing and seats them into Assignments, and
//             PostDraw stores the tables in RoundList[r] and the opponents in PairList;
//   scores    the Raw Scores page fills RoundList[r].RawScore, and ScoreRound turns them into
//             datums, IMPs, totals and VPs per table;
//   results   PostRoundResults hands each table's result to its pairs and works out every
//             pair's Place after the round;
//   standings SortByPlace lists the pairs by Place, which also orders the next round's draw.
//
// Every array has its full size from the start and keeps the index base the rules are written
// in: pair 0 is the phantom, tables and boards count from 1, and index 0 of a per-round array
// is the state before round 1. Nothing grows with the event, so the object is large (about
// 40 MB) and lives on the heap.

#include "engine/Array.h"
#include "engine/DrawExplanation.h"
#include "engine/Rulings.h"
#include "engine/VPScales.h"
#include "engine/VictoryPoints.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

inline constexpr int MaxPairs = 1000;
inline constexpr int MaxTables = 500;
inline constexpr int MaxRounds = 100;
inline constexpr int MaxBoardsPerRound = 64;
// The value of a RawScore cell that holds no score yet.
inline constexpr int MissingScore = -9999;

// Per-round arrays of a pair: index 0 is the state before round 1.
template <typename T> using PerRound = Array<T, MaxRounds + 1>;
// Per-table arrays of a round, indexed 1..MaxTables.
template <typename T> using PerTable = Array<T, MaxTables + 1>;
// Per-board arrays of a round, indexed 1..MaxBoardsPerRound.
template <typename T> using PerBoard = Array<T, MaxBoardsPerRound + 1>;
// Table-by-board arrays of a round, indexed [table][board].
using TableBoard = PerTable<PerBoard<int>>;

// The director's VPs for a pair in one round, added to those its match earned: a penalty (slow
// play, a late arrival) below zero, a compensation (a late entry's missed round) above.
struct VPAdjustment {
    int Round = 0;
    VP Amount;
    std::string Reason;
    friend bool operator==(const VPAdjustment&, const VPAdjustment&) = default;
};

struct Pair {
    std::string Name;
    int Number = 0;
    PerRound<double> Place{};  // standing after round r; lower is better, multiples of 0.5
    PerRound<int> Opponent{};  // 0 is the phantom, or no opponent stored
    PerRound<int> RoundIMPs{}; // the IMP total of the pair's side at its table
    PerRound<VP> RoundVPs{};   // as the match earned them, before any adjustment
    std::vector<VPAdjustment> Adjustments; // in round order, at most one a round
    int WithdrawnAfter = 0; // the last round the pair plays when it withdrew; 0 while it plays on
};

struct RoundRec {
    int Number = 0;
    int FirstBoard = 0; // number in the set of boards of the round's board position 1
    bool ScoresDone = false;
    bool DrawDone = false;
    bool DatumsDone = false;
    PerTable<int> NSPair{};
    PerTable<int> EWPair{};
    TableBoard RawScore{}; // North-South's score; MissingScore where none is typed yet
    TableBoard NSImps{};
    TableBoard EWImps{};
    PerTable<int> NSTotalImps{};
    PerTable<int> EWTotalImps{};
    PerTable<VP> NSVPs{};
    PerTable<VP> EWVPs{};
    PerBoard<int> Datum{};
    RoundRulings Rulings; // the ruled cells; their RawScore is not a score
    // Why the draw's search seated each table; none for a draw typed by hand.
    std::optional<DrawExplanation> Explanation;
};

struct TableAssignment {
    int NS = 0;
    int EW = 0;
};

struct EventModel {
    int NTables = 0;
    int NPairs = 0;
    int NBdsPerRound = 0;
    int NRoundsToPlay = 0;
    int CurrentRound = 0;
    int DrawBasisRound = 0; // 0 = random, k = the standings after round k
    int MaxBoardNo = 0;     // the set of boards is numbered 1..MaxBoardNo
    int NameColWidth = 140; // pixels, for the name columns of the grids
    bool OddPairs = false;
    bool EventStarted = false;
    bool Debugging = false;
    VPScale Scale = VPScale::TwentyFive;
    std::string EventNameStr;
    std::string EventDateStr;

    // How far the event has reached since it was set up afresh or loaded. The pair, round and
    // board records up to these hold the event's own data, also after it was made smaller;
    // only those beyond are new when it grows again. Kept by setup and loading, not in the file.
    int PairsSetUp = 0;
    int RoundsSetUp = 0;
    int BoardsSetUp = 0;

    Array<Pair, MaxPairs + 1> PairList{};
    Array<RoundRec, MaxRounds + 1> RoundList{};

    // The draw's work area; index 0 of each is unused.
    Array<int, MaxPairs + 1> SortedPairs{};
    Array<TableAssignment, MaxTables + 1> Assignments{};
    Array<bool, MaxPairs + 1> Taken{};
};

// Resets a pair: its number, its default name ("Phantom" for pair 0, otherwise "Pair " and the
// number), every per-round entry to zero, and takes away its adjustments and withdrawal.
void InitPair(Pair& pair, int number);

// Resets a round for the model's NTables, NBdsPerRound and MaxBoardNo: clears its flags, sets
// its first board and marks every score of the event's tables and boards missing, its rulings
// and the explanation of its draw taken away. The draw,
// IMPs, totals, VPs and datums keep what they held; the cleared flags say they are not in force.
// Needs NBdsPerRound >= 1 and MaxBoardNo >= NBdsPerRound, which event setup guarantees.
void InitRound(const EventModel& model, RoundRec& round, int number);

// The pair's VPs over rounds 1..r, adjustments included; 0 when r is 0 or less.
VP VPsToDate(const Pair& pair, int r);

} // namespace quorvane
