#pragma once

#include <QString>

namespace quorvane::ui {

// The program's name as its window and its message boxes show it.
QString programCaption();
// The project's version, as the build was configured with it.
QString programVersion();
// The About box: the program, its version, its licence and the Qt it runs on.
QString aboutText();

} // namespace quorvane::ui
