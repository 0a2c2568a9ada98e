#include "engine/ScoreCells.h"

#include "engine/Rulings.h"

namespace quorvane {

namespace {

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// Blanks the director typed around the ruling are not part of it.
std::string withoutOuterBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

bool EnterCell(RoundRec& round, int t, int b, std::string_view typed) {
    if (isBlank(typed)) {
        ClearRuling(round.Rulings, t, b);
        round.RawScore[t][b] = MissingScore;
        return true;
    }
    const auto entry = ParseCell(typed);
    if (!entry) {
        return false;
    }
    if (entry->Score) {
        ClearRuling(round.Rulings, t, b);
        round.RawScore[t][b] = *entry->Score;
        return true;
    }
    const Ruling& ruling = *entry->Decision;
    round.RawScore[t][b] = ruling.Kind == RulingKind::SplitScore ? ruling.NS : 0;
    SetRuling(round.Rulings, t, b, ruling, withoutOuterBlanks(typed));
    return true;
}

bool IsEventCell(const EventModel& model, const BoardRuling& ruling) {
    return ruling.Table >= 1 && ruling.Table <= model.NTables && ruling.Board >= 1 &&
           ruling.Board <= model.NBdsPerRound;
}

std::string CellText(const RoundRec& round, int t, int b) {
    if (const BoardRuling* ruling = RulingAt(round.Rulings, t, b)) {
        return ruling->Typed;
    }
    const int score = round.RawScore[t][b];
    return score == MissingScore ? std::string() : std::to_string(score);
}

} // namespace quorvane
