#include "engine/Model.h"
#include "engine/Random.h"
#include "support/CellFit.h"
#include "support/CompiledTranslation.h"
#include "support/CutCaptions.h"
#include "support/LoopbackHttp.h"
#include "ui/common/Translations.h"
#include "ui/frame/TSwissPairs.h"
#include "ui/grid/StringGrid.h"
#include "ui/help/HelpWindow.h"
#include "ui/live/LiveResultsDialog.h"
#include "ui/prompts/QtPrompts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>

using namespace quorvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Words that German writes as English does, bridge's own among them.
const QSet<QString> SameInBoth{
    u"imps"_s,     u"imp"_s,      u"vps"_s,      u"vp"_s,  u"wbf"_s,  u"board"_s,   u"boards"_s,
    u"datum"_s,    u"datums"_s,   u"ok"_s,       u"pdf"_s, u"csv"_s,  u"port"_s,    u"live"_s,
    u"qr"_s,       u"code"_s,     u"computer"_s, u"ns"_s,  u"tab"_s,  u"alt"_s,     u"version"_s,
    u"qt"_s,       u"an"_s,       u"in"_s,       u"so"_s,  u"name"_s, u"phantom"_s, u"bridge"_s,
    u"quorvane"_s, u"merriton"_s, u"august"_s,   u"esc"_s, u"west"_s};

// The words of Qt's standard buttons, which the program's own texts do not hold.
const QStringList QtButtonWords{u"yes"_s,  u"no"_s,    u"cancel"_s, u"discard"_s,
                                u"save"_s, u"close"_s, u"apply"_s};

QStringList wordsOf(const QString& text) {
    static const QRegularExpression placeholder(u"%\\d+"_s);
    static const QRegularExpression notLetters(u"[^\\p{L}]+"_s);
    QString plain = text;
    plain.remove(placeholder).remove(u'&');
    return plain.toLower().split(notLetters, Qt::SkipEmptyParts);
}

// Every word of the program's texts as written, from the template that lists them all: such a
// word on a German screen is a text left untranslated, or one that never went to translation.
QSet<QString> englishWords() {
    QFile file(QStringLiteral(QUORVANE_TRANSLATIONS "/quorvane.ts"));
    QSet<QString> words(QtButtonWords.begin(), QtButtonWords.end());
    if (!file.open(QIODevice::ReadOnly)) {
        return words;
    }
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == "source"_L1) {
            for (const QString& word : wordsOf(xml.readElementText())) {
                if (word.size() > 1 && !SameInBoth.contains(word)) {
                    words.insert(word);
                }
            }
        } else if (!xml.isStartElement()) {
            xml.readNext();
        }
    }
    return words;
}

QString plainText(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void addItemTexts(const QAbstractItemView& view, QStringList& texts) {
    const QAbstractItemModel* model = view.model();
    if (!model) {
        return;
    }
    for (const Qt::Orientation side : {Qt::Horizontal, Qt::Vertical}) {
        const int count = side == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int i = 0; i < count; ++i) {
            texts << model->headerData(i, side).toString();
        }
    }
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            texts << model->index(r, c).data().toString();
        }
    }
}

void addMenuTexts(const QList<QAction*>& actions, QStringList& texts) {
    for (const QAction* action : actions) {
        texts << action->text() << action->toolTip() << action->statusTip();
        if (action->menu()) {
            addMenuTexts(action->menu()->actions(), texts);
        }
    }
}

// What the director reads on a window: its title, and the captions, headings, cells, tips and
// menus of every control shown on it. The manual's own pages are read apart, page by page.
QStringList shownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisible() && child->window() == &window) {
            widgets << child;
        }
    }
    for (const QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->statusTip() << widget->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << plainText(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts << group->title();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            texts << edit->text() << edit->placeholderText();
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
            }
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            addMenuTexts(bar->actions(), texts);
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
                   view && !qobject_cast<const QTextBrowser*>(widget)) {
            addItemTexts(*view, texts);
        }
    }
    return texts;
}

// What the director typed, and the licence's name, shown as they are in every language.
QStringList dataOf(const EventModel& model) {
    QStringList data{QStringLiteral(QUORVANE_LICENCE), QString::fromStdString(model.EventNameStr),
                     QString::fromStdString(model.EventDateStr)};
    for (int pair = 1; pair <= model.NPairs; ++pair) {
        data << QString::fromStdString(model.PairList[pair].Name);
    }
    return data;
}

