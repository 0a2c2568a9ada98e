#pragma once

#include "ui/GridPage.h"

#include <optional>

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
    // warns once, naming the first such cell, and then returns false. The bye table's cells are
    // not read: no score is needed there.
    bool RawAllScoresEntered();

    void RawScoresDatumButtonClick();
    void RandomScoresClick();

private:
    struct Cell {
        int table;
        int board;
    };
    // Reads the cells as RawAllScoresEntered does, without a word; the first cell without a
    // score, if any.
    std::optional<Cell> readScores();
    bool scoreCompleteRound();
    void showDatums();

    EventModel& m_model;
    Prompts& m_prompts;
    RandomSource& m_random;

    QPushButton* m_randomScores;
};

} // namespace quorvane::ui
