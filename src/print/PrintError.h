#pragma once

#include <stdexcept>

namespace quorvane::print {

// The printer cannot take the document: none is installed, or it refused to begin. Nothing has
// been printed when this is thrown.
class PrintError : public std::runtime_error {
    using runtime_error::runtime_error;
};

} // namespace quorvane::print
