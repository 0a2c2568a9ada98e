#include "ui/help/HelpTopics.h"

#include <QCoreApplication>
#include <QFile>
#include <array>

namespace quorvane::ui {

namespace {

struct Topic {
    const char* pageName;
    const char* section; // a page of the manual and an anchor in it
};

constexpr std::array<Topic, 6> PageTopics{{{"Event", "setting-up.html#event-setup"},
                                           {"PairNames", "setting-up.html#pair-names"},
                                           {"Draw", "draw.html#draw-page"},
                                           {"RawScores", "scores.html#raw-scores"},
                                           {"IMPResults", "results.html#imp-results"},
                                           {"Standings", "results.html#standings"}}};

// The manual in the window's language: the program's translation names its language, so the
// manual is read in the language of the window, and in English wherever the program has no
// translation, or a translation but no manual of that language.
QString manualFolder() {
    const QString language = QCoreApplication::translate(
        "quorvane::ui::HelpTopics", "en",
        "the language of this translation, as the folder of the manual in it is named: de, fr...");
    const QString translated = QStringLiteral(":/manual/%1/").arg(language);
    return QFile::exists(translated + QStringLiteral("index.html")) ? translated
                                                                    : QStringLiteral(":/manual/");
}

QUrl manualPage(const QString& section) {
    return QUrl(QStringLiteral("qrc") + manualFolder() + section);
}

} // namespace

QUrl helpContents() {
    return manualPage(QStringLiteral("index.html"));
}

QUrl helpTopicFor(const QString& pageName) {
    for (const Topic& topic : PageTopics) {
        if (pageName == QLatin1String(topic.pageName)) {
            return manualPage(QLatin1String(topic.section));
        }
    }
    return helpContents();
}

} // namespace quorvane::ui
