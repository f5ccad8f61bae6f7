/*
 * Checks that the in-app browser records each opened page with its options and raises its opened,
 * loaded and closed events in that order, with no frames run in between.
 */
#include "engine/services/in_app_browser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

using InAppBrowserTest = test_support::EngineTest;

TEST_F(InAppBrowserTest, RecordsPagesAndReportsOpenLoadAndClose) {
  std::vector<std::string> heard;
  InAppBrowser::opened().Add([&](const std::string& url) { heard.push_back("opened " + url); });
  InAppBrowser::pageLoaded().Add([&](const std::string& url) { heard.push_back("loaded " + url); });
  InAppBrowser::closed().Add([&] { heard.push_back("closed"); });

  // Closing with no page open must raise no event.
  InAppBrowser::Close();
  EXPECT_TRUE(heard.empty());

  const InAppBrowserOptions options{.backgroundColor = "#000", .hideTopBar = true};
  InAppBrowser::Open("https://pay.example/credits/?user=42", options);
  EXPECT_TRUE(InAppBrowser::isOpen());
  InAppBrowser::Close();
  // The second call finds the browser already closed, so the list below expects a single "closed".
  InAppBrowser::Close();
  EXPECT_FALSE(InAppBrowser::isOpen());

  EXPECT_THAT(heard, ElementsAre("opened https://pay.example/credits/?user=42",
                                 "loaded https://pay.example/credits/?user=42", "closed"));
  // The record outlasts closing, and the size is asserted first because the next lines index into
  // it.
  ASSERT_EQ(InAppBrowser::openedPages().size(), 1u);
  EXPECT_EQ(InAppBrowser::openedPages()[0].url, "https://pay.example/credits/?user=42");
  EXPECT_EQ(InAppBrowser::openedPages()[0].options, options);
}

}  // namespace
}  // namespace engine
