/*
 * Opens the tactics manage popup and checks what its hero list and its detail show. The fixture
 * replaces the links that supply heroes, parties and names with fixed answers, so the expected
 * lists can be worked out by hand. open() then goes through tactics_mgr::show_manage and steps a
 * few frames before a test reads the popup. The tests act on it through onClickTab or taps on list
 * entries, and read back texts, list data and painted items. The links, the picture links and the
 * scroll flag are shared singletons, so TearDown has to put them back.
 */
#include "abilities/tactics_manage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/tactics_lists.h"
#include "abilities/tactics_links.h"
#include "abilities/tactics_mgr.h"
#include "abilities/tactics_popup_templates.h"
#include "abilities/tactics_test_support.h"
#include "engine/window/frame_record.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "support/offscreen_painter.h"
#include "support/tap.h"
#include "ui/part_looks.h"
#include "ui/picture_links.h"
#include "ui/popup_test_support.h"

namespace {

using namespace ns_tactics;
using scene = ns_scene::scene_enum;
// The one stage that the is_guild_my_region link below accepts; stage -1 therefore falls back to
// the scene's own party.
constexpr int REGION = 500;

class tactics_manage_test : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    make_tappable_screen({1280.0f, 720.0f});
    tactics_test::load_packaged_tables();
    tactics_test::reset_stores();
    register_tactics_popup_templates();
    tactics_links& links = tactics_links::instance();
    // The owned heroes, the scene party and the region party differ in order and content, so the
    // listed order alone tells which source was used.
    links.owned_heroes = [] { return std::vector<int>{10, 20, 30, 40}; };
    links.hero_lv = [](int) { return 1; };
    links.hero_name = [](int hero) -> std::optional<std::string> {
      // In C++ -1 % 10 is -1, so the empty slot's index gets no name, just like an id such as 15.
      if (hero % 10 != 0) return std::nullopt;
      return "Hero " + std::to_string(hero);
    };
    // The -1 in the middle is an empty slot; it must keep its place in the list and not be
    // dropped.
    links.party_heroes = [](int) { return std::optional<std::vector<int>>{{20, -1, 30}}; };
    links.is_guild_my_region = [](int stage) { return stage == REGION; };
    links.guild_party_heroes = [](int) { return std::optional<std::vector<int>>{{40, 10}}; };
  }
  void TearDown() override {
    // Assigning a fresh object drops the lambdas set in SetUp, so the next test starts from the
    // default links.
    tactics_links::instance() = tactics_links{};
    ui_links_.reset_to_defaults();
    game_info_mgr::instance().set_is_scrolling(false);
    popup_fixture::TearDown();
  }
  // Returns null when the manager refuses to show the popup or when the shown item has another
  // type, so callers assert on the result first.
  tactics_manage* open(int in_scene, int in_stage) {
    if (!tactics_mgr::instance().show_manage(in_scene, in_stage)) return nullptr;
    step(4);
    return dynamic_cast<tactics_manage*>(mgr().get_item(popup_test::index::TACTICS_MANAGE));
  }
  // Reads the list's data rather than its visual items, so an empty party slot appears as -1.
  static std::vector<int> listed(tactics_manage* in_popup) {
    std::vector<int> out;
    const manage::party_list* list = in_popup->part()->hero_part()->party();
    for (int i = 0; i < list->data_count(); ++i) out.push_back(list->GetDataType(i)->hero_index());
    return out;
  }
  ns_ui::picture_links& ui_links_ = ns_ui::picture_links::instance();
  // Each hero's portrait is the sprite "hero-N" and its name "Hero N".
  void name_and_picture_heroes() {
    ui_links_.hero_pic = [](int32_t i) {
      return std::make_shared<const engine::sprite>(engine::sprite{"hero-" + std::to_string(i), "test"});
    };
    ui_links_.unit_name = [](int32_t, int32_t i) { return "Hero " + std::to_string(i); };
  }
  // The path must exist and carry a text: neither lookup is checked, so a wrong path crashes the
  // test instead of failing an expectation.
  static std::string text_at(const engine::component* in_root, const char* in_path) {
    return in_root->owner()->find_child(in_path)->get_component<engine::text>()->get_text();
  }
};

