#pragma once

// The registry lives below the core, so that modules the core does not link (storage) register
// their statics with it too; code above the core reaches it through this header.
#include "engine/reset/static_reset.h"
