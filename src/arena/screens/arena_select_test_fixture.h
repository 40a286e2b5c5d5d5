#pragma once
// Tests only: the arena select popup made from its template on loopback,
// with its party editor, hero 3 owned and standing in the arena set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arena/pvp/pvp_basic_cooltime_mgr.h"
#include "arena/pvp/pvp_test_fixture.h"
#include "arena/screens/arena_screen_templates.h"
#include "arena/screens/pvp_basic_select.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "parties/party_set_templates.h"
#include "parties/party_test_support.h"

namespace pvp_test {

using ns_pvp_basic::pvp_basic_select;
using popup_test::index;

constexpr int32_t ARENA = S::PVP_BASIC;

// The select popup made from its template on loopback, with hero 3 owned
// and, unless a case empties it, standing in the arena's attack set.
class arena_select : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    ns_pvp_basic::register_arena_screen_templates();
    // The devserver's fixtures name the player by this uid and nickname.
    game_info_mgr::instance().set_uid(test_support::request_session::UID);
    game_info_mgr::instance().set_nickname("tester");
    party_test::set_up_parties();
    party_test::own(3);
    party_test::fill_party(ARENA, 0, {3});
    stones(0);
    ns_goods::goods_mgr::instance().set_links({.show_goods_shortage_popup =
                                                   [this](int32_t, int64_t in_needed) {
                                                     shortages.push_back(in_needed);
                                                     return true;
                                                   },
                                               .str_reward_name = {},
                                               .show_shop = {},
                                               .show_ruby_shop = {}});
    map::stage_select::party_set::register_party_set_templates();
    ns_pvp_basic::set_party_part_builder([](engine::game_object& io_party) {
      map::stage_select::party_set::build_party_set_template(io_party,
                                                             map::stage_select::party_set::editor_kind::GENERAL);
    });
  }
  void TearDown() override {
    engine::input::feed_clear();
    ns_pvp_basic::set_party_part_builder({});
    ns_goods::goods_mgr::instance().set_links({});
    party_test::tear_down_parties();
    game_info_mgr::instance().set_uid("");
    game_info_mgr::instance().set_nickname("");
    fixture::TearDown();
  }
  pvp_basic_select* open(std::vector<std::any> in_params) {
    show(index::PVP_BASIC_SELECT, std::move(in_params));
    step(12);  // the fade-in
    return dynamic_cast<pvp_basic_select*>(mgr().get_item(index::PVP_BASIC_SELECT));
  }
  // Opened, its opening requests answered and the indicator's minimum passed.
  pvp_basic_select* open_ready() {
    pvp_basic_select* popup = open({0, -1});
    drain();
    step(12);
    return popup;
  }
  void press_enter() {
    engine::input::feed_key(engine::key_code::enter, true);
    step();
    engine::input::feed_key(engine::key_code::enter, false);
    step();
  }
  // The arena's requests and the opponent's line-up, in the order sent (the
  // default party load also saves the arena's sets).
  std::vector<std::string> arena_sent() const {
    std::vector<std::string> out;
    for (const std::string& name : names_sent())
      if (name.rfind("pvp_basic_", 0) == 0 || name == "enemy_get2_req") out.push_back(name);
    return out;
  }
  size_t count_sent(const std::string& in_name) const { return sent(in_name).size(); }
  static void set_free_entries(int32_t in_count) {
    // The next entry an hour away: the counter widget does not ask again.
    ns_pvp_basic::pvp_basic_cooltime_mgr::instance().set_info(in_count, 5, 3600);
  }
  static void stones(int64_t in_value) {
    ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::STAR_STONE, in_value);
  }
  void click(index in_index, const char* in_button) {
    step(14);
    ns_popup::popup* shown = mgr().get_item(in_index);
    ASSERT_NE(shown, nullptr);
    shown->owner()->find_child(in_button)->get_component<engine::button>()->click();
    step(12);
  }
  std::string text_in(index in_index, const char* in_name) {
    ns_popup::popup* shown = mgr().get_item(in_index);
    engine::game_object* obj = shown ? shown->owner()->find_child(in_name) : nullptr;
    engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
    return txt ? txt->get_text() : "";
  }

  std::vector<int64_t> shortages;
};

}  // namespace pvp_test
