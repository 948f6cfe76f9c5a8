// The files a halomark-ring run writes, known before anything is written:
// --output's one file, or one a centre in --output-dir, none of them a file
// the run reads.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "cli/ring_command.h"
#include "formats/formats.h"

namespace cli {

// The paths the command writes: --output as given, or a file a centre (in
// the order of `centres`) in --output-dir, named by formats::fileNamesFor.
std::vector<std::string> outputPaths(const RingCommand& command, std::span<const formats::Centre> centres);

// Refuses, before anything is written, an output that is the centres file:
// the same path, a link to it or another name of it. Throws BadArgument
// naming both.
void refuseInputsAmongOutputs(const RingCommand& command, const std::vector<std::string>& outputs);

}  // namespace cli
