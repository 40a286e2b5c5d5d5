/*
 * Runs the tower's popups against a scripted server: a test shows a popup, lets frames pass with
 * step, lets answers arrive with drain, then reads the texts on the screen and the requests that
 * were sent. The order of step and drain matters, because several tests look at the state between
 * an answer's arrival and its display. Goods, floors and the user id live in shared managers, so a
 * test sets the values it depends on itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arena/tower/screens/infinity_tower_return.h"
#include "arena/tower/screens/infinity_tower_select.h"
#include "arena/tower/screens/select_enemy.h"
#include "arena/tower/screens/select_ranking.h"
#include "arena/tower/screens/tower_screen_templates.h"
#include "arena/tower/tower_test_fixture.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "goods/user_info_mgr.h"
#include "parties/party_set_templates.h"
#include "parties/party_test_support.h"
#include "support/tap.h"
#include "units/monster_enum.h"
#include "units/monster_local_data.h"

namespace tower_test {
namespace {

using ns_infinity_tower::infinity_tower_return;
using ns_infinity_tower::select::infinity_tower_select;
using popup_test::index;
using M = ns_unit::monster::monster_enum;

// Adds monster data, parties and the popup templates to the common fixture, with helpers that
// reach a popup's children by path.
class tower_screens : public fixture {
 protected:
  // The base fixture comes first, as the rest is set up on top of it; TearDown undoes parties and
  // monster data before the base for the same reason.
  void SetUp() override {
    fixture::SetUp();
    ASSERT_EQ(ns_unit::monster::local_data::instance().load_data(), 1);
    party_test::set_up_parties();
    map::stage_select::party_set::register_party_set_templates();
    ns_infinity_tower::register_tower_screen_templates();
  }
  void TearDown() override {
    party_test::tear_down_parties();
    ns_unit::monster::local_data::instance().dispose();
    fixture::TearDown();
  }
  template <class P>
  P* shown(index in_index) {
    // Null both for a popup that is not shown and for one of another class, so one null test in
    // the caller covers the two cases.
    return mgr().is_show(in_index) ? dynamic_cast<P*>(mgr().get_item(in_index)) : nullptr;
  }
  // Unlike shown, this does not ask whether the popup is visible, only whether the manager has one
  // for the index.
  engine::game_object* root(index in_index) {
    ns_popup::popup* p = mgr().get_item(in_index);
    return p ? p->owner() : nullptr;
  }
  std::string text_in(index in_index, const char* in_child) {
    engine::game_object* r = root(in_index);
    engine::game_object* obj = r ? r->find_child(in_child) : nullptr;
    engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
    // The marker keeps a missing object or text component apart from a text that is really empty,
    // so a failed comparison tells which it was.
    return txt ? txt->get_text() : "<none>";
  }
  // Frames run on both sides of the click, so a popup opened just before can be clicked and one
  // opened by the click can be checked right after. The popup and the button must exist: nothing
  // is tested for null here.
  void click(index in_index, const char* in_button) {
    step(14);
    root(in_index)->find_child(in_button)->get_component<engine::button>()->click();
    step(14);
  }
};

TEST_F(tower_screens, the_select_popup_shows_its_content_no_sooner_than_half_a_second_after_asking) {
  ASSERT_TRUE(show(index::INFINITY_TOWER_SELECT, {}));
  step(2);
  auto* popup = shown<infinity_tower_select>(index::INFINITY_TOWER_SELECT);
  ASSERT_NE(popup, nullptr);
  drain();  // the answer comes well before 0.5 s
  // The answer is already in, yet the content is held back until the half second is over.
  EXPECT_FALSE(popup->is_info_packet_receive());
  step(30);
  EXPECT_TRUE(popup->is_info_packet_receive());
  const std::string info = text_in(index::INFINITY_TOWER_SELECT, "contents/stage/btm/info/stage_info/txt");
  // Only the first of the five lines is compared, so the text is cut at the first line break.
  EXPECT_EQ(info.substr(0, info.find('\n')), "Current floor 120F, best floor 150F");

  // An answer that comes after 0.8 s is shown at once.
  mgr().hide(index::INFINITY_TOWER_SELECT, false);
  step(3);
  devserver::scripted_answer late;
  late.delay_ms = 1500;
  link.server->script("infinity_tower_get_req", late, "", 1);
  ASSERT_TRUE(show(index::INFINITY_TOWER_SELECT, {}));
  // Far shorter than the scripted 1500 ms, so the popup is up while its answer is still on the
  // way.
  step(18);
  popup = shown<infinity_tower_select>(index::INFINITY_TOWER_SELECT);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->is_info_packet_receive());
  // No step follows the drain: the content has to be there as soon as the answer is.
  drain();
  EXPECT_TRUE(popup->is_info_packet_receive()) << "no second wait";
}

TEST_F(tower_screens, a_floor_s_enemies_come_bosses_first_each_group_in_floor_order_at_the_floor_level) {
  using list = ns_infinity_tower::select::enemy::list;
  const auto floor100 = list::make_enemy_list(100);
  ASSERT_TRUE(floor100);
  std::vector<int32_t> monsters;
  for (const auto& each : *floor100) {
    monsters.push_back(each.monster_index());
    // The level follows from the floor asked for, so on floor 100 every monster has level 100.
    EXPECT_EQ(each.lv, 100);
  }
  EXPECT_EQ(monsters, (std::vector<int32_t>{M::DRAGON_RED, M::MIGUEL1, M::MIGUEL1_S, M::MIGUEL2, M::MIGUEL2_S,
                                            M::MIGUEL3, M::MIGUEL3_S}));
  auto floor90 = list::make_enemy_list(90);
  ASSERT_TRUE(floor90);
  // The block boss, last in the floor's list, comes first (its row is a
  // boss); the rest keep their order.
  ASSERT_EQ(floor90->front().monster_index(), M::ASMO);
  std::vector<int32_t> sorted;
  for (const auto& each : *floor90) sorted.push_back(each.monster_index());
  // Compares the whole order, since a sort that moved the boss but shuffled the others would still
  // pass the check of the front.
  EXPECT_EQ(sorted, (std::vector<int32_t>{M::ASMO, M::SOUL_LIGHT3, M::SKELETON_MAGICIAN, M::SKELETON_MACE,
                                          M::SKELETON_ARCHER, M::SKELETON_SORCERER, M::DWARF_DARK}));
  // Floors start at 1, so floor 0 yields no list.
  EXPECT_FALSE(list::make_enemy_list(0));
}

TEST_F(tower_screens, the_return_popup_prices_the_cooldown_and_the_boost_and_refuses_below_floor_11) {
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 1000);
  info().load_from_server(10, 10, 0);
  ASSERT_TRUE(show(index::INFINITY_TOWER_RETURN, {}));
  step(14);
  engine::game_object* popup = root(index::INFINITY_TOWER_RETURN);
  ASSERT_NE(popup, nullptr);
  drain();  // its info request: floor 120, no cooldown
  // The answer just received set floor 120, so floor 10 is loaded again; otherwise the refusal
  // below could not be seen.
  info().load_from_server(10, 10, 0);
  EXPECT_FLOAT_EQ(popup->find_child("btn_return")->get_component<engine::image>()->get_color().a, 0.3f);
  click(index::INFINITY_TOWER_RETURN, "btn_return_buff");
  EXPECT_EQ(text_in(index::NOTICE, "txt"), "A return opens from floor 11.");
  // The refusal has to come before the question about the price, not after it.
  EXPECT_FALSE(mgr().is_show(index::COMMON_CONFIRM_POPUP));

  // Floor 11 during the cooldown: the boost costs both prices.
  deliver<&ns_infinity_tower::infinity_tower_connect_mgr::onInfoGetAns>("0|1|11|11|0|3600");
  // Skipping the cooldown costs 400 and the boost 200, together 600. Of the 1000 star stones 400
  // are left, which is checked after the confirm.
  EXPECT_EQ(infinity_tower_return::get_cost(true, true), 600);
  click(index::INFINITY_TOWER_RETURN, "btn_return_buff");
  ASSERT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  click(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::STAR_STONE), 400);
  auto* returning = shown<infinity_tower_return>(index::INFINITY_TOWER_RETURN);
  ASSERT_NE(returning, nullptr);
  EXPECT_TRUE(returning->is_return_ing());
  // Calls the handler directly with both options on, the same choice as the confirm above, while
  // the return is still under way.
  returning->onReturnConfirm(std::make_shared<std::vector<std::any>>(std::vector<std::any>{true, true}));
  EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(ns_goods::goods_enum::STAR_STONE), 400)
      << "a second confirm during the delay takes nothing";
  step(90);  // the 1.3 s pick delay
  // Two round trips: the first drain brings the answer to the entry check, which sends the return
  // request, and the second brings the answer to that.
  drain();
  drain();
  EXPECT_EQ(value("infinity_tower_return_req", "direct_value"), "600");
  EXPECT_EQ(value("infinity_tower_return_req", "goods_value"), "66");
  EXPECT_EQ(sent("infinity_tower_return_req").size(), 1u);
}

TEST_F(tower_screens, a_refused_entry_check_frees_the_return_popup_and_fetches_the_goods_again) {
  ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, 1000);
  ASSERT_TRUE(show(index::INFINITY_TOWER_RETURN, {}));
  step(14);
  drain();
  auto* popup = shown<infinity_tower_return>(index::INFINITY_TOWER_RETURN);
  ASSERT_NE(popup, nullptr);
  devserver::scripted_answer refused;
  // The third field is the verdict: 0 here refuses the entry, where an accepting answer has 1.
  refused.body = "0|1|0|0.0.0|0";
  link.server->script("infinity_tower_enable_req", refused, "", 1);
  click(index::INFINITY_TOWER_RETURN, "btn_return");  // floor 120, no cooldown: the free confirm
  ASSERT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  click(index::COMMON_CONFIRM_POPUP, "btn_confirm");
  EXPECT_TRUE(popup->is_return_ing());
  step(90);
  drain();
  drain();
  // The flag set by the confirm must be cleared on a refusal too, or the popup would go on
  // treating a return as running.
  EXPECT_FALSE(popup->is_return_ing());
  EXPECT_TRUE(sent("infinity_tower_return_req").empty());
  // Exactly one fetch, although no return was sent.
  EXPECT_EQ(sent("goods_get2_req").size(), 1u);
}

}  // namespace
}  // namespace tower_test

namespace tower_test {
namespace {

TEST_F(tower_screens, the_ranking_tab_lists_the_rows_marks_mine_and_toggles_my_party_twice) {
  // The taps below go through the screen by position, so it needs a size of its own first.
  make_tappable_screen({1360.0f, 768.0f});
  // The list finds my row by this id, so it has to be set before the rows arrive. It is emptied at
  // the end because the manager is shared with other tests.
  game_info_mgr::instance().set_uid(test_support::request_session::UID);
  ASSERT_TRUE(show(index::INFINITY_TOWER_SELECT, {}));
  step(2);
  drain();
  step(30);
  auto* popup = shown<infinity_tower_select>(index::INFINITY_TOWER_SELECT);
  ASSERT_NE(popup, nullptr);
  popup->onClickTab(infinity_tower_select::RANKING);
  drain();
  step(3);
  // One request in total: the list is asked for when its tab is opened, and only once.
  EXPECT_EQ(sent("infinity_tower_ranking_get_req").size(), 1u);
  EXPECT_EQ(value("infinity_tower_ranking_get_req", "start_rank"), "1");
  engine::game_object* ranking = root(index::INFINITY_TOWER_SELECT)->find_child("contents/ranking");
  auto* part = ranking->get_component<ns_infinity_tower::select::ranking::part_ranking>();
  ASSERT_EQ(part->get_list()->data_count(), 2);
  EXPECT_EQ(part->get_list()->last_rank(), 2);
  std::vector<std::string> names;
  for (auto* row : ranking->find_child("list")->get_components_in_children<ns_infinity_tower::select::ranking::item>(true))
    names.push_back(row->owner()->find_child("txt_name")->get_component<engine::text>()->get_text());
  EXPECT_NE(std::find(names.begin(), names.end(), "Climber"), names.end());
  EXPECT_NE(std::find_if(names.begin(), names.end(), [](const std::string& n) { return n.find("(Me)") != n.npos; }),
            names.end())
      << "my own row is marked";
  engine::game_object* mine = ranking->find_child("my_record");
  ASSERT_TRUE(mine->active_self()) << "the record answer came with rank 2";
  auto label = [&](const char* in_path) { return mine->find_child(in_path)->get_component<engine::text>()->get_text(); };
  EXPECT_EQ(label("txt_name").find("(Me)"), std::string::npos) << "my record carries no mark";
  EXPECT_EQ(label("txt_stage_lv"), "150F");
  const auto frame = [this] { step(); };
  // ASSERT_TRUE returns from the lambda alone, so after a failed tap the test itself goes on.
  const auto press = [&] { ASSERT_TRUE(test_support::tap("btn_party_state", mine, frame)); };
  const std::string first = label("btn_party_state/txt");
  // The first answer is held back, so the second tap surely meets it queued.
  devserver::scripted_answer late;
  late.delay_ms = 1000;
  link.server->script("infinity_tower_ranking_party_show_set_req", late, "", 1);
  // The label changes with the tap, before any answer: second is read while the request is still
  // held back.
  press();
  const std::string second = label("btn_party_state/txt");
  press();
  EXPECT_EQ(label("btn_party_state/txt"), second) << "refused while the first is queued: nothing changes";
  drain();
  // The first answer is in, so this tap is accepted and turns the label back to what it was at the
  // start.
  press();
  drain();
  EXPECT_NE(second, first);
  EXPECT_EQ(label("btn_party_state/txt"), first);
  // Three taps but two requests: the refused one sent nothing. The party was shown at first, so
  // the values go 0, then 1.
  ASSERT_EQ(sent("infinity_tower_ranking_party_show_set_req").size(), 2u);
  EXPECT_EQ(value("infinity_tower_ranking_party_show_set_req", "is_show", 0), "0");
  EXPECT_EQ(value("infinity_tower_ranking_party_show_set_req", "is_show", 1), "1");
  game_info_mgr::instance().set_uid("");
}

}  // namespace
}  // namespace tower_test
