// A geodesy file that reaches up into ring/: the layer check must refuse it.
#include "ring/DS04RING.h"
