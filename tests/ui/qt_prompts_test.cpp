/*
 * Drives the prompt class through real Qt dialogs and checks both what each dialog shows and what
 * the call returns. The prompt calls block while their dialog is open, so a test first sets up a
 * ModalAnswer with a handler, then makes the call. The handler inspects the open dialog, copies
 * what it needs into the test's locals and closes it; the test body then compares those copies
 * with the returned value. The status bar announcement opens no dialog and is checked on the
 * window's own label and timer.
 */
#include "engine/Model.h"
#include "support/ModalAnswer.h"
#include "support/ScreenReader.h"
#include "ui/prompts/QtPrompts.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

using quorvane::test::ModalAnswer;
using quorvane::ui::FileDialogKind;
using quorvane::ui::QtPrompts;
using quorvane::ui::RecoveryChoice;
using quorvane::ui::SaveChoice;
using namespace Qt::Literals::StringLiterals;

namespace {

// Records the box and presses one of its buttons.
struct BoxSeen {
    // The order of the fields matters: press() fills the struct by position, so a field added or
    // moved here must be added or moved there too.
    QString text;
    QMessageBox::StandardButtons buttons;
    // NoIcon here and AutoText below differ from the Critical and PlainText the tests expect, so a
    // record that was never filled cannot pass those checks.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QStringList captions;
};

// The handler holds the button by value but the record by reference, so the BoxSeen must outlive
// the ModalAnswer that keeps the handler. The tests ensure this by declaring the record first.
std::function<void(QWidget*)> press(QMessageBox::StandardButton button, BoxSeen& seen) {
    return [button, &seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failed QVERIFY returns from this lambda only. The failure is recorded, but the test
        // body goes on after the prompt call.
        QVERIFY(box);
        QStringList captions;
        for (const QAbstractButton* answer : box->buttons()) {
            captions << answer->text();
        }
        // The order of a message box's buttons differs between platforms, so the captions are
        // sorted before they are compared.
        captions.sort();
        seen = {box->text(), box->standardButtons(), box->icon(), box->textFormat(), captions};
        // The click comes last because it closes the box; everything the test wants to know has
        // been copied by then.
        box->button(button)->click();
    };
}

} // namespace

class QtPromptsTest : public QObject {
    Q_OBJECT

private slots:
    void messageHasOnlyOK() {
        QWidget window;
        window.setWindowTitle(u"Quorvane Scoring Program"_s);
        QtPrompts prompts;
        prompts.setWindow(&window);
        BoxSeen seen;
        // The answer must be in place before showMessage, which does not return until the box is
        // closed.
        ModalAnswer answer(press(QMessageBox::Ok, seen));
        prompts.showMessage(u"Please start the event first."_s);
        QVERIFY(answer.answered());
        QCOMPARE(seen.text, u"Please start the event first."_s);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The ampersand is part of the button's text and marks the letter that works with Alt.
        QCOMPARE(seen.captions, QStringList{u"&OK"_s});
    }

    void questionHasYesAndNo_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void questionHasYesAndNo() {
        QFETCH(bool, yes);
        QtPrompts prompts;
        BoxSeen seen;
        ModalAnswer answer(press(yes ? QMessageBox::Yes : QMessageBox::No, seen));
        QCOMPARE(prompts.askYesNo(u"Restart?"_s), yes);
        QVERIFY(answer.answered());
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        // The sorted order, with No before Yes, whatever order the box shows them in.
        QCOMPARE(seen.captions, (QStringList{u"&No"_s, u"&Yes"_s}));
    }

