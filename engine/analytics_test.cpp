/*
 * Checks that analytics calls follow the installed service: the one test reports events before,
 * during and after a second recorder is installed, then compares what each of the two recorded.
 */
#include "engine/analytics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(analytics, events_go_to_the_installed_service_and_back_to_the_local_one) {
  local_analytics& local = local_analytics_service();
  // The local service outlives this test, so events left by earlier code would upset the exact
  // comparisons below.
  local.clear();
  analytics_service().tutorial_start("A");
  local_analytics other;
  set_analytics_service(&other);
  analytics_service().tutorial_skip("B");
  analytics_service().level_start(12, "lv", 3);
  analytics_service().level_quit(12, "lv", 4);
  // The second recorder lives on the stack, so it must be uninstalled before the test ends.
  set_analytics_service(nullptr);
  analytics_service().tutorial_complete("C");
  using kind = local_analytics::kind;
  EXPECT_EQ(local.events(), (std::vector<local_analytics::event>{{kind::tutorial_start, "A"},
                                                                {kind::tutorial_complete, "C"}}));
  EXPECT_EQ(other.events(), (std::vector<local_analytics::event>{{kind::tutorial_skip, "B"}}));
  using level = local_analytics::level_kind;
  EXPECT_EQ(other.level_events(), (std::vector<local_analytics::level_event>{{level::start, 12, "lv", 3},
                                                                            {level::quit, 12, "lv", 4}}));
  EXPECT_TRUE(local.level_events().empty());
  local.clear();
}

}  // namespace
}  // namespace engine
