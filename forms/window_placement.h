// Where a dialog goes on the screen, for every toolkit: whole on the screen
// that shows the main window, however large the design grows with the
// screen's scale factor.
#pragma once

#include "forms/design_place.h"

namespace forms {

// The place of a window of the outer size `wanted` (its left and top the
// design's, or ignored when `centred`) on the usable area `screen` (the
// screen's pixels, the task bar left out). A window larger than the screen
// shrinks to it; the window is then centred on the screen, or moved only as
// far as it takes to lie on it. Sizes of 0 or less come out as 0.
Place placeOnScreen(const Place& wanted, const Place& screen, bool centred);

// The place of a part designed at `designed` (client pixels), held as
// `anchors` says, once the client area is `widthChange` and `heightChange`
// pixels larger than designed (negative when smaller). A part that stretches
// keeps a size of at least 0.
Place placeInResizedClient(const Place& designed, unsigned anchors, int widthChange, int heightChange);

}  // namespace forms
