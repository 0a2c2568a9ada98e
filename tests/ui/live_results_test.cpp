// The window's live results as the director works them: the menu, the dialog's Start and
// Stop, the address and its QR code, the remembered choices, and the pages following the
// window's event. Every server here listens on 127.0.0.1 only ("This computer only").

#include "engine/EventFile.h"
#include "serve/LiveResults.h"
#include "support/LoopbackHttp.h"
#include "support/SmallEvent.h"
#include "support/WindowHarness.h"
#include "ui/live/LiveResultsControl.h"
#include "ui/live/LiveResultsDialog.h"
#include "ui/live/QrCodeView.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>

using quorvane::test::WindowHarness;
using quorvane::ui::LiveResultsDialog;
using quorvane::ui::Settings;
using namespace Qt::Literals::StringLiterals;

namespace {

// The box round the dark modules of a grabbed code.
QRect darkBox(const QImage& image) {
    // The box starts out null, and uniting a null rectangle with another gives the other, so the
    // first dark pixel sets it and later ones stretch it. Dark pixels at (10, 10) and (19, 29)
    // alone give a box of 10 by 20. An image without a dark pixel gives an empty box, which the
    // caller has to check for.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 64) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The closing slash counts: tests compare this text whole with the address list, the code's text
// and what the QR reader prints.
QString localAddress(quint16 port) {
    return u"http://127.0.0.1:%1/"_s.arg(port);
}

// Adds to the window harness the steps a director takes in the dialog, and a network client to
// fetch the pages as a phone would. openDialog() must come before inDialog() and whatever uses it,
// since inDialog() goes through the found dialog without a null check.
class LiveHarness : public WindowHarness {
public:
    LiveResultsDialog* openDialog() {
        find<QAction>("ShareLiveResults")->trigger();
        auto* dialog = window.findChild<LiveResultsDialog*>(u"LiveResults"_s);
        if (dialog != nullptr) {
            // A known size to start from, for the test that compares heights and code sizes later.
            dialog->resize(420, 640);
        }
        return dialog;
    }
    template <typename T> T* inDialog(const char* name) {
        return window.findChild<LiveResultsDialog*>(u"LiveResults"_s)
            ->findChild<T*>(QLatin1String(name));
    }
    // Start on this computer only, at the port.
    void startLocal(quint16 port) {
        // Both choices are made before the click, because the port field is disabled while sharing
        // runs. The click goes through the dialog's own button, so the status line and the
        // remembered settings are exercised along with the server.
        inDialog<QCheckBox>("LiveLocalOnly")->setChecked(true);
        inDialog<QSpinBox>("LivePort")->setValue(port);
        QTest::mouseClick(inDialog<QPushButton>("LiveStart"), Qt::LeftButton);
    }
    QString status() { return inDialog<QLabel>("LiveStatus")->text(); }
    // This is the window's own sharing object, so a test can check the server's state apart from
    // what the dialog says about it.
    quorvane::serve::LiveResults& live() { return window.liveResults().live(); }
    quint16 sharedPort() { return live().port(); }

    QNetworkAccessManager client;
};

// The event file of an event named as given.
QString savedEvent(const QTemporaryDir& folder, const std::string& name) {
    // Six pairs, so that the server test can ask for the page of pair 6. The file lies in the
    // caller's temporary folder and goes when that folder object is destroyed, so the folder must
    // outlive the use of the path.
    auto model = smallEvent(6, 2, 2, 4);
    model->EventNameStr = name;
    const QString path = folder.filePath(u"Swiss001.sbk"_s);
    quorvane::SaveEvent(*model, path.toStdString());
    return path;
}

} // namespace

class LiveResultsTest : public QObject {
    Q_OBJECT

private slots:
    void menuOpensTheDialogUnshared() {
        LiveHarness h;
        QVERIFY(h.start());
        auto* menu = h.find<QMenu>("LiveResultsMenu");
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->title(), u"&Live Results"_s);
        QCOMPARE(h.find<QAction>("ShareLiveResults")->text(),
                 u"&Share live results on this network..."_s);
        LiveResultsDialog* dialog = h.openDialog();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        // Not modal, so the director can go on working in the window while the dialog stays open.
        QVERIFY(!dialog->isModal());
        QCOMPARE(h.status(), u"The live results are not shared."_s);
        // The port and the unticked box are the defaults, as nothing has been remembered yet.
        QCOMPARE(h.inDialog<QSpinBox>("LivePort")->value(), 8080);
        QVERIFY(!h.inDialog<QCheckBox>("LiveLocalOnly")->isChecked());
        QVERIFY(h.inDialog<QPushButton>("LiveStart")->isEnabled());
        QVERIFY(!h.inDialog<QPushButton>("LiveStop")->isEnabled());
        QVERIFY(!h.inDialog<quorvane::ui::QrCodeView>("LiveQrCode")->isVisible());
        QVERIFY(!h.live().isSharing());
    }

