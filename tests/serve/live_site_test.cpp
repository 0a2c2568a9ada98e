// How the pages follow the event: a copy made in pieces on the event's thread, the pages made
// from the copy elsewhere, changes coalesced, and a change during the making taken up by the
// next pass.

#include "engine/EventFile.h"
#include "engine/Model.h"
#include "serve/LiveSite.h"
#include "serve/ModelSnapshot.h"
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
    const auto found = store.find(key);
    return found.status == PageStore::Status::Ready ? found.page.plain.body : QByteArray("(none)");
}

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

    void pagesAreMadeFromACopy() {
        auto model = smallEvent(4, 2, 1, 2);
        model->PairList[2].Name = "Second";
        PageStore store;
        RecordingRenderer recorder;
        recorder.liveModel = model.get();
        LiveSite site(*model, store, recorder.renderer());
        QSignalSpy current(&site, &LiveSite::siteCurrent);
        site.activate();
        QVERIFY(current.wait(10'000));
        QCOMPARE(body(store, Standings), QByteArray("Merriton Swiss Pairs"));
        QCOMPARE(body(store, {PageKey::Kind::Round, 2}),
                 QByteArray("Merriton Swiss Pairs round 2"));
        QCOMPARE(body(store, {PageKey::Kind::Pair, 2}), QByteArray("Second"));
        QCOMPARE(store.find({PageKey::Kind::Pair, 5}).status, PageStore::Status::NoSuchPage);
        QVERIFY(!recorder.sawLiveModel);
    }

    void changesInARowMakeOnePass() {
        auto model = smallEvent(4, 2, 1, 2);
        PageStore store;
        RecordingRenderer recorder;
        LiveSite site(*model, store, recorder.renderer());
        QSignalSpy current(&site, &LiveSite::siteCurrent);
        site.activate();
        QVERIFY(current.wait(10'000));
        for (int i = 0; i < 10; ++i) {
            model->EventNameStr = "Change " + std::to_string(i);
            site.modelChanged();
        }
        QVERIFY(current.wait(10'000));
        QCOMPARE(recorder.standingsSeen,
                 QStringList({QStringLiteral("Merriton Swiss Pairs"), QStringLiteral("Change 9")}));
        QCOMPARE(body(store, Standings), QByteArray("Change 9"));
    }

    // The first pass is held inside the standings while the event changes: it finishes with the
    // copy it started from, and the next pass brings the change.
    void aChangeDuringAPassIsTakenUpNext() {
        auto model = smallEvent(4, 2, 1, 2);
        model->EventNameStr = "Before";
        PageStore store;
        QSemaphore gate;
        RecordingRenderer recorder;
        recorder.gate = &gate;
        LiveSite site(*model, store, recorder.renderer());
        QSignalSpy current(&site, &LiveSite::siteCurrent);
        site.activate();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.arrivals.load(), 1, 10'000);
        model->EventNameStr = "After";
        site.modelChanged();
        gate.release(2);
        QVERIFY(current.wait(10'000));
        QCOMPARE(recorder.standingsSeen,
                 QStringList({QStringLiteral("Before"), QStringLiteral("After")}));
        QCOMPARE(body(store, Standings), QByteArray("After"));
        QCOMPARE(current.size(), 1);
    }

    void deactivatedSiteServesNothing() {
        auto model = smallEvent(4, 2, 1, 2);
        PageStore store;
        RecordingRenderer recorder;
        LiveSite site(*model, store, recorder.renderer());
        QSignalSpy current(&site, &LiveSite::siteCurrent);
        site.modelChanged();
        QTest::qWait(20);
        QCOMPARE(current.size(), 0);
        site.activate();
        QVERIFY(current.wait(10'000));
        site.deactivate();
        QCOMPARE(store.find(Standings).status, PageStore::Status::NoSuchPage);
        site.modelChanged();
        QTest::qWait(20);
        QCOMPARE(current.size(), 1);
    }
};

QTEST_GUILESS_MAIN(LiveSiteTest)
#include "live_site_test.moc"
