#include "support/CompiledTranslation.h"
#include "support/ModalAnswer.h"
#include "support/WindowHarness.h"
#include "ui/common/Translations.h"
#include "ui/prompts/QtPrompts.h"

#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using quorvane::test::ModalAnswer;
using quorvane::test::WindowHarness;
using quorvane::ui::installTranslations;
using quorvane::ui::QtPrompts;
using quorvane::ui::SaveChoice;

namespace {

// The texts of the box's buttons, in order, before it is answered with the button given.
std::function<void(QWidget*)> readButtons(QMessageBox::StandardButton answer, QStringList& texts) {
    return [answer, &texts](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        for (const QAbstractButton* button : box->buttons()) {
            texts << button->text();
        }
        texts.sort();
        box->button(answer)->click();
    };
}

} // namespace

// A German translation of a few of the window's texts, compiled with lrelease from
// data/quorvane_de.ts as the build compiles the program's own.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        QVERIFY(quorvane::test::compileTranslation(
            QStringLiteral(QUORVANE_TEST_DATA "/quorvane_de.ts"),
            m_folder.filePath(QStringLiteral("quorvane_de.qm"))));
    }

    // Texts with a translation change, placeholders filled in the translated text; the others
    // stay as written.
    void windowShowsTheTranslatedTexts() {
        const auto translators = installTranslations(QLocale(QLocale::German), m_folder.path());
        QVERIFY(!translators.empty());
        WindowHarness harness;
        QVERIFY(harness.start());
        QCOMPARE(harness.window.windowTitle(),
                 QStringLiteral("Untitled[*] - Quorvane Turnierauswertung"));
        QCOMPARE(harness.pageControl()->tabText(0), QStringLiteral("Turnierangaben"));
        QCOMPARE(harness.pageControl()->tabText(1), QStringLiteral("Pair Names"));

        harness.click("PreviousRound");
        QCOMPARE(harness.prompts.messages(),
                 QStringList{QStringLiteral("Vor Runde 1 geht es nicht!")});

        QVERIFY(harness.showPage(QStringLiteral("Draw")));
        QCOMPARE(harness.find<QLabel>("DrawPageTitle")->text(),
                 QStringLiteral("Auslosung für Runde 1"));
    }

    // Pages are told apart by their captions: a translated caption must still run its page's
    // exit routine when the page is left.
    void translatedPageStillChecksWhatWasTyped() {
        const auto translators = installTranslations(QLocale(QLocale::German), m_folder.path());
        WindowHarness harness;
        QVERIFY(harness.start());
        QCOMPARE(harness.pageShown(), QStringLiteral("Turnierangaben"));
        harness.setText("NumberOfPairs", QStringLiteral("1"));
        QVERIFY(harness.showPage(QStringLiteral("Pair Names")));
        const QStringList messages = harness.prompts.messages();
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages.constFirst(), QStringLiteral("Bitte die Zahl der Paare neu eingeben."));
    }

    // Qt's standard buttons come in the same language, from the translations that came with Qt.
    void qtsOwnTextsFollowTheLocale() {
        const auto translators = installTranslations(QLocale(QLocale::German), m_folder.path());
        QCOMPARE(translators.size(), std::size_t{2});
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    }

    // A language the folder has no translation for keeps the texts as written, and so does a
    // window made once the translation is gone.
    void untranslatedLanguageKeepsTheSourceTexts() {
        { const auto translators = installTranslations(QLocale(QLocale::German), m_folder.path()); }
        const auto translators = installTranslations(QLocale(QLocale::French), m_folder.path());
        WindowHarness harness;
        QVERIFY(harness.start());
        QCOMPARE(harness.window.windowTitle(),
                 QStringLiteral("Untitled[*] - Quorvane Scoring Program"));
        QCOMPARE(harness.pageControl()->tabText(0), QStringLiteral("Event Setup"));
        harness.click("PreviousRound");
        QCOMPARE(harness.prompts.messages(),
                 QStringList{QStringLiteral("Cannot go earlier than round 1!")});
    }

    // For a language the program has no translation for, Qt's own buttons stay as written too,
    // though Qt carries that language: a question is never asked half in French.
    void qtsOwnTextsStayEnglishWithoutTheProgramsTranslation() {
        QVERIFY(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                              QStringLiteral("/qtbase_fr.qm")));
        const auto translators =
            installTranslations(QLocale(QStringLiteral("fr_FR")), m_folder.path());
        QVERIFY(translators.empty());
        QtPrompts prompts;
        QStringList yesNo;
        {
            ModalAnswer answer(readButtons(QMessageBox::No, yesNo));
            QVERIFY(!prompts.askYesNo(QStringLiteral("Restart?")));
            QVERIFY(answer.answered());
        }
        QCOMPARE(yesNo, (QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}));
        QStringList saveChanges;
        {
            ModalAnswer answer(readButtons(QMessageBox::Cancel, saveChanges));
            QCOMPARE(prompts.askSaveChanges(QStringLiteral("Save them first?")),
                     SaveChoice::Cancel);
            QVERIFY(answer.answered());
        }
        QCOMPARE(saveChanges, (QStringList{QStringLiteral("&Cancel"), QStringLiteral("&Discard"),
                                           QStringLiteral("&Save")}));
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
