#include "ui/PaintThreads.h"

#include <QThreadPool>
#include <algorithm>

namespace quorvane::ui {

namespace {

// Measured on the largest event's page changes: one or two threads already cut the waits, three
// did as well as any.
constexpr int PaintThreads = 3;

} // namespace

void keepPaintingOnFewThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::min(PaintThreads, pool->maxThreadCount()));
}

} // namespace quorvane::ui
