#include "print/SystemPrinter.h"

#include <QByteArray>
#include <cstring>
#include <cups/cups.h>

namespace quorvane::print {
namespace {

bool optionIs(const cups_dest_t& dest, const char* option, const char* value) {
    const char* found = cupsGetOption(option, dest.num_options, dest.options);
    return found != nullptr && std::strcmp(found, value) == 0;
}

} // namespace

// Qt tells a stopped printer from an idle one but not whether it accepts jobs, so both are
// read from CUPS: "printer-state" 5 is stopped, "printer-is-accepting-jobs" false rejects.
DestinationState destinationState(const QString& printerName) {
    const QByteArray name = printerName.toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (dest == nullptr) {
        return DestinationState::Ready;
    }
    DestinationState state = DestinationState::Ready;
    if (optionIs(*dest, "printer-is-accepting-jobs", "false")) {
        state = DestinationState::Rejecting;
    } else if (optionIs(*dest, "printer-state", "5")) {
        state = DestinationState::Stopped;
    }
    cupsFreeDests(1, dest);
    return state;
}

} // namespace quorvane::print
