// The room a ring set takes on the disk, checked before Create's work
// starts: a set larger than the free space of its directory is refused with
// a box naming both. The window asks these functions alone, so that the
// estimate and the free space can come from the layers below once they hold
// them (formats' own estimate of a set's bytes, rtl's free space of a
// directory); until then they are worked out here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "formats/formats.h"

namespace forms {

// About the bytes `set` takes written in `format`, in all its files: its
// points times the bytes a point's line or coordinates take in the format
// at least, as the writers write them.
std::uint64_t ringSetBytes(const formats::RingSet& set, formats::FileFormat format);

// The bytes free for this user in the file system of `directory` (UTF-8),
// or nothing when the system does not tell.
std::optional<std::uint64_t> freeBytes(const std::string& directory);

// A size as a reader takes it in: "512 bytes", "1.5 kB", "470 GB" (powers of
// 1000, three figures at most).
std::string byteSizeText(std::uint64_t bytes);

// The error box (UTF-8) for `needed` bytes in `directory`, which has
// `available` free, or nothing when they fit or the free space is unknown.
std::optional<std::string> spaceFault(std::uint64_t needed, std::optional<std::uint64_t> available,
                                      const std::string& directory);

}  // namespace forms
