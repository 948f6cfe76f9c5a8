// The design's names of the windows and their controls ("frmMainMenu",
// "MaskEdit1", "btnExecute", the menu item "Exit1"), kept on each window as
// Qt keeps an object name, so that a window or a control can be found by the
// name the design gives it rather than by its place on the screen.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <utility>

namespace winui {

// Names `window` (a top-level window or a control). `name` must live for the
// whole run (a string literal).
void setControlName(HWND window, const char* name);

// The same for several windows at once.
void setControlNames(std::initializer_list<std::pair<HWND, const char*>> named);

// The name given to `window`, or nullptr for a window without one.
const char* controlName(HWND window);

// Names the item of `menu` with command id `id` (a literal, as above).
void setMenuItemName(HMENU menu, UINT id, const char* name);

// The name of the item at `position` in `menu`, or nullptr.
const char* menuItemName(HMENU menu, int position);

}  // namespace winui
