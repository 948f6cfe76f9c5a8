#include "forms/window_placement.h"

#include <algorithm>

namespace forms {

namespace {

// One axis: a window of `length` from `start` on the screen's [from, from + span).
void placeOnAxis(int& start, int& length, int from, int span, bool centred)
{
    span = std::max(span, 0);
    length = std::clamp(length, 0, span);
    // From the screen's edges, not a rounded midpoint, so that a screen left
    // of or above the primary one (negative coordinates) is centred alike.
    if (centred)
        start = from + (span - length) / 2;
    else
        start = std::clamp(start, from, from + span - length);
}

}  // namespace

Place placeOnScreen(const Place& wanted, const Place& screen, bool centred)
{
    Place placed = wanted;
    placeOnAxis(placed.left, placed.width, screen.left, screen.width, centred);
    placeOnAxis(placed.top, placed.height, screen.top, screen.height, centred);
    return placed;
}

}  // namespace forms
