#include "engine/ModelSnapshot.h"

#include "engine/Model.h"

namespace quorvane {

namespace {

// Everything but the rounds. Only the rounds are left out, so a member added to the model is
// copied here or the snapshot test, which compares the event files of model and copy, fails.
void copyAllButRounds(const EventModel& from, EventModel& to) {
    to.NTables = from.NTables;
    to.NPairs = from.NPairs;
    to.NBdsPerRound = from.NBdsPerRound;
    to.NRoundsToPlay = from.NRoundsToPlay;
    to.CurrentRound = from.CurrentRound;
    to.DrawBasisRound = from.DrawBasisRound;
    to.MaxBoardNo = from.MaxBoardNo;
    to.NameColWidth = from.NameColWidth;
    to.OddPairs = from.OddPairs;
    to.EventStarted = from.EventStarted;
    to.Debugging = from.Debugging;
    to.Scale = from.Scale;
    to.EventNameStr = from.EventNameStr;
    to.EventDateStr = from.EventDateStr;
    to.PairList = from.PairList;
    to.SortedPairs = from.SortedPairs;
    to.Assignments = from.Assignments;
    to.Taken = from.Taken;
}

} // namespace

void ModelSnapshot::begin(const EventModel& from, EventModel& target) {
    m_from = &from;
    m_to = &target;
    m_nextRound = -1;
}

bool ModelSnapshot::copyNext() {
    if (m_nextRound < 0) {
        copyAllButRounds(*m_from, *m_to);
    } else if (m_nextRound <= MaxRounds) {
        m_to->RoundList[m_nextRound] = m_from->RoundList[m_nextRound];
    }
    ++m_nextRound;
    return m_nextRound > MaxRounds;
}

bool ModelSnapshot::copyFor(std::chrono::nanoseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    bool complete = false;
    do {
        complete = copyNext();
    } while (!complete && std::chrono::steady_clock::now() < end);
    return complete;
}

} // namespace quorvane
