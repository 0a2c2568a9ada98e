#pragma once

class QWidget;

namespace quorvane::ui {

// Qt's raster painting hands every paint of more than about a hundred pixel runs (a fill or a
// gradient of that many rows, a translucent line down a frame or along a scroll bar) to the
// global thread pool in slices, one
// thread woken per slice, and waits for them all. At the window's size a slice is a few
// microseconds of work, while waking a sleeping thread costs tens of microseconds on a loaded
// or virtual machine, and more on an idle one; a page change spent half its time in such
// waits.

// The program runs nothing of its own on the pool, so it is kept to a few threads.
void keepPaintingOnFewThreads();

// The widget's style paints its tall parts (the tab control's frame) in bands short enough for
// Qt to paint each on the calling thread. It is the application's style in all else, and
// clipping changes no pixel: the widget looks the same. Each band goes over the whole element
// again, so it pays only where a page change repaints a frame the size of the window: a
// grid's frame in bands made typing into it slower.
void paintInBands(QWidget* widget);

} // namespace quorvane::ui
