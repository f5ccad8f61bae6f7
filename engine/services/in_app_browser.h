#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime_module.h"

namespace engine {

// How the page is shown; every option left alone keeps the browser's own look.
struct InAppBrowserOptions {
  std::string backgroundColor{};  // such as "#000"
  bool hideTopBar = false;
  std::string pageTitle{};
  std::string backButtonText{};

  bool operator==(const InAppBrowserOptions&) const = default;
};

struct InAppBrowserPage {
  std::string url;
  InAppBrowserOptions options;
};

// A browser shown over the game, for the current Runtime. Headless it shows nothing: it records
// each page and reports it opened and loaded at once. With the settings' system browser switch
// on, the address also goes to the desktop's browser (which cannot take the display options).
class InAppBrowser final : public RuntimeModule {
 public:
  static void Open(const std::string& url, const InAppBrowserOptions& options = {});
  // Reports closed only when a page is open.
  static void Close();
  static bool isOpen();
  static const std::vector<InAppBrowserPage>& openedPages();

  static Event<const std::string&>& opened();
  static Event<const std::string&>& pageLoaded();
  static Event<>& closed();

 private:
  static InAppBrowser& Current();

  bool open_ = false;
  std::vector<InAppBrowserPage> pages_;
  Event<const std::string&> opened_;
  Event<const std::string&> pageLoaded_;
  Event<> closed_;
};

}  // namespace engine
