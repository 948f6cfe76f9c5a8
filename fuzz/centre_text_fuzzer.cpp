// The centre readers on arbitrary bytes, as standard input brings them: the
// first byte chooses the format given (or none, to be recognised from the
// start) and the size of the pieces the text arrives in; the rest is the
// text. Whatever comes in, a read either refuses the text with InputError
// or gives centres within range whose names are well-formed UTF-8, each on
// a line of the text, with notes that name the text; and the line limit holds
// however the text was cut into pieces. A CSV text without CR reads the same
// with its line ends made CR LF or CR: the same centres on the same lines,
// or the same line refused.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "formats/centre_reading.h"
#include "rtl/text.h"

namespace {

// What a read gave: the line refused, or the centres.
struct Outcome {
    std::optional<std::size_t> refusedAt;
    std::vector<std::tuple<long double, long double, std::string, std::size_t>> centres;
    bool operator==(const Outcome&) const = default;
};

Outcome read(std::string_view text, formats::CentreFormat format)
{
    Outcome outcome;
    try {
        const formats::CentreFile file = formats::readCentreText(text, "fuzz", format);
        const std::size_t lines = formats::support::centreFileLines(text).size();
        for (const formats::Centre& centre : file.centres) {
            if (!(std::fabs(centre.position.Latitude) <= 90) || !(std::fabs(centre.position.Longitude) <= 180))
                std::abort();
            if (!rtl::isUtf8(centre.name) || centre.line < 1 || centre.line > lines)
                std::abort();
            outcome.centres.emplace_back(centre.position.Latitude, centre.position.Longitude, centre.name, centre.line);
        }
        for (const std::string& note : file.notes)
            if (!note.starts_with("fuzz:") || !rtl::isUtf8(note))
                std::abort();
    } catch (const formats::InputError& error) {
        outcome.refusedAt = error.line();
    }
    return outcome;
}

std::string withLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string result;
    for (const char c : text)
        result += c == '\n' ? std::string(lineEnd) : std::string(1, c);
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return -1;
    const unsigned choice = data[0];
    std::optional<formats::CentreFormat> format;
    if (choice % 4 < 3)
        format = static_cast<formats::CentreFormat>(choice % 4);
    const std::size_t piece = 1 + (choice >> 2) * 37;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    // The CSV decoding gives UTF-8 whatever the bytes.
    if (!rtl::isUtf8(rtl::utf8OrCp1252ToUtf8(text)))
        std::abort();

    formats::support::CentreTextCollector collector("fuzz", format);
    try {
        for (std::size_t at = 0; at < text.size(); at += piece)
            collector.add(text.substr(at, piece));
    } catch (const formats::InputError&) {
        return 0;
    }
    formats::CentreFormat found{};
    try {
        found = collector.finish();
    } catch (const formats::InputError&) {
        return 0;
    }
    if (collector.text() != text || (format && found != *format))
        std::abort();
    const Outcome outcome = read(collector.text(), found);
    if (found == formats::CentreFormat::Csv && text.find('\r') == std::string_view::npos &&
        (read(withLineEnds(text, "\r\n"), found) != outcome || read(withLineEnds(text, "\r"), found) != outcome))
        std::abort();
    return 0;
}
