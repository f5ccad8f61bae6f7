#pragma once

namespace engine {

// Application settings and state of the current Runtime.
class Application {
 public:
  // -1: as fast as possible (the default).
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // 0: no vertical sync (the default).
  static int vSyncCount();
  static void SetVSyncCount(int count);
  // Whether the game runs on a phone or tablet (touch first). Off unless set; the game executable
  // leaves it off, tests set it.
  static bool isMobilePlatform();
  static void SetMobilePlatform(bool mobile);
  static bool isFocused();
  static bool isPaused();
  // Takes effect at the end of the frame: OnApplicationQuit reaches every component, then every
  // object is destroyed (disable and destroy hooks) and the Runtime steps no more.
  static void Quit();
  static bool isQuitting();
};

}  // namespace engine
