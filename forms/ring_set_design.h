// The Ring Set window's design, for every toolkit: its captions
// (Windows-1252) and the places of its parts in pixels (left, top, width,
// height, in the client area). The client area is 600 by 369 pixels; the
// window is centred on the main window's screen when shown.
#pragma once

#include <string_view>

#include "forms/design_place.h"

namespace forms::ring_set_design {

inline constexpr std::string_view WindowCaption = "Ring Set";
inline constexpr std::string_view MenuCaption = "&Ring Set...";  // the main window's File menu; Alt+R
inline constexpr std::string_view CentreOfMainWindowCaption = "Centre of the main window";
inline constexpr std::string_view CentreFromFileCaption = "Waypoint file";
inline constexpr std::string_view LookCaption = "...";
inline constexpr std::string_view RingsByCountCaption = "Ring count";
inline constexpr std::string_view IntervalCaption = "every";
inline constexpr std::string_view RingsByListCaption = "Radii";
inline constexpr std::string_view UnitCaption = "Unit";
inline constexpr std::string_view PointsCaption = "Points per ring";
inline constexpr std::string_view RadialsCaption = "Radials";
inline constexpr std::string_view FormatCaption = "Output format";
inline constexpr std::string_view DirectoryCaption = "Directory";
inline constexpr std::string_view FileNameCaption = "File name";
inline constexpr std::string_view OneFileEachCaption = "One file a waypoint";
inline constexpr std::string_view AutoLoadCaption = "Load Trackfile in Ozi";
inline constexpr std::string_view CreateCaption = "&Create";
inline constexpr std::string_view CloseCaption = "&Close";
// The file chooser's title and the name of its filter, whose patterns are
// the extensions of formats::centreFormats().
inline constexpr std::string_view CentreFileTitle = "Waypoint File";
inline constexpr std::string_view CentreFileFilterCaption = "Waypoint files";

inline constexpr int ClientWidth = 600;
inline constexpr int ClientHeight = 369;

inline constexpr Place CentreOfMainWindowPlace{8, 8, 170, 17};
inline constexpr Place CentreTextPlace{182, 10, 182, 13};
inline constexpr Place CentreFromFilePlace{8, 33, 120, 17};
inline constexpr Place CentreFilePlace{130, 31, 206, 21};
inline constexpr Place CentreFileLookPlace{341, 30, 23, 23};
inline constexpr Place RingsByCountPlace{8, 63, 120, 17};
inline constexpr Place RingCountPlace{130, 60, 60, 22};
inline constexpr Place IntervalLabelPlace{198, 65, 36, 13};
inline constexpr Place IntervalPlace{240, 61, 96, 21};
inline constexpr Place RingsByListPlace{8, 93, 120, 17};
inline constexpr Place RadiiPlace{130, 91, 206, 21};
inline constexpr Place UnitLabelPlace{8, 125, 100, 13};
inline constexpr Place UnitPlace{130, 121, 80, 21};
inline constexpr Place PointsLabelPlace{8, 155, 100, 13};
inline constexpr Place PointsPlace{130, 151, 80, 22};
inline constexpr Place RadialsLabelPlace{8, 185, 100, 13};
inline constexpr Place RadialsPlace{130, 181, 80, 22};
inline constexpr Place FormatLabelPlace{8, 215, 100, 13};
inline constexpr Place FormatPlace{130, 211, 206, 21};
inline constexpr Place DirectoryLabelPlace{8, 245, 100, 13};
inline constexpr Place DirectoryPlace{130, 241, 206, 21};
inline constexpr Place DirLookPlace{341, 240, 23, 23};
inline constexpr Place FileNameLabelPlace{8, 275, 100, 13};
inline constexpr Place FileNamePlace{130, 271, 206, 21};
inline constexpr Place OneFileEachPlace{8, 303, 170, 17};
inline constexpr Place AutoLoadPlace{182, 303, 170, 17};
inline constexpr Place PreviewPlace{372, 8, 220, 312};
inline constexpr Place CreatePlace{436, 336, 75, 25};
inline constexpr Place ClosePlace{517, 336, 75, 25};

}  // namespace forms::ring_set_design
