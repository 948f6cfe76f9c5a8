// The help window's user guide, line by line, shared by the Qt and the
// Windows help windows. Windows-1252 (ASCII in fact); the blanks at the ends
// of lines belong to it.
#pragma once

#include <array>
#include <string_view>

namespace forms {

// One element is one line of the guide, in order. Adjacent literals written on two source lines
// join into one element, so they stay one guide line (for example the line that ends "will
// continue to function "). The trailing blanks are kept as they stand. The size, 34, counts
// elements rather than source lines. An element left out would become an empty string_view, shown
// as an extra blank line. An element too many does not compile.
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
    "the issue tracker of the Halomark project: please open an issue there.",
    "",
    "",
    "",
    "",
};

}  // namespace forms
