// The goods bar in the composed client, read from the frame the window's
// painter draws: the bare map hides it; a popup whose row shows it (the
// hero list, a hero's management) brings the counters over itself; a popup
// opened over it that hides it takes the counters away, and its close,
// tapped, brings them back; the last close leaves the map without them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "hero_screens_fixture.h"
#include "heroes/hero_info_mgr.h"
#include "support/offscreen_painter.h"

namespace {

using index = ns_popup::popup_enum::index;
using engine::window::frame_record;

constexpr const char* COUNTERS[] = {"goods_gold", "goods_starstone", "goods_ruby"};

class goods_bar : public e2e_support::hero_screens_test {
 protected:
  const frame_record& paint() {
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    return painter_->paint(app_);
  }
  // How many of the three counters the frame draws, each with nothing of a
  // popup drawn over its box.
  int counters_drawn_on_top() {
    const frame_record& frame = paint();
    int drawn = 0;
    for (const char* name : COUNTERS) {
      const engine::game_object* counter = engine::find(name);
      const auto found = counter ? frame.of(counter->get_component<engine::graphic>()) : std::vector<const engine::window::drawn*>{};
      if (found.empty()) continue;
      ++drawn;
      for (const engine::window::drawn* over : frame.drawn_over(frame.index_of(found.front()), found.front()->box))
        EXPECT_TRUE(over->source == nullptr || over->source->owner()->get_component_in_parent<ns_popup::popup>() == nullptr)
            << name << " lies under " << test_support::path_of(over->source->owner());
    }
    return drawn;
  }

  std::unique_ptr<test_support::offscreen_painter> painter_;
};

TEST_F(goods_bar, a_popup_that_hides_the_bar_takes_the_counters_away_and_its_close_brings_them_back) {
  ASSERT_TRUE(to_the_map());
  settle(30);
  EXPECT_EQ(counters_drawn_on_top(), 0) << "the bare map hides the goods bar";

  const auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_FALSE(owned.index_list().empty());
  ns_hero_ui::manage::hero_manage* manage = open_hero_manage(static_cast<int32_t>(owned.index_list().front()));
  ASSERT_NE(manage, nullptr);
  EXPECT_EQ(counters_drawn_on_top(), 3) << "a hero's management shows the goods bar over itself";

  // The stat panel's help opens the stat detail, which hides the bar.
  engine::game_object* panel = manage->owner()->find_child("stat");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(tap_until("btn_stat", [panel] { return panel->active_in_hierarchy(); }, 120, index::HERO_MANAGE));
  ASSERT_TRUE(tap_until(*panel->find_child("btn_help"), [] { return shown(index::STAT_DETAIL) != nullptr; }, 120));
  ASSERT_NE(settled(index::STAT_DETAIL), nullptr);
  EXPECT_EQ(counters_drawn_on_top(), 0) << "the stat detail hides the goods bar";

  ASSERT_TRUE(tap_until("btn_close", [] { return shown(index::STAT_DETAIL) == nullptr; }, 120, index::STAT_DETAIL));
  settle(10);
  EXPECT_EQ(counters_drawn_on_top(), 3) << "back on the hero's management, the bar shows again";

  // Under it the hero list, which shows the bar too; closed, the map alone hides it.
  ASSERT_TRUE(tap_until("btn_close", [] { return shown(index::HERO_MANAGE) == nullptr; }, 120, index::HERO_MANAGE));
  settle(10);
  EXPECT_EQ(counters_drawn_on_top(), 3);
  ASSERT_TRUE(tap_until("btn_close", [] { return shown(index::HERO_ALL) == nullptr; }, 120, index::HERO_ALL));
  settle(10);
  EXPECT_EQ(counters_drawn_on_top(), 0) << "the map alone hides it again";
}

}  // namespace
