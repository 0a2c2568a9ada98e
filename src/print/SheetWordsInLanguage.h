#pragma once

#include "publish/SheetWords.h"

namespace quorvane::print {

// The results sheets' headings in the language of the program's translation now installed.
publish::SheetWords sheetWordsInLanguage();

} // namespace quorvane::print
