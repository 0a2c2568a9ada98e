#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace quorvane::print::testing {

// A print server of the test's own: cupsd on a socket in a temporary folder, with a queue
// "Office" that takes PDF as it comes, on US Letter paper, and prints into /dev/null. Its
// printer description is the test's own, so neither drivers nor filters need be installed.
// This process, and the CUPS tools the test runs, talk to it alone (CUPS_SERVER), so the
// machine's own print system is untouched. It needs cupsd and root, as cupsd runs its
// backends as another user.
class PrivateCups {
public:
    ~PrivateCups() {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }

    // Empty when the server runs with its queue, else why it cannot.
    QString start() {
        if (geteuid() != 0 ||
            QStandardPaths::findExecutable(u"cupsd"_qs, {u"/usr/sbin"_qs}).isEmpty()) {
            return u"a private print server needs cupsd and root"_qs;
        }
        writeConfiguration();
        m_server.start(u"/usr/sbin/cupsd"_qs, {u"-f"_qs, u"-c"_qs, path(u"etc/cupsd.conf"_qs),
                                               u"-s"_qs, path(u"etc/cups-files.conf"_qs)});
        if (!m_server.waitForStarted(5000) ||
            !QTest::qWaitFor([this] { return QFile::exists(socket()); }, 10000)) {
            return u"cupsd did not start"_qs;
        }
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        if (!run(u"lpadmin"_qs, {u"-p"_qs, u"Office"_qs, u"-E"_qs, u"-v"_qs, u"file:///dev/null"_qs,
                                 u"-P"_qs, path(u"office.ppd"_qs)}) ||
            !run(u"lpadmin"_qs, {u"-d"_qs, u"Office"_qs})) {
            return u"the queue could not be set up"_qs;
        }
        return {};
    }

    // Runs a CUPS tool on the queue Office (cupsdisable, cupsreject ...).
    bool office(const QString& tool) { return run(tool, {u"Office"_qs}); }

private:
    // Every tool is told the private server by name as well as by CUPS_SERVER, so that none can
    // reach the machine's own print system, whatever its configuration says.
    bool run(const QString& tool, const QStringList& arguments) const {
        QProcess process;
        process.start(QStandardPaths::findExecutable(tool, {u"/usr/sbin"_qs, u"/usr/bin"_qs}),
                      QStringList{u"-h"_qs, socket()} + arguments);
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString socket() const { return path(u"cups.sock"_qs); }

    void writeConfiguration() {
        for (const QString& folder :
             {u"etc/ppd"_qs, u"spool/tmp"_qs, u"cache"_qs, u"state"_qs, u"log"_qs}) {
            QDir(m_dir.path()).mkpath(folder);
        }
        write(u"etc/cupsd.conf"_qs, u"Listen %1\nLogLevel warn\nBrowsing Off\n"
                                    u"DefaultAuthType None\n"
                                    u"<Location />\n  Order allow,deny\n  Allow localhost\n"
                                    u"</Location>\n"_qs.arg(socket()));
        write(u"etc/cups-files.conf"_qs,
              u"ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
              u"CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
              u"AccessLog %1/log/access_log\nPageLog %1/log/page_log\nFileDevice Yes\n"
              u"SystemGroup root\n"_qs.arg(m_dir.path()));
        write(u"office.ppd"_qs, QString::fromLatin1(OfficeDescription));
    }

    // A PDF printer offering US Letter, its default, and A4; "-" passes a PDF on unfiltered.
    static constexpr const char* OfficeDescription = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "OFFICE.PPD"
*Manufacturer: "Office"
*Product: "(Office)"
*ModelName: "Office"
*ShortNickName: "Office"
*NickName: "Office"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "12 12 600 780"
*ImageableArea A4/A4: "12 12 583 830"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
)ppd";

    void write(const QString& name, const QString& text) {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.toUtf8());
        }
    }

    QTemporaryDir m_dir;
    QProcess m_server;
};

} // namespace quorvane::print::testing
