/*
 * Works out, for each of the four vulnerabilities, a sorted list of the scores North-South can
 * get, and looks scores up in it. A list comes from running through every strain, level, doubling
 * and result for each side as declarer, then joining both sides' scores with 0. The lists are
 * built together on the first lookup and shared by the later ones; a board number only chooses
 * which of them is read.
 */
#include "engine/PossibleScores.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quorvane {

namespace {

constexpr int AllTricks = 13;
constexpr int Book = 6; // the tricks a contract needs beyond its level

enum class Strain { Minor, Major, NoTrumps };
constexpr std::array Strains{Strain::Minor, Strain::Major, Strain::NoTrumps};
// Undoubled, doubled and redoubled, as the factors they multiply the contract's tricks by.
constexpr std::array DoublingFactors{1, 2, 4};

int contractTricksScore(Strain strain, int level) {
    switch (strain) {
    case Strain::Minor:
        return 20 * level;
    case Strain::Major:
        return 30 * level;
    case Strain::NoTrumps:
        // The first trick counts 40 and each further one 30, so level 3 gives 40 + 60 = 100,
        // enough for game.
        return 40 + 30 * (level - 1);
    }
    return 0;
}

int bonusesFor(int contractScore, int level, int factor, bool vulnerable) {
    // The score passed in is already multiplied by the doubling, so doubling can turn a part score
    // into a game: level 2 in a major is 60 and earns 50, but doubled it is 120 and earns 300 or
    // 500.
    int bonus = contractScore >= 100 ? (vulnerable ? 500 : 300) : 50;
    // The slam bonus is added to the game bonus, not put in its place.
    if (level == 6) {
        bonus += vulnerable ? 750 : 500;
    } else if (level == 7) {
        bonus += vulnerable ? 1500 : 1000;
    }
    bonus += factor == 2 ? 50 : factor == 4 ? 100 : 0;
    return bonus;
}

int overtrickValue(Strain strain, int factor, bool vulnerable) {
    if (factor == 1) {
        return strain == Strain::Minor ? 20 : 30;
    }
    // Once doubled, an overtrick is worth the same in every strain: vulnerable, 200 doubled and
    // 400 redoubled.
    return (vulnerable ? 100 : 50) * factor;
}

int madeScore(Strain strain, int level, int factor, int overtricks, bool vulnerable) {
    // Level 4 in a major, doubled, not vulnerable, with one overtrick: 120 * 2 = 240, bonuses 300
    // + 50, overtrick 100, in all 690.
    const int contractScore = contractTricksScore(strain, level) * factor;
    return contractScore + bonusesFor(contractScore, level, factor, vulnerable) +
           overtricks * overtrickValue(strain, factor, vulnerable);
}

// Doubled, the first undertrick costs 100 (vulnerable 200), the second and third 200 each
// (vulnerable 300) and every further one 300; redoubled, twice that.
int undertricksPenalty(int down, int factor, bool vulnerable) {
    if (factor == 1) {
        return down * (vulnerable ? 100 : 50);
    }
    int doubled = 0;
    for (int trick = 1; trick <= down; ++trick) {
        // Down 4 doubled costs 100 + 200 + 200 + 300 = 800, or vulnerable 200 + 3 * 300 = 1100.
        doubled += trick == 1 ? (vulnerable ? 200 : 100) : (trick <= 3 && !vulnerable ? 200 : 300);
    }
    // The factor is 2 or 4 here, so the sum counts once or twice.
    return doubled * factor / 2;
}

// Every score the declaring side can get at the given vulnerability, sorted.
std::vector<int> declarerScores(bool vulnerable) {
    std::vector<int> scores;
    for (const Strain strain : Strains) {
        for (int level = 1; level <= 7; ++level) {
            const int needed = level + Book;
            for (const int factor : DoublingFactors) {
                for (int over = 0; needed + over <= AllTricks; ++over) {
                    scores.push_back(madeScore(strain, level, factor, over, vulnerable));
                }
                for (int down = 1; down <= needed; ++down) {
                    scores.push_back(-undertricksPenalty(down, factor, vulnerable));
                }
            }
        }
    }
    std::sort(scores.begin(), scores.end());
    // Different contracts give the same score, such as 120 for 1 no-trump with an overtrick and
    // for 2 no-trumps just made. std::unique drops only neighbouring repeats, so the sort has to
    // come first.
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
    return scores;
}

// Every North-South score of the board at one vulnerability: 0, North-South's own as declarer,
// and East-West's as declarer taken from North-South's side.
std::vector<int> northSouthScores(Vulnerability vulnerability) {
    std::vector<int> scores = declarerScores(isVulnerable(vulnerability, true));
    for (const int score : declarerScores(isVulnerable(vulnerability, false))) {
        // Changing the sign turns the order round, so the joined list is sorted again below; the
        // binary search in isPossibleScore depends on it.
        scores.push_back(-score);
    }
    scores.push_back(0);
    std::sort(scores.begin(), scores.end());
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
    return scores;
}

// By Vulnerability, in the order of its values.
const std::array<std::vector<int>, 4>& scoreTable() {
    using enum Vulnerability;
    // A local static is built once, even when several threads make the first call, and lasts to
    // the end of the program, so the references possibleScores gives out stay good.
    static const std::array<std::vector<int>, 4> table{
        northSouthScores(None), northSouthScores(NorthSouth), northSouthScores(EastWest),
        northSouthScores(Both)};
    return table;
}

} // namespace

Vulnerability boardVulnerability(int boardNumber) {
    using enum Vulnerability;
    constexpr std::array<Vulnerability, 16> Cycle{
        None,     NorthSouth, EastWest, Both,       NorthSouth, EastWest, Both,       None,
        EastWest, Both,       None,     NorthSouth, Both,       None,     NorthSouth, EastWest};
    // Adding 15 does the work of subtracting 1: board 17 gives (1 + 15) % 16 = 0, the place of
    // board 1, and board 0 gives 15, the place of board 16.
    const int place = (boardNumber % 16 + 15) % 16; // never below 0, and no overflow
    return Cycle[static_cast<std::size_t>(place)];
}

bool isVulnerable(Vulnerability vulnerability, bool northSouth) {
    return vulnerability == Vulnerability::Both ||
           vulnerability == (northSouth ? Vulnerability::NorthSouth : Vulnerability::EastWest);
}

const char* vulnerabilityWords(Vulnerability vulnerability) {
    switch (vulnerability) {
    case Vulnerability::None:
        return "none vulnerable";
    case Vulnerability::NorthSouth:
        return "NS vulnerable";
    case Vulnerability::EastWest:
        return "EW vulnerable";
    case Vulnerability::Both:
        return "both vulnerable";
    }
    return "";
}

const std::vector<int>& possibleScores(int boardNumber) {
    return scoreTable()[static_cast<std::size_t>(boardVulnerability(boardNumber))];
}

bool isPossibleScore(int nsScore, int boardNumber) {
    const std::vector<int>& scores = possibleScores(boardNumber);
    return std::binary_search(scores.begin(), scores.end(), nsScore);
}

} // namespace quorvane
