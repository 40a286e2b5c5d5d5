// Region defences in the composed client against the devserver on loopback:
// a registered player (team 1, grade 0, holding region 0) opens the guild
// map, whose basic query fetches the region defences; placements go through
// the party and deck models' routing as the party set screen hands them
// over, and each change reaches the server with its changed slots only.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/shared_enums.h"
#include "goods/text_fill.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "guild/defence/guild_party_connect_mgr.h"
#include "guild/defence/guild_party_info_mgr.h"
#include "guild/defence/guild_party_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/screens/guild_party_set_heroes.h"
#include "guild/screens/region_mid.h"
#include "heroes/hero_info_mgr.h"
#include "item_screens/card/card_manage_guild.h"
#include "item_screens/card/deck_slots.h"
#include "item_screens/card/held_cards.h"
#include "items/card_links.h"
#include "items/card_equip_total_mgr.h"
#include "parties/party_total_mgr.h"
#include "stage_play.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "world_map/map_menu.h"

namespace {

using index = ns_popup::popup_enum::index;
constexpr int32_t GUILD = ns_scene::scene_enum::GUILD_BATTLE;
constexpr ns_team::team_enum::team_type MY = ns_team::team_enum::MY_TEAM;

class guild_defence_join : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    composed_client_test::SetUp();
    ASSERT_TRUE(script_basic_info("|9|end|-1|-1|end|", "|9|end|1|0|end|"));
    // Region 0 defended by heroes 31 and 3, card 0 in its first slot.
    devserver::scripted_answer defence;
    defence.body = "0|1|0|{field.stage}|0|0|31|0|1|3|end|end|0|0|0|end";
    server_->script("guild_party_get_req", defence, "", 20);
    ASSERT_TRUE(reached_scene("lobby"));
    ASSERT_TRUE(tap_until("btn_guild_mode", [this] { return app_.scene_name() == "map"; }));
    run_until([] { return false; }, 300, 5);  // the map's start-up requests, the region's own fetch among them
    ASSERT_TRUE(tap_away_arrival_results());
    ASSERT_EQ(parties().get_party_hero_index(0, 1), 3);
  }
  static ns_guild_party::guild_party_info_mgr& parties() { return ns_guild_party::guild_party_info_mgr::instance(); }
  static ns_guild_card_equip::guild_card_equip_info_mgr& cards() {
    return ns_guild_card_equip::guild_card_equip_info_mgr::instance();
  }
  std::vector<devserver::recorded_request> sent(const std::string& in_name) const {
    return server_->requests_named(in_name);
  }
  void settle() { run_until([] { return false; }, 20, 5); }
  using fields = std::vector<std::pair<std::string, std::string>>;
  fields last(const std::string& in_name) {
    settle();
    const auto all = sent(in_name);
    fields out;
    if (!all.empty())
      for (const auto& [k, v] : all.back().fields) out.emplace_back(k, v);
    return out;
  }
  static fields region_change(const std::string& in_stage, const fields& in_lists) {
    fields out{{"uid", KNOWN_UID}, {"dungeon", "8"}, {"grade", "0"}, {"stage", in_stage}};
    out.emplace_back("db_idx", "");  // compared apart
    out.insert(out.end(), in_lists.begin(), in_lists.end());
    return out;
  }
  static fields without_db_idx(fields in_fields) {
    for (auto& [k, v] : in_fields)
      if (k == "db_idx") v.clear();
    return in_fields;
  }
  // As the party set screen hands a placement to the party model.
  static bool place(bool in_is_party, int32_t in_stage, int32_t in_slot, int32_t in_hero) {
    return ns_party::party_total_mgr::instance().party_set(in_is_party, MY, GUILD, in_stage, 0, in_slot, in_hero, true,
                                                           true, false, true, false);
  }
  static bool place_card(int32_t in_stage, int32_t in_slot, int32_t in_card) {
    return ns_card_equip::card_equip_total_mgr::instance().equip_set(MY, GUILD, in_stage, 0, in_slot, in_card, true,
                                                                     true, false, true, false);
  }
  std::string toast() {
    settle();
    return text_of(index::NOTICE, "txt");
  }
  static std::string text_of(index in_index, const char* in_child) {
    ns_popup::popup* p = ns_popup::popup_mgr::instance().get_item(in_index);
    engine::game_object* obj = p && p->owner()->active_self() ? p->owner()->find_child(in_child) : nullptr;
    engine::text* txt = obj ? obj->get_component<engine::text>() : nullptr;
    return txt ? txt->get_text() : std::string();
  }
  static std::string lang(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  // Given to the client's store and to the server alike.
  void own_heroes(std::initializer_list<int32_t> in_heroes) {
    for (int32_t hero : in_heroes) {
      ns_unit::hero::hero_info_mgr_my::instance().add_item(static_cast<ns_unit::hero::hero_enum::index>(hero), false,
                                                          false);
      ASSERT_TRUE(server_->apply("hero_add_req", {{"idx", std::to_string(hero)}}));
    }
  }
};

