#pragma once

// The event file: the whole event as a text file of CR LF lines, the only thing of the program
// that lasts from one run to the next.
//
// A text line is written in Windows-1252 when every character of it has a Windows-1252 form, and
// in UTF-8 otherwise. On reading, a text line that is valid UTF-8 is taken as it stands and any
// other is taken as Windows-1252, so names such as "Čech" survive a save and a reload, and the
// 8-bit Western European files of older programs read right and are written back as they were.

#include "engine/Model.h"

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvane {

// Flags are stored as 1 and 0.
inline int BoolToInt(bool value) {
    return value ? 1 : 0;
}
// True exactly for 1, so that 2 or -1 written by another tool read as false.
inline bool IntToBool(int value) {
    return value == 1;
}

enum class EventFileOperation { Load, Save };

// What went wrong reading or writing an event file. what() is a complete sentence for the
// director naming the file (when known) and the line (when the fault is on one), e.g.
// "Cannot load the event file Swiss003.sbk: on line 3, the number of pairs is 1001, outside 0 to
// 1000."
class EventFileError : public std::runtime_error {
public:
    // line is 1 for the first line of the file, 0 when the fault is not on a line; file may be
    // empty when the name is not known.
    EventFileError(EventFileOperation operation, std::string file, int line, std::string problem);

    // The same fault, now that the file's name is known.
    EventFileError inFile(const std::string& file) const;

    EventFileOperation operation() const noexcept { return m_operation; }
    int line() const noexcept { return m_line; }
    // The fault alone, without the file or the line, e.g. "the number of pairs is 1001, outside
    // 0 to 1000".
    const std::string& problem() const noexcept { return m_problem; }

private:
    EventFileOperation m_operation;
    int m_line;
    std::string m_problem;
};

// The whole file for the model, byte for byte. Throws EventFileError when the model's counts lie
// beyond its storage, which only a fault elsewhere can bring about.
std::string eventFileText(const EventModel& model);
// The same bytes in pieces of at most a few hundred kilobytes, handed to sink in order, so that
// a save need not hold the whole file; what sink throws ends the writing.
using EventTextSink = std::function<void(std::string_view)>;
void writeEventText(const EventModel& model, const EventTextSink& sink);
void writeEvent(std::ostream& out, const EventModel& model);

// Reads a whole event. Every field the file does not hold keeps its value. An empty file, one
// that ends before its last record is whole, a text that is not a number where a number belongs,
// counts beyond the model or not matching each other, pair numbers beyond the model and pair or
// round records out of their places throw EventFileError naming the line, and the model is then
// exactly as before. A last record whose last line has no line end, and no Ctrl-Z after it, was
// cut off and is refused in the same way. What follows the line end or the Ctrl-Z after the
// last record (blank lines, a remark) is passed over.
void readEvent(std::string_view text, EventModel& model);
void readEvent(std::istream& in, EventModel& model);

// Writes a temporary file beside the file path names (the file a symbolic link points to, the
// link kept), syncs it to the disk and renames it over that file, so the earlier file stays whole
// until the new one is complete. The temporary file is hidden and carries the target's name;
// those an earlier save left behind when it was killed are removed. A target that is there but is
// not an ordinary file (a folder, a fifo, a socket, a device), named directly or through links,
// is refused before anything is written. On failure the temporary file is removed and
// EventFileError names the file.
void SaveEvent(const EventModel& model, const std::string& path);
// readEvent on the file at path; every error names the file, and the model is then unchanged.
void LoadEvent(EventModel& model, const std::string& path);

} // namespace quorvane
