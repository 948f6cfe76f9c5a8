// A design's place (forms/design_place.h) as the toolkit's rectangle.
#pragma once

#include <QRect>

#include "forms/design_place.h"

namespace ui {

constexpr QRect toQRect(const forms::Place& place)
{
    return QRect(place.left, place.top, place.width, place.height);
}

}  // namespace ui
