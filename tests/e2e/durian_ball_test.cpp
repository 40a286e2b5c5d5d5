// An iron ball of the durian kind leaves, where it landed, a ball object of
// the attacker's side: standing on the hit's bottom, its hp a share of the
// attacker's shown hp, living as long as the attacker's skill.
#include <gtest/gtest.h>

#include "combat/ability_engine_links.h"
#include "combat/unit_skill_links.h"
#include "engine/app.h"
#include "engine/templates.h"
#include "frame/battle_mgr.h"
#include "frame/test_content_dir.h"
#include "scene_registration.h"
#include "support/test_battle.h"
#include "units/game_obj_factory.h"
#include "units/game_obj_list.h"
#include "units/game_obj_local_data.h"
#include "units/game_obj_make_data.h"
#include "units/game_obj_units.h"
#include "units/unit_stat.h"

namespace {

using namespace ns_unit;
using namespace ns_unit::game_obj;

// The ball is made through the make_obj_from_bullet link, called twice with the same attacker and
// hit: once before any unit list is linked, once after. The client is composed first because that
// fills the links the test calls.
TEST(durian_ball, lands_on_the_hits_bottom_for_the_attackers_side_with_its_share_of_the_attackers_stats) {
  engine::app the_app;
  client::compose(the_app);
  test_content_dir content;
  // Row 0 the attacker (skill lasting 4 s); row 7 the ball, half its maker's hp.
  content.write("data/game_obj", R"({"infos":[{"i":0,"n":"A","f":"crystal","b_a":10,"b_h":800,"sk_d":4},)"
                                 R"(null,null,null,null,null,null,{"i":7,"n":"D","f":"durion","b_h":1,"h_r":0.5}]})");
  // The null entries keep row 7 at position 7, matching its "i". The content has to be written
  // before this load.
  ASSERT_EQ(game_obj::local_data::instance().load_data(), 1);
  test_support::direct_template_loader loader;
  // Both rows' "f" names get a template with the same component, so the factory can build the
  // attacker and the ball.
  for (const char* file : {"crystal", "durion"})
    engine::register_template(std::string("unit/game_obj/normal/") + file,
                              [](engine::game_object& io_root) { io_root.add_component<game_obj_crystal>(); });
  game_obj_list objects(ns_team::team_enum::MY_TEAM, game_obj_list::ITEM_DEFAULT_ID_GAME_OBJ_LIST_MY_TEAM);
  game_obj_factory factory;
  unit* attacker = factory.make(*objects.make_data(0, 1, -1));
  ASSERT_NE(attacker, nullptr);
  ASSERT_TRUE(attacker->reset(true));
  const auto& make = ability_engine_links::instance().make_obj_from_bullet;
  const ns_rect::rect_center hit(3.0f, 1.0f, 2.0f, 1.0f);
  EXPECT_FALSE(make(*attacker, hit)) << "no list of the side";

  // The list handed out is the test's own, and other teams or unit types get null.
  unit_skill_links::instance().unit_list = [&objects](ns_team::team_enum::team_type in_team,
                                                      unit_enum::unit_type in_type) -> unit_list_abstract* {
    return in_team == ns_team::team_enum::MY_TEAM && in_type == unit_enum::GAME_OBJ ? &objects : nullptr;
  };
  unit* ball = nullptr;
  // The link's result is tested for success alone, so the new unit is caught from the add event.
  const auto heard = battle_mgr::instance().event_unit_add.connect([&ball](unit* in_unit) { ball = in_unit; });
  EXPECT_TRUE(make(*attacker, hit));
  // The links outlive this test but the lambda refers to its local list, so it is dropped before
  // the first assertion that could return early.
  unit_skill_links::instance().unit_list = nullptr;
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->index(), game_obj_enum::DURION_BALL);
  EXPECT_EQ(ball->team(), ns_team::team_enum::MY_TEAM);
  EXPECT_FLOAT_EQ(ball->x(), 3.0f);
  // The hit is centred at y 1.0 with height 1.0, so its bottom is 1.0 - 0.5 = 0.5.
  EXPECT_FLOAT_EQ(ball->y(), 0.5f);
  // The half is row 7's "h_r" of 0.5 applied to the attacker's hp; the ball's own "b_h" of 1 does
  // not decide it.
  EXPECT_EQ(ball->max_hp(), attacker->stat()->hp() / 2);
  const game_obj_make_data* record = dynamic_cast<game_obj::game_obj*>(ball)->make_data();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->maker_id(), attacker->id());
  EXPECT_FLOAT_EQ(record->live_duration(), 4.0f);
}

}  // namespace
