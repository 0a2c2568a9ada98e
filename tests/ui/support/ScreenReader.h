#pragma once

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <functional>
#include <utility>

namespace quorvane::test {

// Accessibility active while it lives, as the desktop's bridge makes it when a screen reader
// starts, with every notice handed to the listener instead of the bridge. QAccessible::setActive
// alone only tells the observers and leaves accessibility off; the platform's switch is reached
// through Qt's private interface. Programs using it link Qt6::GuiPrivate.
class ScreenReader {
public:
    using Listener = std::function<void(QAccessibleEvent*)>;

    explicit ScreenReader(Listener listener)
        : m_platform(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        listenerSlot() = std::move(listener);
        QAccessible::installUpdateHandler(&deliver);
        if (m_platform != nullptr) {
            m_platform->setActive(true);
        }
    }
    ~ScreenReader() {
        if (m_platform != nullptr) {
            m_platform->setActive(false);
        }
        QAccessible::installUpdateHandler(nullptr);
        listenerSlot() = nullptr;
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // False on a platform without accessibility, where nothing is ever announced.
    bool listens() const { return QAccessible::isActive(); }

private:
    static Listener& listenerSlot() {
        static Listener listener;
        return listener;
    }
    static void deliver(QAccessibleEvent* event) {
        if (listenerSlot()) {
            listenerSlot()(event);
        }
    }

    QPlatformAccessibility* m_platform;
};

} // namespace quorvane::test
