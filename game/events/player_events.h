#pragma once

#include "game/events/game_event.h"

// The backend connection's hub: raised when the backend answers the server-information request.
struct PlayerEvents {
  class EventConnectToServer : public SolvaneGames::Events::GameEvent<> {};

  static inline EventConnectToServer eventConnectToServer;
};
