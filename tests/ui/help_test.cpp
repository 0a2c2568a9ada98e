#include "support/WindowHarness.h"
#include "ui/frame/ShortcutsDialog.h"
#include "ui/help/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using quorvane::test::WindowHarness;
using quorvane::ui::HelpWindow;
using namespace Qt::Literals::StringLiterals;

namespace {

// The top of the block that carries the anchor, in the document's coordinates; none when the
// document has no such anchor.
std::optional<qreal> anchorTop(QTextDocument& document, const QString& anchor) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
                return document.documentLayout()->blockBoundingRect(block).top();
            }
        }
    }
    return std::nullopt;
}

// The manual's pages as the browser reads them.
QStringList manualPages() {
    QStringList pages;
    QDirIterator it(u":/manual"_s, {u"*.html"_s});
    while (it.hasNext()) {
        pages << it.next();
    }
    return pages;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // F1 on a page opens the manual at that page's section, scrolled to its heading, with the
    // focus in the manual so that the keys scroll it at once.
    void f1OpensThePageSection_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("Event Setup")
            << u"Event Setup"_s << u"setting-up.html"_s << u"event-setup"_s;
        QTest::newRow("Pair Names") << u"Pair Names"_s << u"setting-up.html"_s << u"pair-names"_s;
        QTest::newRow("Draw") << u"Draw"_s << u"draw.html"_s << u"draw-page"_s;
        QTest::newRow("Raw Scores") << u"Raw Scores"_s << u"scores.html"_s << u"raw-scores"_s;
        QTest::newRow("IMP Results") << u"IMP Results"_s << u"results.html"_s << u"imp-results"_s;
        QTest::newRow("Standings") << u"Standings"_s << u"results.html"_s << u"standings"_s;
    }
    void f1OpensThePageSection() {
        QFETCH(QString, page);
        QFETCH(QString, file);
        QFETCH(QString, anchor);
        WindowHarness h;
        QVERIFY(h.start());
        h.setUpEvent(u"8"_s, u"3"_s, u"4"_s, u"12"_s);
        QVERIFY(h.showPage(page));
        QTest::keyClick(&h.window, Qt::Key_F1);

        auto* help = h.window.findChild<HelpWindow*>();
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QTextBrowser* browser = help->browser();
        QCOMPARE(browser->source().fileName(), file);
        QCOMPARE(browser->source().fragment(), anchor);
        QTRY_COMPARE(QApplication::focusWidget(), browser);
        const std::optional<qreal> top = anchorTop(*browser->document(), anchor);
        QVERIFY2(top, qPrintable(anchor));
        const QScrollBar* scroll = browser->verticalScrollBar();
        QTRY_VERIFY(*top >= scroll->value() &&
                    *top < scroll->value() + browser->viewport()->height());
        QVERIFY2(h.prompts.messages().isEmpty(), qPrintable(h.prompts.messages().join(u'\n')));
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

    // Every link of the manual leads to a page and an anchor that exist, and every picture is
    // compiled in.
    void everyLinkAndPictureOfTheManualResolves() {
        const QStringList pages = manualPages();
        QVERIFY(pages.contains(u":/manual/index.html"_s));
        for (const QString& page : pages) {
            QTextBrowser browser;
            browser.setSource(QUrl(u"qrc"_s + page));
            QVERIFY2(!browser.toPlainText().isEmpty(), qPrintable(page));
            QTextDocument* document = browser.document();
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                    const QTextCharFormat format = fragment.fragment().charFormat();
                    if (format.isImageFormat()) {
                        const QString picture = format.toImageFormat().name();
                        QVERIFY2(!QImage(u":/manual/"_s + picture).isNull(), qPrintable(picture));
                    }
                    if (!format.anchorHref().isEmpty()) {
                        const QUrl target = QUrl(u"qrc"_s + page).resolved(format.anchorHref());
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
