#include "support/WindowHarness.h"
#include "ui/common/Translations.h"
#include "ui/frame/ShortcutsDialog.h"
#include "ui/help/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>

using quorvane::test::WindowHarness;
using quorvane::ui::HelpWindow;
using namespace Qt::Literals::StringLiterals;

namespace {

// The block that carries the anchor; an invalid block when the document has no such anchor.
QTextBlock anchorBlock(QTextDocument& document, const QString& anchor) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
                return block;
            }
        }
    }
    return {};
}

// The top of the block that carries the anchor, in the document's coordinates; none when the
// document has no such anchor.
std::optional<qreal> anchorTop(QTextDocument& document, const QString& anchor) {
    const QTextBlock block = anchorBlock(document, anchor);
    if (!block.isValid()) {
        return std::nullopt;
    }
    return document.documentLayout()->blockBoundingRect(block).top();
}

// The pages of the manual in that folder of the resources, as the browser reads them.
QStringList manualPages(const QString& folder) {
    QStringList pages;
    QDirIterator it(folder, {u"*.html"_s});
    while (it.hasNext()) {
        pages << it.next();
    }
    pages.sort();
    return pages;
}

QStringList fileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) {
        names << QFileInfo(path).fileName();
    }
    return names;
}

// Every anchor of the page, in the order of the page.
QStringList anchorsOf(const QString& page) {
    QTextBrowser browser;
    browser.setSource(QUrl(u"qrc"_s + page));
    QStringList anchors;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            anchors << fragment.fragment().charFormat().anchorNames();
        }
    }
    return anchors;
}

// The program's translation into that language as the build compiled it into the program;
// none for English, the language the program is written in.
std::vector<std::unique_ptr<QTranslator>> translationInto(const QString& language) {
    if (language == u"en"_s) {
        return {};
    }
    return quorvane::ui::installTranslations(QLocale(language),
                                             QStringLiteral(QUORVANE_BUILT_TRANSLATIONS));
}

