/*
 * Puts a message into a status bar label of its own, raises an accessibility alert for it, and
 * lets a single-shot timer empty the label again.
 */
#include "ui/prompts/StatusAnnouncer.h"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

namespace quorvane::ui {

StatusAnnouncer::StatusAnnouncer(QMainWindow& window)
    : QObject(&window), m_label(new QLabel(window.statusBar())), m_timer(new QTimer(this)) {
    m_label->setObjectName(QStringLiteral("StatusAnnouncement"));
    m_label->setTextFormat(Qt::PlainText);
    window.statusBar()->addWidget(m_label, 1);
    m_timer->setObjectName(QStringLiteral("StatusAnnouncementTimer"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(ShownMs);
    connect(m_timer, &QTimer::timeout, this, &StatusAnnouncer::clear);
}

void StatusAnnouncer::announce(const QString& text) {
    m_label->setText(text);
    m_label->setAccessibleName(text);
    QAccessibleEvent alert(m_label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // Starting a running timer restarts it: a second message 4 s after the first stays its full
    // time, until 14 s, rather than vanishing at 10 s.
    m_timer->start();
}

void StatusAnnouncer::clear() {
    m_label->clear();
    m_label->setAccessibleName(QString());
}

} // namespace quorvane::ui