TEST_F(tactics_manage_test, lists_the_region_party_or_the_scene_party_then_the_other_heroes) {
  tactics_manage* popup = open(scene::GUILD_BATTLE, REGION);
  ASSERT_TRUE(popup);
  // The region's party 40, 10 comes first; of the owned 10, 20, 30, 40 the remaining 20 and 30
  // follow in their owned order.
  EXPECT_EQ(listed(popup), (std::vector<int>{40, 10, 20, 30}));
  mgr().hide(popup_test::index::TACTICS_MANAGE, false);
  step(2);
  popup = open(scene::GUILD_BATTLE, -1);
  ASSERT_TRUE(popup);
  // With stage -1 the scene party 20, -1, 30 leads, and the owned heroes not in it, 10 and 40,
  // follow.
  EXPECT_EQ(listed(popup), (std::vector<int>{20, -1, 30, 10, 40}));
  // A find result of 0 means the label begins with these words; what follows them is left open.
  EXPECT_EQ(text_at(popup, "setting_scene").find("Setting up"), 0u);
  EXPECT_FALSE(tactics_mgr::instance().show_manage(-1, -1));
}

TEST_F(tactics_manage_test, opens_on_the_first_owned_hero_and_its_attack_rules) {
  // Stored before the popup opens, so the rows pick it up when they are first filled. Index 1 is
  // the second rule, which is read back below through GetItemType(1).
  tactics_info_mgr_my::instance().set_type(scene::GAME, 10, tactics_enum::ATTACK, 1, tactics_enum::type::HP_LOW,
                                           false, false);
  tactics_manage* popup = open(scene::GAME, -1);
  ASSERT_TRUE(popup);
  manage::detail* rules = popup->part()->detail_part();
  // The list itself begins with party hero 20, so 10 shows that the opening choice follows the
  // owned heroes and not the first entry.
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
  // Asks the row directly, without changing its drop-downs: the same movement type gets the
  // defense wording in this row, and a type that is no movement gets an empty text.
  auto* defense = rules->owner()->find_child("part_move/item_defense")->get_component<manage::move_item>();
  EXPECT_EQ(defense->str_desc(tactics_enum::type::MOVE_FORMATION),
            lang_mgr::instance().get_text("TACTICS_HELP_MOVE_DEFENSE_FORMATION"));
  EXPECT_EQ(defense->str_desc(tactics_enum::type::ATTACK_HIGH), "");
}

// A graphic the frame draws: on an object active in the hierarchy, enabled.
bool drawn(const engine::game_object* in_obj) {
  if (!in_obj || !in_obj->active_in_hierarchy()) return false;
  const auto* graphic = in_obj->get_component<engine::graphic>();
  return graphic && graphic->enabled();
}

TEST_F(tactics_manage_test, each_entry_shows_its_heros_portrait_and_name_and_an_empty_slot_the_empty_cell) {
  name_and_picture_heroes();
  tactics_manage* popup = open(scene::GAME, -1);
  ASSERT_TRUE(popup);
  const manage::party_list* list = popup->part()->hero_part()->party();
  for (int i = 0; i < list->data_count(); ++i) {
    const int hero = list->GetDataType(i)->hero_index();
    const engine::game_object* entry = list->GetItemType(i)->owner();
    const engine::game_object* portrait = entry->find_child("pic/img_pic");
    const engine::game_object* name = entry->find_child("pic/txt_name");
    SCOPED_TRACE("hero " + std::to_string(hero));
    EXPECT_TRUE(drawn(entry)) << "the entry's face";
    EXPECT_TRUE(drawn(portrait));
    // The empty slot still draws its entry and portrait cell, but its name must be hidden.
    EXPECT_EQ(drawn(name), hero != -1);
    if (hero == -1) {
      const auto* empty = portrait->get_component<engine::image>();
      EXPECT_EQ(empty->get_sprite(), nullptr) << "no stand-in's initials";
      EXPECT_EQ(empty->get_color(), ns_ui::CELL_COLOR) << "the empty cell's look";
      continue;
    }
    EXPECT_EQ(portrait->get_component<engine::image>()->sprite_name(), "hero-" + std::to_string(hero));
    EXPECT_EQ(name->get_component<engine::text>()->get_text(), "Hero " + std::to_string(hero));
  }
}

