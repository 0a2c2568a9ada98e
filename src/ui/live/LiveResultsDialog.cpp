/*
 * Lets the director start and stop the sharing and shows how it stands. Start and Stop act on the
 * sharing object, record the outcome in the settings and then call showState, which redraws the
 * controls from the sharing object's own state rather than from the button pressed. The same
 * redraw is connected to the sharing's change signal, so a start or stop made elsewhere shows here
 * too. Only the text of a failed start is kept in the dialog itself.
 */
#include "ui/live/LiveResultsDialog.h"

#include "serve/LiveResults.h"
#include "ui/common/Hints.h"
#include "ui/live/QrCodeView.h"
#include "ui/session/Session.h"
#include "ui/session/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane::ui {

namespace {

// Hands the widget back with its own type, so that the initializer list can create, name and store
// it in one expression.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

LiveResultsDialog::LiveResultsDialog(serve::LiveResults& live, Session& session, QWidget* parent)
    : QDialog(parent), m_live(live), m_session(session),
      m_status(named(new QLabel(this), "LiveStatus")),
      m_port(named(new QSpinBox(this), "LivePort")),
      m_localOnly(named(new QCheckBox(tr("This &computer only"), this), "LiveLocalOnly")),
      m_start(named(new QPushButton(tr("&Start"), this), "LiveStart")),
      m_stop(named(new QPushButton(tr("S&top"), this), "LiveStop")),
      m_address(named(new QComboBox(this), "LiveAddress")),
      m_code(named(new QrCodeView(this), "LiveQrCode")) {
    setObjectName(QStringLiteral("LiveResults"));
    setWindowTitle(tr("Share live results on this network"));

    auto* intro = new QLabel(
        tr("The players follow the standings and find their next table on their phones: on "
           "this computer's network, they scan the code or open the address. The pages follow "
           "the event as it is scored and reload themselves every 30 seconds; nothing can be "
           "changed through them."),
        this);
    intro->setWordWrap(true);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The range must be set before the remembered port is put in: a new spin box ends at 99 and
    // would cut a port such as 8080 down to that.
    m_port->setRange(serve::LowestPort, 65535);
    m_address->setAccessibleName(tr("Address"));

    const serve::ShareOptions remembered = m_session.settings().liveResultsOptions();
    m_port->setValue(remembered.port);
    m_localOnly->setChecked(remembered.localOnly);

    auto* choices = new QFormLayout;
    choices->addRow(tr("&Port:"), m_port);
    choices->addRow(QString(), m_localOnly);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    buttons->addStretch();
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    setHint(*close->button(QDialogButtonBox::Close),
            tr("Closes this window; the results stay shared until Stop."));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(choices);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    layout->addWidget(m_address);
    layout->addWidget(m_code, 0, Qt::AlignHCenter);
    layout->addWidget(close);

    setHint(*m_start, tr("Starts sharing the live results at the port chosen."));
    setHint(*m_stop, tr("Stops sharing: the players' pages no longer load."));
    setHint(*m_port, tr("The port the phones connect to: %1 to 65535.").arg(serve::LowestPort));
    setHint(*m_localOnly, tr("Shares with this computer alone, to look at the pages first."));
    connect(m_start, &QPushButton::clicked, this, &LiveResultsDialog::LiveStartClick);
    connect(m_stop, &QPushButton::clicked, this, &LiveResultsDialog::LiveStopClick);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(m_address, &QComboBox::currentTextChanged, this, &LiveResultsDialog::showAddress);
    connect(&m_live, &serve::LiveResults::sharingChanged, this, &LiveResultsDialog::showState);
    showState();
}

void LiveResultsDialog::LiveStartClick() {
    // The cast loses nothing, since the spin box ends at 65535, the largest quint16.
    const serve::ShareOptions options{static_cast<quint16>(m_port->value()),
                                      m_localOnly->isChecked()};
    Settings& settings = m_session.settings();
    // Stored before the attempt, so the choices are remembered even when the start fails; the
    // shared flag below follows the outcome instead.
    settings.setLiveResultsOptions(options);
    const auto failure = m_live.start(options);
    // No value means success, which empties the text of an earlier failure. It is set only after
    // start returns, so the showState below is needed even if start has already signalled a
    // change.
    m_failure = failure.value_or(QString());
    settings.setLiveResultsShared(!failure);
    showState();
}

void LiveResultsDialog::LiveStopClick() {
    m_live.stop();
    // Cleared before showState, which would otherwise show an old failure in place of the plain
    // "not shared" text.
    m_failure.clear();
    m_session.settings().setLiveResultsShared(false);
    showState();
}

void LiveResultsDialog::showState() {
    const bool sharing = m_live.isSharing();
    // The choices take effect only at Start, so they are locked while sharing and keep matching
    // what is served.
    m_port->setEnabled(!sharing);
    m_localOnly->setEnabled(!sharing);
    m_start->setEnabled(!sharing);
    m_stop->setEnabled(sharing);
    const QStringList addresses =
        sharing ? serve::shareAddresses(m_live.options(), m_live.port()) : QStringList();
    if (!sharing) {
        m_status->setText(m_failure.isEmpty() ? tr("The live results are not shared.") : m_failure);
    } else if (m_live.options().localOnly) {
        m_status->setText(tr("Shared on this computer only, at:"));
    } else {
        m_status->setText(tr("Shared on this computer's networks, at:"));
    }
    // Clearing the list loses the selection, so the chosen address is noted first and picked again
    // if it is still offered. With the second of two addresses chosen and a third added at the
    // end, index 1 stays selected; if the chosen one is gone, the first is selected.
    const QString chosen = m_address->currentText();
    m_address->clear();
    m_address->addItems(addresses);
    if (const int at = m_address->findText(chosen); at >= 0) {
        m_address->setCurrentIndex(at);
    }
    m_address->setVisible(sharing);
    m_code->setVisible(sharing);
    // Called directly because the combo box signals only when its text changes. It comes before
    // fitHeight, which has to measure the code's new size.
    showAddress();
    fitHeight();
}

// Grown for the code while sharing, and back to the height of the choices alone once
// stopped, at the width the director gave it.
void LiveResultsDialog::fitHeight() {
    // Makes the layout take in what was just shown or hidden before its height is asked for.
    layout()->activate();
    // The wrapped labels need more height the narrower the dialog is, so the height is worked out
    // for the present width.
    const int needed = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    resize(width(), std::max(needed, minimumSizeHint().height()));
}

// While nothing is shared the empty text removes the code, so no stale address can be scanned.
void LiveResultsDialog::showAddress() {
    m_code->setText(m_live.isSharing() ? m_address->currentText() : QString());
}

} // namespace quorvane::ui