// The English words left in the texts, each with the text it stands in and where it stands.
QStringList englishLeftIn(const QStringList& texts, const QSet<QString>& english,
                          const QStringList& data, const QString& where) {
    QStringList found;
    for (QString text : texts) {
        for (const QString& typed : data) {
            if (!typed.isEmpty()) {
                text.replace(typed, QString());
            }
        }
        for (const QString& word : wordsOf(text)) {
            if (english.contains(word)) {
                found << u"\"%1\" in \"%2\" on %3"_s.arg(word, text, where);
            }
        }
    }
    found.removeDuplicates();
    return found;
}

// The English words left on the window.
QStringList englishLeftOn(const QWidget& window, const QSet<QString>& english,
                          const QStringList& data) {
    return englishLeftIn(shownTexts(window), english, data, window.objectName());
}

// A page of the live results as a browser shows it: its title and its text.
QStringList pageTexts(const QByteArray& page) {
    const QString html = QString::fromUtf8(page);
    static const QRegularExpression title(u"<title>(.*)</title>"_s);
    return {plainText(title.match(html).captured(1)),
            QTextDocumentFragment::fromHtml(html).toPlainText()};
}

// The headings of the page's grids, the fixed columns' among them, that their columns, fitted
// to their texts, cut short.
QStringList cutHeadings(const QWidget& page) {
    QStringList cut;
    for (const ui::StringGrid* grid : page.findChildren<ui::StringGrid*>()) {
        for (int r = 0; r < grid->fixedRows(); ++r) {
            for (int c = 0; c < grid->colCount(); ++c) {
                if (grid->shownColWidth(c) < test::widthNeeded(grid, c, r)) {
                    cut << grid->cell(c, r);
                }
            }
        }
    }
    return cut;
}

// Reads every box and dialog the window puts up, then answers it as a director going ahead
// would (Yes to go on, Cancel to keep the event, OK), so no box is left waiting; the questions
// declined are answered No.
class BoxReader {
public:
    BoxReader(const QSet<QString>& english, const QStringList& data,
              const QStringList& declined = {})
        : m_english(english), m_data(data), m_declined(declined) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { poll(); });
        m_poll.start(10);
    }

    QStringList english() const { return m_found; }
    QStringList titles() const { return m_titles; }
    QStringList texts() const { return m_texts; }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_answered || !modal->isVisible()) {
            return;
        }
        m_answered = modal;
        m_titles << modal->windowTitle();
        m_texts << shownTexts(*modal);
        m_found << englishLeftOn(*modal, m_english, m_data);
        answer(*modal);
    }

    void answer(QWidget& modal) const {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (!box) {
            qobject_cast<QDialog*>(&modal)->accept();
            return;
        }
        const bool declined =
            std::any_of(m_declined.begin(), m_declined.end(),
                        [box](const QString& q) { return box->text().startsWith(q); });
        for (const auto choice : {declined ? QMessageBox::No : QMessageBox::Yes,
                                  QMessageBox::Cancel, QMessageBox::Ok}) {
            if (QAbstractButton* button = box->button(choice)) {
                button->click();
                return;
            }
        }
    }

    const QSet<QString>& m_english;
    const QStringList& m_data;
    const QStringList m_declined;
    QPointer<QWidget> m_answered;
    QStringList m_found;
    QStringList m_titles;
    QStringList m_texts;
    QTimer m_poll;
};

} // namespace

