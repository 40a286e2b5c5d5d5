#include "abilities/tactics_manage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/tactics_lists.h"
#include "abilities/tactics_links.h"
#include "abilities/tactics_mgr.h"
#include "abilities/tactics_popup_templates.h"
#include "abilities/tactics_test_support.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "ui/popup_test_support.h"

namespace {

using namespace ns_tactics;
using scene = ns_scene::scene_enum;
constexpr int REGION = 500;

class tactics_manage_test : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    tactics_test::load_packaged_tables();
    tactics_test::reset_stores();
    register_tactics_popup_templates();
    tactics_links& links = tactics_links::instance();
    links.owned_heroes = [] { return std::vector<int>{10, 20, 30, 40}; };
    links.hero_lv = [](int) { return 1; };
    links.hero_name = [](int hero) -> std::optional<std::string> {
      if (hero % 10 != 0) return std::nullopt;
      return "Hero " + std::to_string(hero);
    };
    links.party_heroes = [](int) { return std::optional<std::vector<int>>{{20, -1, 30}}; };
    links.is_guild_my_region = [](int stage) { return stage == REGION; };
    links.guild_party_heroes = [](int) { return std::optional<std::vector<int>>{{40, 10}}; };
  }
  void TearDown() override {
    tactics_links::instance() = tactics_links{};
    game_info_mgr::instance().set_is_scrolling(false);
    popup_fixture::TearDown();
  }
  tactics_manage* open(int in_scene, int in_stage) {
    if (!tactics_mgr::instance().show_manage(in_scene, in_stage)) return nullptr;
    step(4);
    return dynamic_cast<tactics_manage*>(mgr().get_item(popup_test::index::TACTICS_MANAGE));
  }
  static std::vector<int> listed(tactics_manage* in_popup) {
    std::vector<int> out;
    const manage::party_list* list = in_popup->part()->hero_part()->party();
    for (int i = 0; i < list->data_count(); ++i) out.push_back(list->GetDataType(i)->hero_index());
    return out;
  }
  static std::string text_at(const engine::component* in_root, const char* in_path) {
    return in_root->owner()->find_child(in_path)->get_component<engine::text>()->get_text();
  }
};

TEST_F(tactics_manage_test, lists_the_region_party_or_the_scene_party_then_the_other_heroes) {
  tactics_manage* popup = open(scene::GUILD_BATTLE, REGION);
  ASSERT_TRUE(popup);
  EXPECT_EQ(listed(popup), (std::vector<int>{40, 10, 20, 30}));
  mgr().hide(popup_test::index::TACTICS_MANAGE, false);
  step(2);
  popup = open(scene::GUILD_BATTLE, -1);
  ASSERT_TRUE(popup);
  EXPECT_EQ(listed(popup), (std::vector<int>{20, -1, 30, 10, 40}));
  EXPECT_EQ(text_at(popup, "setting_scene").find("Setting up"), 0u);
  EXPECT_FALSE(tactics_mgr::instance().show_manage(-1, -1));
}

TEST_F(tactics_manage_test, opens_on_the_first_owned_hero_and_its_attack_rules) {
  tactics_info_mgr_my::instance().set_type(scene::GAME, 10, tactics_enum::ATTACK, 1, tactics_enum::type::HP_LOW,
                                           false, false);
  tactics_manage* popup = open(scene::GAME, -1);
  ASSERT_TRUE(popup);
  manage::detail* rules = popup->part()->detail_part();
  EXPECT_EQ(rules->hero_index(), 10);
  EXPECT_EQ(rules->current_action(), tactics_enum::ATTACK);
  EXPECT_EQ(text_at(rules, "txt_title"), "Tactics of Hero 10");
  const manage::party_list* list = popup->part()->hero_part()->party();
  ASSERT_TRUE(list->select_item_data());
  EXPECT_EQ(list->select_item_data()->hero_index(), 10);
  auto* attack = rules->owner()->find_child("part_attack/list")->get_component<manage::attack_list>();
  const manage::attack_item* second = attack->GetItemType(1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->item()->tactics_type(), tactics_enum::type::HP_LOW);
  EXPECT_EQ(text_at(second->item(), "txt_title"), "Rule 2");
}

TEST_F(tactics_manage_test, the_move_tab_explains_each_row_by_its_action) {
  tactics_manage* popup = open(scene::GAME, -1);
  ASSERT_TRUE(popup);
  manage::detail* rules = popup->part()->detail_part();
  rules->onClickTab(tactics_enum::MOVE);
  EXPECT_EQ(rules->current_action(), tactics_enum::MOVE);
  EXPECT_EQ(text_at(rules, "part_move/item_normal/txt_desc"),
            lang_mgr::instance().get_text("TACTICS_HELP_MOVE_FORMATION"));
  EXPECT_EQ(text_at(rules, "part_move/item_defense/txt_desc"),
            lang_mgr::instance().get_text("TACTICS_HELP_MOVE_DEFENSE_LINE"));
  auto* defense = rules->owner()->find_child("part_move/item_defense")->get_component<manage::move_item>();
  EXPECT_EQ(defense->str_desc(tactics_enum::type::MOVE_FORMATION),
            lang_mgr::instance().get_text("TACTICS_HELP_MOVE_DEFENSE_FORMATION"));
  EXPECT_EQ(defense->str_desc(tactics_enum::type::ATTACK_HIGH), "");
}

TEST_F(tactics_manage_test, picking_a_hero_shows_it_but_not_while_the_list_scrolls) {
  tactics_manage* popup = open(scene::GAME, -1);
  ASSERT_TRUE(popup);
  manage::party_list* list = popup->part()->hero_part()->party();
  manage::detail* rules = popup->part()->detail_part();
  game_info_mgr::instance().set_is_scrolling(true);
  list->get_item_using_hero_index(30)->onClick();
  EXPECT_EQ(rules->hero_index(), 10);
  game_info_mgr::instance().set_is_scrolling(false);
  list->get_item_using_hero_index(30)->onClick();
  EXPECT_EQ(rules->hero_index(), 30);
  EXPECT_EQ(list->select_item_data()->hero_index(), 30);
  EXPECT_TRUE(list->get_item_using_hero_index(30)->is_mark_shown());
  EXPECT_FALSE(list->get_item_using_hero_index(10)->is_mark_shown());
}

}  // namespace
