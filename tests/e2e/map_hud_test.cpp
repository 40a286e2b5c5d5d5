// The world map's HUD as a person taps it in the composed client: the guild
// menu and the teams' buff slots stand on the guild map only, at the left
// edge, and each takes its own tap.
#include <gtest/gtest.h>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "frame/game_info_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/map_filter.h"
#include "world_map/map_slot_guild.h"

namespace {

using index = ns_popup::popup_enum::index;

class map_hud : public e2e_support::composed_client_test {
 protected:
  static engine::game_object* menu_guild() { return engine::find("menu_guild"); }
  static bool shown(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  static int buff_slots() {
    engine::game_object* menu = menu_guild();
    const auto* slots = menu ? menu->find_child("slot_guild") : nullptr;
    const auto* list = slots ? slots->get_component<ns_scene_map::slot_guild>() : nullptr;
    return list ? static_cast<int>(list->items().size()) : 0;
  }
};

TEST_F(map_hud, the_guild_menu_and_buff_slots_show_on_the_guild_map_only_and_take_their_taps) {
  // A player of guild team 1, whose regions hold buffs.
  ASSERT_TRUE(script_basic_info("|9|end|-1|-1|end|", "|9|end|1|0|end|"));
  ASSERT_TRUE(to_the_map());
  const engine::game_object* menu = menu_guild();
  EXPECT_TRUE(menu == nullptr || !menu->active_in_hierarchy()) << "the story map shows no guild menu";

  // One tap: a second one during the mode change would start it again.
  ASSERT_TRUE(tap("btn_guild"));
  ASSERT_TRUE(run_until([] { return game_info_mgr::instance().is_guild_mode(); }, 900, 5));
  ASSERT_TRUE(run_until([] { return menu_guild() != nullptr && menu_guild()->active_in_hierarchy() && buff_slots() > 0; },
                        900, 5));

  // The slot takes the tap at its centre (its text and symbol are decoration) and shows its team's buffs.
  ASSERT_TRUE(tap_until("slot_buff", [] { return shown(index::GUILD_BUFF_STAGE_OVERVIEW); }, 120));
  // Its close button takes taps once it has faded in.
  ASSERT_TRUE(tap_until("btn_close", [] { return !shown(index::GUILD_BUFF_STAGE_OVERVIEW); }, 120,
                        index::GUILD_BUFF_STAGE_OVERVIEW));

  ASSERT_TRUE(tap("btn_guild_overview"));
  EXPECT_TRUE(run_until([] { return shown(index::GUILD_OVERVIEW); }, 120, 1));
}

// The map filter opens its choices below it on a tap; the one tapped is the map's filter.
TEST_F(map_hud, the_filter_tapped_in_the_map_filter_is_the_maps_filter) {
  ASSERT_TRUE(to_the_map());
  engine::game_object* face = engine::find("map_filter");
  ASSERT_TRUE(face != nullptr && face->active_in_hierarchy());
  ASSERT_TRUE(tap(*face));
  settle(2);
  const auto& choices = face->get_component<ns_scene_map::map_filter>()->sub()->items();
  ASSERT_GE(choices.size(), 2u);
  const auto* last = choices.back().get();
  ASSERT_TRUE(tap(*last->owner()));
  settle(2);
  EXPECT_EQ(game_info_mgr::instance().map_filter_type(), last->type());
  EXPECT_FALSE(face->find_child("sub")->active_self());
}

}  // namespace
