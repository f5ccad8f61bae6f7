/*
 * Every call reads or changes the current world, so no setting is held here and the answers follow
 * whichever world is current. Values are stored as given, without a range check. Focus, pause and
 * quit state can only be read here, apart from Quit, which files a request that isQuitting then
 * reports.
 */
#include "engine/core/application.h"

#include "engine/core/world.h"

namespace engine {

int Application::targetFrameRate() { return detail::CurrentWorld().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { detail::CurrentWorld().targetFrameRate = framesPerSecond; }
int Application::vSyncCount() { return detail::CurrentWorld().vSyncCount; }
void Application::SetVSyncCount(int count) { detail::CurrentWorld().vSyncCount = count; }
bool Application::isMobilePlatform() { return detail::CurrentWorld().mobilePlatform; }
void Application::SetMobilePlatform(bool mobile) { detail::CurrentWorld().mobilePlatform = mobile; }
bool Application::isFocused() { return detail::CurrentWorld().focused(); }
bool Application::isPaused() { return detail::CurrentWorld().paused(); }
void Application::Quit() { detail::CurrentWorld().RequestQuit(); }
bool Application::isQuitting() { return detail::CurrentWorld().quitRequested(); }

}  // namespace engine
