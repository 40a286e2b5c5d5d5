/*
 * Tests the trophy store, its costs and abilities, the server messages and the popups, using the
 * loaded game tables and scripted server answers. The fixture loads the tables, registers the
 * popup templates, makes a scene manager and empties the trophy store and the global buffs, which
 * are singletons and would carry over from one test to the next. A test then puts trophies in the
 * store, acts through a manager or a popup, and reads back the store, the goods and the sent
 * requests. Popup tests call step to run frames, and drain comes before reading requests that are
 * expected to have gone out.
 */
#include <cmath>

#include "abilities/ability_local_data.h"
#include "combat/global_buff_ability_mgr.h"
#include "combat/global_buff_enum.h"
#include "engine/random.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/window/frame_record.h"
#include "frame/atlas_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/test_content_dir.h"
#include "goods/goods_mgr.h"
#include "heroes/hero_local_data.h"
#include "services/services_test_fixture.h"
#include "services/trophy_connect_mgr.h"
#include "services/trophy_info.h"
#include "services/trophy_manage.h"
#include "services/trophy_mgr.h"
#include "services/trophy_overview.h"
#include "services/trophy_templates.h"
#include "support/offscreen_painter.h"

namespace {

using services_test::index;
using ns_trophy::trophy_info_mgr_my;
using ns_trophy::trophy_mgr;

// GOODS and RUBY are the pair that requests carry as goods_type 0 and goods_index 1.
constexpr int32_t GOODS = 0;  // reward type of the trophy costs
constexpr int32_t RUBY = 1;   // the goods trophy 0 costs

class trophy : public services_test::services_fixture {
 protected:
  // A load that does not return 1 is a fatal failure, after which GoogleTest skips the test body
  // but still runs TearDown.
  void SetUp() override {
    services_fixture::SetUp();
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_trophy::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_trophy::local_reward_list_data::instance().load_data(), 1);
    ns_services::register_trophy_popup_templates();
    // The manager has to exist as a component before instance() can be used on the next line. GAME
    // is the scene trophy_part_ratio asks about.
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
    ns_global_buff::global_buff_ability_mgr::instance().init();
    trophy_info_mgr_my::instance().init();
  }
  // The trophy store and the buffs are emptied before the base fixture goes down, the reverse of
  // the order in SetUp.
  void TearDown() override {
    trophy_info_mgr_my::instance().init();
    ns_global_buff::global_buff_ability_mgr::instance().init();
    services_fixture::TearDown();
  }
  static ns_trophy::trophy_info_mgr& mine() { return trophy_info_mgr_my::instance(); }
  // Reads the attack bonus that hero 3 of the own team gets in the GAME scene. With only trophies
  // giving it, the result is the sum of the owned abilities, such as 0.15 + 0.1.
  static float trophy_part_ratio() {
    return ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
        ns_ability::ability_enum::STAT_ATK_ADD, ns_scene::scene_enum::GAME,
        {ns_team::team_enum::MY_TEAM, ns_unit::unit_enum::HERO, 3});
  }
  template <class Popup>
  Popup* shown(index in_index) {
    // Gives null both when the popup is not up and when it lacks the asked component, so callers
    // assert on the result before using it.
    ns_popup::popup* popup = mgr().get_item(in_index);
    return popup ? popup->owner()->get_component<Popup>() : nullptr;
  }
  static void answer_get(const lib_network::packet& in_fields) {
    // Hands the fields straight to the answer handler, without a request or a server in between.
    ns_trophy::trophy_connect_mgr::instance().onTrophyGetAns(&in_fields);
  }
};

