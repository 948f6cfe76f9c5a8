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

// One axis of a part in a client area `change` pixels longer than designed.
void followOnAxis(int& start, int& length, bool heldNear, bool heldFar, int change)
{
    if (heldNear && heldFar)
        length = std::max(length + change, 0);
    else if (heldFar)
        start += change;
}

}  // namespace

Place placeOnScreen(const Place& wanted, const Place& screen, bool centred)
{
    Place placed = wanted;
    placeOnAxis(placed.left, placed.width, screen.left, screen.width, centred);
    placeOnAxis(placed.top, placed.height, screen.top, screen.height, centred);
    return placed;
}

Place placeInResizedClient(const Place& designed, unsigned anchors, int widthChange, int heightChange)
{
    Place placed = designed;
    followOnAxis(placed.left, placed.width, (anchors & HeldLeft) != 0, (anchors & HeldRight) != 0, widthChange);
    followOnAxis(placed.top, placed.height, (anchors & HeldTop) != 0, (anchors & HeldBottom) != 0, heightChange);
    return placed;
}

}  // namespace forms
