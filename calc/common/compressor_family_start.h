#pragma once
// The start every compressor window and every compressor station piping window takes: one
// family of windows drawn alike, kept in the gas reports store with their inputs only.
#include <QString>

#include "description/calculator_description.h"

// Form and caption, revision, store, header captions, buttons, frame captions, the record of
// inputs only, and the report's title, section, revision and its skipping of rows that do
// not apply. The reference and frames are each window's own.
CalculatorSpec compressorFamilyWindowStart(const QString &formId, const QString &title);