TEST_F(trophy, level_up_cost_grows_per_level_and_stops_at_the_maximum) {
  const auto row = trophy_mgr::instance().get_data(0);  // c_v 100, c_v_i 50, m_l 5
  ASSERT_NE(row, nullptr);
  using ns_trophy::util_reinforcement;
  struct step {
    int32_t lv;
    int64_t cost;
  };
  // The level passed in is the one being reached, and the cost is 100 + 50 * (lv - 1). Buying is
  // level 1 at 100, level 5 costs 100 + 4 * 50 = 300, and 6 lies above the maximum of 5, so it
  // gives -1.
  for (const step s : {step{1, 100}, step{2, 150}, step{5, 300}, step{6, -1}})
    EXPECT_EQ(util_reinforcement::get_cost(row.get(), s.lv), s.cost) << s.lv;
  EXPECT_EQ(trophy_mgr::instance().get_reinforcement_cost(0), -1) << "not owned";

  // More than enough goods, so that the refusal below can only come from the level.
  ns_goods::goods_mgr::instance().set_goods(GOODS, RUBY, 10000);
  ASSERT_TRUE(mine().load_from_server(0, 5));
  EXPECT_EQ(trophy_mgr::instance().get_reinforcement_cost(0), -1);
  EXPECT_FALSE(trophy_mgr::instance().reinforcement(0));
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(GOODS, RUBY), 10000) << "nothing taken at the maximum";
  EXPECT_TRUE(sent("trophy_lv_add_req").empty());
}

TEST_F(trophy, each_level_adds_the_level_up_value_to_the_ratio_and_levelling_reports_it) {
  ASSERT_TRUE(mine().load_from_server(0, 1));
  // The ratio is 0.05 for level 1 and 0.05 more for each further level, so level 3 gives 0.15.
  EXPECT_FLOAT_EQ(mine().get_item(0)->ability()->ratio(), 0.05f) << "level 1 uses the table";
  mine().get_item(0)->set_lv(3);
  EXPECT_FLOAT_EQ(mine().get_item(0)->ability()->ratio(), 0.15f);
  mine().get_item(0)->set_lv(0);
  EXPECT_EQ(mine().get_level(0), 3) << "a level below 1 is ignored";

  ns_goods::goods_mgr::instance().set_goods(GOODS, RUBY, 1000);
  // The price of 250 leaves 750 of the 1000.
  ASSERT_TRUE(trophy_mgr::instance().reinforcement(0));  // 3 -> 4 costs 100 + 3 * 50
  EXPECT_EQ(mine().get_level(0), 4);
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(GOODS, RUBY), 750);
  EXPECT_EQ(level_ups(), 1);
  EXPECT_NE(toast().find("level 3 to level 4"), std::string::npos);
  drain();
  const auto sends = sent("trophy_lv_add_req");
  ASSERT_EQ(sends.size(), 1u);
  // uid and db_idx are copied from the request itself, so the comparison only asks that they are
  // there. The other fields are fixed: lv is the new level, not the old one, and goods_value is
  // the price paid. Comparing whole maps also catches a field too many.
  const services_test::fields expected = {{"uid", value(sends[0], "uid")}, {"idx", "0"},         {"lv", "4"},
                                          {"goods_type", "0"},              {"goods_index", "1"}, {"goods_value", "250"},
                                          {"db_idx", value(sends[0], "db_idx")}};
  EXPECT_EQ(sends[0], expected);
}

TEST_F(trophy, the_record_form_reads_back_the_trophies_in_order_with_their_abilities) {
  // Loaded as 2 and then 0, so that the list {2, 0} further down shows the order of arrival and
  // not a sorted one.
  ASSERT_TRUE(mine().load_from_server(2, 1));
  ASSERT_TRUE(mine().load_from_server(0, 3));
  const std::vector<uint8_t> bytes = mine().save_to_data();
  ASSERT_FALSE(bytes.empty());
  // Empties the store, so what is found after loading can only have come from the bytes.
  mine().init();
  EXPECT_FALSE(mine().load_from_data({1, 2, 3}));
  EXPECT_TRUE(mine().index_list().empty()) << "unreadable bytes change nothing";
  ASSERT_TRUE(mine().load_from_data(bytes));
  EXPECT_EQ(mine().index_list(), (std::vector<int32_t>{2, 0}));
  EXPECT_EQ(mine().get_level(0), 3);
  ASSERT_NE(mine().get_item(0)->ability(), nullptr);
  EXPECT_FLOAT_EQ(mine().get_item(0)->ability()->ratio(), 0.15f) << "the ability is recomputed for the level";
}

