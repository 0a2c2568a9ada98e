#include "ui/help/HelpTopics.h"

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

QUrl manualPage(const QString& section) {
    return QUrl(QStringLiteral("qrc:/manual/") + section);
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
