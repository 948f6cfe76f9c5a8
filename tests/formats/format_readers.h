// Independent readers for the format tests: GDAL's ogrinfo and ogr2ogr,
// GPSBabel, xmllint, run as programs, and what they print, parsed.
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace format_test {

// What a command printed on standard output (standard error dropped), and
// its exit status.
struct CommandOutput {
    int status = -1;
    std::string text;
};

inline CommandOutput run(const std::string& command)
{
    CommandOutput output;
    std::FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr)
        return output;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.text.append(buffer.data(), n);
    output.status = ::pclose(pipe);
    return output;
}

inline bool installed(const char* program)
{
    return run(std::string("command -v ") + program).status == 0;
}

inline std::string quoted(const std::string& path) { return "'" + path + "'"; }

// ogrinfo's summary: each layer's geometry type and feature count.
struct LayerSummary {
    std::string geometry;
    long features = -1;
};

inline std::map<std::string, LayerSummary> ogrLayers(const std::string& path, const std::string& options = {})
{
    const CommandOutput output = run("ogrinfo -ro -so -al " + options + " " + quoted(path));
    std::map<std::string, LayerSummary> layers;
    std::istringstream lines(output.text);
    std::string line, layer;
    while (std::getline(lines, line)) {
        if (line.starts_with("Layer name: "))
            layer = line.substr(12);
        else if (line.starts_with("Geometry: "))
            layers[layer].geometry = line.substr(10);
        else if (line.starts_with("Feature Count: "))
            layers[layer].features = std::stol(line.substr(15));
    }
    return layers;
}

// The fields of a layer as ogrinfo declares them: name and OGR type
// ("Integer", "Real", "String").
inline std::map<std::string, std::string> ogrFieldTypes(const std::string& path, const std::string& layer)
{
    const CommandOutput output = run("ogrinfo -ro -so " + quoted(path) + " " + quoted(layer));
    std::map<std::string, std::string> fields;
    const std::regex field(R"(^([^ :]+): ([A-Za-z]+) \([0-9.]+\)$)");
    std::istringstream lines(output.text);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line))
        if (std::regex_match(line, match, field))
            fields[match[1]] = match[2];
    return fields;
}

using LonLat = std::pair<double, double>;

// Every position of every feature of a layer, as GDAL reads it, written out
// as WKT by ogr2ogr; one list a feature, parts one after the other.
// With `where`, only the features it selects (an OGR SQL condition).
inline std::vector<std::vector<LonLat>> ogrPositions(const std::string& path, const std::string& layer,
                                                     const std::string& where = {})
{
    const std::string selection = where.empty() ? "" : " -where \"" + where + "\"";
    const CommandOutput output = run("ogr2ogr -f CSV /vsistdout/ " + quoted(path) + " " + quoted(layer) +
                                     selection + " -lco GEOMETRY=AS_WKT");
    std::vector<std::vector<LonLat>> features;
    std::istringstream lines(output.text);
    std::string line;
    std::getline(lines, line);  // the header
    const std::regex pair(R"((-?[0-9.]+(?:e-?[0-9]+)?) (-?[0-9.]+(?:e-?[0-9]+)?))");
    while (std::getline(lines, line)) {
        const std::size_t open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        const std::string wkt = line.substr(open, close - open);
        std::vector<LonLat> positions;
        for (std::sregex_iterator it(wkt.begin(), wkt.end(), pair), end; it != end; ++it)
            positions.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
        features.push_back(std::move(positions));
    }
    return features;
}

// Every feature of the layers ogrinfo lists (`arguments` before the path:
// options, and after it the layers), each with its fields as ogrinfo shows
// them ("ring" -> "3") and the positions of its geometry, parts one after
// the other.
struct OgrFeature {
    std::map<std::string, std::string> fields;
    std::vector<LonLat> positions;
};

inline std::vector<OgrFeature> ogrFeatures(const std::string& path, const std::string& options = {},
                                           const std::string& layers = {})
{
    const CommandOutput output = run("ogrinfo -ro -al " + options + " " + quoted(path) + " " + layers);
    std::vector<OgrFeature> features;
    std::istringstream lines(output.text);
    std::string line;
    const std::regex field(R"(^  ([^ ]+) \([A-Za-z0-9]+\) = (.*)$)");
    const std::regex pair(R"((-?[0-9.]+(?:e-?[0-9]+)?) (-?[0-9.]+(?:e-?[0-9]+)?))");
    std::smatch match;
    while (std::getline(lines, line)) {
        if (line.starts_with("OGRFeature(")) {
            features.emplace_back();
        } else if (features.empty()) {
            continue;
        } else if (std::regex_match(line, match, field)) {
            features.back().fields[match[1]] = match[2];
        } else if (line.starts_with("  ") && line.find('(') != std::string::npos) {
            for (std::sregex_iterator it(line.begin(), line.end(), pair), end; it != end; ++it)
                features.back().positions.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
        }
    }
    return features;
}

// GPSBabel reading `path` as `format` and writing GPX (whose writer keeps
// nine decimals, where unicsv keeps six): the longitude and latitude of every
// track (-t) or route (-r) point, and the count of track segments.
struct BabelRead {
    int status = -1;
    std::vector<LonLat> points;
    std::size_t trackSegments = 0;
};

inline BabelRead babelRead(const std::string& path, const std::string& format, const std::string& kinds)
{
    BabelRead read;
    const CommandOutput gpx = run("gpsbabel " + kinds + " -i " + format + " -f " + quoted(path) + " -o gpx -F -");
    read.status = gpx.status;
    const std::regex point(R"re(<(?:trkpt|rtept) lat="([^"]+)" lon="([^"]+)")re");
    for (std::sregex_iterator it(gpx.text.begin(), gpx.text.end(), point), end; it != end; ++it)
        read.points.emplace_back(std::stod((*it)[2]), std::stod((*it)[1]));
    for (std::size_t at = gpx.text.find("<trkseg>"); at != std::string::npos; at = gpx.text.find("<trkseg>", at + 1))
        ++read.trackSegments;
    return read;
}

}  // namespace format_test
