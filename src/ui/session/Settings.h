#pragma once

#include "serve/ShareOptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class QSettings;

namespace quorvane::ui {

// What the program remembers between runs, and the one place that reads or writes it: every
// key is named once here, each value has a typed getter with its default.
class Settings {
public:
    static constexpr int MaxRecentFiles = 8;

    // The user's settings of this program, under the organisation and application names that
    // main gives the application.
    Settings();
    // Settings kept in the given file, as tests keep theirs.
    explicit Settings(const QString& fileName);
    // Settings that last as long as this object: a window made without the program's own
    // settings (as in tests) keeps nothing beyond itself.
    static std::unique_ptr<Settings> transient();
    ~Settings();

    // The main window's size, position and maximised state, as QWidget::saveGeometry gives
    // them; empty when never saved.
    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray& geometry);

    // The event files last opened or saved, the latest first, at most MaxRecentFiles.
    QStringList recentFiles() const;
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);

    // The folder an event file was last opened from or saved to; empty when none.
    QString lastFolder() const;
    void setLastFolder(const QString& folder);
    // Where a file dialog starts when no file of the event says otherwise: the last folder
    // used while it still exists, else the user's Documents folder, never the working folder.
    QString lastFolderElseDocuments() const;

    // The live results: whether they were shared when last left, and where. Off, on every
    // network at port 8080, until the director chooses otherwise.
    bool liveResultsShared() const;
    void setLiveResultsShared(bool shared);
    serve::ShareOptions liveResultsOptions() const;
    void setLiveResultsOptions(const serve::ShareOptions& options);

    // Writes what has changed to its store now.
    void sync();

private:
    explicit Settings(std::unique_ptr<QSettings> store);
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    void setRecentFiles(const QStringList& files);

    std::unique_ptr<QSettings> m_store; // none for transient settings, kept in m_memory
    QVariantMap m_memory;
};

} // namespace quorvane::ui
