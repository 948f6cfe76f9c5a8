// halomark-ring's --help text and the manual page's generated sections, made
// from the option table and the tables it lists (position formats,
// ellipsoids, length units, file formats) so that they cannot drift from them.
#pragma once

#include <string>
#include <vector>

#include "cli/options.h"

namespace cli {

// The whole help text, UTF-8, lines of at most 79 characters.
std::string helpText();

// "--lat TEXT"; "--polygon" for a flag.
std::string optionUsage(const OptionRow& row);
// "(--lat TEXT --lon TEXT | --centres FILE)"
std::string usageChoiceText(const UsageChoice& choice);

// "m (default)", "km (1000 m)", ... ; "1 Perfect Sphere", ... (every code
// with a row of its own).
std::vector<std::string> lengthUnitEntries();
std::vector<std::string> ellipsoidEntries();

// The manual page's sections that the option table gives, in mdoc: its
// synopsis (the lines after ".Sh SYNOPSIS") and its option list (after
// ".Sh OPTIONS"). The committed page holds them between marker comments.
std::string manualSynopsis();
std::string manualOptions();

// The marker comments around a generated section: ".\" BEGIN <name>" ...
// ".\" END <name>", each on a line of its own.
inline constexpr const char* ManualSynopsisName = "generated synopsis";
inline constexpr const char* ManualOptionsName = "generated options";

}  // namespace cli
