#pragma once

namespace quorvane::ui {

// Qt's raster painting hands every fill of more than about a hundred pixel rows (a page's
// background, the tab frame, a scroll bar, a grid's column lines) to the global thread pool in
// slices, one thread woken per slice, and waits for them all. At the window's size a slice is a
// few microseconds of work, while waking a sleeping thread costs tens of microseconds on a
// loaded or virtual machine; a page change made half its time of such waits. The program runs
// nothing of its own on other threads, so the pool is kept to a few.
void keepPaintingOnFewThreads();

} // namespace quorvane::ui
