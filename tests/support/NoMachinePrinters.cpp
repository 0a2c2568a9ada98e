// Linked into every test program that has a window, prints or starts the program: its print
// client is pointed at a socket where no print server listens, so that no test sees the
// machine's printers, prints on them or takes their paper, however it is run. A test that needs
// a printer starts a print server of its own (print/PrivateCups.h), which points the client at
// that one instead. The programs a test starts inherit the setting.

#include <cstdlib>

namespace {

// Set before main, and so before anything asks for printers: the print client keeps the server
// it reads first.
[[maybe_unused]] const bool machinePrintersHidden =
    ::setenv("CUPS_SERVER", QUORVANE_NO_PRINT_SERVER, 1) == 0;

} // namespace
