// quorvane --serve as a results screen in the club room runs it: the real program, serving an
// event file on 127.0.0.1 only, following the director's saves, refusing what it cannot serve
// and ending cleanly on SIGTERM and SIGINT.

#include "engine/EventFile.h"
#include "engine/Model.h"
#include "support/LoopbackHttp.h"
#include "support/RawConnection.h"
#include "support/SmallEvent.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int Wait = 10'000;

void saveEventNamed(const QString& path, const std::string& name) {
    auto model = smallEvent(6, 2, 2, 4);
    model->EventNameStr = name;
    quorvane::SaveEvent(*model, path.toStdString());
}

QStringList serveArguments(quint16 port, const QString& file) {
    return {u"--serve"_s, u"--local"_s, u"--port"_s, QString::number(port), file};
}

// The program as a desktop session starts it, at the usual limit of 1024 open files.
void startUnderTheDesktopLimit(QProcess& program, const QStringList& arguments) {
    program.start(u"/bin/sh"_s, QStringList{u"-c"_s, u"ulimit -n 1024 && exec \"$0\" \"$@\""_s,
                                            QStringLiteral(QUORVANE_PROGRAM)} +
                                    arguments);
}

// Connections that each send the start of a request and then one byte every so often, as a
// device that means to hold them open would, from the addresses given in turn.
class TricklingClients {
public:
    TricklingClients(quint16 port, int count, const QList<QByteArray>& addresses) {
        for (int i = 0; i < count; ++i) {
            m_connections.push_back(std::make_unique<loopback::RawConnection>(
                port, addresses[i % addresses.size()].constData()));
            m_connections.back()->send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
        }
    }
    void trickle() {
        for (auto& connection : m_connections) {
            connection->send("a");
        }
    }

private:
    std::vector<std::unique_ptr<loopback::RawConnection>> m_connections;
};

QList<QByteArray> addressesOf127(int count) {
    QList<QByteArray> addresses;
    for (int i = 0; i < count; ++i) {
        addresses.append("127.0.2." + QByteArray::number(i + 1));
    }
    return addresses;
}

// Waits until the program's standard output holds the text.
bool waitForOutput(QProcess& program, QByteArray& output, QByteArrayView text) {
    if (!program.waitForStarted(Wait)) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (!output.contains(text) && clock.elapsed() < Wait &&
           program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        output += program.readAllStandardOutput();
    }
    return output.contains(text);
}

} // namespace

class ServeCommandTest : public QObject {
    Q_OBJECT

private:
    QNetworkAccessManager m_client;

