// Controls sized to their texts in their own font. The design's places suit
// "MS Sans Serif" at 96 pixels an inch; another font (the system's, where that
// one is missing) or the same one at another resolution can be wider, and a
// field or label would then hide part of its text.
#pragma once

#include <windows.h>

#include <string>

#include "geodesy/DS02GEO.h"

namespace winui {

// How wide and high `text` (UTF-16) is in `window`'s own font, "&" shown as
// it is; with `wrapWidth` (pixels), as a label breaks it into lines of at
// most that width at its blanks.
SIZE textExtent(HWND window, const std::wstring& text, int wrapWidth = 0);

// `window`'s place in its parent's client area.
RECT placeInParent(HWND window);

// Widens `control` from its left edge until its client area holds `text`
// (UTF-16, one line) with the control's margins, in its own font. It is
// never made narrower than its designed width (its width the first time it
// is fitted) nor wider than what its parent's client area has right of it.
void widenToText(HWND control, const std::wstring& text);

// The widest text a masked field of `control`'s font can show with `mask`:
// at every digit position the widest digit (or the placeholder), at every
// letter position the widest of the hemisphere letters N, S, E, W.
std::wstring widestMaskText(HWND control, const geodesy::FieldMask& mask);

// Every label of `window`: as wide as its caption where the caption fits
// before the next control on the label's row; otherwise as wide as the room
// there and as high as the caption broken into lines at its blanks.
void fitLabelsToRoom(HWND window);

}  // namespace winui
