/*
 * Reads and writes the remembered values through one pair of functions, value and setValue, which
 * turn to a QSettings store when there is one and to a map in memory otherwise. The typed getters
 * and setters sit on top of that pair and work the same either way. A value not yet set comes back
 * as an invalid QVariant, whose conversions give the defaults: empty, false, or no number.
 */
#include "ui/session/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace quorvane::ui {

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");
const QString RecentFilesKey = QStringLiteral("files/recent");
const QString LastFolderKey = QStringLiteral("files/lastFolder");
const QString LiveSharedKey = QStringLiteral("liveResults/shared");
const QString LivePortKey = QStringLiteral("liveResults/port");
const QString LiveLocalOnlyKey = QStringLiteral("liveResults/localOnly");

// Paths are compared as the file system names them, so one file is listed once however it
// was reached.
QString canonical(const QString& path) {
    // canonicalFilePath gives an empty string for a file that does not exist, so a file since
    // deleted is named by its absolute path, with links left unresolved.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QFileInfo(path).absoluteFilePath() : resolved;
}

} // namespace

// QSettings takes the organisation and application names when it is constructed, so they must be
// set before this runs.
Settings::Settings() : m_store(std::make_unique<QSettings>()) {}

Settings::Settings(const QString& fileName)
    : m_store(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

Settings::Settings(std::unique_ptr<QSettings> store) : m_store(std::move(store)) {}

Settings::~Settings() = default;

std::unique_ptr<Settings> Settings::transient() {
    // make_unique cannot reach the private constructor. The typed null pointer selects it and
    // leaves m_store empty.
    return std::unique_ptr<Settings>(new Settings(std::unique_ptr<QSettings>()));
}

QVariant Settings::value(const QString& key) const {
    return m_store ? m_store->value(key) : m_memory.value(key);
}

void Settings::setValue(const QString& key, const QVariant& value) {
    if (m_store) {
        m_store->setValue(key, value);
    } else {
        m_memory.insert(key, value);
    }
}

QByteArray Settings::windowGeometry() const {
    return value(GeometryKey).toByteArray();
}

void Settings::setWindowGeometry(const QByteArray& geometry) {
    setValue(GeometryKey, geometry);
}

QStringList Settings::recentFiles() const {
    return value(RecentFilesKey).toStringList().mid(0, MaxRecentFiles);
}

void Settings::setRecentFiles(const QStringList& files) {
    setValue(RecentFilesKey, files.mid(0, MaxRecentFiles));
}

void Settings::addRecentFile(const QString& path) {
    const QString file = canonical(path);
    QStringList files = recentFiles();
    // Taking the file out first moves a known one to the front: A, B, C with C added becomes C, A,
    // B.
    files.removeAll(file);
    files.prepend(file);
    setRecentFiles(files);
}

void Settings::removeRecentFile(const QString& path) {
    QStringList files = recentFiles();
    // The path is tried as given too, because canonical may name a file differently once it or a
    // link to it is gone.
    files.removeAll(path);
    files.removeAll(canonical(path));
    setRecentFiles(files);
}

QString Settings::lastFolder() const {
    return value(LastFolderKey).toString();
}

void Settings::setLastFolder(const QString& folder) {
    setValue(LastFolderKey, folder);
}

QString Settings::lastFolderElseDocuments() const {
    const QString last = lastFolder();
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

bool Settings::liveResultsShared() const {
    return value(LiveSharedKey).toBool();
}

void Settings::setLiveResultsShared(bool shared) {
    setValue(LiveSharedKey, shared);
}

serve::ShareOptions Settings::liveResultsOptions() const {
    serve::ShareOptions options;
    bool isNumber = false;
    // A port missing or not numeric leaves isNumber false, so the port that ShareOptions starts
    // with stays.
    const int port = value(LivePortKey).toInt(&isNumber);
    // A port edited by hand into something no director could choose falls back to the default.
    if (isNumber && port >= serve::LowestPort && port <= 65535) {
        options.port = static_cast<quint16>(port);
    }
    options.localOnly = value(LiveLocalOnlyKey).toBool();
    return options;
}

void Settings::setLiveResultsOptions(const serve::ShareOptions& options) {
    setValue(LivePortKey, options.port);
    setValue(LiveLocalOnlyKey, options.localOnly);
}

void Settings::sync() {
    if (m_store) {
        m_store->sync();
    }
}

} // namespace quorvane::ui
