// Running a halomark-ring command that has been read: the centre file read,
// the file or files written, and one line that says what was done, or the
// failure.
//
// Exit status: 0 the file was written; 2 a bad argument (one line on stderr
// naming it); 1 an input/output failure (the error's text and the path).
// The formatted centre is converted from Windows-1252 to the terminal's
// UTF-8 on the way out. The output path is used as given.

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/ring_command.h"

#include "cli/help_text.h"
#include "cli/io_failures.h"
#include "cli/options.h"
#include "cli/output_files.h"
#include "cli/program.h"
#include "cli/ring_output.h"

#include "formats/formats.h"
#include "geodesy/DS02GEO.h"
#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/file_reading.h"
#include "rtl/file_sink.h"
#include "rtl/text.h"

namespace cli {
namespace {

void printLine(std::FILE* stream, std::string_view text)
{
    std::fprintf(stream, "%.*s: %.*s\n", static_cast<int>(ProgramName.size()), ProgramName.data(),
                 static_cast<int>(text.size()), text.data());
}


// The name of the centres' source in messages: the path, or standard input.
std::string centresName(const RingCommand& command)
{
    return command.centresFile == StandardStream ? std::string(rtl::StandardInputName) : command.centresFile;
}

formats::CentreFile readCommandCentres(const RingCommand& command)
{
    if (command.centresFile == StandardStream) {
        rtl::InputFile input = rtl::InputFile::standardInput();
        return formats::readCentreFile(input, command.centresFormat);
    }
    if (command.centresFormat) {
        rtl::InputFile input(command.centresFile);
        return formats::readCentreFile(input, command.centresFormat);
    }
    return formats::readCentreFile(command.centresFile);
}

// The centres of the command: its own, or the centre file's, whose notes
// (the columns it ignored) are printed here, as are its refusals; nullopt
// then, with the exit status in `status`.
std::optional<std::vector<formats::Centre>> commandCentres(const RingCommand& command, std::FILE* err, int& status)
{
    if (command.centresFile.empty())
        return command.request.centres;
    const std::string option = optionName(OptionId::Centres);
    try {
        formats::CentreFile file = readCommandCentres(command);
        for (const std::string& note : file.notes)
            printLine(err, option + ": " + note);
        if (!file.centres.empty())
            return std::move(file.centres);
        printLine(err, option + ": " + centresName(command) + " holds no waypoint");
    } catch (const formats::InputError& error) {
        printLine(err, option + ": " + error.what());
    } catch (const rtl::InOutError& error) {
        printLine(err, option + ": " + ioFailureText(FileAccess::Read, centresName(command), error));
        status = ExitIoFailure;
        return std::nullopt;
    }
    status = ExitBadArgument;
    return std::nullopt;
}

// "1 ring", "2 rings": a count and its noun, singular for one.
std::string counted(std::size_t count, std::string_view noun)
{
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::string closingLine(const RingCommand& command, const formats::RingSet& set, std::size_t files)
{
    const std::size_t centres = set.centres.size();
    const std::string output =
        command.output == StandardStream ? std::string(rtl::StandardOutputName) : command.output;
    const auto [rings, radials] = formats::ringTotals(set);
    std::string points = counted(rings * static_cast<std::size_t>(set.points), "point");
    if (radials > 0)
        points += " and " + counted(radials, "radial");
    const std::string around = counted(rings, "ring") + " around " + counted(centres, "centre");
    if (!command.outputDirectory.empty())
        return "wrote " + counted(files, "file") + " of " + points + " in all (" + around + ") to " +
               command.outputDirectory;
    if (!command.centresFile.empty())
        return "wrote " + points + " (" + around + ") to " + output;
    const TGeoPosition& centre = set.centres.front().position;
    const auto show = [&command](std::int32_t kind, rtl::Extended value) {
        return rtl::cp1252ToUtf8(command.format->format(kind, static_cast<double>(value)));
    };
    return "wrote " + points + " to " + output + ", centre " +
           show(geodesy::coordinate_kind::Latitude, centre.Latitude) + " " +
           show(geodesy::coordinate_kind::Longitude, centre.Longitude);
}

}  // namespace

int executeRingCommand(const RingCommand& command, std::FILE* out, std::FILE* err)
{
    if (command.help) {
        const std::string text = helpText();
        std::fwrite(text.data(), 1, text.size(), out);
        return ExitWritten;
    }
    if (command.version) {
        std::fprintf(out, "%.*s %.*s\n", static_cast<int>(ProgramName.size()), ProgramName.data(),
                     static_cast<int>(programVersion().size()), programVersion().data());
        return ExitWritten;
    }
    int status = ExitWritten;
    std::optional<std::vector<formats::Centre>> centres = commandCentres(command, err, status);
    if (!centres)
        return status;

    const bool toStandardOutput = command.output == StandardStream;
    const std::vector<std::string> outputs =
        toStandardOutput ? std::vector<std::string>{} : outputPaths(command, *centres);
    try {
        refuseInputsAmongOutputs(command, outputs);
    } catch (const BadArgument& error) {
        printLine(err, error.what());
        return ExitBadArgument;
    }
    // From here the set holds the one list of the centres.
    formats::RingSet set = ringSetOf(command, std::move(*centres));
    if (const std::optional<formats::CentreFault> fault = formats::firstCentreFault(set)) {
        printLine(err, optionName(OptionId::Centres) + ": " + centreFaultText(centresName(command), set, *fault));
        return ExitBadArgument;
    }
    std::string path = toStandardOutput ? std::string(rtl::StandardOutputName) : command.output;
    std::size_t files = 0;
    try {
        ProgressLine progress(err, formats::ringTotals(set).rings);
        if (toStandardOutput) {
            set.progress = progressOfFile(progress, 0);
            rtl::FileSink sink = rtl::FileSink::standardOutput();
            writeRingsFile(command, set, sink);
            files = 1;
        } else if (command.outputDirectory.empty()) {
            set.progress = progressOfFile(progress, 0);
            writeRingsFile(command, set, path);
            files = 1;
        } else {
            // Every file complete beside its target before any is moved: a
            // failure leaves the directory as it was.
            rtl::ReplacementBatch batch;
            for (std::size_t ringsBefore = 0; files < set.centres.size(); ++files) {
                path = outputs[files];
                formats::RingSet one = ringSetOf(command, {set.centres[files]});
                one.progress = progressOfFile(progress, ringsBefore);
                writeRingsFile(command, one, path);
                ringsBefore += formats::centreRings(set, set.centres[files]).value->rings.size();
            }
            batch.commit();
        }
    } catch (const rtl::InOutError& error) {
        const OptionId option = command.outputDirectory.empty() ? OptionId::Output : OptionId::OutputDir;
        printLine(err, optionName(option) + ": " +
                           ioFailureText(FileAccess::Write, error.path().empty() ? path : error.path(), error));
        return ExitIoFailure;
    } catch (const std::exception& error) {
        printLine(err, error.what());
        return ExitIoFailure;
    }
    // Standard output holds the file alone; the closing line goes beside the
    // progress line then.
    printLine(toStandardOutput ? err : out, closingLine(command, set, files));
    return ExitWritten;
}

int runRingCommand(const std::vector<std::string_view>& arguments, std::FILE* out, std::FILE* err)
{
    RingCommand command;
    try {
        command = parseRingCommand(arguments);
    } catch (const BadArgument& error) {
        printLine(err, error.what());
        return ExitBadArgument;
    }
    return executeRingCommand(command, out, err);
}

}  // namespace cli
