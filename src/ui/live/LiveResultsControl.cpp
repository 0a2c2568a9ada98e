/*
 * Puts the sharing menu on the window and owns the one sharing object, to which it passes on the
 * event changes it is told of. Resuming at start and the dialog both work on that object, so they
 * agree on what is shared. The dialog is made at the first click and reused after that.
 */
#include "ui/live/LiveResultsControl.h"

#include "print/ResultWordsInLanguage.h"
#include "serve/LiveResults.h"
#include "ui/live/LiveResultsDialog.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quorvane::ui {

LiveResultsControl::LiveResultsControl(Session& session, QMenuBar* menuBar, QObject* parent)
    : QObject(parent), m_session(session),
      m_live(std::make_unique<serve::LiveResults>(
          session.snapshots(), serve::publishedPages(print::resultWordsInLanguage()))),
      m_dialogParent(menuBar->window()) {
    auto* menu = menuBar->addMenu(tr("&Live Results"));
    menu->setObjectName(QStringLiteral("LiveResultsMenu"));
    auto* share = menu->addAction(tr("&Share live results on this network..."));
    share->setObjectName(QStringLiteral("ShareLiveResults"));
    connect(share, &QAction::triggered, this, &LiveResultsControl::ShareLiveResultsClick);
}

// The parent window may already have deleted the dialog; the QPointer is then null and the delete
// does nothing.
LiveResultsControl::~LiveResultsControl() {
    // The dialog shows the sharing, which ends here.
    delete m_dialog;
}

LiveResultsDialog* LiveResultsControl::dialog() const {
    return m_dialog;
}

void LiveResultsControl::eventChanged() {
    m_live->modelChanged();
}

// Only reads the settings: a start that fails leaves the shared flag set, so the next resume tries
// again.
void LiveResultsControl::resume() {
    const Settings& settings = m_session.settings();
    if (settings.liveResultsShared()) {
        m_live->start(settings.liveResultsOptions());
    }
}

void LiveResultsControl::ShareLiveResultsClick() {
    if (!m_dialog) {
        m_dialog = new LiveResultsDialog(*m_live, m_session, m_dialogParent);
    }
    m_dialog->showState();
    m_dialog->show();
    m_dialog->raise();
    m_dialog->activateWindow();
}

} // namespace quorvane::ui
