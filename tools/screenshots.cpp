// Makes the README's and the manual's pictures: a sample event of 12 pairs run through the real
// window, as a director would, up to the scores of round 3; then the window is grabbed showing
// each page with a light theme but IMP Results, which is grabbed once more under a dark theme.
// The pictures go to the directory named by the first argument; a second argument names a file
// to save the sample event to, for the pictures of its web pages. Under a system language the
// program has a translation for, the window is in that language, as the program shows it, and
// the pictures' names end in the language: draw-de.png for German.

#include "engine/EventFile.h"
#include "engine/Model.h"
#include "engine/PossibleScores.h"
#include "engine/Random.h"
#include "support/DarkPalette.h"
#include "ui/common/Translations.h"
#include "ui/frame/TSwissPairs.h"
#include "ui/grid/StringGrid.h"
#include "ui/prompts/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>
#include <array>
#include <utility>

using namespace quorvane;
using namespace quorvane::ui;

namespace {

// Answers as a director running the sample would: the draw by the latest standings, and no
// question ever arises. A message would mean the sample went wrong, so it is passed on.
class SamplePrompts final : public Prompts {
public:
    void showMessage(const QString& text) override { QTextStream(stderr) << text << '\n'; }
    void announce(const QString& text) override { showMessage(text); }
    bool askYesNo(const QString&) override { return false; }
    SaveChoice askSaveChanges(const QString&) override { return SaveChoice::Cancel; }
    RecoveryChoice askRecovery(const QString&) override { return RecoveryChoice::NotNow; }
    std::optional<QString> chooseFile(const FileRequest&) override { return std::nullopt; }
    void reportError(const QString& text) override { showMessage(text); }
    std::optional<int> chooseDrawBasis(const EventModel& model) override {
        return model.CurrentRound - 1;
    }
    std::optional<AdjustmentEntry> askAdjustment(const EventModel&) override {
        return std::nullopt;
    }
    std::optional<WithdrawalEntry> askWithdrawal(const EventModel&) override {
        return std::nullopt;
    }
};

constexpr int Pairs = 12;
constexpr int Rounds = 3;
constexpr int Boards = 6;

const std::array<const char*, Pairs> Names{"Ainsworth - Bell", "Carver - Dunn",   "Ellis - Foster",
                                           "Grant - Hughes",   "Irving - Jones",  "Kemp - Lowe",
                                           "Mercer - Nash",    "Osborne - Price", "Quinn - Rhodes",
                                           "Shaw - Turner",    "Vaughan - Walsh", "Young - Zeller"};

// North-South scores a club session sees often, from which each board's results are drawn.
const std::array<int, 16> Scores{-1430, -650, -620, -420, -200, -140, -110, -50,
                                 50,    110,  140,  170,  420,  450,  620,  1430};

class Sample {
public:
    Sample() : m_random(20020817), m_window(m_prompts, m_random) {
        m_window.show();
        m_tabs = m_window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    }

    // The window takes the focus as it does on the director's screen, which names the Event
    // Setup page as the one to be left first.
    bool start() {
        m_window.activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (m_window.LastPageCaption().isEmpty() && waited.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return !m_window.LastPageCaption().isEmpty();
    }

    void run() {
        typeSetup();
        show(QStringLiteral("PairNames"));
        typeNames();
        for (int round = 1; round <= Rounds; ++round) {
            show(QStringLiteral("Draw"));
            click("SetupDraw");
            show(QStringLiteral("RawScores"));
            typeScores();
            show(QStringLiteral("Standings"));
            if (round < Rounds) {
                click("NextRound");
            }
        }
    }

    void save(const char* path) { SaveEvent(m_window.model(), path); }

    bool grab(const QString& page, const QString& path) {
        show(page);
        QApplication::processEvents();
        return m_window.grab().save(path);
    }

private:
    // The pages by their object names, which are the same in every language.
    void show(const QString& page) {
        for (int i = 0; i < m_tabs->count(); ++i) {
            if (m_tabs->widget(i)->objectName() == page) {
                m_tabs->setCurrentIndex(i);
            }
        }
        QApplication::processEvents();
    }
    void click(const char* name) {
        m_window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
    void type(const char* name, const QString& text) {
        m_window.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    }
    void typeSetup() {
        type("NumberOfPairs", QString::number(Pairs));
        type("NRoundsString", QString::number(Rounds));
        type("NumberOfBoards", QString::number(Boards));
        type("HighNumberEdit", QString::number(Rounds * Boards));
    }
    void typeNames() {
        StringGrid* grid = m_window.findChild<StringGrid*>(QStringLiteral("PairNameGrid"));
        for (int p = 1; p <= Pairs; ++p) {
            grid->setCell(1, p, QString::fromLatin1(Names[static_cast<std::size_t>(p - 1)]));
        }
    }
    // Each a score some deal gives on its board, as a club's results are.
    void typeScores() {
        StringGrid* grid = m_window.findChild<StringGrid*>(QStringLiteral("PairNScoreGrid"));
        const int firstBoard = m_window.model().RoundList[m_window.model().CurrentRound].FirstBoard;
        for (int t = 1; t <= Pairs / 2; ++t) {
            for (int b = 1; b <= Boards; ++b) {
                int score = 0;
                do {
                    score = Scores[static_cast<std::size_t>(m_random.below(Scores.size()))];
                } while (!isPossibleScore(score, firstBoard + b - 1));
                grid->setCell(b + 2, t + 2, QString::number(score));
            }
        }
    }

    SamplePrompts m_prompts;
    Random m_random;
    TSwissPairs m_window;
    QTabWidget* m_tabs = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        QTextStream(stderr) << "usage: screenshots DIRECTORY [EVENT-FILE]\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const auto translators =
        installTranslations(QLocale(), QStringLiteral(QUORVANE_BUILT_TRANSLATIONS));
    const QString language =
        translators.empty() ? QString() : QLatin1Char('-') + translators.front()->language();
    const auto picture = [&](const char* name) {
        return out.filePath(QLatin1String(name) + language + QStringLiteral(".png"));
    };
    Sample sample;
    if (!sample.start()) {
        QTextStream(stderr) << "the window never took the focus\n";
        return 1;
    }
    sample.run();
    if (argc == 3) {
        sample.save(argv[2]);
    }
    // Event Setup comes last: leaving it takes the event back to round 1.
    const QPalette light = QApplication::palette();
    bool saved = true;
    for (const auto& [page, name] :
         {std::pair{"PairNames", "pair-names"}, std::pair{"Draw", "draw"},
          std::pair{"RawScores", "raw-scores"}, std::pair{"Standings", "standings"}}) {
        saved = saved && sample.grab(QString::fromLatin1(page), picture(name));
    }
    QApplication::setPalette(quorvane::test::darkPalette());
    saved = saved && sample.grab(QStringLiteral("IMPResults"), picture("imp-results-dark"));
    QApplication::setPalette(light);
    saved = saved && sample.grab(QStringLiteral("Event"), picture("event-setup"));
    return saved ? 0 : 1;
}
