// GeodeticDirect as it was written before the split into a start and its
// solutions: the reference of the split, bit for bit.
#pragma once

#include "geodesy/DS02GEO.h"

namespace geodesy_test {

// Writes EndLat and EndLon of `problem` as GeodeticDirect always did.
void directInOneCall(TDirectProblem& problem);

}  // namespace geodesy_test
