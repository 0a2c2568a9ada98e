/*
 * Wraps a text browser in a window with four buttons and leaves the reading history to the
 * browser: Back and Forward call its slots, and its signals enable or disable those two buttons.
 * The window opens on the contents, and showTopic then moves the same browser to the section asked
 * for.
 */
#include "ui/help/HelpWindow.h"

#include "ui/common/Hints.h"
#include "ui/help/HelpTopics.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quorvane::ui {

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Quorvane Help"));
    resize(860, 680);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));

    // The & marks each button's Alt key; Close takes the L because Contents has the C.
    QPushButton* contents =
        makeButton("HelpContents", tr("&Contents"), tr("Shows the list of the manual's sections."));
    QPushButton* back =
        makeButton("HelpBack", tr("&Back"), tr("Goes back to the section read before this one."));
    QPushButton* forward = makeButton("HelpForward", tr("&Forward"),
                                      tr("Goes forward again to the section left with Back."));
    QPushButton* close =
        makeButton("HelpClose", tr("C&lose"), tr("Closes the manual (Escape); F1 opens it again."));
    // There is no history yet; from here on the browser's signals set both buttons.
    back->setEnabled(false);
    forward->setEnabled(false);
    // The address is worked out at each click, so it follows the translation in use then.
    connect(contents, &QPushButton::clicked, this,
            [this] { m_browser->setSource(helpContents()); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
    m_browser->setSource(helpContents());
}

QPushButton* HelpWindow::makeButton(const char* name, const QString& caption, const QString& hint) {
    // The window is the parent and so deletes the button; the layout only places it.
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    setHint(*button, hint);
    return button;
}

// The browser takes the focus, so that the arrow and page keys scroll the section at once.
void HelpWindow::showTopic(const QUrl& topic) {
    // The section is set before the window is shown, so a reopened window does not first appear
    // with the former one.
    m_browser->setSource(topic);
    show();
    raise();
    activateWindow();
    m_browser->setFocus();
}

} // namespace quorvane::ui
