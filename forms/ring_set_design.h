// The Ring Set window's design, for every toolkit: its captions
// (Windows-1252) and the places of its parts in pixels (left, top, width,
// height, in the client area). The client area is 600 by 384 pixels; the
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
// Each accelerator ("&") a letter of its own in the window: Alt+C is Create's.
inline constexpr std::string_view CreateCaption = "&Create";
inline constexpr std::string_view CancelCaption = "Ca&ncel";
inline constexpr std::string_view CloseCaption = "C&lose";
// The file chooser's title and the name of its filter, whose patterns are
// the extensions of formats::centreFormats().
inline constexpr std::string_view CentreFileTitle = "Waypoint File";
inline constexpr std::string_view CentreFileFilterCaption = "Waypoint files";

// Every caption a control of the window shows, for the checks that hold
// for all of them (one letter an accelerator).
inline constexpr std::string_view ControlCaptions[] = {
    CentreOfMainWindowCaption, CentreFromFileCaption, LookCaption,    RingsByCountCaption, IntervalCaption,
    RingsByListCaption,        UnitCaption,           PointsCaption,  RadialsCaption,      FormatCaption,
    DirectoryCaption,          FileNameCaption,       OneFileEachCaption, AutoLoadCaption, CreateCaption,
    CancelCaption,             CloseCaption,
};

inline constexpr int ClientWidth = 600;
inline constexpr int ClientHeight = 384;

// The main window's centre on a line of its own under its radio button,
// room for it in every position format.
inline constexpr Place CentreOfMainWindowPlace{8, 8, 170, 17};
inline constexpr Place CentreTextPlace{26, 27, 338, 13};
inline constexpr Place CentreFromFilePlace{8, 48, 120, 17};
inline constexpr Place CentreFilePlace{130, 46, 206, 21};
inline constexpr Place CentreFileLookPlace{341, 45, 23, 23};
inline constexpr Place RingsByCountPlace{8, 78, 120, 17};
inline constexpr Place RingCountPlace{130, 75, 60, 22};
inline constexpr Place IntervalLabelPlace{198, 80, 36, 13};
inline constexpr Place IntervalPlace{240, 76, 96, 21};
inline constexpr Place RingsByListPlace{8, 108, 120, 17};
inline constexpr Place RadiiPlace{130, 106, 206, 21};
inline constexpr Place UnitLabelPlace{8, 140, 100, 13};
inline constexpr Place UnitPlace{130, 136, 80, 21};
inline constexpr Place PointsLabelPlace{8, 170, 100, 13};
inline constexpr Place PointsPlace{130, 166, 80, 22};
inline constexpr Place RadialsLabelPlace{8, 200, 100, 13};
inline constexpr Place RadialsPlace{130, 196, 80, 22};
inline constexpr Place FormatLabelPlace{8, 230, 100, 13};
inline constexpr Place FormatPlace{130, 226, 206, 21};
inline constexpr Place DirectoryLabelPlace{8, 260, 100, 13};
inline constexpr Place DirectoryPlace{130, 256, 206, 21};
inline constexpr Place DirLookPlace{341, 255, 23, 23};
inline constexpr Place FileNameLabelPlace{8, 290, 100, 13};
inline constexpr Place FileNamePlace{130, 286, 206, 21};
inline constexpr Place OneFileEachPlace{8, 318, 170, 17};
inline constexpr Place AutoLoadPlace{182, 318, 170, 17};
inline constexpr Place PreviewPlace{372, 8, 220, 296};
// Three lines of text under the preview: what it leaves out or folds.
inline constexpr Place PreviewNotePlace{372, 308, 220, 39};
// Create's work: rings written of all, and the button that stops it.
inline constexpr Place ProgressPlace{8, 354, 340, 19};
inline constexpr Place CancelPlace{355, 351, 75, 25};
inline constexpr Place CreatePlace{436, 351, 75, 25};
inline constexpr Place ClosePlace{517, 351, 75, 25};

}  // namespace forms::ring_set_design