TEST_F(guild_defence_join, the_basic_query_fetches_every_region_and_places_its_rows) {
  const auto gets = sent("guild_party_get_req");
  ASSERT_FALSE(gets.empty());
  fields first;
  for (const auto& [k, v] : gets[0].fields) first.emplace_back(k, v);
  EXPECT_EQ(first, (fields{{"uid", KNOWN_UID}, {"grade", "0"}, {"stage", "-1"}})) << "no db_idx";
  EXPECT_EQ(parties().get_party_hero_index(0, 0), 31);
  EXPECT_EQ(cards().get_inventory_index(0, 0), 0) << "the answer's card row";
  EXPECT_EQ(parties().get_stage_index(3), 0);
}

TEST_F(guild_defence_join, a_card_named_in_a_second_region_leaves_the_first) {
  ASSERT_EQ(cards().get_stage_index(0), 0);
  ASSERT_EQ(cards().equip_set(1, 2, 0, false, false, false), 1);
  EXPECT_EQ(cards().get_inventory_index(0, 0), -1) << "taken out of region 0";
  EXPECT_EQ(cards().get_stage_index(0), 1);
  EXPECT_EQ(cards().get_equipped_slot(1, 0), 2);
  EXPECT_TRUE(sent("guild_card_equip_set2_req").empty()) << "the removals are local";
}

// A placement its own rule refuses (a normal card on the monster slot)
// leaves the card where it stood, whether it comes straight to the region
// sets or through the deck routing as an answer's row does (forced).
TEST_F(guild_defence_join, a_refused_placement_leaves_the_card_in_its_region) {
  ASSERT_EQ(cards().get_stage_index(0), 0);
  EXPECT_EQ(cards().equip_set(1, 4, 0, false, false, false), 0);
  EXPECT_EQ(cards().get_inventory_index(0, 0), 0);
  EXPECT_FALSE(ns_card_equip::card_equip_total_mgr::instance().equip_set(MY, GUILD, 1, 0, 4, 0, false, false, false,
                                                                         false, true));
  EXPECT_EQ(cards().get_inventory_index(0, 0), 0);
  EXPECT_EQ(cards().get_stage_index(0), 0);
  EXPECT_EQ(cards().get_inventory_index(1, 4), -1);
}

TEST_F(guild_defence_join, a_card_in_the_guild_battle_deck_carries_the_guild_deck_mark) {
  const auto& placed = ns_card::card_links::instance().guild_is_equipped;
  ASSERT_TRUE(placed);
  EXPECT_TRUE(placed(-1, 0)) << "card 0 stands in region 0";
  EXPECT_FALSE(placed(-1, 1));
  ASSERT_TRUE(place_card(-1, 1, 1));  // into the guild battle deck
  EXPECT_TRUE(placed(-1, 1)) << "the guild battle deck counts as a guild deck";
  EXPECT_FALSE(placed(0, 1)) << "but not as region 0's";
}

