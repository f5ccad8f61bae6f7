#pragma once

#include "backend/drennic_settings.h"

namespace content {

// What a deployment sets for the scenes: the backend's addresses, signing key and shared guest
// account. The game executable fills it from its flags; tests point it at their peers.
struct Deployment {
  Drennic::DrennicSettings backend;
};

}  // namespace content
