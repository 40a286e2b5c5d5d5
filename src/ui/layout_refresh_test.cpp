/*
 * Steps an engine::app frame by frame and counts layout runs with a stub controller, to pin down
 * when a refresh request becomes a rebuild.
 */
#include "ui/layout_refresh.h"

#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"

namespace {

class counting_layout : public engine::layout_controller {
 public:
  void set_layout() override { ++runs; }
  int runs = 0;
};

struct laid_out {
  counting_layout* layout;
  layout_refresh* refresher;
};

// The three components share one object because late_update rebuilds the rectangle it finds on its
// own object.
laid_out make_laid_out(const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name);
  obj->add_component<engine::rect_transform>();
  auto* layout = obj->add_component<counting_layout>();
  return {layout, obj->add_component<layout_refresh>()};
}

TEST(layout_refresh, nobody_listens_without_an_instance) {
  engine::app app;
  EXPECT_FALSE(layout_refresh::dispatch_refresh());
}

TEST(layout_refresh, rebuilds_in_the_first_frame_then_once_per_frame_with_requests) {
  engine::app app;
  const laid_out a = make_laid_out("a");
  const laid_out b = make_laid_out("b");
  app.step(0.016f);
  EXPECT_EQ(a.layout->runs, 1) << "a new instance rebuilds in its first frame";
  app.step(0.016f);
  EXPECT_EQ(a.layout->runs, 1) << "no request, no rebuild";

  // Five requests before one step find listeners and return true, yet the count goes only from 1
  // to 2, since they set the same flag again.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(layout_refresh::dispatch_refresh());
  EXPECT_TRUE(a.refresher->need_update());
  app.step(0.016f);
  EXPECT_EQ(a.layout->runs, 2);
  EXPECT_EQ(b.layout->runs, 2);
  EXPECT_FALSE(a.refresher->need_update());
}

TEST(layout_refresh, a_destroyed_instance_stops_listening) {
  engine::app app;
  const laid_out a = make_laid_out("a");
  app.step(0.016f);
  // The event is a function static that outlives this app, so a listener left behind would still
  // be there for later tests in the process.
  engine::destroy(a.refresher->owner());
  app.step(0.016f);
  EXPECT_FALSE(layout_refresh::dispatch_refresh());
}

}  // namespace
