#pragma once

namespace quorvane::app {

// Makes SIGINT (Ctrl+C) and SIGTERM end the application's event loop as quit() does, so that
// whatever runs after exec() (closing the server, its connections) still runs. Call once,
// with the application object made.
void quitOnTerminationSignals();

} // namespace quorvane::app
