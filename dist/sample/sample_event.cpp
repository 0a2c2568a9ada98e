// Makes the sample event the program installs: a club evening of 12 pairs over 3 rounds of 8
// boards, run through the engine as the window runs it (the first draw at random, the next ones
// by the standings, every round scored from its North-South scores) and written with the event
// file's writer. The seed is fixed, so the file comes out the same on every build.
//
// sample_event FILE

#include "engine/Draw.h"
#include "engine/EventFile.h"
#include "engine/Model.h"
#include "engine/Random.h"
#include "engine/Scoring.h"

#include <array>
#include <cstddef>
#include <iostream>
#include <memory>

using namespace quorvane;

namespace {

constexpr int Pairs = 12;
constexpr int Rounds = 3;
constexpr int BoardsPerRound = 8;
constexpr std::uint64_t Seed = 20261217;

// Long names, letters beyond Windows-1252 (which the file then writes in UTF-8) and "&" are
// what a club's list holds and what a newcomer's own entries will try.
const std::array<const char*, Pairs> Names{
    "Ainsworth & Bell", "Siobhán O'Connell & Jürgen Weißmüller",
    "Carver - Dunn",    "Zoë Lindqvist-Håkansson & Étienne Dufresne",
    "Ellis - Foster",   "María José Núñez de Arce & Françoise Lévêque-Château",
    "Grant - Hughes",   "Tomáš Dvořák & Kateřina Nováková",
    "Kemp & Lowe",      "Bartholomew Fitzwilliam-Worthington & Henrietta Ashby-de la Zouch",
    "Mercer - Nash",    "Osborne - Price",
};

// What the six tables can make of each board of the set, from North-South's side, as the
// board's vulnerability and its cards allow: mostly the par result, now and then an overtrick,
// a slip, a sacrifice or a missed game.
using BoardResults = std::array<int, 6>;
const std::array<BoardResults, Rounds * BoardsPerRound> BoardsOfTheSet{{
    {110, 140, 110, -50, 90, 140},          // 1
    {620, 620, 170, -100, 650, 140},        // 2
    {-620, -620, -650, 100, -170, -620},    // 3
    {600, 630, -100, 600, 150, -200},       // 4
    {-110, -140, 50, -90, -110, 100},       // 5
    {-600, -630, 100, -150, -600, 200},     // 6
    {1430, 680, 1430, 650, -100, 1460},     // 7
    {-420, -450, 50, -170, -420, -140},     // 8
    {420, 420, 450, -50, 170, 420},         // 9
    {-620, -500, -620, -200, 100, -650},    // 10
    {-110, 110, 50, -50, 140, -140},        // 11
    {140, 110, -100, 170, 110, 90},         // 12
    {-1430, -680, -1430, -650, 100, -1460}, // 13
    {400, 430, -50, 400, 150, -100},        // 14
    {-420, -420, -450, 50, -170, 100},      // 15
    {110, 140, 90, -50, 110, 150},          // 16
    {-400, -430, 50, -400, -150, 100},      // 17
    {620, 650, -100, 620, 170, -200},       // 18
    {-110, -140, 100, -110, -50, -170},     // 19
    {620, 790, -200, 620, 170, -100},       // 20
    {-980, -480, -450, -1010, 50, -980},    // 21
    {400, 420, 150, -50, 400, -100},        // 22
    {-620, -650, -200, -620, 100, -170},    // 23
    {0, 90, -90, 110, -50, 80},             // 24
}};

// The event as an accepted Event Setup leaves it.
std::unique_ptr<EventModel> setUpEvent() {
    auto model = std::make_unique<EventModel>();
    model->EventNameStr = "Merriton Bridge Club Swiss Pairs";
    model->EventDateStr = "Thursday 17 December 2026";
    model->NPairs = Pairs;
    model->NRoundsToPlay = Rounds;
    model->NBdsPerRound = BoardsPerRound;
    model->MaxBoardNo = Rounds * BoardsPerRound;
    model->NTables = Pairs / 2;
    for (int r = 0; r <= Rounds; ++r) {
        InitRound(*model, model->RoundList[r], r);
    }
    for (int p = 0; p <= Pairs; ++p) {
        InitPair(model->PairList[p], p);
    }
    for (int p = 1; p <= Pairs; ++p) {
        model->PairList[p].Name = Names[static_cast<std::size_t>(p - 1)];
    }
    model->PairsSetUp = Pairs;
    model->RoundsSetUp = Rounds;
    model->BoardsSetUp = BoardsPerRound;
    model->EventStarted = true;
    return model;
}

bool drawRound(EventModel& model, int r, RandomSource& random) {
    model.CurrentRound = r;
    model.DrawBasisRound = r - 1;
    bool drawn = MakeDraw(model, random, [](const std::string& message) {
        std::cerr << "sample_event: " << message << '\n';
    });
    if (drawn) {
        PostDraw(model, model.RoundList[r]);
    }
    return drawn;
}

void typeScores(const EventModel& model, RoundRec& round, RandomSource& random) {
    for (int t = 1; t <= model.NTables; ++t) {
        for (int b = 1; b <= model.NBdsPerRound; ++b) {
            const auto board = static_cast<std::size_t>(round.FirstBoard + b - 2);
            const BoardResults& results = BoardsOfTheSet[board];
            round.RawScore[t][b] =
                results[static_cast<std::size_t>(random.below(static_cast<int>(results.size())))];
        }
    }
}

void scoreRound(EventModel& model, int r) {
    RoundRec& round = model.RoundList[r];
    round.ScoresDone = true;
    ScoreRound(model, round);
    PostRoundResults(model, r);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sample_event FILE\n";
        return 2;
    }
    const std::unique_ptr<EventModel> model = setUpEvent();
    Random random(Seed);
    for (int r = 1; r <= Rounds; ++r) {
        if (!drawRound(*model, r, random)) {
            return 1;
        }
        typeScores(*model, model->RoundList[r], random);
        scoreRound(*model, r);
    }
    try {
        SaveEvent(*model, argv[1]);
    } catch (const EventFileError& failure) {
        std::cerr << "sample_event: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
