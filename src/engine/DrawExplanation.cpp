/*
 * Compares the pairs a round holds now with those its explanation recorded, table by table, and
 * turns the differences into a list or into flags. Marking is built on listing, so both judge a
 * table by the same test, and every flag is written afresh on each call.
 */
#include "engine/DrawExplanation.h"

#include "engine/Model.h"

#include <algorithm>
#include <cstddef>

namespace quorvane {

namespace {

bool holds(const RoundRec& round, int table, const TableExplanation& drawn) {
    const int ns = round.NSPair[table];
    const int ew = round.EWPair[table];
    return (ns == drawn.first && ew == drawn.opponent) ||
           (ns == drawn.opponent && ew == drawn.first);
}

} // namespace

std::vector<int> tablesChangedByHand(const DrawExplanation& explanation, const RoundRec& round,
                                     int tableCount) {
    // Keeps the table index within 1..MaxTables when reading the round; a count of zero or less
    // gives an empty list.
    const int count = std::clamp(tableCount, 0, MaxTables);
    const int explained = static_cast<int>(explanation.tables.size());
    std::vector<int> changed;
    for (int table = 1; table <= count; ++table) {
        if (table > explained ||
            !holds(round, table, explanation.tables[static_cast<std::size_t>(table - 1)])) {
            changed.push_back(table);
        }
    }
    return changed;
}

void markTablesChangedByHand(DrawExplanation& explanation, const RoundRec& round, int tableCount) {
    // The list comes back ascending, which the binary search below needs.
    const std::vector<int> changed = tablesChangedByHand(explanation, round, tableCount);
    for (std::size_t t = 0; t < explanation.tables.size(); ++t) {
        const int table = static_cast<int>(t) + 1;
        // A table the round no longer has holds neither of the pairs the draw seated there.
        explanation.tables[t].changedByHand =
            table > tableCount || std::binary_search(changed.begin(), changed.end(), table);
    }
}

} // namespace quorvane
