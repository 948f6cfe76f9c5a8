// The settings record and its file "Halomark.Cfg" beside the executable: one
// record of 336 bytes, stored byte for byte as it lies in memory, no header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A length-prefixed string: one length byte, then `Capacity` character bytes
// of which the first `Length` are meaningful.
template <std::size_t Capacity>
struct TShortString {
    std::uint8_t Length = 0;
    char Chars[Capacity] = {};
};

struct TConfigRecord {
    TShortString<128> ExeDir;        // offset   0: the executable's directory at the last write
    TShortString<128> TrackfileDir;  // offset 129: destination directory for track files
    TShortString<64> TrackFileName;  // offset 258: name of the track file
    std::uint8_t Alignment1 = 0;     // offset 323: no meaning
    std::int32_t LatLonFormat = 0;   // offset 324: position format index, little-endian
    std::int32_t RingRadius = 0;     // offset 328: metres, little-endian
    std::uint8_t AutoLoad = 0;       // offset 332: 0 off, any other value on
    std::uint8_t Alignment2[3] = {}; // offset 333: no meaning
};

inline constexpr const char* ConfigFileName = "Halomark.Cfg";

// The meaningful characters of a field (never more than its capacity, even
// when a damaged length byte says more).
template <std::size_t Capacity>
std::string readShortString(const TShortString<Capacity>& field);

// Stores `value` cut to the field's capacity, never splitting a UTF-8
// character; the bytes behind the new length keep what they held.
template <std::size_t Capacity>
void storeShortString(TShortString<Capacity>& field, std::string_view value);

// Fills `record` from `<exeDirectory>Halomark.Cfg` (exeDirectory ends in "/";
// by default the running executable's directory). Throws rtl::InOutError; a
// file shorter than a record has already replaced the start of `record`.
void LoadConfig(TConfigRecord& record, const std::string& exeDirectory);
void LoadConfig(TConfigRecord& record);

// Writes `record` to that file, replacing it only once the new one is
// complete. Throws rtl::InOutError.
void SaveConfig(TConfigRecord& record, const std::string& exeDirectory);
void SaveConfig(TConfigRecord& record);
