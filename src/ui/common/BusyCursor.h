#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace quorvane::ui {

// The wait cursor for as long as it lives: a large event's results sheets or web site take
// some seconds to write, during which the window does not answer.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace quorvane::ui
