/*
 * Builds the one sentence that an event file fault shows the director. The constructor words it
 * once and keeps the parts, so inFile can make a new error from them when the file's name becomes
 * known.
 */
#include "engine/EventFile.h"

#include <utility>

namespace quorvane {

namespace {

std::string describe(EventFileOperation operation, const std::string& file, int line,
                     const std::string& problem) {
    const bool loading = operation == EventFileOperation::Load;
    const std::string where = line > 0 ? "on line " + std::to_string(line) + ", " : "";
    if (!file.empty()) {
        return std::string(loading ? "Cannot load" : "Cannot save") + " the event file " + file +
               ": " + where + problem + ".";
    }
    if (line > 0) {
        return "On line " + std::to_string(line) + " of the event file, " + problem + ".";
    }
    return std::string(loading ? "The event cannot be read: " : "The event cannot be written: ") +
           problem + ".";
}

} // namespace

// The base class is initialised first, so describe reads problem before it is moved into the
// member.
EventFileError::EventFileError(EventFileOperation operation, std::string file, int line,
                               std::string problem)
    : std::runtime_error(describe(operation, file, line, problem)), m_operation(operation),
      m_line(line), m_problem(std::move(problem)) {}

// Built from the bare problem, not from what(), so the line is not named twice.
EventFileError EventFileError::inFile(const std::string& file) const {
    return EventFileError(m_operation, file, m_line, m_problem);
}

} // namespace quorvane
