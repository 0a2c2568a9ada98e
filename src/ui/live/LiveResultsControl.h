#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QMenuBar;

namespace quorvane::serve {
class LiveResults;
}

namespace quorvane::ui {

class LiveResultsDialog;
class Session;

// The window's live results: the "Live Results" menu, the sharing of the session's event, kept
// in step with every change the window reports, and its dialog. Sharing ends with the window.
class LiveResultsControl : public QObject {
    Q_OBJECT

public:
    LiveResultsControl(Session& session, QMenuBar* menuBar, QObject* parent = nullptr);
    ~LiveResultsControl() override;

    serve::LiveResults& live() { return *m_live; }
    // The event has changed.
    void eventChanged();
    // Shares again when the results were shared as the program last ended. A failure then (the
    // port taken meanwhile) leaves them unshared, as the dialog shows, rather than greet the
    // director with a message at start.
    void resume();

    // Live Results, "Share live results on this network...": shows the dialog.
    void ShareLiveResultsClick();
    // The dialog, once it has been shown; null before.
    LiveResultsDialog* dialog() const;

private:
    Session& m_session;
    std::unique_ptr<serve::LiveResults> m_live;
    QPointer<LiveResultsDialog> m_dialog;
    QWidget* m_dialogParent;
};

} // namespace quorvane::ui