TEST_F(tactics_manage_test, a_tap_on_an_entry_shows_that_heros_tactics_but_not_while_the_list_scrolls) {
  tactics_manage* popup = open(scene::GAME, -1);
  ASSERT_TRUE(popup);
  manage::party_list* list = popup->part()->hero_part()->party();
  manage::detail* rules = popup->part()->detail_part();
  const auto frame = [this] { step(); };
  // The tap below still has to land, hence the ASSERT_TRUE; what must not happen is the switch
  // from hero 10 to hero 30.
  game_info_mgr::instance().set_is_scrolling(true);
  ASSERT_TRUE(test_support::tap(*list->get_item_using_hero_index(30)->owner(), frame));
  EXPECT_EQ(text_at(rules, "txt_title"), "Tactics of Hero 10");
  game_info_mgr::instance().set_is_scrolling(false);
  ASSERT_TRUE(test_support::tap(*list->get_item_using_hero_index(30)->owner(), frame));
  EXPECT_EQ(text_at(rules, "txt_title"), "Tactics of Hero 30");
  EXPECT_TRUE(drawn(list->get_item_using_hero_index(30)->owner()->find_child("img_select")));
  EXPECT_FALSE(drawn(list->get_item_using_hero_index(10)->owner()->find_child("img_select")));
  // The empty party slot's entry takes the tap and leaves the shown hero as it was.
  for (int i = 0; i < list->data_count(); ++i) {
    // tactics_mgr::dispatch_refresh raises nothing for hero -1, so this tap gives the detail no
    // new hero to show.
    if (list->GetDataType(i)->hero_index() == -1) {
      ASSERT_TRUE(test_support::tap(*list->GetItemType(i)->owner(), frame));
    }
  }
  EXPECT_EQ(text_at(rules, "txt_title"), "Tactics of Hero 30");
}

// The detail beside the list draws the picked hero's portrait and name, and follows a tap on another entry.
TEST_F(tactics_manage_test, the_detail_draws_the_picked_heros_portrait_and_name) {
  name_and_picture_heroes();
  tactics_manage* popup = open(scene::GAME, -1);
  ASSERT_TRUE(popup);
  const engine::game_object* hero = popup->part()->detail_part()->owner()->find_child("hero_pic");
  ASSERT_NE(hero, nullptr);
  test_support::offscreen_painter painter;
  // Lists what is painted under hero_pic by climbing from each painted item's object through its
  // parents. Both picture kinds count as "portrait", so the check is that a picture is drawn, not
  // which one. The paint order is kept, so the name must come after the portrait, that is, on top
  // of it.
  const auto drawn_in_detail = [&] {
    std::vector<std::string> out;
    for (const engine::window::drawn& d : painter.paint(app_).items)
      for (const engine::game_object* o = d.source ? d.source->owner() : nullptr; o != nullptr; o = o->parent())
        if (o == hero) {
          const bool picture = d.what == engine::window::drawn::kind::picture || d.what == engine::window::drawn::kind::stand_in;
          out.push_back(picture ? "portrait" : d.content);
          break;
        }
    return out;
  };
  EXPECT_EQ(drawn_in_detail(), (std::vector<std::string>{"portrait", "Hero 10"}));
  manage::party_list* list = popup->part()->hero_part()->party();
  ASSERT_TRUE(test_support::tap(*list->get_item_using_hero_index(30)->owner(), [this] { step(); }));
  EXPECT_EQ(drawn_in_detail(), (std::vector<std::string>{"portrait", "Hero 30"}));
}

}  // namespace
