#pragma once

// The results sheets for the noticeboard laid out on paper: the publish layer's results
// document drawn on a print surface, every sheet headed by the event's name, date and the
// document's title and numbered "Page n of N" at its foot. A table that runs onto another
// sheet repeats its heading and its column headings there.

#include "engine/Model.h"
#include "print/PrintDestination.h"
#include "print/PrintSurface.h"
#include "publish/ResultsDocument.h"

#include <QPageSize>
#include <QString>

namespace quorvane::print {

// Draws the document on a surface whose document is already open; the last sheet stays open.
void printResultsDocument(PrintSurface& surface, const EventModel& model,
                          const publish::ResultsDocument& document);

// File, "Print Results...": the event's results sheets on the destination, begun and ended
// there. Throws PrintError when the destination cannot take them (stopped, rejecting, or it
// refused to begin); a failure part-way ends the document and passes on.
void printResults(PrintDestination& destination, const EventModel& model,
                  const publish::ResultsContents& contents);

// Export, "Results (PDF)..." and --export results-pdf: the results sheets as a PDF file at
// path on the given paper, its fonts embedded. The file replaces one of that name only once
// it is complete. Throws PrintError, naming the file, when it cannot be written.
void writeResultsPdf(const EventModel& model, const QString& path, const QPageSize& paper,
                     const publish::ResultsContents& contents);

} // namespace quorvane::print
