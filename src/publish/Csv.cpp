#include "publish/Csv.h"

#include <string_view>

namespace quorvane::publish {

namespace {

bool needsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

void appendField(std::string& out, std::string_view field) {
    if (!needsQuotes(field)) {
        out.append(field);
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

} // namespace

std::string csvText(const std::vector<std::vector<std::string>>& rows) {
    std::string out;
    for (const std::vector<std::string>& row : rows) {
        // A record of one empty field would be an empty line, which readers skip.
        if (row.size() == 1 && row[0].empty()) {
            out += "\"\"";
        }
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            appendField(out, row[i]);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace quorvane::publish
