// A part's place in a window's design, for every toolkit.
#pragma once

namespace forms {

// Pixels at 96 per inch: left and top from the client area's top left
// corner (a window's from the screen's), width and height.
struct Place {
    int left, top, width, height;
};

}  // namespace forms
