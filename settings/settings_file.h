// The settings record and its file "Halomark.Cfg" beside the executable: one
// record of 336 bytes, stored byte for byte as it lies in memory, no header.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "rtl/text.h"

// A length-prefixed string: one length byte, then `Capacity` character bytes
// of which the first `Length` are meaningful.
template <std::size_t Capacity>
struct TShortString {
    static_assert(Capacity <= 255, "the length is one byte");
    static constexpr std::size_t capacity = Capacity;  // bytes, the most the field keeps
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

// The file is the record's memory image, so the memory layout is the file
// format: every field at its offset, no padding the compiler chose, and
// integers in the file's byte order.
static_assert(std::endian::native == std::endian::little, "the file's integers are little-endian");
static_assert(std::is_standard_layout_v<TConfigRecord>);
static_assert(std::is_trivially_copyable_v<TConfigRecord>);
static_assert(std::has_unique_object_representations_v<TConfigRecord>, "no hidden padding");
static_assert(offsetof(TShortString<128>, Chars) == 1);
static_assert(sizeof(TShortString<128>) == 129 && sizeof(TShortString<64>) == 65);
static_assert(offsetof(TConfigRecord, ExeDir) == 0);
static_assert(offsetof(TConfigRecord, TrackfileDir) == 129);
static_assert(offsetof(TConfigRecord, TrackFileName) == 258);
static_assert(offsetof(TConfigRecord, Alignment1) == 323);
static_assert(offsetof(TConfigRecord, LatLonFormat) == 324);
static_assert(offsetof(TConfigRecord, RingRadius) == 328);
static_assert(offsetof(TConfigRecord, AutoLoad) == 332);
static_assert(offsetof(TConfigRecord, Alignment2) == 333);
static_assert(sizeof(TConfigRecord) == 336);

inline constexpr const char* ConfigFileName = "Halomark.Cfg";

namespace settings {

// The meaningful characters of a field. A damaged length byte above the
// capacity reads as the full capacity, never beyond the field.
template <std::size_t Capacity>
std::string readShortString(const TShortString<Capacity>& field)
{
    return std::string(field.Chars, std::min<std::size_t>(field.Length, Capacity));
}

// Stores `value` cut to the field's capacity, never splitting a UTF-8
// character; the bytes behind the new length keep what they held.
template <std::size_t Capacity>
void storeShortString(TShortString<Capacity>& field, std::string_view value)
{
    const std::string kept = rtl::utf8Prefix(value, Capacity);
    std::memcpy(field.Chars, kept.data(), kept.size());
    field.Length = static_cast<std::uint8_t>(kept.size());
}

}  // namespace settings

// Fills `record` from `<exeDirectory>Halomark.Cfg` (exeDirectory ends in "/";
// by default the running executable's directory). ExeDir first receives
// exeDirectory cut to its capacity; the file's record then replaces every
// byte, ExeDir included. Throws rtl::InOutError; a file shorter than a record
// has already replaced the start of `record` (code 100).
void LoadConfig(TConfigRecord& record, const std::string& exeDirectory);
void LoadConfig(TConfigRecord& record);

// Stores exeDirectory into ExeDir, then writes `record` to that file,
// replacing it only once the new one is complete (after a failure the old
// file is as it was). Throws rtl::InOutError.
void SaveConfig(TConfigRecord& record, const std::string& exeDirectory);
void SaveConfig(TConfigRecord& record);
