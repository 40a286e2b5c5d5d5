// A toast in the composed client, read from the frame the window's painter
// draws: it stands clear of the map filter's caption and of the goods
// counters, and a tap on it closes it long before its time is up, leaving
// the popup under it open.
#include <gtest/gtest.h>

#include <memory>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "hero_screens_fixture.h"
#include "heroes/hero_info_mgr.h"
#include "support/offscreen_painter.h"
#include "ui/notice_mgr.h"

namespace {

using index = ns_popup::popup_enum::index;

class toast : public e2e_support::hero_screens_test {
 protected:
  const engine::window::frame_record& paint() {
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    return painter_->paint(app_);
  }
  static bool apart(const test_support::screen_box& a, const test_support::screen_box& b) {
    return a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
  }

  std::unique_ptr<test_support::offscreen_painter> painter_;
};

TEST_F(toast, stands_clear_of_the_filter_and_the_goods_and_closes_on_a_tap) {
  ASSERT_TRUE(to_the_map());
  const auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_FALSE(owned.index_list().empty());
  // A hero's management shows the goods bar, over the map and its filter.
  ASSERT_NE(open_hero_manage(static_cast<int32_t>(owned.index_list().front())), nullptr);

  ASSERT_TRUE(ns_notice::notice_mgr::instance().show_notice("A toast"));
  ns_popup::popup* notice = settled(index::NOTICE);
  ASSERT_NE(notice, nullptr);
  const engine::graphic* band = notice->owner()->get_component<engine::graphic>();
  ASSERT_FALSE(paint().of(band).empty()) << "the toast shows";
  test_support::screen_box toast_box, other;
  ASSERT_TRUE(test_support::screen_box_of(*notice->owner(), toast_box));
  for (const char* name : {"map_filter", "goods_gold", "goods_starstone", "goods_ruby"}) {
    const engine::game_object* obj = engine::find(name);
    ASSERT_TRUE(obj != nullptr && obj->active_in_hierarchy()) << name;
    ASSERT_TRUE(test_support::screen_box_of(*obj, other));
    EXPECT_TRUE(apart(toast_box, other)) << "the toast at " << test_support::box_text(toast_box) << " lies over "
                                         << name << " at " << test_support::box_text(other);
  }

  // A tap at its centre closes it within its fade, well before its 2 s.
  ASSERT_TRUE(tap(*notice->owner()));
  ASSERT_TRUE(run_until([] { return !ns_popup::popup_mgr::instance().is_show(index::NOTICE); }, 30, 1));
  settle(2);
  EXPECT_TRUE(paint().texts_with("A toast").empty()) << "the toast is gone";
  EXPECT_NE(shown(index::HERO_MANAGE), nullptr) << "the tap closed only the toast";
}

}  // namespace
