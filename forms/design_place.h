// A part's place in a window's design, for every toolkit.
#pragma once

namespace forms {

// Pixels at 96 per inch: left and top from the client area's top left
// corner (a window's from the screen's), width and height.
struct Place {
    int left, top, width, height;

    friend constexpr bool operator==(const Place&, const Place&) = default;
};

// The sides of its window's client area that a part keeps its distance to
// when the window is made smaller or larger than designed (shrunk to the
// screen): held to both sides of an axis, the part stretches with the
// window; to the far side (right, bottom) only, it moves with it; to the
// near side only, it stays.
enum Anchors : unsigned {
    HeldLeft = 1,
    HeldTop = 2,
    HeldRight = 4,
    HeldBottom = 8,
    HeldAll = HeldLeft | HeldTop | HeldRight | HeldBottom,
};

}  // namespace forms
