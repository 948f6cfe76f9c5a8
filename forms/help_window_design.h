// The help window's design, for every toolkit: its captions, the places of
// its parts and the user guide. The window is 780 by 580 pixels outside,
// centred on the screen.
#pragma once

#include <array>
#include <string_view>

#include "forms/design_place.h"

namespace forms::help_window_design {

inline constexpr std::string_view WindowCaption = "Halomark Help";
inline constexpr std::string_view CloseCaption = "&Close";
inline constexpr int WindowWidth = 780;
inline constexpr int WindowHeight = 580;
// Inside the dialog frame (4 pixels each side, 23 more for the title bar).
inline constexpr int ClientWidth = WindowWidth - 8;
inline constexpr int ClientHeight = WindowHeight - 27;
inline constexpr Place Memo1Place{1, 5, 767, 512};
inline constexpr Place ClosePlace{659, 525, 75, 25};
// Shrunk to a small screen, the guide gives up the room and Close keeps to
// the bottom right corner.
inline constexpr unsigned Memo1Anchors = HeldAll;
inline constexpr unsigned CloseAnchors = HeldRight | HeldBottom;
inline constexpr int GuideFontPoints = 10;

// The user guide, line by line (Windows-1252, ASCII in fact); the blanks at
// the ends of lines belong to it. Line 30 (index ContactLine) is the contact
// line, which forms::userGuideLines() fills with the project's home page.
inline constexpr std::size_t ContactLine = 29;
inline constexpr std::array<std::string_view, 34> UserGuide = {
    "Using Halomark",
    "-------------------------",
    "",
    "Halomark is a simple program designed to create range-rings on an Ozi Map. ",
    "",
    "Use:",
    "---------",
    "This program wants you to have the Oziexplorer API installed. If you do not have it installed, the program "
    "will continue to function ",
    "but will NOT interact with Ozi.  You'll have to set the centre-point manually and will then also have to load "
    "the generated Track ",
    "File manually. ",
    "",
    "If you have the Ozi API installed, start OziExplorer first. ",
    "Next, start Halomark, selecting your desired position format. ",
    "In OziExplorer. DOUBLE-CLICK on the point where you want your range-rings centred. ",
    "Back in Halomark, TAB through the LAT and LON text-entry fields. They should be automatically populated with a "
    "position. ",
    "Feel free to make manual adjustments to this position, or to capture a totally new one. ",
    "",
    "Decide on the radius of your desired range ring, in metres. ",
    "",
    "Select a directory to place your resulting track file, as well as a name for the file. ",
    "",
    "If you want Halomark to load your trackfile (and the API is functional) then check the box titled "
    "\"LOAD TRACKFILE IN OZI'. ",
    "",
    "When you're happy with the parameters, click on the &Create button. The file will be created and dropped into "
    "your chosen ",
    "directory. ",
    "If you have checked the autoload checkbox then your tracklog will be loaded at track 50. ",
    "",
    "Requests, comments and praise can be mailed to:",
    "",
    "",  // the contact line
    "",
    "",
    "",
    "",
};

}  // namespace forms::help_window_design
