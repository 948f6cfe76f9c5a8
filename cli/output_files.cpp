/*
 * Works out every path a run will write before anything is written, and refuses any of them that
 * names the centres file being read. outputPaths gives the single --output path, or one path per
 * centre under --output-dir, and refuseInputsAmongOutputs checks that same list against the
 * centres file.
 */
#include "cli/output_files.h"

#include "cli/options.h"
#include "rtl/file_identity.h"

namespace cli {

std::vector<std::string> outputPaths(const RingCommand& command, std::span<const formats::Centre> centres)
{
    if (command.outputDirectory.empty())
        return {command.output};
    const std::string& directory = command.outputDirectory;
    // A separator is added only when missing, so "out" and "out/" both give "out/NAME.EXT".
    const std::string separated = directory.ends_with('/') ? directory : directory + "/";
    std::vector<std::string> paths = formats::fileNamesFor(centres, formats::fileFormatInfo(command.to).extension);
    for (std::string& path : paths)
        path.insert(0, separated);
    return paths;
}

void refuseInputsAmongOutputs(const RingCommand& command, const std::vector<std::string>& outputs)
{
    // Standard input is no file a path can name again.
    if (command.centresFile.empty() || command.centresFile == StandardStream)
        return;
    // The refusal names whichever option the outputs came from.
    const std::string option = optionName(command.outputDirectory.empty() ? OptionId::Output : OptionId::OutputDir);
    for (const std::string& output : outputs)
        if (rtl::sameFile(output, command.centresFile))
            throw BadArgument(option + ": " + output + " is the centres file " + command.centresFile +
                              ", which is read, never written over");
}

}  // namespace cli
