#pragma once

#include "engine/ScoreCells.h"
#include "ui/pages/GridPage.h"

#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

class QPushButton;

namespace quorvane {
struct EventModel;
class RandomSource;
} // namespace quorvane

namespace quorvane::ui {

class Prompts;
// The "Raw Scores" page: the North-South score of every board at every table of the current
// round, under the board numbers and datums. Leaving it with every score typed scores the round
// and posts its results to the pairs.
class RawScoresPage : public GridPage {
    Q_OBJECT

public:
    RawScoresPage(EventModel& model, Prompts& prompts, RandomSource& random,
                  QWidget* parent = nullptr);

    void RawEnter();
    void RawExit();
    // Fills the board numbers, the tables' pairs, the scores and the datums from the round.
    void LoadRawFromRoundList();
    // Reads every score cell into the round, a missing or unreadable one as the missing marker;
    // when some are missing, names them all in one warning and returns false. The bye table's
    // cells are not read: no score is needed there.
    bool RawAllScoresEntered();

    // A score typed reaches the round as its page's reading would put it there.
    bool storeTypedCell(int c, int r) override;

    void RawScoresDatumButtonClick();
    void RandomScoresClick();

private:
    static constexpr std::size_t MostCellsNamed = 20;

    // Reads the cells as RawAllScoresEntered does, without a word.
    void readScores();
    QString cellNames(const std::vector<ScoreCell>& cells) const;
    int boardInCycle(int board) const;
    QString impossibleScoreText(int score, int board) const;
    void markTypedScore(int c, int r);
    bool impossibleScoresKept(bool askToKeep);
    void noteGridAgrees();
    bool gridAgrees() const;
    bool scoreCompleteRound();
    void showDatums();

    EventModel& m_model;
    Prompts& m_prompts;
    RandomSource& m_random;

    QPushButton* m_randomScores;
    // The round whose scores the grid's score cells hold, and the grid's revision when they
    // were read or filled. With no change since, reading the grid back would write each score
    // as it already stands; at the largest event that is 32,000 cells to convert every time
    // the page is left.
    struct Agreement {
        int round;
        std::uint64_t revision;
    };
    std::optional<Agreement> m_agreement;
    // The scores no deal gives that the director kept, as round, table, board and score: a
    // cell is asked about again only once its score changes.
    std::set<std::tuple<int, int, int, int>> m_keptScores;
};

} // namespace quorvane::ui
