// The main window's design, for every toolkit: its captions (Windows-1252)
// and the places of its parts in pixels (left, top, width, height; the
// controls' in the client area below the menu bar). The window is 436 by 338
// pixels at left 148, top 92.
#pragma once

#include <string_view>

#include "forms/design_place.h"
#include "geodesy/DS02GEO.h"
#include "settings/settings_file.h"

namespace forms::main_window_design {

inline constexpr std::string_view WindowCaption = "Halomark";
inline constexpr std::string_view LatitudeCaption = "Latitude";
inline constexpr std::string_view LongitudeCaption = "Longitude";
inline constexpr std::string_view DirectoryCaption = "Directory to place TrackFile";
inline constexpr std::string_view FileNameCaption = "TrackFile Name";
inline constexpr std::string_view RadiusCaption = "Range Ring Radius";
inline constexpr std::string_view FormatCaption = "Lat/Lon Format";
inline constexpr std::string_view DirLookCaption = "...";
inline constexpr std::string_view AutoLoadCaption = "Load Trackfile in Ozi";
inline constexpr std::string_view ExecuteCaption = "&Create";
inline constexpr std::string_view FileMenuCaption = "&File";
inline constexpr std::string_view PrinterSetupCaption = "Printer &Setup";
inline constexpr std::string_view ExitCaption = "E&xit";
inline constexpr std::string_view HelpCaption = "&Help";

// The format the window opens with, before the settings are read.
inline constexpr int DesignedFormat = geodesy::position_format::DegreesMinutes;

// The most characters the directory and the file name fields take: what the
// settings record keeps of them, so that the name written is the one shown.
inline constexpr int DirectoryMaxLength = static_cast<int>(decltype(TConfigRecord::TrackfileDir)::capacity);
inline constexpr int FileNameMaxLength = static_cast<int>(decltype(TConfigRecord::TrackFileName)::capacity);

inline constexpr Place WindowPlace{148, 92, 436, 338};
inline constexpr Place Label1Place{8, 111, 38, 13};
inline constexpr Place Label2Place{8, 141, 47, 13};
inline constexpr Place Label3Place{8, 203, 130, 13};
inline constexpr Place Label4Place{8, 235, 75, 13};
inline constexpr Place Label5Place{9, 174, 93, 13};
inline constexpr Place RadioGroup1Place{11, 4, 142, 94};
inline constexpr Place MaskEdit1Place{151, 107, 100, 21};
inline constexpr Place MaskEdit2Place{151, 138, 100, 21};
inline constexpr Place RadiusPlace{152, 169, 121, 22};
inline constexpr Place DirectoryPlace{151, 200, 233, 21};
inline constexpr Place DirLookPlace{391, 199, 23, 23};
inline constexpr Place FileNamePlace{151, 231, 121, 21};
inline constexpr Place AutoLoadPlace{8, 263, 156, 17};
inline constexpr Place ExecutePlace{345, 260, 75, 25};

}  // namespace forms::main_window_design
