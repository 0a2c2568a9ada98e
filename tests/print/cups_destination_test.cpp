#include "PrivateCups.h"
#include "print/PrintPage.h"
#include "print/SystemPrinter.h"

#include <QPrinterInfo>
#include <QtTest>
#include <cups/cups.h>
#include <memory>

using namespace quorvane::print;
using namespace quorvane::print::testing;
using namespace Qt::StringLiterals;

namespace {

// The titles of the jobs the queue Office has had, finished ones included.
QStringList jobTitles() {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "Office", 0, CUPS_WHICHJOBS_ALL);
    QStringList titles;
    for (int i = 0; i < count; ++i) {
        titles.append(QString::fromUtf8(jobs[i].title));
    }
    cupsFreeJobs(count, jobs);
    return titles;
}

} // namespace

// The system's printer as a real print server reports it: its name, its paper and whether it
// takes a printout now.
class CupsDestinationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString missing = m_cups.start();
        if (!missing.isEmpty()) {
            QSKIP(qPrintable(missing));
        }
    }

    // US Letter at 300 dpi is 2550 by 3300, less the margins; A4 would be 2480 by 3508.
    void systemPrinterIsTheDefaultQueueOnItsDefaultPaper() {
        const PrintDestination office = systemPrinter();
        QCOMPARE(office.name, u"Office"_s);
        QCOMPARE(office.kind, PrintDestination::Printer);
        QCOMPARE(office.state, DestinationState::Ready);
        QVERIFY2(office.surface->pageWidth() > 2400 && office.surface->pageWidth() <= 2550,
                 qPrintable(QString::number(office.surface->pageWidth())));
        QVERIFY2(office.surface->pageHeight() > 3000 && office.surface->pageHeight() <= 3300,
                 qPrintable(QString::number(office.surface->pageHeight())));
        QCOMPARE(paperOf(QPrinterInfo::printerInfo(u"Office"_s)).id(), QPageSize::Letter);
    }

    void stateIsReadFromThePrintServer_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<DestinationState>("state");
        QTest::newRow("idle") << QStringList() << QStringList() << DestinationState::Ready;
        QTest::newRow("stopped") << QStringList{u"cupsdisable"_s} << QStringList{u"cupsenable"_s}
                                 << DestinationState::Stopped;
        QTest::newRow("rejecting jobs")
            << QStringList{u"cupsreject"_s} << QStringList{u"cupsaccept"_s}
            << DestinationState::Rejecting;
        // Either way there is no printout; the refusal is the lasting of the two.
        QTest::newRow("stopped and rejecting")
            << QStringList{u"cupsdisable"_s, u"cupsreject"_s}
            << QStringList{u"cupsenable"_s, u"cupsaccept"_s} << DestinationState::Rejecting;
    }
    void stateIsReadFromThePrintServer() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(DestinationState, state);
        for (const QString& tool : before) {
            QVERIFY(m_cups.office(tool));
        }
        const DestinationState read = destinationState(u"Office"_s);
        const DestinationState ofSystemPrinter = systemPrinter().state;
        for (const QString& tool : after) {
            QVERIFY(m_cups.office(tool));
        }
        QCOMPARE(read, state);
        QCOMPARE(ofSystemPrinter, state);
    }

    void printerUnknownToTheServerIsLeftToItself() {
        QCOMPARE(destinationState(u"Nowhere"_s), DestinationState::Ready);
    }

    // The queue shows the printout under the page's title and the event's name.
    void jobIsNamedAfterPageAndEvent() {
        const PrintDestination office = systemPrinter();
        GridSnapshot grid(1, 2, 1, PrintFont{u"Sans"_s, 10});
        grid.setCell(0, 0, u"Table"_s);
        printPage(*office.surface,
                  {PrintFont{u"Sans"_s, 18}, u"Draw For Round 3"_s, PrintFont{u"Sans"_s, 10},
                   u"Club Swiss"_s, u"4 May 2024"_s},
                  grid, {});

        QVERIFY(QTest::qWaitFor(
            [] { return jobTitles().contains(u"Draw For Round 3 - Club Swiss"_s); }, 10000));
    }

private:
    PrivateCups m_cups;
};

QTEST_MAIN(CupsDestinationTest)
#include "cups_destination_test.moc"
