// The directory chooser's filter list, shared by the Qt and the Windows
// dialogs: shown name and mask, alternately, separated by "|".
#pragma once

#include <string_view>

namespace forms {

inline constexpr std::string_view DirectoryFilterText =
    "All Files (*.*)|*.*|Paradox Database Files (*.DB)|*.DB|Executable Files (*.EXE)|*.exe|"
    "CD:SM DEM Files (*.ORT)|*.ort|GlobalMapper Script Files (*.GMS)|*.gms|"
    "OziExplorer Track Files (*.plt)|*.plt";

// What the file list shows while no filter is chosen.
inline constexpr std::string_view AllFilesMask = "*.*";

}  // namespace forms
