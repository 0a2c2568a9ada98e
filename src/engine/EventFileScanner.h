#pragma once

#include <string>
#include <string_view>

namespace quorvane {

// Takes an event file's text apart into its items, the way the file's lines are read: LF, CR or
// CR LF end a line, a Ctrl-Z (code 26) ends the file, numbers are separated by any run of
// characters of code 32 or below (line ends included), and a text is the whole of a line. At the
// end of the file a number reads 0 and a text reads empty.
class EventFileScanner {
public:
    explicit EventFileScanner(std::string_view text);

    // Decimal with an optional sign, or hexadecimal introduced by "$", "x" or "0x", in the
    // 32-bit signed range. Throws EventFileError naming the line for anything else.
    int nextInt();
    // A finite decimal number such as 1.500. Throws EventFileError naming the line otherwise.
    double nextReal();
    // Passes over what is left of the line the last number stood on, and its line end.
    void skipLine();
    // The rest of the current line, and its line end; as UTF-8.
    std::string nextText();

    // The line, counted from 1, on which the last item read stood.
    int itemLine() const { return m_itemLine; }

private:
    // Passes over the separators before the next item.
    void skipSeparators();
    // The next run of characters above code 32; empty at the end of the file.
    std::string_view nextToken();
    void passLineEnd();
    [[noreturn]] void notANumber(std::string_view token) const;

    const char* m_pos;
    const char* m_end;
    int m_line = 1;
    int m_itemLine = 1;
};

} // namespace quorvane
