#pragma once

#include "engine/DrawExplanationWords.h"

namespace quorvane::print {

// Every word of a draw's explanation in the language of the program's translation now
// installed: for the Draw page, its printout and the round pages of the web.
DrawWords drawWordsInLanguage();

} // namespace quorvane::print
