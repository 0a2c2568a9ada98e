#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace quorvane::serve {
class LiveResults;
}

namespace quorvane::ui {

class QrCodeView;
class Session;

// "Share live results on this network...": starts and stops the serving of the event's live
// pages, shows the address the players' phones open and its QR code, and lets the director
// choose the port and whether to share on this computer only. What was chosen, and whether the
// results were shared, is remembered in the settings. The dialog is not modal: the director
// can leave it open beside the window for the players to scan.
class LiveResultsDialog : public QDialog {
    Q_OBJECT

public:
    LiveResultsDialog(serve::LiveResults& live, Session& session, QWidget* parent = nullptr);

    // Start and Stop, as their buttons do.
    void LiveStartClick();
    void LiveStopClick();

    // Shows what is shared, or that nothing is, with the choices that go with it.
    void showState();

private:
    void showAddress();
    void fitHeight();

    serve::LiveResults& m_live;
    Session& m_session;
    QLabel* m_status;
    QSpinBox* m_port;
    QCheckBox* m_localOnly;
    QPushButton* m_start;
    QPushButton* m_stop;
    QComboBox* m_address;
    QrCodeView* m_code;
    QString m_failure; // why the last Start failed, until the next Start or Stop
};

} // namespace quorvane::ui
