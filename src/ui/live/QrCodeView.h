#pragma once

#include "ui/live/QrCode.h"

#include <QWidget>
#include <optional>

namespace quorvane::ui {

// Shows a QR code as black squares on white, with the four-module quiet zone the readers need,
// always at the same number of pixels per module. Dark on light whatever the
// desktop's colours: phone cameras read nothing else.
class QrCodeView : public QWidget {
    Q_OBJECT

public:
    explicit QrCodeView(QWidget* parent = nullptr);

    // Shows the code of the text, or nothing for an empty text.
    void setText(const QString& text);
    const QString& text() const { return m_text; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    std::optional<QrCode> m_code;
};

} // namespace quorvane::ui
