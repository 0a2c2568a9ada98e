// How the pages follow the event: a copy made in pieces on the event's thread, each finished
// copy a version of its own whose pages are made from it when first asked for, changes
// coalesced, and never a page of an older version served after a newer one is in.

#include "engine/EventFile.h"
#include "engine/Model.h"
#include "engine/ModelSnapshot.h"
#include "serve/EventSnapshots.h"
#include "serve/LiveSite.h"
#include "serve/PageStore.h"
#include "support/SmallEvent.h"

#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <memory>

using namespace quorvane;
using namespace quorvane::serve;

namespace {

const PageKey Standings{PageKey::Kind::Standings, 0};

// Pages that say what they were made from: the event's name, the round or the pair.
struct RecordingRenderer {
    QMutex mutex;
    QStringList standingsSeen; // the event names the standings were made for, in order
    const EventModel* liveModel = nullptr;
    bool sawLiveModel = false;
    QSemaphore* gate = nullptr;    // when set, the standings wait for a permit
    std::atomic<int> arrivals = 0; // at the gate

    PageRenderer renderer() {
        return {[this](const EventModel& model) {
                    if (gate != nullptr) {
                        ++arrivals;
                        gate->acquire();
                    }
                    QMutexLocker lock(&mutex);
                    sawLiveModel = sawLiveModel || &model == liveModel;
                    standingsSeen.append(QString::fromStdString(model.EventNameStr));
                    return model.EventNameStr;
                },
                [](const EventModel& model, int round) {
                    return model.EventNameStr + " round " + std::to_string(round);
                },
                [](const EventModel& model, int pair) { return model.PairList[pair].Name; }};
    }
};

QByteArray body(const PageStore& store, PageKey key) {
    const auto version = store.current();
    const auto page = version ? version->page(key) : nullptr;
    return page ? page->page().plain.body : QByteArray("(none)");
}

// A site over a small event of four pairs and two rounds, with its store and its renderer.
struct SiteUnderTest {
    std::unique_ptr<EventModel> model = smallEvent(4, 2, 1, 2);
    EventSnapshots snapshots{*model};
    PageStore store;
    RecordingRenderer recorder;
    std::unique_ptr<LiveSite> site;
    std::unique_ptr<QSignalSpy> current;

    explicit SiteUnderTest(QSemaphore* gate = nullptr) {
        recorder.gate = gate;
        recorder.liveModel = model.get();
        site = std::make_unique<LiveSite>(snapshots, store, recorder.renderer());
        current = std::make_unique<QSignalSpy>(site.get(), &LiveSite::siteCurrent);
    }
};

} // namespace

