#include "ui/live/QrCodeView.h"

#include <QPainter>

namespace quorvane::ui {

namespace {

constexpr int QuietZone = 4; // modules of light round the code
// One size of module whatever room the dialog gives, so the code never jumps in size as the
// dialog is resized or shared again; six pixels read from a phone at arm's length.
constexpr int ModulePixels = 6;

} // namespace

QrCodeView::QrCodeView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void QrCodeView::setText(const QString& text) {
    m_text = text;
    m_code = text.isEmpty() ? std::nullopt : QrCode::encode(text);
    setAccessibleName(text.isEmpty() ? QString() : tr("QR code of %1").arg(text));
    updateGeometry();
    update();
}

QSize QrCodeView::sizeHint() const {
    const int modules = (m_code ? m_code->size() : 25) + 2 * QuietZone;
    return {modules * ModulePixels, modules * ModulePixels};
}

void QrCodeView::paintEvent(QPaintEvent*) {
    if (!m_code) {
        return;
    }
    const int modules = m_code->size() + 2 * QuietZone;
    const int pixels = ModulePixels;
    const int side = modules * pixels;
    const QPoint origin((width() - side) / 2, (height() - side) / 2);
    QPainter painter(this);
    painter.fillRect(QRect(origin, QSize(side, side)), Qt::white);
    for (int y = 0; y < m_code->size(); ++y) {
        for (int x = 0; x < m_code->size(); ++x) {
            if (m_code->isDark(x, y)) {
                painter.fillRect(origin.x() + (x + QuietZone) * pixels,
                                 origin.y() + (y + QuietZone) * pixels, pixels, pixels, Qt::black);
            }
        }
    }
}

} // namespace quorvane::ui
