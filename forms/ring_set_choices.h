// What the Ring Set window remembers between runs, and its section of the
// settings file "Halomark.ini" (settings/ini_file.h) beside "Halomark.Cfg",
// whose record stays as it is.
#pragma once

#include <cstdint>
#include <string>

#include "formats/formats.h"
#include "settings/ini_file.h"

namespace forms {

// The window's choices, as its controls show them; texts UTF-8. The spin
// edits' texts are kept as typed, so that Create reads (and refuses) what
// the field shows, as the reader of every ring request reads it.
struct RingSetChoices {
    bool centreFromFile = false;  // the waypoints of centreFile, else the main window's centre
    std::string centreFile;
    bool ringsByList = false;     // the radii list, else ringCount rings `interval` apart
    std::string ringCount = "3";
    std::string interval = "1";
    std::string radii = "1,2,5";
    std::string unit = "km";      // a name of ring::lengthUnits()
    std::string points = "361";   // ring::DefaultRingPoints
    std::string radials = "0";
    formats::FileFormat format = formats::FileFormat::Plt;
    std::string directory;        // empty: the main window's directory
    std::string fileName = "rings.plt";
    bool oneFileEach = false;
    bool autoLoad = false;

    bool operator==(const RingSetChoices&) const = default;
};

// The section's name in "Halomark.ini".
inline constexpr std::string_view RingSetSection = "RingSet";

// `choices` into the section RingSetSection of `values`, which is tidied:
// the section's keys that the window does not know, its lines that hold no
// value and a key's earlier lines go; its comments and the other sections
// stay as they are.
void storeChoices(const RingSetChoices& choices, settings::IniValues& values);

// The choices `values` holds, each value that is missing or does not read
// as its kind (a number out of range, an unknown unit or format, a yes/no
// that is neither "1" nor "0") left at its default; a text is taken whole,
// however long.
RingSetChoices loadedChoices(const settings::IniValues& values);

}  // namespace forms