TEST_F(guild_defence_join, region_placements_keep_the_minimum_and_the_maximum_and_send_changed_slots_only) {
  // Two heroes: clearing one sends only its slot.
  ASSERT_TRUE(place(true, 0, 1, -1));
  EXPECT_EQ(without_db_idx(last("guild_party_set3_req")), region_change("0", {{"party_list", "1|-1"}}));
  const size_t sets = sent("guild_party_set3_req").size();
  // The only party hero stays, in the grid and against an empty joker slot.
  EXPECT_FALSE(place(true, 0, 0, -1));
  EXPECT_EQ(toast(), lang("PARTY_ERROR_MIN"));
  EXPECT_FALSE(place(false, 0, 0, 31));
  EXPECT_EQ(sent("guild_party_set3_req").size(), sets) << "refusals send nothing";
  // A joker, then the only party hero onto it: they swap.
  ASSERT_TRUE(place(false, 0, 1, 3));
  EXPECT_EQ(without_db_idx(last("guild_party_set3_req")), region_change("0", {{"joker_list", "1|3"}}));
  ASSERT_TRUE(place(false, 0, 1, 31));
  EXPECT_EQ(parties().get_party_hero_index(0, 0), 3);
  EXPECT_EQ(parties().get_joker_hero_index(0, 1), 31);
  EXPECT_EQ(without_db_idx(last("guild_party_set3_req")),
            region_change("0", {{"party_list", "0|3"}, {"joker_list", "1|31"}}));

  // Seven party heroes: a new one into an empty slot is refused, onto a taken one it replaces.
  own_heroes({0, 1, 2, 4, 5, 6, 7, 8});
  const int32_t newcomers[] = {0, 1, 2, 4, 5, 6};
  for (int32_t slot = 1; slot < 7; ++slot) ASSERT_TRUE(place(true, 0, slot, newcomers[slot - 1])) << slot;
  EXPECT_EQ(parties().find(0)->party_count(), 7);
  EXPECT_FALSE(place(true, 0, 8, 7));
  EXPECT_EQ(toast(), ns_goods::filled_text(lang("PARTY_FULL_NOTICE"), "7"));
  ASSERT_TRUE(place(true, 0, 6, 7));
  EXPECT_EQ(parties().get_party_hero_index(0, 6), 7);
}

TEST_F(guild_defence_join, a_hero_defending_another_region_moves_after_the_red_confirmation) {
  ns_guild::guild_stage_info_mgr::instance().set_guild_my_region(1);
  own_heroes({0});
  ASSERT_TRUE(place(true, 1, 0, 0));
  settle();
  const size_t sets = sent("guild_party_set3_req").size();
  // Hero 3 defends region 0 (with 31); placing it on region 1 asks first.
  EXPECT_TRUE(place(true, 1, 1, 3));
  settle();
  const std::string asked = text_of(index::COMMON_CONFIRM_POPUP, "txt_desc");
  EXPECT_NE(asked.find("#FF0000"), std::string::npos) << asked;
  EXPECT_NE(asked.find(lang("PARTY_SET_CONFIRM").substr(0, 10)), std::string::npos) << asked;
  EXPECT_EQ(parties().get_stage_index(3), 0) << "nothing moves before the answer";
  ASSERT_TRUE(tap(index::COMMON_CONFIRM_POPUP, "btn_confirm"));
  settle();
  EXPECT_EQ(parties().get_party_hero_index(1, 1), 3);
  EXPECT_EQ(parties().get_party_slot(0, 3), -1);
  ASSERT_EQ(sent("guild_party_set3_req").size(), sets + 1) << "region 0's removal is not sent";
  EXPECT_EQ(without_db_idx(last("guild_party_set3_req")), region_change("1", {{"party_list", "1|3"}}));
}

TEST_F(guild_defence_join, region_card_sets_follow_the_deck_rule_and_record_the_old_slot_first) {
  // Inventory 2 is the monster card; 0 and 1 are normal cards.
  EXPECT_FALSE(place_card(0, 1, 2));
  EXPECT_EQ(toast(), lang("CARD_SLOT_ERROR_NORMAL"));
  EXPECT_FALSE(place_card(0, 4, 1));
  EXPECT_EQ(toast(), lang("CARD_SLOT_ERROR_MONSTER"));
  EXPECT_TRUE(sent("guild_card_equip_set2_req").empty());
  ASSERT_TRUE(place_card(0, 1, 1));
  // Card 0 from slot 0 onto slot 1: both slots, the old one first.
  ASSERT_TRUE(place_card(0, 1, 0));
  fields expected{{"uid", KNOWN_UID}, {"dungeon", "8"}, {"grade", "0"}, {"stage", "0"}, {"equip_list", "0|1,1|0"},
                  {"db_idx", ""}};
  EXPECT_EQ(without_db_idx(last("guild_card_equip_set2_req")), expected);
}