TEST_F(trophy, the_level_answer_corrects_the_local_level_only) {
  ASSERT_TRUE(mine().load_from_server(0, 2));
  const lib_network::packet short_answer = {"0", "1", "0", "5", "0"};
  ns_trophy::trophy_connect_mgr::instance().onLvAddAns(&short_answer);
  EXPECT_EQ(mine().get_level(0), 2) << "fewer than six fields are ignored";
  // Counted from zero, field 2 is the trophy, 3 its level, and 4 and 5 the type and index of the
  // goods paid with; -1 in both names no goods. The level goes from 2 straight to 5, which makes
  // the ratio 5 * 0.05 = 0.25.
  const lib_network::packet answer = {"0", "1", "0", "5", "-1", "-1"};
  ns_trophy::trophy_connect_mgr::instance().onLvAddAns(&answer);
  EXPECT_EQ(mine().get_level(0), 5);
  EXPECT_FLOAT_EQ(mine().get_item(0)->ability()->ratio(), 0.25f);
  EXPECT_TRUE(sent("goods_each_get2_req").empty()) << "no goods named, none refetched";
}

TEST_F(trophy, the_level_answer_refetches_the_goods_it_paid_with) {
  ASSERT_TRUE(mine().load_from_server(3, 1));
  const lib_network::packet answer = {"0", "1", "3", "2", "0", "1"};  // trophy 3 at level 2, paid with ruby
  // No goods are set or spent here: the answer alone raises the level and causes the refetch, for
  // just the type and index it names.
  ns_trophy::trophy_connect_mgr::instance().onLvAddAns(&answer);
  drain();
  const auto refetches = sent("goods_each_get2_req");
  ASSERT_EQ(refetches.size(), 1u);
  EXPECT_EQ(value(refetches[0], "type"), std::to_string(GOODS));
  EXPECT_EQ(value(refetches[0], "index"), std::to_string(RUBY));
  EXPECT_EQ(mine().get_level(3), 2);
}

TEST_F(trophy, a_refetch_replaces_the_store_and_a_cut_one_changes_nothing) {
  ASSERT_TRUE(mine().load_from_server(1, 1));
  // After two leading fields come pairs of trophy and level, closed by "end". Trophy 5 arrives at
  // level 2, trophy 7 at level 0 is left out, and trophy 1, owned before, is gone because the
  // answer replaces the whole store.
  answer_get({"0", "1", "5", "2", "7", "0", "end"});
  ASSERT_EQ(mine().index_list(), std::vector<int32_t>{5});
  EXPECT_EQ(mine().get_level(5), 2);
  // The first answer lacks its closing "end", the second stops after trophy 4 without a level, and
  // the third has 0 where a good answer has 1. In each case trophy 5 has to survive, so an answer
  // must be checked before the old store is dropped.
  for (const lib_network::packet& bad : {lib_network::packet{"0", "1", "3", "1"},
                                         lib_network::packet{"0", "1", "3", "1", "4", "end"},
                                         lib_network::packet{"0", "0", "end"}}) {
    answer_get(bad);
    EXPECT_EQ(mine().index_list(), std::vector<int32_t>{5}) << bad.size();
  }
  // No team at all counts as the player's own side, while the enemy has a store of its own.
  EXPECT_EQ(&ns_trophy::trophy_info_mgr::get_info_mgr(ns_team::team_enum::NONE), &mine());
  EXPECT_EQ(&ns_trophy::trophy_info_mgr::get_info_mgr(ns_team::team_enum::ENEMY_TEAM),
            &ns_trophy::trophy_info_mgr_enemy::instance());
}

