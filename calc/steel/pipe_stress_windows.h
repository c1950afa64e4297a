#pragma once
// The stress windows of a steel gas line: restrained and unrestrained pipe stresses of
// ASME B31.8, the linear thermal expansion of a pipe, and the pipe anchor force. Each is
// its description; the stress and anchor windows carry the steel pipe selector.

struct CalculatorSpec;

void registerPipeStressCalculators();

// The description of one of these windows by its form id, or nullptr.
const CalculatorSpec *pipeStressWindowSpec(const char *formId);
