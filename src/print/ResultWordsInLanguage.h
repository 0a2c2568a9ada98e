#pragma once

#include "publish/ResultWords.h"

namespace quorvane::print {

// The words of the results sheets and the web pages in the language of the program's
// translation now installed.
publish::ResultWords resultWordsInLanguage();

} // namespace quorvane::print
