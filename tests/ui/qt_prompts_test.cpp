#include "support/ModalAnswer.h"
#include "ui/QtPrompts.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>

using quorvane::test::ModalAnswer;
using quorvane::ui::QtPrompts;
using namespace Qt::Literals::StringLiterals;

namespace {

// Records the box and presses one of its buttons.
struct BoxSeen {
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
};

std::function<void(QWidget*)> press(QMessageBox::StandardButton button, BoxSeen& seen) {
    return [button, &seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        seen = {box->text(), box->standardButtons(), box->icon(), box->textFormat()};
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
        ModalAnswer answer(press(QMessageBox::Ok, seen));
        prompts.showMessage(u"Please start the event first."_s);
        QVERIFY(answer.answered());
        QCOMPARE(seen.text, u"Please start the event first."_s);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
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
        QCOMPARE(seen.format, Qt::PlainText);
    }

    void fileDialogProposesTheNameAndTakesAFileThatDoesNotExist() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QWidget window;
        QtPrompts prompts;
        prompts.setWindow(&window);
        const QString path = folder.filePath(u"Swiss003.sbk"_s);
        QString proposed;
        ModalAnswer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
            QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            QVERIFY(dialog->nameFilters().isEmpty() ||
                    dialog->nameFilters() == QStringList{u"All Files (*)"_s});
            proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->setDirectory(folder.path());
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QCOMPARE(prompts.chooseFile(u"Swiss003.sbk"_s), std::optional<QString>(path));
        QVERIFY(answer.answered());
        QCOMPARE(proposed, u"Swiss003.sbk"_s);
        QVERIFY(!QFile::exists(path));
    }

    void cancellingTheFileDialogGivesNoFile() {
        QtPrompts prompts;
        ModalAnswer answer([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        QCOMPARE(prompts.chooseFile(u"Swiss001.sbk"_s), std::nullopt);
        QVERIFY(answer.answered());
    }
};

QTEST_MAIN(QtPromptsTest)
#include "qt_prompts_test.moc"