TEST_F(trophy, a_record_off_its_position_is_dropped_and_lists_keep_only_known_trophies) {
  {
    test_content_dir content;
    // A record's number must equal its position: 0 fits, but the second record stands at position
    // 1 and says 5, so it is dropped.
    content.write("data/trophy", R"({"infos":[{"i":0,"t":0,"n":"","m_l":1,"ab_i":38,"ab_r":0.1,"ab_p":1,"ab_t_t":0},
        {"i":5,"t":0,"n":"","m_l":1}]})");
    // The list names trophies 1, 0 and -1. Trophy 1 has no record in this table and -1 is no
    // trophy, so only 0 remains.
    content.write("data/trophy_reward_list", R"({"infos":[{"i":0,"l_1":1,"l_2":0,"l_3":-1}]})");
    ASSERT_EQ(ns_trophy::local_data::instance().load_data(), 1);
    ASSERT_EQ(ns_trophy::local_reward_list_data::instance().load_data(), 1);
    EXPECT_NE(trophy_mgr::instance().get_data(0), nullptr);
    EXPECT_EQ(trophy_mgr::instance().get_data(1), nullptr) << "record 1 names trophy 5";
    EXPECT_EQ(trophy_mgr::instance().get_reward_list_data(0)->trophy_index_list(), std::vector<int32_t>{0});
  }
  // The block has ended and its content directory with it, so this reads the usual tables again
  // and the singletons do not keep the two-record version.
  ASSERT_EQ(ns_trophy::local_data::instance().load_data(), 1);
  ASSERT_EQ(ns_trophy::local_reward_list_data::instance().load_data(), 1);
}

TEST_F(trophy, rewards_skip_owned_trophies_and_a_random_pick_replays_with_its_seed) {
  ASSERT_TRUE(mine().add_item(0, false, true, true, -1, -1, -1));
  EXPECT_FALSE(mine().add_item(0, false, true, true, -1, -1, -1)) << "already owned";
  // List 0 holds trophies 0 and 1; with 0 owned, only 1 can still be drawn.
  EXPECT_EQ(ns_trophy::util_random::make_take_enable_list(0), std::vector<int32_t>{1});
  ASSERT_TRUE(mine().load_from_server(1, 1));
  // With nothing left to draw, the result is the same -1 as for a list that does not exist.
  EXPECT_EQ(trophy_mgr::instance().take_random(0), -1) << "every trophy of list 0 is owned";
  EXPECT_EQ(trophy_mgr::instance().take_random(99), -1) << "no such list";

  // List 1 holds 2, 239 and 240; the same seed draws the same one.
  std::vector<int32_t> drawn;
  // Both runs have to start alike. The trophy drawn in the first run would otherwise be owned in
  // the second and shrink the choice from three to two, and seeding right before the draw keeps
  // other random calls from shifting the result.
  for (int run = 0; run < 2; ++run) {
    mine().remove_item(2, false);
    mine().remove_item(239, false);
    mine().remove_item(240, false);
    engine::logic_random().seed(42);
    drawn.push_back(trophy_mgr::instance().take_random(1));
  }
  EXPECT_EQ(drawn[0], drawn[1]);
  EXPECT_TRUE(mine().has_item(drawn[0]));
  drain();
  const auto adds = sent("trophy_add_req");
  ASSERT_GE(adds.size(), 1u);
  // The first request comes from the add_item call at the top of the test, not from a random draw,
  // hence trophy 0.
  EXPECT_EQ(value(adds[0], "idx"), "0");
  EXPECT_EQ(value(adds[0], "goods_value"), "-1") << "a reward is reported without a cost";
}

TEST_F(trophy, the_trophy_part_holds_every_owned_ability_and_is_emptied_with_the_store) {
  ASSERT_TRUE(mine().load_from_server(0, 3));    // 0.15
  ASSERT_TRUE(mine().load_from_server(239, 1));  // 0.1
  ASSERT_TRUE(trophy_mgr::instance().refresh_global_buff(ns_scene::scene_enum::GAME, ns_team::team_enum::MY_TEAM, true));
  // 0.15 from trophy 0 at level 3 and 0.1 from trophy 239 add up to 0.25; the tolerance allows for
  // rounding in the float sum.
  EXPECT_NEAR(trophy_part_ratio(), 0.25f, 1e-5f);
  // Of the two owned trophies only 239 has a ratio of 0.1, so that is the one this constant names.
  // A trophy that is not owned counts as 0, not as an error.
  EXPECT_FLOAT_EQ(trophy_mgr::instance().owned_ratio(trophy_mgr::INDEX_INFINITY_TOWER_START_BUFF), 0.1f);
  EXPECT_FLOAT_EQ(trophy_mgr::instance().owned_ratio(trophy_mgr::INDEX_INFINITY_TOWER_RETURN_REWARD_BUFF), 0.0f)
      << "not owned";
  mine().init();
  EXPECT_FALSE(trophy_mgr::instance().refresh_global_buff(ns_scene::scene_enum::GAME, ns_team::team_enum::MY_TEAM, true));
  EXPECT_FLOAT_EQ(trophy_part_ratio(), 0.0f) << "the part is cleared before the empty store stops it";
  // A scene index of -1 is refused, whatever the store holds.
  EXPECT_FALSE(trophy_mgr::instance().refresh_global_buff(-1, ns_team::team_enum::MY_TEAM, true));
}

