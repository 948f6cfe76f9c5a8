// The directory chooser's design, for every toolkit: its captions
// (Windows-1252), the places of its parts and its filter list. The dialog is
// 550 by 400 pixels outside (542 by 373 inside) at left 190, top 107.
#pragma once

#include <string_view>

#include "forms/design_place.h"

namespace forms::directory_dialog_design {

inline constexpr std::string_view DialogCaption = "Directory Dialogue";
inline constexpr std::string_view AcceptCaption = "&Accept";
inline constexpr std::string_view CancelCaption = "&Cancel";

inline constexpr Place DialogPlace{190, 107, 550, 400};
inline constexpr int ClientWidth = 542;
inline constexpr int ClientHeight = 373;
inline constexpr Place DirectoryListPlace{8, 8, 265, 297};
inline constexpr Place DriveBoxPlace{8, 313, 265, 19};
inline constexpr Place FileListPlace{280, 8, 257, 297};
inline constexpr Place FilterBoxPlace{280, 312, 257, 21};
inline constexpr Place AcceptPlace{374, 342, 75, 25};
inline constexpr Place CancelPlace{462, 342, 75, 25};
// Shrunk to a small screen, the lists give up the room and the boxes and
// buttons under them keep to the bottom (the buttons to the right); the
// filter box narrows with the file list above it.
inline constexpr unsigned DirectoryListAnchors = HeldLeft | HeldTop | HeldBottom;
inline constexpr unsigned DriveBoxAnchors = HeldLeft | HeldBottom;
inline constexpr unsigned FileListAnchors = HeldAll;
inline constexpr unsigned FilterBoxAnchors = HeldLeft | HeldRight | HeldBottom;
inline constexpr unsigned AcceptAnchors = HeldRight | HeldBottom;
inline constexpr unsigned CancelAnchors = HeldRight | HeldBottom;
inline constexpr int DirectoryRowHeight = 16;  // pixels
inline constexpr int FileRowHeight = 13;       // pixels

// The filters: shown name and mask, alternately, separated by "|".
inline constexpr std::string_view DirectoryFilterText =
    "All Files (*.*)|*.*|Paradox Database Files (*.DB)|*.DB|Executable Files (*.EXE)|*.exe|"
    "CD:SM DEM Files (*.ORT)|*.ort|GlobalMapper Script Files (*.GMS)|*.gms|"
    "OziExplorer Track Files (*.plt)|*.plt";

// What the file list shows while no filter is chosen.
inline constexpr std::string_view AllFilesMask = "*.*";

}  // namespace forms::directory_dialog_design
