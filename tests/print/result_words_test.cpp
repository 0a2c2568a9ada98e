#include "print/ResultWordsInLanguage.h"

#include "engine/PairRulings.h"
#include "engine/Scoring.h"
#include "publish/EventWebPage.h"
#include "publish/LivePages.h"
#include "publish/WebSite.h"
#include "support/ClubEvent.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>
#include <map>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

// A translation that marks every word of the results and of the draw's reasons, so that a word
// the pages take from elsewhere shows unmarked.
class MarkedWords : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QLatin1String of(context);
        return of == "quorvane::print::SheetWords"_L1 || of == "quorvane::ui::DrawReasons"_L1
                   ? u"<%1>"_s.arg(QLatin1String(source))
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

// Every page of the event as the window, the live results and the web site export write it.
std::map<std::string, std::string> everyPage(const EventModel& model,
                                             const publish::ResultWords& words) {
    std::map<std::string, std::string> pages;
    publish::writeWebSite(
        model, [&](const std::string& name, const std::string& page) { pages[name] = page; },
        words);
    pages["event.html"] = publish::eventWebPage(model, 2, words);
    pages["live standings"] = publish::liveStandingsPage(model, words);
    for (int r = 1; r <= 3; ++r) {
        pages["live round " + std::to_string(r)] = publish::liveRoundPage(model, r, words);
    }
    pages["live pair 2"] = publish::livePairPage(model, 2, words);
    return pages;
}

// The texts between the page's tags, its style sheet left out, that are neither figures nor
// the event's own data nor marked as translated.
QStringList unmarkedTexts(const std::string& page, const EventModel& model) {
    QString html = QString::fromStdString(page);
    html.remove(
        QRegularExpression(u"<style>.*</style>"_s, QRegularExpression::DotMatchesEverythingOption));
    const QString event = QString::fromStdString(model.EventNameStr);
    QSet<QString> data{event, QString::fromStdString(model.EventDateStr)};
    for (int p = 1; p <= model.NPairs; ++p) {
        data << QString::fromStdString(model.PairList[p].Name)
                    .replace(u'&', u"&amp;"_s)
                    .replace(u'<', u"&lt;"_s)
                    .replace(u'>', u"&gt;"_s);
    }
    static const QRegularExpression figures(u"^[-+0-9.=, ]*$"_s);
    QStringList left;
    for (const QString& text : html.split(QRegularExpression(u"<[^>]*>"_s))) {
        // The browser's title: the event's name, then the page's heading.
        QString shown = text.trimmed();
        if (shown.startsWith(event + u" - "_s)) {
            shown.remove(0, event.size() + 3);
        }
        if (!shown.isEmpty() && !figures.match(shown).hasMatch() && !data.contains(shown) &&
            !shown.startsWith(u"&lt;"_s)) {
            left << shown;
        }
    }
    return left;
}

} // namespace

class ResultWordsTest : public QObject {
    Q_OBJECT

private slots:
    // Without a translation the words are the pages' own English, so an English director's
    // pages are what they were before the pages took words at all.
    void untranslatedWordsAreThePagesEnglish() {
        const auto model = clubEventWithReasons();
        const auto english = everyPage(*model, {});
        const auto untranslated = everyPage(*model, print::resultWordsInLanguage());
        QCOMPARE(untranslated.size(), english.size());
        for (const auto& [name, page] : english) {
            QVERIFY2(untranslated.at(name) == page, name.c_str());
        }
    }

    // Every heading, note, link and footer of every page comes from the translation: with each
    // word marked, nothing but figures and the event's data is left unmarked.
    void everyWordOfEveryPageIsTranslated() {
        auto model = clubEventWithReasons();
        SetAdjustment(model->PairList[5], 2, VP::fromHundredths(-150), "slow play");
        WithdrawPair(model->PairList[1], 2);
        PlaceScoredRounds(*model, 1);
        MarkedWords marked;
        QVERIFY(QCoreApplication::installTranslator(&marked));
        const publish::ResultWords words = print::resultWordsInLanguage();
        QCoreApplication::removeTranslator(&marked);

        for (const auto& [name, page] : everyPage(*model, words)) {
            const QStringList left = unmarkedTexts(page, *model);
            QVERIFY2(left.isEmpty(),
                     qPrintable(QString::fromStdString(name) + u": "_s + left.join(u" | "_s)));
        }
        const std::string standings = publish::eventWebPage(*model, 2, words);
        QVERIFY(standings.find("<html lang=\"&lt;en&gt;\">") != std::string::npos);
        QVERIFY(standings.find("<th>&lt;Adj.&gt;</th>") != std::string::npos);
        QVERIFY(standings.find("&lt;Ainsworth - Bell (withdrawn)&gt;") != std::string::npos);
        // The phone's word before a table's number stands in the style sheet, where its < is
        // escaped so that no translation can close the style element.
        QVERIFY(standings.find("content:\"\\3c Table> \"") != std::string::npos);
        const std::string pair = publish::livePairPage(*model, 2, words);
        QVERIFY(pair.find("aria-label=\"&lt;Place after each round&gt;\"") != std::string::npos);

        const std::string reasons = publish::liveRoundPage(*model, 3, words);
        QVERIFY(reasons.find("<summary>&lt;Why?&gt;</summary>") != std::string::npos);
        QVERIFY(reasons.find("&lt;Drawn by the standings after round 2.&gt;") != std::string::npos);
    }
};

QTEST_MAIN(ResultWordsTest)
#include "result_words_test.moc"
