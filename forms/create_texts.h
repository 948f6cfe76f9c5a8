// The texts the main window's Create command and the Ring Set window's
// Create share (Windows-1252, as everywhere inside the program).
#pragma once

#include <string_view>

namespace forms::create_texts {

inline constexpr std::string_view NoDirectoryText =
    "Error: No destination directory selected for file. Please select one.";
inline constexpr std::string_view NoFileNameText = "Error: No destination filename. Please specify one";
inline constexpr std::string_view ZeroCentreText = "Warning: Both LAT and LON are set to ZERO. Continue anyway?";
inline constexpr std::string_view Quote = "\"";
inline constexpr std::string_view LoadedText = " and loaded into Track Number ";
inline constexpr std::string_view NotLoadedText = " but failed to load automatically";

// The filter of the directory chooser that lists track files:
// "OziExplorer Track Files (*.plt)".
inline constexpr int TrackFileFilter = 5;

}  // namespace forms::create_texts
