#pragma once

// The character sets of the event file's texts. The model holds UTF-8.

#include <string>
#include <string_view>

namespace quorvane {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Windows-1252 to UTF-8. Its five unassigned bytes become the C1 controls of the same value,
// so no byte is lost.
std::string windows1252ToUtf8(std::string_view bytes);

// A model text as written to an event file: in Windows-1252 when every character of it has a
// Windows-1252 form, so that 8-bit tools read Western names and the files of older programs
// round-trip byte for byte; as UTF-8 otherwise ("Čech"), and also when the Windows-1252 bytes
// would read back as some other UTF-8 text. A text that is not valid UTF-8 is written as it is.
std::string textForFile(std::string_view utf8);

// A text as read from an event file: valid UTF-8 as it stands, anything else as Windows-1252.
// An 8-bit Western text is almost never valid UTF-8 by chance (it would need an accented capital
// or symbol followed by one or more of the bytes 0x80..0xBF), so the two read apart reliably.
std::string textFromFile(std::string_view bytes);

// Enough of a UTF-8 text to recognise it in a message, in double quotes: its first 24 bytes,
// cut at a character boundary and followed by "..." when there is more.
std::string quotedExcerpt(std::string_view utf8);

} // namespace quorvane
