// The live results on the largest event (1000 pairs, 100 rounds of 64 boards, every round
// scored), on the loopback only.
//
// BM_MakePage times what the server pays the first time a page of a version is asked for:
// making the HTML, tagging it and compressing it. BM_NewVersion times a change until every page
// served is from it. BM_Crowd starts the server on 127.0.0.1 and keeps 200 or 1000 phones on a
// thread of their own, each with one keep-alive connection from one of several addresses of
// 127.0.0.0/8 (as phones come from many addresses), each asking for "/" again a moment after
// its answer, while the event changes every two seconds; it reports the median and 99th
// percentile of the time from a request sent to its whole answer received, the failures, and
// how long the window's thread went without turning its event loop (what a key typed
// meanwhile would wait), measured by a 1 ms timer on that thread. BM_Stall runs the same probe
// alone, which is what the machine's own scheduling costs it, and with the event changing ten
// times a second. BM_KeptAlive, BM_Pipelined and BM_TricklingDevice time the answers of a
// 10 KB page on a kept-alive connection, 10,000 pipelined requests on one connection with
// another client's "/" meanwhile, and "/" while one device trickles bytes on 1100 connections.
// All are bounded in count and time.

#include "LargestEvent.h"
#include "serve/CachedPage.h"
#include "serve/LiveResults.h"
#include "serve/OpenFiles.h"
#include "support/RawConnection.h"
#include "support/TestSite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace quorvane;