    void startServesTheWindowsEventUntilStop() {
        QTemporaryDir folder;
        LiveHarness h;
        QVERIFY(h.start());
        h.openDialog();
        const quint16 port = loopback::freeLoopbackPort();
        h.startLocal(port);
        QVERIFY(h.live().isSharing());
        QCOMPARE(h.sharedPort(), port);
        QCOMPARE(h.status(), u"Shared on this computer only, at:"_s);
        auto* address = h.inDialog<QComboBox>("LiveAddress");
        // Sharing on this computer only leaves a single address to offer.
        QCOMPARE(address->count(), 1);
        QCOMPARE(address->currentText(), localAddress(port));
        auto* code = h.inDialog<quorvane::ui::QrCodeView>("LiveQrCode");
        QVERIFY(code->isVisible());
        QCOMPARE(code->text(), localAddress(port));
        QVERIFY(!h.inDialog<QSpinBox>("LivePort")->isEnabled());
        // Start records both that sharing is on and how, which is what lets the next session
        // resume it. The extra parentheses below keep the macro from splitting the braces at their
        // comma.
        QVERIFY(h.window.session().settings().liveResultsShared());
        QCOMPARE(h.window.session().settings().liveResultsOptions(),
                 (quorvane::serve::ShareOptions{port, true}));

        // The window opens an event: the next fetch of the standings shows it.
        QVERIFY(h.window.openEventFile(savedEvent(folder, "Thursday Swiss at Merriton")));
        // The fetch is repeated until the name turns up or ten seconds pass. The event is opened
        // after Start, so this shows the running server following the window without being started
        // again.
        QTRY_VERIFY_WITH_TIMEOUT(
            loopback::fetch(h.client, port, u"/"_s).body.contains("Thursday Swiss at Merriton"),
            10'000);
        QCOMPARE(loopback::fetch(h.client, port, u"/pair/6"_s).status, 200);

        QTest::mouseClick(h.inDialog<QPushButton>("LiveStop"), Qt::LeftButton);
        QVERIFY(!h.live().isSharing());
        QCOMPARE(h.status(), u"The live results are not shared."_s);
        QVERIFY(!h.window.session().settings().liveResultsShared());
        // Status 0 stands for no HTTP answer at all: the port no longer serves, rather than
        // serving an error page.
        QCOMPARE(loopback::fetch(h.client, port, u"/"_s).status, 0);
    }

    // What the phones' cameras see: the code drawn in the dialog, read by a QR reader.
    void qrCodeReadsAsTheAddress() {
        LiveHarness h;
        QVERIFY(h.start());
        h.openDialog();
        h.startLocal(loopback::freeLoopbackPort());
        auto* code = h.inDialog<quorvane::ui::QrCodeView>("LiveQrCode");
        QTemporaryDir folder;
        const QString picture = folder.filePath(u"code.png"_s);
        // PNG loses nothing, so the reader gets the very pixels the dialog drew.
        QVERIFY(code->grab().save(picture));
        QProcess reader;
        // With --raw the reader prints the decoded text without the name of the code type, and -q
        // drops its summary. What remains is the address and a line end, which trimmed() removes
        // below.
        reader.start(u"zbarimg"_s, {u"--raw"_s, u"-q"_s, picture});
        QVERIFY2(reader.waitForFinished(30'000), "zbarimg (Debian zbar-tools) did not run");
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(),
                 localAddress(h.sharedPort()));
    }

    // The code is drawn at one size however large the dialog, and again when shared anew; the
    // dialog gives up the code's room once stopped.
    void codeKeepsItsSizeAndTheDialogShrinksOnStop() {
        LiveHarness h;
        QVERIFY(h.start());
        auto* dialog = h.openDialog();
        const quint16 port = loopback::freeLoopbackPort();
        h.startLocal(port);
        auto* code = h.inDialog<quorvane::ui::QrCodeView>("LiveQrCode");
        // The dark modules are measured rather than the widget, whose own size may change with the
        // dialog. The check for an empty box matters, as two blank grabs would compare equal.
        const QRect drawn = darkBox(code->grab().toImage());
        QVERIFY(!drawn.isEmpty());
        // Taken before the dialog is enlarged: after Stop it must fall from 1000 to this height
        // less the code's, or lower, while the width stays at 700.
        const int shared = dialog->height();
        dialog->resize(700, 1000);
        QCOMPARE(darkBox(code->grab().toImage()).size(), drawn.size());

        QTest::mouseClick(h.inDialog<QPushButton>("LiveStop"), Qt::LeftButton);
        // Retried, because a layout may settle only once the event loop has run.
        QTRY_VERIFY(dialog->height() <= shared - code->height());
        QCOMPARE(dialog->width(), 700);
        // Start is clicked directly, as the port and the local-only choice are still in the dialog
        // from the first time.
        QTest::mouseClick(h.inDialog<QPushButton>("LiveStart"), Qt::LeftButton);
        QVERIFY(h.live().isSharing());
        QCOMPARE(darkBox(code->grab().toImage()).size(), drawn.size());
    }

    void busyPortSaysWhy() {
        QTcpServer holder;
        // Port 0 lets the system pick a free one. The holder listens until the test ends, so Start
        // is bound to find that port taken.
        QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
        LiveHarness h;
        QVERIFY(h.start());
        h.openDialog();
        h.startLocal(holder.serverPort());
        QVERIFY(!h.live().isSharing());
        // Only the opening is compared, as the reason after the colon varies. Start stays enabled
        // for another try, and the failed attempt is not remembered as shared.
        QVERIFY2(h.status().startsWith(u"The live results could not be shared on port %1: "_s.arg(
                     holder.serverPort())),
                 qPrintable(h.status()));
        QVERIFY(h.inDialog<QPushButton>("LiveStart")->isEnabled());
        QVERIFY(!h.window.session().settings().liveResultsShared());
    }

    void sharingResumesAtTheNextStart() {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"quorvane.conf"_s);
        const quint16 port = loopback::freeLoopbackPort();
        {
            // The inner block ends this Settings object, after sync() has written the file, before
            // a second one opens the same file below.
            Settings fresh(file);
            QVERIFY(!fresh.liveResultsShared());
            QCOMPARE(fresh.liveResultsOptions(), quorvane::serve::ShareOptions{});
            fresh.setLiveResultsShared(true);
            fresh.setLiveResultsOptions({port, true});
            fresh.sync();
        }
        LiveHarness h;
        QVERIFY(h.start());
        // The harness began with settings of its own, so the sharing seen after beginSession() can
        // only come from the saved file.
        QVERIFY(!h.live().isSharing());
        h.window.beginSession(std::make_unique<Settings>(file), folder.filePath(u"recovery"_s));
        QVERIFY(h.live().isSharing());
        QCOMPARE(h.sharedPort(), port);
        QTRY_COMPARE_WITH_TIMEOUT(loopback::fetch(h.client, port, u"/"_s).status, 200, 10'000);
        // The dialog is opened only now: sharing resumed without it, and it must pick up the
        // running port, the ticked box and an enabled Stop.
        h.openDialog();
        QCOMPARE(h.inDialog<QSpinBox>("LivePort")->value(), int(port));
        QVERIFY(h.inDialog<QCheckBox>("LiveLocalOnly")->isChecked());
        QVERIFY(h.inDialog<QPushButton>("LiveStop")->isEnabled());
    }
};

QTEST_MAIN(LiveResultsTest)
#include "live_results_test.moc"