    // A routine success needs no key: it stands in the status bar for ten seconds, a screen
    // reader hears of it, and it then goes.
    void successIsAnnouncedInTheStatusBar() {
        QMainWindow window;
        QtPrompts prompts;
        prompts.setWindow(&window);
        window.show();
        // The label counts as visible only when the window holding it is shown, so the test waits
        // for the window first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList heard;
        const quorvane::test::ScreenReader reader([&](QAccessibleEvent* event) {
            // Either event is accepted as the announcement; what matters is the name the reader
            // would speak.
            if (event->type() == QAccessible::Alert || event->type() == QAccessible::NameChanged) {
                heard << event->accessibleInterface()->text(QAccessible::Name);
            }
        });
        prompts.announce(u"OK, all information has been saved to /tmp/a.sbk"_s);
        auto* label = window.statusBar()->findChild<QLabel*>(u"StatusAnnouncement"_s);
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->text(), u"OK, all information has been saved to /tmp/a.sbk"_s);
        // What was heard is checked only when the reader reports that it listens. The label's text
        // is checked either way.
        if (reader.listens()) {
            QVERIFY(heard.contains(u"OK, all information has been saved to /tmp/a.sbk"_s));
        }
        auto* timer = window.findChild<QTimer*>(u"StatusAnnouncementTimer"_s);
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 10'000);
        // The interval of 10,000 ms has been checked, so it is cut to 1 ms. QTRY_COMPARE then runs
        // the event loop until the label is empty, without a ten-second wait.
        timer->setInterval(1);
        timer->start();
        QTRY_COMPARE(label->text(), QString());
    }

    void errorIsShownAsCritical() {
        QtPrompts prompts;
        BoxSeen seen;
        ModalAnswer answer(press(QMessageBox::Ok, seen));
        prompts.reportError(u"Cannot write the file."_s);
        QVERIFY(answer.answered());
        QCOMPARE(seen.text, u"Cannot write the file."_s);
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }

    // A message may carry a file's or a pair's name: markup in it is shown as typed.
    void everyBoxShowsItsTextAsPlainText_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("message") << 0;
        QTest::newRow("question") << 1;
        QTest::newRow("error") << 2;
    }
    void everyBoxShowsItsTextAsPlainText() {
        QFETCH(int, kind);
        QtPrompts prompts;
        BoxSeen seen;
        const QString text = u"Cannot load <b>Swiss</b>.sbk"_s;
        // The handler must press a button the box has: kind 1 is the question, which has no OK and
        // is answered No, while kinds 0 and 2 are closed with OK.
        ModalAnswer answer(press(kind == 1 ? QMessageBox::No : QMessageBox::Ok, seen));
        if (kind == 0) {
            prompts.showMessage(text);
        } else if (kind == 1) {
            prompts.askYesNo(text);
        } else {
            prompts.reportError(text);
        }
        QVERIFY(answer.answered());
        QCOMPARE(seen.text, text);
        // This is the check that decides: text() returns the string with its tags in either
        // format, but under AutoText the b tags would be taken as markup and vanish from view.
        QCOMPARE(seen.format, Qt::PlainText);
    }

    // Each answer of the unsaved-changes box, and Save as the default that Enter presses.
    void saveChangesHasSaveDiscardCancel_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("choice");
        QTest::newRow("Save") << int(QMessageBox::Save) << int(SaveChoice::Save);
        QTest::newRow("Discard") << int(QMessageBox::Discard) << int(SaveChoice::Discard);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << int(SaveChoice::Cancel);
    }
    void saveChangesHasSaveDiscardCancel() {
        QFETCH(int, button);
        QFETCH(int, choice);
        QtPrompts prompts;
        BoxSeen seen;
        bool saveIsDefault = false;
        bool cancelIsEscape = false;
        ModalAnswer answer([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // Both buttons are compared while the box is open. Two null pointers would also be
                // equal, but the later check of seen.buttons proves that Save and Cancel exist.
                saveIsDefault = box->defaultButton() == box->button(QMessageBox::Save);
                cancelIsEscape = box->escapeButton() == box->button(QMessageBox::Cancel);
            }
            // press() builds a handler that is called at once on the same box. It has to follow
            // the two checks above, since it closes the box.
            press(static_cast<QMessageBox::StandardButton>(button), seen)(modal);
        });
        QCOMPARE(int(prompts.askSaveChanges(u"Save them first?"_s)), choice);
        QVERIFY(answer.answered());
        QVERIFY(saveIsDefault);
        QVERIFY(cancelIsEscape);
        QCOMPARE(seen.text, u"Save them first?"_s);
        QCOMPARE(seen.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(seen.captions, (QStringList{u"&Cancel"_s, u"&Discard"_s, u"&Save"_s}));
    }

    // Each kind of dialog with its title, button, filters and start folder, proposing the name.
    // The recovery offer: Return restores, Escape puts it off, and each answer has its key.
    void recoveryOfferDefaultsToRestore_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("choice");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(RecoveryChoice::Restore);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(RecoveryChoice::NotNow);
        QTest::newRow("Alt+D") << int(Qt::Key_D) << int(RecoveryChoice::Discard);
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(RecoveryChoice::NotNow);
    }
    void recoveryOfferDefaultsToRestore() {
        QFETCH(int, key);
        QtPrompts prompts;
        QStringList buttons;
        ModalAnswer answer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            // The letters reach their buttons only with Alt, while Return and Escape are sent
            // bare: Key_D goes out as Alt+D and picks Discard.
            const bool letter = key == Qt::Key_D || key == Qt::Key_N;
            QTest::keyClick(box, Qt::Key(key), letter ? Qt::AltModifier : Qt::NoModifier);
        });
        const RecoveryChoice choice = prompts.askRecovery(u"Restore the unsaved event?"_s);
        QVERIFY(answer.answered());
        // QTEST reads the expected value from the "choice" column itself, which holds an int,
        // hence the cast.
        QTEST(int(choice), "choice");
        buttons.sort();
        QCOMPARE(buttons, (QStringList{u"&Discard"_s, u"&Not Now"_s, u"&Restore"_s}));
    }

    void fileDialogsOfEachKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("acceptMode");
        // Open needs a file that is there, since the dialog refuses a missing one. Save gets a
        // free name, since an existing one would bring up a second box asking about overwriting.
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("Open") << int(FileDialogKind::Open) << u"Open Event"_s
                              << int(QFileDialog::AcceptOpen) << true;
        QTest::newRow("Save") << int(FileDialogKind::Save) << u"Save Event"_s
                              << int(QFileDialog::AcceptSave) << false;
    }
    void fileDialogsOfEachKind() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(int, acceptMode);
        QFETCH(bool, fileExists);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"Swiss003.sbk"_s);
        if (fileExists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QWidget window;
        QtPrompts prompts;
        prompts.setWindow(&window);
        QString proposed;
        QString startFolder;
        ModalAnswer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), title);
            QCOMPARE(int(dialog->acceptMode()), acceptMode);
            QCOMPARE(dialog->nameFilters(),
                     (QStringList{u"Event files (*.sbk)"_s, u"All files (*)"_s}));
            QCOMPARE(dialog->selectedNameFilter(), u"Event files (*.sbk)"_s);
            startFolder = dialog->directory().absolutePath();
            // The proposed name is read before selectFile replaces the selection. value(0) gives
            // an empty string if nothing is selected, so the comparison fails instead of the
            // index.
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(path);
            // accept() is protected in QFileDialog, so it is invoked by name as a slot.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const auto chosen = prompts.chooseFile(
            {static_cast<FileDialogKind>(kind), folder.path(), u"Swiss003.sbk"_s});
        QVERIFY(answer.answered());
        QCOMPARE(chosen, std::optional<QString>(path));
        QCOMPARE(proposed, u"Swiss003.sbk"_s);
        QCOMPARE(startFolder, QDir(folder.path()).absolutePath());
    }

    // The web site's folder is one that exists, chosen among folders only, starting where the
    // event files are.
    void theFolderDialogChoosesAFolder() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The folder to choose is made first because Directory mode accepts only an existing one.
        QVERIFY(QDir(folder.path()).mkdir(u"site"_s));
        QWidget window;
        QtPrompts prompts;
        prompts.setWindow(&window);
        QString startFolder;
        ModalAnswer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), u"Folder of the Web Site"_s);
            QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
            QVERIFY(dialog->testOption(QFileDialog::ShowDirsOnly));
            startFolder = dialog->directory().absolutePath();
            // The chosen folder lies below the start folder, so the result cannot be mistaken for
            // the start folder handed back.
            dialog->selectFile(folder.filePath(u"site"_s));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        const auto chosen =
            prompts.chooseFile({FileDialogKind::ExportFolder, folder.path(), QString()});
        QVERIFY(answer.answered());
        QCOMPARE(startFolder, QDir(folder.path()).absolutePath());
        QCOMPARE(chosen, std::optional<QString>(folder.filePath(u"site"_s)));
    }

    // A rejected dialog must give nullopt, which differs from an optional holding an empty path.
    void cancellingTheFileDialogGivesNoFile() {
        QtPrompts prompts;
        ModalAnswer answer([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        QCOMPARE(prompts.chooseFile({FileDialogKind::Open, QDir::homePath(), u"Swiss001.sbk"_s}),
                 std::nullopt);
        QVERIFY(answer.answered());
    }

    void drawBasisDialogHasItsTitle() {
        QWidget window;
        QtPrompts prompts;
        prompts.setWindow(&window);
        auto model = std::make_unique<quorvane::EventModel>();
        QString title;
        ModalAnswer answer([&](QWidget* modal) {
            // The title is copied before the dialog is rejected and compared once chooseDrawBasis
            // has returned.
            title = modal->windowTitle();
            qobject_cast<QDialog*>(modal)->reject();
        });
        prompts.chooseDrawBasis(*model);
        QVERIFY(answer.answered());
        QCOMPARE(title, u"Choose the Draw Basis"_s);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(QtPromptsTest)
#include "qt_prompts_test.moc"