namespace {

const EventModel& largestEvent() {
    static const auto model = bench::playedLargestEvent();
    return *model;
}

void BM_MakePage(benchmark::State& state) {
    const EventModel& model = largestEvent();
    const auto pages = serve::publishedPages();
    const int kind = static_cast<int>(state.range(0));
    std::size_t bytes = 0;
    std::size_t gzipBytes = 0;
    for (auto _ : state) {
        const std::string html = kind == 0   ? pages.standings(model)
                                 : kind == 1 ? pages.round(model, MaxRounds)
                                             : pages.pair(model, MaxPairs / 2);
        const auto page = serve::cachedPage(html);
        bytes = static_cast<std::size_t>(page.plain.body.size());
        gzipBytes = static_cast<std::size_t>(page.gzip.body.size());
        benchmark::DoNotOptimize(page);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["gzip_bytes"] = static_cast<double>(gzipBytes);
    state.SetLabel(kind == 0 ? "/" : kind == 1 ? "/round/100" : "/pair/500");
}
BENCHMARK(BM_MakePage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

constexpr auto CrowdTime = std::chrono::seconds(12);
// A phone asks again between half a second and a second and a half after its answer.
constexpr int LeastPauseMs = 500;
constexpr int PauseSpreadMs = 1000;
constexpr int PhonesPerAddress = 20;
constexpr auto ChangeEvery = std::chrono::seconds(2);
constexpr auto Deadline = std::chrono::seconds(120);

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

// Runs the event loop of this thread until the condition holds or the deadline passes.
template <typename Condition> bool runUntil(Condition done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < std::chrono::milliseconds(Deadline).count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

// The phones: one keep-alive connection each, on the loopback, from addresses 127.0.3.x, each
// asking for "/" again a moment after its answer.
class Crowd : public QObject {
public:
    struct Client {
        QTcpSocket* socket = nullptr;
        QByteArray received;
        qint64 sentAt = 0;
        bool waiting = false;
    };

    void open(quint16 port, int clients, bool gzip) {
        m_request =
            QByteArrayLiteral("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n") +
            (gzip ? QByteArrayLiteral("Accept-Encoding: gzip, deflate\r\n") : QByteArray()) +
            "\r\n";
        m_clock.start();
        m_clients.resize(static_cast<std::size_t>(clients));
        for (int i = 0; i < clients; ++i) {
            auto* socket = new QTcpSocket(this);
            socket->bind(QHostAddress(QStringLiteral("127.0.3.%1").arg(i / PhonesPerAddress + 1)));
            socket->connectToHost(QHostAddress(QHostAddress::LocalHost), port);
            m_clients[static_cast<std::size_t>(i)].socket = socket;
            connect(socket, &QTcpSocket::readyRead, this, [this, i] { receive(i); });
            connect(socket, &QTcpSocket::disconnected, this, [this] { ++m_failures; });
        }
        for (Client& client : m_clients) {
            client.socket->waitForConnected(10'000);
        }
    }

    void run() {
        m_started = m_clock.elapsed();
        m_running = static_cast<int>(m_clients.size());
        for (int i = 0; i < static_cast<int>(m_clients.size()); ++i) {
            askLater(i);
        }
    }
    bool finished() const { return m_finished; }
    const std::vector<double>& latencies() const { return m_latencies; }
    int failures() const { return m_failures; }

private:
    void askLater(int i) {
        if (m_clock.elapsed() - m_started >= std::chrono::milliseconds(CrowdTime).count()) {
            if (--m_running == 0) {
                m_finished = true;
            }
            return;
        }
        const int pause = LeastPauseMs + static_cast<int>(m_random.bounded(PauseSpreadMs));
        QTimer::singleShot(pause, this, [this, i] { ask(i); });
    }

    void ask(int i) {
        Client& client = m_clients[static_cast<std::size_t>(i)];
        client.received.clear();
        client.waiting = true;
        client.sentAt = m_clock.nsecsElapsed();
        client.socket->write(m_request);
    }

    void receive(int i) {
        Client& client = m_clients[static_cast<std::size_t>(i)];
        client.received += client.socket->readAll();
        if (!client.waiting || !isWhole(client.received)) {
            return;
        }
        client.waiting = false;
        if (!client.received.startsWith("HTTP/1.1 200 ")) {
            ++m_failures;
        }
        m_latencies.push_back(static_cast<double>(m_clock.nsecsElapsed() - client.sentAt) / 1e6);
        askLater(i);
    }

    static bool isWhole(const QByteArray& answer) {
        const qsizetype headerEnd = answer.indexOf("\r\n\r\n");
        const qsizetype length = answer.indexOf("Content-Length: ");
        if (headerEnd < 0 || length < 0) {
            return false;
        }
        const qsizetype lengthEnd = answer.indexOf('\r', length);
        const qsizetype bodyBytes = answer.mid(length + 16, lengthEnd - length - 16).toLongLong();
        return answer.size() >= headerEnd + 4 + bodyBytes;
    }

    QByteArray m_request;
    QElapsedTimer m_clock;
    QRandomGenerator m_random{20261221};
    std::vector<Client> m_clients;
    std::vector<double> m_latencies;
    qint64 m_started = 0;
    int m_failures = 0;
    int m_running = 0;
    std::atomic<bool> m_finished = false;
};

// The gaps between the ticks of a 1 ms timer on this thread: how long its event loop, and so
// a key typed into the window, had to wait.
class StallProbe {
public:
    StallProbe() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        m_timer.callOnTimeout([this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_gaps.push_back(static_cast<double>(now - m_last) / 1e6);
            m_last = now;
        });
        m_clock.start();
        m_last = m_clock.nsecsElapsed();
        m_timer.start();
    }
    const std::vector<double>& gaps() const { return m_gaps; }
    // Before this thread waits for another on purpose, which no key press would meet.
    void stop() { m_timer.stop(); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    std::vector<double> m_gaps;
};

struct Sharing {
    std::unique_ptr<EventModel> model = std::make_unique<EventModel>(largestEvent());
    serve::LiveResults live{*model};
    bool current = false;

    Sharing() {
        QObject::connect(&live, &serve::LiveResults::siteCurrent, [this] { current = true; });
    }
    bool start() {
        current = false;
        return !live.start({0, true}) && runUntil([this] { return current; });
    }
    // A name typed on the Pair Names page: every page that shows the pair changes.
    void change(int k) {
        model->PairList[k % MaxPairs + 1].Name = "Renamed pair " + std::to_string(k);
        current = false;
        live.modelChanged();
    }
};

// From a change to the moment every page served is from it, with nothing else going on.
void BM_NewVersion(benchmark::State& state) {
    Sharing sharing;
    if (!sharing.start()) {
        state.SkipWithError("the site did not come up");
        return;
    }
    int k = 0;
    for (auto _ : state) {
        sharing.change(++k);
        if (!runUntil([&] { return sharing.current; })) {
            state.SkipWithError("the pass did not end");
            return;
        }
    }
}
BENCHMARK(BM_NewVersion)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void reportStalls(benchmark::State& state, const StallProbe& probe) {
    state.counters["stall_p99_ms"] = percentile(probe.gaps(), 0.99);
    state.counters["stall_max_ms"] = percentile(probe.gaps(), 1.0);
}

// The window's thread for five seconds: with nothing shared (what this machine's own scheduling
// costs the probe), and shared with the event changing ten times a second and no client.
void BM_Stall(benchmark::State& state) {
    const bool sharing = state.range(0) != 0;
    for (auto _ : state) {
        Sharing shared;
        if (sharing && !shared.start()) {
            state.SkipWithError("the site did not come up");
            return;
        }
        StallProbe probe;
        QTimer changes;
        int k = 0;
        changes.callOnTimeout([&] { shared.change(++k); });
        if (sharing) {
            changes.start(std::chrono::milliseconds(100));
        }
        QElapsedTimer clock;
        clock.start();
        runUntil([&] { return clock.elapsed() >= 5'000; });
        state.counters["changes"] = k;
        reportStalls(state, probe);
    }
}
BENCHMARK(BM_Stall)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_Crowd(benchmark::State& state) {
    for (auto _ : state) {
        Sharing sharing;
        if (!sharing.start()) {
            state.SkipWithError("the site did not come up");
            return;
        }
        QThread phones;
        phones.start();
        Crowd crowd;
        crowd.moveToThread(&phones);
        const int clients = static_cast<int>(state.range(0));
        QMetaObject::invokeMethod(
            &crowd, [&] { crowd.open(sharing.live.port(), clients, state.range(1) != 0); },
            Qt::BlockingQueuedConnection);
        StallProbe probe;
        QTimer changes;
        int k = 0;
        changes.callOnTimeout([&] { sharing.change(++k); });
        changes.start(ChangeEvery);
        QMetaObject::invokeMethod(&crowd, [&] { crowd.run(); });
        const bool finished = runUntil([&] { return crowd.finished(); });
        probe.stop();
        changes.stop();
        QMetaObject::invokeMethod(
            &crowd, [&] { crowd.moveToThread(QCoreApplication::instance()->thread()); },
            Qt::BlockingQueuedConnection);
        phones.quit();
        phones.wait();
        if (!finished) {
            state.SkipWithError("the crowd did not finish in time");
            return;
        }
        const auto& latencies = crowd.latencies();
        state.counters["answers"] = static_cast<double>(latencies.size());
        state.counters["failures"] = crowd.failures();
        state.counters["changes"] = k;
        state.counters["median_ms"] = percentile(latencies, 0.5);
        state.counters["p99_ms"] = percentile(latencies, 0.99);
        state.counters["max_ms"] = percentile(latencies, 1.0);
        state.counters["stall_p99_ms"] = percentile(probe.gaps(), 0.99);
        state.counters["stall_max_ms"] = percentile(probe.gaps(), 1.0);
    }
}
// The phones, then 1 for gzip, as every phone's browser asks, or 0 for the pages plain.
BENCHMARK(BM_Crowd)
    ->ArgsProduct({{200, 1000}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// The answers after the first on one kept-alive connection, a 10 KB page each.
void BM_KeptAlive(benchmark::State& state) {
    TestSite site;
    if (!site.start()) {
        state.SkipWithError("the server did not start");
        return;
    }
    loopback::RawConnection phone(site.port());
    const QByteArray request = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    int answers = 0;
    phone.send(request);
    phone.receive(++answers);
    for (auto _ : state) {
        phone.send(request);
        ++answers;
        if (loopback::completeAnswers(phone.receive(answers)) != answers) {
            state.SkipWithError("an answer did not come");
            return;
        }
    }
}
BENCHMARK(BM_KeptAlive)
    ->Iterations(200)
    ->Repetitions(3)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// A client's "/" on its own connection, from its own address, timed.
double standingsTime(quint16 port) {
    QElapsedTimer clock;
    clock.start();
    loopback::RawConnection phone(port, "127.0.4.1");
    phone.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    const bool answered = loopback::statusOf(phone.receive(1)) == 200;
    return answered ? static_cast<double>(clock.nsecsElapsed()) / 1e6 : 1e9;
}

void BM_Pipelined(benchmark::State& state) {
    TestSite site;
    if (!site.start()) {
        state.SkipWithError("the server did not start");
        return;
    }
    constexpr int Requests = 10'000;
    QByteArray requests;
    for (int i = 0; i < Requests; ++i) {
        requests += "HEAD / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    }
    std::vector<double> others;
    for (auto _ : state) {
        loopback::RawConnection pipelining(site.port());
        std::thread sender([&] { pipelining.send(requests); });
        std::atomic<bool> done = false;
        std::thread other([&] {
            while (!done) {
                others.push_back(standingsTime(site.port()));
            }
        });
        // A HEAD answer has no body: the answers are counted by their status lines.
        while (pipelining.received().count("HTTP/1.1 200 OK") < Requests && !pipelining.ended()) {
            if (pipelining.receive(Requests + 1, std::chrono::milliseconds(100)).isEmpty() &&
                pipelining.ended()) {
                break;
            }
        }
        done = true;
        sender.join();
        other.join();
        if (pipelining.received().count("HTTP/1.1 200 OK") != Requests) {
            state.SkipWithError("not every request was answered");
            return;
        }
    }
    state.counters["other_p99_ms"] = percentile(others, 0.99);
    state.counters["other_max_ms"] = percentile(others, 1.0);
}
BENCHMARK(BM_Pipelined)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_TricklingDevice(benchmark::State& state) {
    TestSite site;
    if (!site.start()) {
        state.SkipWithError("the server did not start");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        std::vector<std::unique_ptr<loopback::RawConnection>> device;
        for (int i = 0; i < 1'100; ++i) {
            device.push_back(std::make_unique<loopback::RawConnection>(site.port(), "127.0.5.1"));
            device.back()->send("GET / HTTP/1.1\r\nX: ");
        }
        for (int i = 0; i < 100; ++i) {
            if (i % 20 == 0) {
                for (auto& connection : device) {
                    connection->send("a");
                }
            }
            times.push_back(standingsTime(site.port()));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    state.counters["get_p99_ms"] = percentile(times, 0.99);
    state.counters["get_max_ms"] = percentile(times, 1.0);
}
BENCHMARK(BM_TricklingDevice)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // A thousand phones and the server's ends of their connections.
    quorvane::serve::raiseOpenFilesLimit();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
