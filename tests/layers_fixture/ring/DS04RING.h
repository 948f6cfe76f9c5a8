// Stands in for the ring unit's header in the layer check's fixture.
#pragma once
