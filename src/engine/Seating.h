#pragma once

#include "engine/DrawExplanation.h"
#include "engine/Model.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace quorvane {

// The seating search met a state that its reasoning says cannot arise (only a broken
// precondition or a fault in the search can bring it about). The search stops there rather
// than read or write outside its arrays; what() says which step found it.
class DrawInternalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// TryPair's refusals, the one test of who may sit against whom: a pair never sits against
// itself, a pair already placed (Taken) is not placed again, and first may not meet a pair that
// its own record gives as its opponent in any of rounds 1..CurrentRound. Only first's record is
// read; in the draw first is always the pair placed higher in SortedPairs.
class SeatingRules {
public:
    // Looks up every pair's opponents of rounds 1..CurrentRound once. The model must outlive
    // the rules, and its NPairs and CurrentRound lie within the model's limits.
    explicit SeatingRules(const EventModel& model);

    bool allows(int first, int second) const;

    // The latest round of 1..CurrentRound in which first's record holds second; 0 for none.
    int metIn(int first, int second) const;

    // The most pairs that any one pair is kept from by either record: a bound on how many of
    // the others the rules can refuse it, whichever of the two is placed higher.
    int mostRefusals() const { return m_mostRefusals; }

private:
    const EventModel& m_model;
    // [first * (NPairs + 1) + second]: the latest round in which first's record holds second, or
    // 0; a round fits in a char, as there are at most MaxRounds.
    std::vector<char> m_recorded;
    int m_mostRefusals = 0;
};

// The first complete seating in the draw's depth-first order over SortedPairs[1..field], the
// pairs the round seats (NPairs when none has withdrawn):
// table by table, the first pair not yet seated sits against the first pair after it that the
// rules allow and for which the pairs still unseated can all be seated among themselves. With an
// odd field, a seating is complete only when the one pair left without a table is the last in
// draw order, SortedPairs[field].
//
// Returns the tables 1..field div 2 in order and sets Taken for every pair seated; Taken must
// be clear for pairs 1..NPairs. When no complete seating exists, returns nothing and Taken stays
// clear. Throws DrawInternalError, with Taken in any state, on a state the reasoning below rules
// out, such as Taken set on entry. Polynomial: while many pairs are left, each refused by few,
// every candidate is sure to leave the rest seatable; after that the pairs still unseated always
// hold a perfect matching, and one alternating-path search from the mate of the pair being seated
// decides all its candidates.
//
// With reasons given, also appends to it each table seated, in the same order, with the
// candidates passed over on the way and why. Recording reads what the search has already worked
// out and changes none of its steps, so the seating is the same with it or without it.
std::optional<std::vector<TableAssignment>>
firstCompleteSeating(EventModel& model, int field,
                     std::vector<TableExplanation>* reasons = nullptr);

} // namespace quorvane
