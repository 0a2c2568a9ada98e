#pragma once

#include <QString>
#include <optional>

namespace quorvane::app {

// Why no window can be shown with the platform plugin Qt will load (named by -platform, else
// by QT_QPA_PLATFORM, else Qt's default for the desktop): a display server is needed and none
// is named. No value when a window can be tried. A plugin that needs no display server
// (offscreen, vnc, linuxfb...) always can.
std::optional<QString> missingDisplay(const QString& platformArgument);

// Holds Qt's messages back while the application object is made. A platform plugin that fails
// to start (a display that is named but cannot be reached) would abort the program with a page
// of messages; instead the program says so in one line on standard error and ends with
// status 1. Once the application stands, the held messages are passed on as Qt would have
// shown them.
class DisplayStartGuard {
public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;
};

} // namespace quorvane::app