// The program's German, compiled from the shipped translation as the build compiles it, run
// over every page and dialog with the real message boxes, the sample event open.
class GermanWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        QVERIFY(test::compileTranslation(QStringLiteral(QUORVANE_TRANSLATIONS "/quorvane_de.ts"),
                                         m_folder.filePath(u"quorvane_de.qm"_s)));
        m_english = englishWords();
        QVERIFY(m_english.contains(u"standings"_s));
        m_translators = ui::installTranslations(QLocale(u"de_DE"_s), m_folder.path());
        QCOMPARE(m_translators.size(), std::size_t{2});
        // Made after the translation is in, as the program makes its window.
        m_window = std::make_unique<ui::TSwissPairs>(m_prompts, m_random);
        m_prompts.setWindow(m_window.get());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->findChild<QAction*>(u"OpenSampleEvent"_s)->trigger();
        QVERIFY(m_window->model().NPairs == 12);
        m_data = dataOf(m_window->model());
    }

    // Every page, the draw in both of its views, with the menus and the status bar.
    void everyPageIsGerman() {
        BoxReader boxes(m_english, m_data, {m_restart});
        auto* tabs = m_window->findChild<QTabWidget*>(u"PageControl1"_s);
        QCOMPARE(tabs->count(), 6);
        QStringList english;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            english << englishLeftOn(*m_window, m_english, m_data);
            if (tabs->currentWidget()->findChild<QPushButton*>(u"ViewNameButton"_s)) {
                QTest::mouseClick(
                    tabs->currentWidget()->findChild<QPushButton*>(u"ViewNameButton"_s),
                    Qt::LeftButton);
                english << englishLeftOn(*m_window, m_english, m_data);
            }
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
        QCOMPARE(tabs->tabText(5), u"Stand"_s);
    }

    // German runs longer than English: every caption and grid heading still shows whole and no
    // other control lies over a label, at the size the window was drawn at and enlarged, and the
    // tabs still end left of the round buttons that stand over their row.
    void germanCaptionsShowWhole_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("as drawn") << QSize(772, 589);
        QTest::newRow("enlarged") << QSize(1600, 1000);
    }
    void germanCaptionsShowWhole() {
        QFETCH(QSize, size);
        BoxReader boxes(m_english, m_data, {m_restart});
        auto* tabs = m_window->findChild<QTabWidget*>(u"PageControl1"_s);
        m_window->resize(size);
        QTRY_COMPARE(m_window->size(), size);
        QStringList cut;
        // Event Setup comes last: leaving it would ask whether to restart the event.
        for (int i = tabs->count() - 1; i >= 0; --i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents(); // the grid hears of its filled cells
            QVERIFY(!m_window->grab().isNull());
            cut << test::cutCaptions(*m_window, *tabs) << test::coveredLabels(*tabs)
                << cutHeadings(*tabs->currentWidget());
        }
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(u", "_s)));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", "_s)));
        const QTabBar* bar = tabs->tabBar();
        const int tabsEnd =
            bar->mapTo(m_window.get(), bar->tabRect(bar->count() - 1).topRight()).x();
        QVERIFY(tabsEnd < m_window->findChild<QPushButton*>(u"PreviousRound"_s)->x());
    }

    // The help window's own controls and every page of the manual.
    void helpIsGerman() {
        m_window->findChild<QAction*>(u"QuorvaneHelp"_s)->trigger();
        auto* help = m_window->findChild<ui::HelpWindow*>();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QStringList english = englishLeftOn(*help, m_english, m_data);
        // The manual's own pages as the browser shows them, but the command lines and files
        // they quote, set in the fixed font (monospace) of their tt and pre: the program's
        // options are the same in every language. German prose has a few words of its own that
        // English writes too.
        const QSet<QString> germanToo{u"was"_s, u"west"_s, u"html"_s, u"hand"_s,
                                      u"np"_s,  u"plus"_s, u"minus"_s};
        QTextBrowser* browser = help->browser();
        QCOMPARE(browser->source().path(), u"/manual/de/setting-up.html"_s);
        for (const QString& page : QDir(u":/manual/de"_s).entryList({u"*.html"_s})) {
            browser->setSource(QUrl(u"qrc:/manual/de/"_s + page));
            for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
                QString prose;
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const QTextFragment text = it.fragment();
                    const bool quoted =
                        text.charFormat().fontFamilies().toStringList().contains(u"monospace"_s);
                    prose += quoted ? u" "_s : text.text();
                }
                for (const QString& word : wordsOf(prose)) {
                    if (m_english.contains(word) && !germanToo.contains(word)) {
                        english << u"\"%1\" in \"%2\" on %3"_s.arg(word, b.text(), page);
                    }
                }
            }
        }
        help->close();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
        QCOMPARE(help->windowTitle(), u"Quorvane-Hilfe"_s);
    }

    // The draw's reasons window and the reasons it shows.
    void drawReasonsAreGerman() {
        auto* tabs = m_window->findChild<QTabWidget*>(u"PageControl1"_s);
        tabs->setCurrentIndex(2);
        tabs->currentWidget()->findChild<QPushButton*>(u"WhyButton"_s)->click();
        auto* reasons = tabs->currentWidget()->findChild<QDialog*>(u"DrawReasonsWindow"_s);
        QVERIFY(reasons);
        QVERIFY(QTest::qWaitForWindowExposed(reasons));
        const QStringList english = englishLeftOn(*reasons, m_english, m_data);
        // The reasons themselves, in the window's text box, are German but for the ordinals.
        const QString why = reasons->findChild<QPlainTextEdit*>()->toPlainText();
        QVERIFY(!why.isEmpty());
        for (const QString& word : {u"Drawn"_s, u"Table"_s, u" play "_s, u"Not "_s}) {
            QVERIFY2(!why.contains(word), qPrintable(why));
        }
        reasons->close();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    }

    // The live results dialog, before and while shared, and the players' pages it serves.
    void liveResultsAreGerman() {
        m_window->findChild<QAction*>(u"ShareLiveResults"_s)->trigger();
        auto* live = m_window->findChild<ui::LiveResultsDialog*>(u"LiveResults"_s);
        QVERIFY(live);
        QVERIFY(QTest::qWaitForWindowExposed(live));
        QStringList english = englishLeftOn(*live, m_english, m_data);
        live->findChild<QAbstractButton*>(u"LiveLocalOnly"_s)->setChecked(true);
        live->findChild<QSpinBox*>(u"LivePort"_s)->setValue(loopback::freeLoopbackPort());
        live->findChild<QAbstractButton*>(u"LiveStart"_s)->click();
        QVERIFY(live->findChild<QLabel*>(u"LiveStatus"_s)->text().startsWith(u"Nur auf"_s));
        english << englishLeftOn(*live, m_english, m_data);
        // The players' pages: the standings and a pair's, every heading German.
        QNetworkAccessManager browser;
        const quint16 port =
            static_cast<quint16>(live->findChild<QSpinBox*>(u"LivePort"_s)->value());
        for (const QString& path : {u"/"_s, u"/pair/1"_s}) {
            // The pages are made a moment after sharing begins; until then the server says so.
            loopback::Reply page;
            QTRY_VERIFY_WITH_TIMEOUT((page = loopback::fetch(browser, port, path)).status == 200,
                                     10000);
            QVERIFY(page.body.contains("<html lang=\"de\">"));
            QVERIFY(page.body.contains("Ergebnisse des Paarturniers"));
            english << englishLeftIn(pageTexts(page.body), m_english, m_data, path);
        }
        const QByteArray round = loopback::fetch(browser, port, u"/round/1"_s).body;
        QVERIFY(round.contains("<h2>Begegnungen der Runde 1</h2>"));
        QVERIFY(round.contains("<th>Tisch</th>"));
        QVERIFY(round.contains("content:\"Tisch \""));
        live->findChild<QAbstractButton*>(u"LiveStop"_s)->click();
        live->close();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    }

    // The prompts as the real boxes show them: a message, the shortcuts, About, the question
    // whether to restart the event (declined), the results sheets' question and what the
    // printer says, the question before a draw is replaced, the draw basis dialog, the VP
    // adjustment and withdrawal dialogs, and Save/Discard/Cancel.
    void boxesAndDialogsAreGerman() {
        BoxReader boxes(m_english, m_data, {m_restart});
        auto* tabs = m_window->findChild<QTabWidget*>(u"PageControl1"_s);
        tabs->setCurrentIndex(0);
        for (int round = 0; round < 5; ++round) {
            m_window->findChild<QPushButton*>(u"PreviousRound"_s)->click();
        }
        m_window->findChild<QAction*>(u"KeyboardShortcuts"_s)->trigger();
        m_window->findChild<QAction*>(u"About"_s)->trigger();
        tabs->setCurrentIndex(2);
        m_window->findChild<QAction*>(u"PrintResults"_s)->trigger();
        tabs->currentWidget()->findChild<QPushButton*>(u"SetupDraw"_s)->click();
        tabs->setCurrentIndex(4);
        for (const QString& ruling : {u"IMPResultsAdjustButton"_s, u"IMPResultsWithdrawButton"_s}) {
            tabs->currentWidget()->findChild<QPushButton*>(ruling)->click();
        }
        m_window->findChild<QAction*>(u"NewEvent"_s)->trigger();

        QVERIFY2(boxes.english().isEmpty(), qPrintable(boxes.english().join(u'\n')));
        const QStringList texts = boxes.texts();
        for (const QString& shown : {u"Vor Runde 1 geht es nicht!"_s, u"&Ja"_s, u"&Nein"_s,
                                     u"&Verwerfen"_s, u"&Abbrechen"_s, u"Zufällig auslosen"_s}) {
            QVERIFY2(texts.contains(shown), qPrintable(shown));
        }
        for (const QString& title :
             {u"Grundlage der Auslosung wählen"_s, u"VP-Korrektur"_s, u"Paar zurückziehen"_s}) {
            QVERIFY2(boxes.titles().contains(title), qPrintable(title));
        }
        QVERIFY(!texts.filter(u"Laufzettel"_s).isEmpty());
    }

private:
    QTemporaryDir m_folder;
    QSet<QString> m_english;
    QStringList m_data;
    // Leaving Event Setup asks this; declined, the sample event stays as it is.
    const QString m_restart = u"Das Turnier neu beginnen"_s;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    ui::QtPrompts m_prompts;
    Random m_random{1};
    std::unique_ptr<ui::TSwissPairs> m_window;
};

QTEST_MAIN(GermanWindowTest)
#include "german_window_test.moc"