TEST_F(guild_defence_join, another_owner_s_defence_is_asked_for_and_the_player_s_own_uid_is_not) {
  auto& connect = ns_guild_party::guild_party_connect_mgr::instance();
  const size_t before = sent("guild_party_user_get_req").size();
  EXPECT_EQ(connect.party_user_get(KNOWN_UID, 0, 4), 0);
  std::vector<std::string> defences;
  auto sub = ns_guild_party::guild_party_mgr::instance().event_party_defense_refresh.connect(
      [&](int32_t, int32_t in_stage, const std::string& in_uid, const ns_party::party_list* in_list) {
        std::string row = in_uid + "@" + std::to_string(in_stage) + ":";
        if (in_list)
          for (const auto& record : *in_list)
            row += std::to_string(record.slot_) + "/" + std::to_string(record.hero_index_) + "/" +
                   std::to_string(record.soldier_list_.size()) + " ";
        defences.push_back(row);
      });
  ASSERT_EQ(connect.party_user_get("rival_uid_0001", 0, 4), 1);
  ASSERT_TRUE(run_until([&] { return !defences.empty(); }, 300, 5));
  const auto asks = sent("guild_party_user_get_req");
  ASSERT_EQ(asks.size(), before + 1);
  fields form;
  for (const auto& [k, v] : asks.back().fields) form.emplace_back(k, v);
  EXPECT_EQ(without_db_idx(form), (fields{{"uid", "rival_uid_0001"}, {"grade", "0"}, {"stage", "4"},
                                          {"scene_index", "8"}, {"db_idx", ""}}));
  EXPECT_EQ(defences, (std::vector<std::string>{"rival_uid_0001@4:0/31/1 4/3/0 "}));
}

TEST_F(guild_defence_join, the_guild_deck_popup_places_into_a_held_region_and_into_the_guild_battle_deck) {
  using ns_card_ui::manage_guild::card_manage_guild;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // As a player opens it: the held region's node, a card of its card row;
  // after that region is closed, the map menu's card button in guild mode.
  devserver::scripted_answer mine;
  mine.body = "0|1|0|0|" + std::string(KNOWN_UID) + "|1|77|Me|43200|end";
  server_->script("guild_stage_each_get2_req", mine);
  ASSERT_TRUE(tap_node(0));
  ASSERT_TRUE(run_until([&] { return popups.is_show(index::GUILD_SELECT); }, 120, 1));
  settle();
  const engine::game_object* region_card = nullptr;
  ASSERT_TRUE(run_until([&] {
    for (auto* each : popups.get_item(index::GUILD_SELECT)->owner()->get_components_in_children<ns_guild::select::stage::card_item>(false))
      if (each->owner()->active_in_hierarchy() && each->stage_index() == 0) region_card = each->owner();
    return region_card != nullptr;
  }, 300, 1));
  ASSERT_TRUE(tap_until(*region_card, [&] { return popups.is_show(index::CARD_MANAGE_GUILD); }));
  settle();
  card_manage_guild* popup = nullptr;
  ns_card_ui::manage::party::equip::list* row = nullptr;
  const engine::game_object* held = nullptr;
  const auto take_popup = [&] {
    popup = dynamic_cast<card_manage_guild*>(popups.get_item(index::CARD_MANAGE_GUILD));
    ASSERT_NE(popup, nullptr);
    row = popup->owner()->find_child("contents/party/equip/list")->get_component<ns_card_ui::manage::party::equip::list>();
    ASSERT_NE(row, nullptr);
    held = popup->owner()->find_child("contents/party/inventory/have/list");
    ASSERT_NE(held, nullptr);
  };
  ASSERT_NO_FATAL_FAILURE(take_popup());
  // The card tapped in the held list, then the deck slot.
  const auto place_through_row = [&](int32_t in_card, int32_t in_slot) {
    const engine::game_object* card = nullptr;
    for (auto* each : held->get_components_in_children<ns_card_ui::manage::party::inventory::have::item>(false))
      if (each->owner()->active_in_hierarchy() && each->data() && each->data()->inventory_index() == in_card)
        card = each->owner();
    ASSERT_NE(card, nullptr) << "card " << in_card << " is not in the held list";
    EXPECT_TRUE(tap(*card)) << "card " << in_card;
    settle();
    EXPECT_TRUE(tap(*row->slot_view(in_slot)->owner())) << "slot " << in_slot;
    settle();
  };

  ASSERT_EQ(popup->stage_index(), 0);
  ASSERT_EQ(row->slot_view(0)->inventory_index(), 0) << "the region's fetched card";
  place_through_row(1, 1);
  EXPECT_EQ(cards().get_inventory_index(0, 1), 1);
  EXPECT_EQ(without_db_idx(last("guild_card_equip_set2_req")),
            (fields{{"uid", KNOWN_UID}, {"dungeon", "8"}, {"grade", "0"}, {"stage", "0"}, {"equip_list", "1|1"},
                    {"db_idx", ""}}));

  // The deck closed by its close button, the region popup (which has none) by
  // the back key; with no region viewed the card button opens the guild battle deck.
  ASSERT_TRUE(tap_until("btn_close", [&] { return !popups.is_show(index::CARD_MANAGE_GUILD); }, 600, index::CARD_MANAGE_GUILD));
  for (int i = 0; i < 60 && popups.is_show(index::GUILD_SELECT); ++i) press_key(engine::key_code::escape);
  ASSERT_FALSE(popups.is_show(index::GUILD_SELECT));
  engine::game_object* card_button = engine::find("btn_card");
  ASSERT_NE(card_button, nullptr);
  ASSERT_TRUE(tap_until(*card_button->find_child("btn"), [&] { return popups.is_show(index::CARD_MANAGE_GUILD); }));
  settle();
  ASSERT_NO_FATAL_FAILURE(take_popup());
  ASSERT_EQ(popup->stage_index(), -1);
  place_through_row(2, 4);  // the monster card into the guild battle deck's last slot
  const auto battle = sent("card_equip_set2_req");
  ASSERT_FALSE(battle.empty());
  fields got;
  for (const auto& [k, v] : battle.back().fields)
    if (k == "is_guild" || k == "dungeon" || k == "equip_list") got.emplace_back(k, v);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (fields{{"dungeon", "8"}, {"equip_list", "4|2"}, {"is_guild", "1"}}));
}