    bool standingsShow(quint16 port, QByteArrayView text) {
        return loopback::fetch(m_client, port, u"/"_s).body.contains(text);
    }

private slots:
    // The trickling clients need more descriptors than the desktop's soft limit.
    void initTestCase() {
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
        limit.rlim_cur = limit.rlim_max;
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &limit), 0);
        QVERIFY2(limit.rlim_cur >= 2'500, "the test needs 2500 open files");
    }

    // 1100 connections, each trickling a byte every two seconds, against the program at 1024
    // open files: first from one device, when the phones on other addresses are served
    // throughout, then from many addresses at once, filling every connection it allows. A save
    // made under either is read and served, and the program still stops at once.
    void aCrowdOfTricklingConnectionsStarvesNothing() {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"Swiss001.sbk"_s);
        saveEventNamed(file, "First Swiss");
        const quint16 port = loopback::freeLoopbackPort();
        QProcess program;
        startUnderTheDesktopLimit(program, serveArguments(port, file));
        QByteArray output;
        QVERIFY2(waitForOutput(program, output, "Stop with Ctrl+C."), output.constData());
        QTRY_VERIFY_WITH_TIMEOUT(standingsShow(port, "First Swiss"), Wait);

        {
            TricklingClients device(port, 1'100, {"127.0.0.9"});
            qint64 slowest = 0;
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; clock.elapsed() < 6'000; ++i) {
                if (i % 20 == 0) {
                    device.trickle();
                }
                if (i == 25) {
                    saveEventNamed(file, "Second Swiss");
                }
                QElapsedTimer asked;
                asked.start();
                loopback::RawConnection phone(port, "127.0.0.1");
                QVERIFY(phone.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
                QCOMPARE(loopback::statusOf(phone.receive(1, std::chrono::seconds(2))), 200);
                slowest = std::max(slowest, asked.elapsed());
                QTest::qWait(100);
            }
            qInfo("Slowest GET / under one trickling device: %lld ms", slowest);
            QVERIFY(standingsShow(port, "Second Swiss"));
        }

        {
            TricklingClients crowd(port, 1'100, addressesOf127(50));
            saveEventNamed(file, "Third Swiss");
            QElapsedTimer clock;
            clock.start();
            while ((output += program.readAllStandardOutput()).count("again.") < 2) {
                QVERIFY2(clock.elapsed() < Wait, output.constData());
                crowd.trickle();
                program.waitForReadyRead(500);
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(standingsShow(port, "Third Swiss"), Wait);
        const QByteArray errors = program.readAllStandardError();
        QVERIFY2(!errors.contains("still served"), errors.constData());
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(Wait));
        QCOMPARE(program.exitCode(), 0);
    }

    void servesAndFollowsTheFileUntilStopped_data() {
        QTest::addColumn<int>("stopSignal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void servesAndFollowsTheFileUntilStopped() {
        QFETCH(int, stopSignal);
        QTemporaryDir folder;
        const QString file = folder.filePath(u"Swiss001.sbk"_s);
        saveEventNamed(file, "First Swiss");
        const quint16 port = loopback::freeLoopbackPort();
        QProcess program;
        program.start(QStringLiteral(QUORVANE_PROGRAM), serveArguments(port, file));
        QByteArray output;
        QVERIFY2(waitForOutput(program, output, "Stop with Ctrl+C."), output.constData());
        QVERIFY(output.contains("http://127.0.0.1:" + QByteArray::number(port) + "/"));
        QTRY_VERIFY_WITH_TIMEOUT(standingsShow(port, "First Swiss"), Wait);

        // Each save replaces the file by a rename; the watch must follow every one of them.
        saveEventNamed(file, "Second Swiss");
        QTRY_VERIFY_WITH_TIMEOUT(standingsShow(port, "Second Swiss"), Wait);
        saveEventNamed(file, "Third Swiss");
        QTRY_VERIFY_WITH_TIMEOUT(standingsShow(port, "Third Swiss"), Wait);

        // A file that cannot be read keeps the last good event on the pages.
        {
            QFile broken(file);
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // 1001 pairs: more than an event holds.
            broken.write("Name\r\nDate\r\n 12 1001 8 8 1\r\n");
        }
        QByteArray errors;
        QTRY_VERIFY_WITH_TIMEOUT(
            (errors += program.readAllStandardError()).contains("still served"), Wait);
        QVERIFY(standingsShow(port, "Third Swiss"));

        // Removed and written anew, it is followed again.
        QVERIFY(QFile::remove(file));
        saveEventNamed(file, "Fourth Swiss");
        QTRY_VERIFY_WITH_TIMEOUT(standingsShow(port, "Fourth Swiss"), Wait);

        ::kill(static_cast<pid_t>(program.processId()), stopSignal);
        QVERIFY(program.waitForFinished(Wait));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().contains("Stopped."));
        QCOMPARE(loopback::fetch(m_client, port, u"/"_s).status, 0);
    }

    // Under a German system the players' pages are German; the event's name stays as typed.
    void servesInTheSystemsLanguage() {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"Swiss001.sbk"_s);
        saveEventNamed(file, "Merriton Swiss & <Co>");
        const quint16 port = loopback::freeLoopbackPort();
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& variable : {u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s}) {
            environment.insert(variable, u"de_DE.UTF-8"_s);
        }
        environment.remove(u"LANGUAGE"_s);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVANE_PROGRAM), serveArguments(port, file));
        QByteArray output;
        QVERIFY2(waitForOutput(program, output, "http://127.0.0.1:"), output.constData());
        QTRY_VERIFY_WITH_TIMEOUT(standingsShow(port, "<html lang=\"de\">"), Wait);
        const QByteArray page = loopback::fetch(m_client, port, u"/"_s).body;
        QVERIFY(page.contains("<h1>Merriton Swiss &amp; &lt;Co&gt;</h1>"));
        QVERIFY(page.contains("Ergebnisse des Paarturniers"));
        QVERIFY(page.contains("alle 30 Sekunden neu"));
        QVERIFY(!page.contains("Standings"));
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(Wait));
        QCOMPARE(program.exitCode(), 0);
    }

    void refusesWhatItCannotServe_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("message");
        // 2 when the command line itself is wrong, as for every mode; 1 when it cannot serve.
        QTest::addColumn<int>("status");
        QTest::newRow("no file") << QStringList{u"--serve"_s, u"--local"_s}
                                 << QByteArray("--serve needs one event file") << 2;
        QTest::newRow("two files") << QStringList{u"--serve"_s, u"a.sbk"_s, u"b.sbk"_s}
                                   << QByteArray("name one event file at most") << 2;
        QTest::newRow("system port")
            << QStringList{u"--serve"_s, u"--local"_s, u"--port"_s, u"80"_s, u"x.sbk"_s}
            << QByteArray("The port must be a whole number from 1024 to 65535, not \"80\".") << 2;
        QTest::newRow("port no number")
            << QStringList{u"--serve"_s, u"--port"_s, u"eighty"_s, u"x.sbk"_s}
            << QByteArray("not \"eighty\"") << 2;
        QTest::newRow("missing file") << QStringList{u"--serve"_s, u"--local"_s, u"--port"_s,
                                                     u"50000"_s, u"/nonexistent/Swiss001.sbk"_s}
                                      << QByteArray("Swiss001.sbk") << 1;
        QTest::newRow("unknown option")
            << QStringList{u"--serve"_s, u"--colour"_s, u"x.sbk"_s} << QByteArray("colour") << 2;
    }
    void refusesWhatItCannotServe() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        QFETCH(int, status);
        QProcess program;
        program.start(QStringLiteral(QUORVANE_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(Wait));
        QCOMPARE(program.exitCode(), status);
        const QByteArray errors = program.readAllStandardError();
        QVERIFY2(errors.contains(message), errors.constData());
    }

    void busyPortIsRefused() {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"Swiss001.sbk"_s);
        saveEventNamed(file, "First Swiss");
        QTcpServer holder;
        QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
        QProcess program;
        program.start(QStringLiteral(QUORVANE_PROGRAM), serveArguments(holder.serverPort(), file));
        QVERIFY(program.waitForFinished(Wait));
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains(
            "The live results could not be shared on port " +
            QByteArray::number(holder.serverPort())));
    }
};

QTEST_GUILESS_MAIN(ServeCommandTest)
#include "serve_command_test.moc"
