/*
 * Tracks whether a page is open and which pages were requested, and raises events for each change.
 * Opening while already open adds another page and raises both events again, yet a single close
 * ends it.
 */
#include "engine/services/in_app_browser.h"

#include "engine/core/runtime.h"
#include "engine/services/services.h"
#include "engine/services/system_browser.h"

namespace engine {

InAppBrowser& InAppBrowser::Current() { return Runtime::Current().Module<InAppBrowser>(); }

void InAppBrowser::Open(const std::string& url, const InAppBrowserOptions& options) {
  InAppBrowser& browser = Current();
  browser.open_ = true;
  browser.pages_.push_back({url, options});
  if (Services::settings().launchSystemBrowser) LaunchSystemBrowser(url);
  // The state and the page list are updated first, so handlers already see the browser open and
  // this page listed last.
  browser.opened_.Raise(url);
  browser.pageLoaded_.Raise(url);
}

void InAppBrowser::Close() {
  InAppBrowser& browser = Current();
  if (!browser.open_) return;
  // Cleared before the event, so a handler that calls Close again returns early instead of raising
  // it twice.
  browser.open_ = false;
  browser.closed_.Raise();
}

bool InAppBrowser::isOpen() { return Current().open_; }
const std::vector<InAppBrowserPage>& InAppBrowser::openedPages() { return Current().pages_; }
Event<const std::string&>& InAppBrowser::opened() { return Current().opened_; }
Event<const std::string&>& InAppBrowser::pageLoaded() { return Current().pageLoaded_; }
Event<>& InAppBrowser::closed() { return Current().closed_; }

}  // namespace engine
