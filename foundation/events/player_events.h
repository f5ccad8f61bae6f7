#pragma once

#include "engine/core/event.h"

// The backend connection's hub: raised when the backend answers the server-information request.
struct PlayerEvents {
  class EventConnectToServer : public engine::Event<> {};

  static inline EventConnectToServer eventConnectToServer;
};
