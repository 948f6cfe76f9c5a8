// The texts the main window's Create command and the Ring Set window's
// Create share (Windows-1252, as everywhere inside the program).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rtl/windows_device_names.h"
#include "rtl/windows_paths.h"

namespace forms::create_texts {

inline constexpr std::string_view NoDirectoryText =
    "Error: No destination directory selected for file. Please select one.";
inline constexpr std::string_view NoFileNameText = "Error: No destination filename. Please specify one";
inline constexpr std::string_view ZeroCentreText = "Warning: Both LAT and LON are set to ZERO. Continue anyway?";
inline constexpr std::string_view Quote = "\"";
inline constexpr std::string_view LoadedText = " and loaded into Track Number ";
inline constexpr std::string_view NotLoadedText = " but failed to load automatically";

// The refusal of a file name (UTF-8, trimmed, as it is written) whose last
// part Windows keeps for a device, as "NUL .plt" or "con.plt"; nullopt for
// any other name. The text is UTF-8.
inline std::optional<std::string> deviceNameFault(std::string_view fileName)
{
    const std::optional<std::string> device = rtl::windowsDeviceOf(fileName.substr(rtl::windows_paths::nameStart(fileName)));
    if (!device)
        return std::nullopt;
    return "Error: Windows keeps the name " + std::string(Quote) + std::string(fileName) + std::string(Quote) +
           " for its device " + *device + ", so no file can have it. Please specify another filename.";
}

// The filter of the directory chooser that lists track files:
// "OziExplorer Track Files (*.plt)".
inline constexpr int TrackFileFilter = 5;

}  // namespace forms::create_texts
