#pragma once

namespace quorvane::serve {

// Descriptors no connection may take: what the window, a save, the recovery copy and printing
// need at the same moment, with room to spare (the X connection, fonts, the print dialog's
// files, the temporary file and the folder of a save).
inline constexpr unsigned ReservedDescriptors = 256;

// Raises the process's soft limit on open files to its hard limit. The desktop's usual soft
// limit of 1024 is what a crowded network would otherwise exhaust first; the hard limit is
// the most a process may take without root. Nothing changes when it cannot be raised.
void raiseOpenFilesLimit();

// The connections the server may hold at once: the number wanted, or fewer when the soft limit
// on open files would leave less than the reserve.
unsigned connectionCapacity(unsigned wanted);

} // namespace quorvane::serve