TEST_F(guild_defence_join, the_region_popups_party_tab_places_a_hero_into_the_held_regions_defence) {
  // As a player does it: the held region's node, the PARTY tab, a hero of the owned list, a free grid slot.
  devserver::scripted_answer mine;
  mine.body = "0|1|0|0|" + std::string(KNOWN_UID) + "|1|77|Me|43200|end";
  server_->script("guild_stage_each_get2_req", mine);
  own_heroes({0});
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  ASSERT_TRUE(tap_node(0));
  ASSERT_TRUE(run_until([&] { return popups.is_show(index::GUILD_SELECT); }, 120, 1));
  settle();
  ASSERT_TRUE(tap(index::GUILD_SELECT, "item_party"));
  settle();
  engine::game_object* editor = popups.get_item(index::GUILD_SELECT)->owner()->find_child("contents/party/party_set");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->active_in_hierarchy());
  EXPECT_EQ(editor->find_child("txt_count")->get_component<engine::text>()->get_text(), "2/7");
  auto* owned =
      editor->find_child("inventory/part_have/list")->get_component<ns_guild::select::party_set::have::have_list>();
  ASSERT_NE(owned, nullptr);
  ASSERT_NE(owned->get_item(0), nullptr) << "the region's defenders are not listed, hero 0 is";
  EXPECT_EQ(owned->get_item(3), nullptr);
  ASSERT_TRUE(tap(*owned->get_item(0)->owner()));
  settle();
  ASSERT_TRUE(tap(*editor->find_child("party_list/item2")));
  settle();
  EXPECT_EQ(without_db_idx(last("guild_party_set3_req")), region_change("0", {{"party_list", "2|0"}}));
  EXPECT_EQ(parties().get_party_hero_index(0, 2), 0);
  EXPECT_EQ(editor->find_child("txt_count")->get_component<engine::text>()->get_text(), "3/7");
}

}  // namespace
