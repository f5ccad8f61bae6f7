#pragma once

namespace engine {

struct HttpSettings {
  double connectTimeoutSeconds = 30.0;
  // 0 means no limit beyond the transport's own.
  double requestTimeoutSeconds = 0.0;
  // Plain http is otherwise refused for every host but loopback ones.
  bool allowPlainHttp = false;
};

}  // namespace engine