class LiveSiteTest : public QObject {
    Q_OBJECT

private slots:
    void snapshotCopiesTheWholeEvent() {
        auto model = smallEvent(9, 4, 3, 12);
        seat(*model, 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 0}});
        model->PairList[9].Name = "Last pair";
        model->RoundList[4].RawScore[2][3] = 620;
        model->Debugging = true;
        auto copy = std::make_unique<EventModel>();
        ModelSnapshot snapshot;
        snapshot.begin(*model, *copy);
        int pieces = 1;
        while (!snapshot.copyNext()) {
            ++pieces;
        }
        QVERIFY(pieces > MaxRounds);
        QCOMPARE(eventFileText(*copy), eventFileText(*model));
        QCOMPARE(copy->RoundList[MaxRounds].FirstBoard, model->RoundList[MaxRounds].FirstBoard);
    }

    // One copy for every asker: requests before it is taken make one copy, of the event as it
    // was at the last of them, and it is the same copy the pages are made from.
    void oneSnapshotServesEveryAsker() {
        SiteUnderTest t;
        QSignalSpy taken(&t.snapshots, &EventSnapshots::taken);
        t.site->activate();
        t.model->EventNameStr = "Asked again";
        t.snapshots.request();
        QVERIFY(t.current->wait(10'000));
        QTest::qWait(20);
        QCOMPARE(taken.size(), 1);
        const auto snapshot = taken.first().first().value<std::shared_ptr<const EventModel>>();
        QCOMPARE(eventFileText(*snapshot), eventFileText(*t.model));
        QCOMPARE(&t.store.current()->event(), snapshot.get());
        QCOMPARE(body(t.store, Standings), QByteArray("Asked again"));
    }

    void pagesAreMadeFromACopy() {
        SiteUnderTest t;
        t.model->PairList[2].Name = "Second";
        t.site->activate();
        QVERIFY(t.current->wait(10'000));
        QCOMPARE(body(t.store, Standings), QByteArray("Merriton Swiss Pairs"));
        QCOMPARE(body(t.store, {PageKey::Kind::Round, 2}),
                 QByteArray("Merriton Swiss Pairs round 2"));
        QCOMPARE(body(t.store, {PageKey::Kind::Pair, 2}), QByteArray("Second"));
        QCOMPARE(body(t.store, {PageKey::Kind::Pair, 5}), QByteArray("(none)"));
        QCOMPARE(body(t.store, {PageKey::Kind::Round, 3}), QByteArray("(none)"));
        QVERIFY(!t.recorder.sawLiveModel);
    }

    // A page is made once per version, however many ask for it.
    void aPageIsMadeOncePerVersion() {
        SiteUnderTest t;
        t.site->activate();
        QVERIFY(t.current->wait(10'000));
        const auto version = t.store.current();
        QVERIFY(version);
        const auto first = version->page(Standings);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(version->page(Standings), first);
        }
        QTRY_COMPARE_WITH_TIMEOUT(t.recorder.standingsSeen.size(), 1, 10'000);
        QTest::qWait(20);
        QCOMPARE(t.recorder.standingsSeen.size(), 1);
    }

    void changesInARowMakeOneVersion() {
        SiteUnderTest t;
        t.site->activate();
        QVERIFY(t.current->wait(10'000));
        const auto first = t.store.current();
        for (int i = 0; i < 10; ++i) {
            t.model->EventNameStr = "Change " + std::to_string(i);
            t.site->modelChanged();
        }
        QVERIFY(t.current->wait(10'000));
        QTest::qWait(20);
        QCOMPARE(t.current->size(), 2);
        QVERIFY(t.store.current() != first);
        QCOMPARE(body(t.store, Standings), QByteArray("Change 9"));
    }

    // A version goes in whole, its standings made: while the first version's standings are
    // held in the making nothing is served, and a change meanwhile comes in after it, every
    // page of it of the changed event.
    void aVersionGoesInWithItsStandingsMade() {
        QSemaphore gate;
        SiteUnderTest t(&gate);
        t.model->EventNameStr = "Before";
        t.site->activate();
        QTRY_COMPARE_WITH_TIMEOUT(t.recorder.arrivals.load(), 1, 10'000);
        QTest::qWait(20);
        QVERIFY(!t.store.current());
        QSignalSpy taken(&t.snapshots, &EventSnapshots::taken);
        t.model->EventNameStr = "After";
        t.model->PairList[1].Name = "New name";
        t.site->modelChanged();
        QVERIFY(taken.wait(10'000));
        QVERIFY(!t.store.current());
        gate.release(2);
        QVERIFY(t.current->wait(10'000));
        QCOMPARE(t.current->size(), 1);
        QCOMPARE(t.recorder.standingsSeen,
                 QStringList({QStringLiteral("Before"), QStringLiteral("After")}));
        QCOMPARE(body(t.store, Standings), QByteArray("After"));
        QCOMPARE(body(t.store, {PageKey::Kind::Pair, 1}), QByteArray("New name"));
        QCOMPARE(body(t.store, {PageKey::Kind::Round, 1}), QByteArray("After round 1"));
    }

    void deactivatedSiteServesNothing() {
        SiteUnderTest t;
        t.site->modelChanged();
        QTest::qWait(20);
        QCOMPARE(t.current->size(), 0);
        QVERIFY(!t.store.current());
        t.site->activate();
        QVERIFY(t.current->wait(10'000));
        t.site->deactivate();
        QVERIFY(!t.store.current());
        t.site->modelChanged();
        QTest::qWait(20);
        QCOMPARE(t.current->size(), 1);
    }
};

QTEST_GUILESS_MAIN(LiveSiteTest)
#include "live_site_test.moc"