TEST_F(trophy, buying_from_the_shop_tab_moves_the_trophy_to_its_owned_overview) {
  ns_goods::goods_mgr::instance().set_goods(GOODS, RUBY, 1000);
  ASSERT_TRUE(mgr().show(index::TROPHY_MANAGE, nullptr));
  step(3);
  auto* manage = shown<ns_trophy::manage::trophy_manage>(index::TROPHY_MANAGE);
  ASSERT_NE(manage, nullptr);
  // Switches to the shop part, whose list is watched from here on. The manage popup stays open
  // under the overviews, so the same list pointer can be used again after the purchase.
  manage->onClickTab(ns_trophy::manage::trophy_manage::SHOP);
  step(3);
  auto* shop = manage->owner()->find_child("contents/shop/list")->get_component<ns_trophy::manage::shop_list>();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->data_count(), 3) << "trophies 0, 1 and 2 are for sale";
  ASSERT_TRUE(trophy_mgr::instance().show_overview(0));
  step(3);
  auto* overview = shown<ns_trophy::overview::trophy_overview>(index::TROPHY_OVERVIEW);
  ASSERT_NE(overview, nullptr);
  ASSERT_TRUE(overview->btn_buy()->owner()->active_self());
  EXPECT_EQ(overview->btn_buy()->owner()->find_child("txt")->get_component<engine::text>()->get_text(), "100")
      << "the buy button reads its price";
  step(30);  // past the fade-in
  // The answer to the purchase triggers a refetch, and a refetch replaces the whole store. This
  // reply therefore has to list trophy 0 at level 1, or the trophy just bought would vanish again.
  script("trophy_get_req", "0|1|0|1|end");  // the server keeps what was bought
  // Calls the purchase itself, past the click on the button.
  overview->onBuy(nullptr);
  // 1000 less the price of 100, checked before any further frame runs, so the goods are taken at
  // once and not when the server answers.
  EXPECT_EQ(ns_goods::goods_mgr::instance().get_value(GOODS, RUBY), 900) << "the price, before any refetch";
  step(30);
  EXPECT_EQ(mgr().get_item(index::TROPHY_OVERVIEW), nullptr);
  auto* have = shown<ns_trophy::overview::trophy_overview_have>(index::TROPHY_OVERVIEW_HAVE);
  ASSERT_NE(have, nullptr);
  EXPECT_EQ(have->trophy_index(), 0);
  EXPECT_TRUE(have->txt_ability_next()->owner()->active_self());
  EXPECT_EQ(shop->data_count(), 2) << "the shop lost it";
  EXPECT_EQ(mine().get_level(0), 1);
  // Trophy 0 at level 1 gives 0.05, and the test never refreshes the buff itself, so the purchase
  // must have done it.
  EXPECT_NEAR(trophy_part_ratio(), 0.05f, 1e-5f) << "buff rebuilt";
  drain();
  const auto adds = sent("trophy_add_req");
  ASSERT_EQ(adds.size(), 1u);
  EXPECT_EQ(value(adds[0], "goods_type"), "0");
  EXPECT_EQ(value(adds[0], "goods_index"), "1");
  EXPECT_EQ(value(adds[0], "goods_value"), "100");
  EXPECT_EQ(sent("trophy_get_req").size(), 1u) << "the add's answer refetches";
}