// A translation of the program into a language with no manual of its own yet: it names its
// language, as a translator fills in that text, and translates nothing else.
class TranslationWithoutManual : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QLatin1String(context) == "quorvane::ui::HelpTopics"_L1 &&
                       QLatin1String(source) == "en"_L1
                   ? u"fr"_s
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // F1 on a page opens the manual at that page's section, scrolled to its heading, with the
    // focus in the manual so that the keys scroll it at once; under the program's German the
    // manual's German section, where the page's German tab leads.
    void f1OpensThePageSection_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("heading");
        const QString en = u"en"_s;
        const QString de = u"de"_s;
        QTest::newRow("Event Setup") << en << u"Event Setup"_s << u"/manual/setting-up.html"_s
                                     << u"event-setup"_s << u"Setting up an event"_s;
        QTest::newRow("Pair Names") << en << u"Pair Names"_s << u"/manual/setting-up.html"_s
                                    << u"pair-names"_s << u"Names"_s;
        QTest::newRow("Draw") << en << u"Draw"_s << u"/manual/draw.html"_s << u"draw-page"_s
                              << u"The draw"_s;
        QTest::newRow("Raw Scores") << en << u"Raw Scores"_s << u"/manual/scores.html"_s
                                    << u"raw-scores"_s << u"Typing scores"_s;
        QTest::newRow("IMP Results") << en << u"IMP Results"_s << u"/manual/results.html"_s
                                     << u"imp-results"_s << u"IMP Results"_s;
        QTest::newRow("Standings") << en << u"Standings"_s << u"/manual/results.html"_s
                                   << u"standings"_s << u"Standings"_s;
        QTest::newRow("Turnier") << de << u"Turnier"_s << u"/manual/de/setting-up.html"_s
                                 << u"event-setup"_s << u"Das Turnier einrichten"_s;
        QTest::newRow("Paare") << de << u"Paare"_s << u"/manual/de/setting-up.html"_s
                               << u"pair-names"_s << u"Namen"_s;
        QTest::newRow("Auslosung") << de << u"Auslosung"_s << u"/manual/de/draw.html"_s
                                   << u"draw-page"_s << u"Die Auslosung"_s;
        QTest::newRow("Rohergebnisse") << de << u"Rohergebnisse"_s << u"/manual/de/scores.html"_s
                                       << u"raw-scores"_s << u"Ergebnisse eingeben"_s;
        QTest::newRow("IMPs") << de << u"IMPs"_s << u"/manual/de/results.html"_s << u"imp-results"_s
                              << u"IMPs"_s;
        QTest::newRow("Stand") << de << u"Stand"_s << u"/manual/de/results.html"_s << u"standings"_s
                               << u"Stand"_s;
    }
    void f1OpensThePageSection() {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(QString, file);
        QFETCH(QString, anchor);
        QFETCH(QString, heading);
        const auto translators = translationInto(language);
        QCOMPARE(translators.empty(), language == u"en"_s);
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"8"_s, u"3"_s, u"4"_s, u"12"_s);
        QVERIFY(h.showPage(page));
        QTest::keyClick(&h.window, Qt::Key_F1);

        auto* help = h.window.findChild<HelpWindow*>();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QTextBrowser* browser = help->browser();
        QCOMPARE(browser->source().path(), file);
        QCOMPARE(browser->source().fragment(), anchor);
        QTRY_COMPARE(QApplication::focusWidget(), browser);
        const std::optional<qreal> top = anchorTop(*browser->document(), anchor);
        QVERIFY2(top, qPrintable(anchor));
        QCOMPARE(anchorBlock(*browser->document(), anchor).text(), heading);
        const QScrollBar* scroll = browser->verticalScrollBar();
        QTRY_VERIFY(*top >= scroll->value() &&
                    *top < scroll->value() + browser->viewport()->height());
        QVERIFY2(h.prompts.messages().isEmpty(), qPrintable(h.prompts.messages().join(u'\n')));
    }

    // A translation of the window into a language the manual has not been translated into
    // reads the English manual, as does the window without a translation.
    void aLanguageWithoutItsManualReadsTheEnglish() {
        TranslationWithoutManual french;
        QVERIFY(QCoreApplication::installTranslator(&french));
        WindowHarness h;
        QVERIFY(h.start());
        h.trigger("QuorvaneHelp");
        auto* help = h.window.findChild<HelpWindow*>();
        QVERIFY(help);
        QCOMPARE(help->browser()->source().path(), u"/manual/setting-up.html"_s);
        QCOMPARE(anchorBlock(*help->browser()->document(), u"event-setup"_s).text(),
                 u"Setting up an event"_s);
    }

    // The German manual has every page of the English one under the same name, with the same
    // sections, so that each F1 and each link finds its section in either language.
    void theGermanManualHasEveryPageAndSection() {
        const QStringList english = manualPages(u":/manual"_s);
        const QStringList german = manualPages(u":/manual/de"_s);
        QCOMPARE(fileNames(german), fileNames(english));
        for (qsizetype i = 0; i < english.size(); ++i) {
            QCOMPARE(anchorsOf(german[i]), anchorsOf(english[i]));
        }
    }

    // One window serves every F1: asked again from another page, it moves to that section.
    // Its links are followed by the keyboard, and Escape closes it.
    void theManualFollowsThePageShown() {
        WindowHarness h;
        QVERIFY(h.start());
        h.trigger("QuorvaneHelp");
        auto* help = h.window.findChild<HelpWindow*>();
        QCOMPARE(help->browser()->source().fragment(), u"event-setup"_s);
        h.showPage(u"Standings"_s);
        h.trigger("QuorvaneHelp");
        QCOMPARE(h.window.findChildren<HelpWindow*>().size(), 1);
        QCOMPARE(help->browser()->source().fragment(), u"standings"_s);
        QTRY_COMPARE(QApplication::activeWindow(), help);

        // A link is followed by the keyboard alone, and Back returns.
        QTest::mouseClick(help->findChild<QPushButton*>(u"HelpContents"_s), Qt::LeftButton);
        QCOMPARE(help->browser()->source().fileName(), u"index.html"_s);
        help->browser()->setFocus();
        QTest::keyClick(help->browser(), Qt::Key_Tab);
        QTest::keyClick(help->browser(), Qt::Key_Return);
        QCOMPARE(help->browser()->source().fileName(), u"setting-up.html"_s);
        QTest::mouseClick(help->findChild<QPushButton*>(u"HelpBack"_s), Qt::LeftButton);
        QCOMPARE(help->browser()->source().fileName(), u"index.html"_s);
        QTest::keyClick(help->browser(), Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());
    }

    // Every link of the manual, in each language, leads to a page and an anchor that exist in
    // the same language, and every picture is compiled in beside it.
    void everyLinkAndPictureOfTheManualResolves_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("English") << u":/manual"_s;
        QTest::newRow("German") << u":/manual/de"_s;
    }
    void everyLinkAndPictureOfTheManualResolves() {
        QFETCH(QString, folder);
        const QStringList pages = manualPages(folder);
        QVERIFY(pages.contains(folder + u"/index.html"_s));
        for (const QString& page : pages) {
            QTextBrowser browser;
            browser.setSource(QUrl(u"qrc"_s + page));
            QVERIFY2(!browser.toPlainText().isEmpty(), qPrintable(page));
            QTextDocument* document = browser.document();
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                    const QTextCharFormat format = fragment.fragment().charFormat();
                    if (format.isImageFormat()) {
                        const QUrl picture =
                            QUrl(u"qrc"_s + page).resolved(format.toImageFormat().name());
                        QVERIFY2(!QImage(u':' + picture.path()).isNull(),
                                 qPrintable(picture.path()));
                    }
                    if (!format.anchorHref().isEmpty()) {
                        const QUrl target = QUrl(u"qrc"_s + page).resolved(format.anchorHref());
                        QVERIFY2(target.path().startsWith(folder.mid(1) + u'/'),
                                 qPrintable(target.path()));
                        QTextBrowser linked;
                        linked.setSource(target);
                        QVERIFY2(QFile::exists(u':' + target.path()), qPrintable(target.path()));
                        if (target.hasFragment()) {
                            QVERIFY2(anchorTop(*linked.document(), target.fragment()),
                                     qPrintable(target.toString()));
                        }
                    }
                }
            }
        }
    }

    // The shortcut list keeps its own entry, away from F1.
    void theShortcutListHasItsOwnEntry() {
        WindowHarness h;
        QVERIFY(h.start());
        QTest::keyClick(&h.window, Qt::Key_F1, Qt::ControlModifier);
        auto* shortcuts = h.window.findChild<quorvane::ui::ShortcutsDialog*>();
        QVERIFY(shortcuts != nullptr);
        QTRY_VERIFY(shortcuts->isVisible());
        QVERIFY(!h.window.findChild<HelpWindow*>());
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