// The owned overview draws the arrow from the ability now to the ability at
// the next level as a picture between the two lines; at the maximum level
// neither the next line nor the arrow is drawn.
TEST_F(trophy, the_owned_overview_draws_its_arrow_between_the_abilities_until_the_maximum) {
  // The arrow takes its picture from the common atlas when the template is built.
  ASSERT_NE(ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::COMMON), nullptr);
  // Level 1 of 5, so that there is a next level for the arrow to point at.
  ASSERT_TRUE(mine().load_from_server(0, 1));
  ASSERT_TRUE(trophy_mgr::instance().show_overview(0));
  step(30);
  auto* have = shown<ns_trophy::overview::trophy_overview_have>(index::TROPHY_OVERVIEW_HAVE);
  ASSERT_NE(have, nullptr);
  const auto* arrow = have->owner()->find_child("obj_ability_arrow")->get_component<engine::image>();
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const engine::window::frame_record& frame = painter.paint(app_);
  const auto drawn = frame.of(arrow);
  ASSERT_EQ(drawn.size(), 1u) << "the arrow is drawn once";
  EXPECT_EQ(drawn[0]->what, engine::window::drawn::kind::shape) << "an arrow, not a plain patch";
  EXPECT_EQ(drawn[0]->content, "arrow-right");
  const auto now = frame.of(have->txt_ability_current());
  const auto next = frame.of(have->txt_ability_next());
  ASSERT_FALSE(now.empty());
  ASSERT_FALSE(next.empty());
  // Compares the right edge of the left text with the arrow's left edge; the 1.0 lets them touch
  // or overlap slightly through rounding.
  EXPECT_LE(now.back()->box.x + now.back()->box.w, drawn[0]->box.x + 1.0f) << "right of the ability now";
  EXPECT_GE(next.front()->box.x + 1.0f, drawn[0]->box.x + drawn[0]->box.w) << "left of the next one";

  // The store is emptied and trophy 0 put back at its maximum level while the popup stays open.
  // The refresh event then reaches the popup, which has to drop the arrow and the next-level text
  // without being shown again.
  mine().init();
  ASSERT_TRUE(mine().load_from_server(0, trophy_mgr::instance().get_data(0)->max_lv()));
  trophy_mgr::instance().dispatch_item_refresh(0);
  step(2);
  const engine::window::frame_record& at_max = painter.paint(app_);
  EXPECT_TRUE(at_max.of(arrow).empty());
  EXPECT_TRUE(at_max.of(have->txt_ability_next()).empty());
}

// Trophy 5 is not for sale. The overview still opens, with the button switched off and the
// unknown-source text inside its description.
TEST_F(trophy, an_unbuyable_trophy_shows_where_unknown_and_no_buy_button) {
  ASSERT_TRUE(trophy_mgr::instance().show_overview(5));
  step(3);
  auto* overview = shown<ns_trophy::overview::trophy_overview>(index::TROPHY_OVERVIEW);
  ASSERT_NE(overview, nullptr);
  EXPECT_FALSE(overview->btn_buy()->owner()->active_self());
  EXPECT_NE(overview->txt_desc()->get_text().find(text("ITEM_POS_UNKNOWN")), std::string::npos);
  // The refusal also holds for a direct call, so it does not depend on the hidden button.
  EXPECT_FALSE(trophy_mgr::instance().buy(5));
}

TEST_F(trophy, the_random_overview_lays_its_trophies_side_by_side) {
  // List 1 holds trophies 2, 239 and 240, which gives three cells.
  ASSERT_TRUE(trophy_mgr::instance().show_overview_random(1));
  step(3);
  engine::game_object* list = mgr().get_item(index::TROPHY_OVERVIEW_RANDOM)->owner()->find_child("list");
  ASSERT_NE(list, nullptr);
  // Only active children count, so a cell that is switched off neither adds to the three nor
  // disturbs the order. Strictly rising x values show that no two cells share a place.
  std::vector<float> xs;
  for (engine::game_object* cell : list->children())
    if (cell->active_self()) xs.push_back(cell->get_component<engine::rect_transform>()->anchored_position().x);
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_LT(xs[0], xs[1]);
  EXPECT_LT(xs[1], xs[2]);
}

}  // namespace
