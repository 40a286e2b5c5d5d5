// The equipment manage popup over the packaged equipment tables and the
// devserver on loopback: which tab opens, what the tab parts are handed, how
// the inventory panel follows a choice, and what the detail panel draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "frame/game_mgr.h"
#include "frame/util_mgr.h"
#include "item_screens/equipment/equipment_detail.h"
#include "item_screens/equipment/equipment_inventory.h"
#include "item_screens/equipment/equipment_make_help.h"
#include "item_screens/equipment/equipment_manage.h"
#include "item_screens/equipment/equipment_manage_templates.h"
#include "item_screens/equipment/ingredient_widgets.h"
#include "item_screens/equipment/make_level_gauge.h"
#include "items/equipment_make_mgr.h"
#include "units/unit_mgr.h"
#include "goods/counted_stores.h"
#include "items/equipment_ingredient_mgr.h"
#include "items/equipment_equip_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/equipment_party_utils.h"
#include "item_screens/equipment/equipment_screens_test_fixture.h"
#include "ui/tab_abstract.h"

namespace {

using namespace equipment_screens_test;
namespace inv = ns_equipment::manage::manage::inventory;
namespace det = ns_equipment::manage::manage::detail;

// A tab part that keeps what it was handed.
class recording_part : public inv::part_equipment {
 public:
  // Left empty so that the stub never looks for the list and the sort chooser, which these tests
  // do not build.
  void init() override {}
  bool refresh(const logic::enums::obj_list& in_obj_list) override {
    // Keeps a copy of the list's values, so they can be checked after the caller has let go of the
    // list.
    refreshes.push_back(*in_obj_list);
    return true;
  }
  bool unselect_current_item() override {
    // Recorded as -1 in the same log as the selections, so a test can check the order of the two
    // calls as well as their number.
    calls.push_back(-1);
    return true;
  }
  bool select_item(int32_t in_inventory_index) override {
    calls.push_back(in_inventory_index);
    return true;
  }
  int32_t int_at(size_t in_refresh, int in_at) const {
    // Throws when the refresh or the position is missing or the value is not an int32_t, so a
    // change in what the parts are handed fails the test instead of reading a wrong value.
    return std::any_cast<int32_t>(refreshes.at(in_refresh).at(static_cast<size_t>(in_at)));
  }
  std::vector<std::vector<std::any>> refreshes;
  std::vector<int32_t> calls;
};

// Makes the bar under the name the popups use, with the same kind of buttons as the real tree.
// Call it before adding the component under test, which looks for its tabs when it starts.
engine::game_object* with_tabs(engine::game_object& io_parent, std::initializer_list<const char*> in_tabs) {
  engine::game_object* bar = engine::create_object("tab");
  bar->set_parent(&io_parent);
  for (const char* name : in_tabs) ns_popup::build_button(*bar, name)->add_component<tab_abstract>();
  return bar;
}

// Stands in for a real tab part under the name the component under test looks up, so the name must
// match the one in the popup's tree.
recording_part* recorder(engine::game_object& io_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name);
  obj->set_parent(&io_parent);
  return obj->add_component<recording_part>();
}


TEST_F(equipment_manage_popup, the_tab_asked_opens_unless_the_store_is_empty) {
  // Nothing owned: the pick list, whatever was asked.
  equipment_manage* popup = open(equipment_manage::MANAGE);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_tab(), equipment_manage::PICK);
  EXPECT_TRUE(active(popup, "contents/pick"));
  EXPECT_FALSE(active(popup, "contents/manage"));
  // The popup is hidden and some frames are run, so that the next open starts afresh and chooses
  // its first tab again.
  mgr().hide(index::EQUIPMENT_MANAGE, false);
  step(5);

  // One owned item is enough to lift the rule that an empty store opens the pick list.
  item(10, SWORD);
  popup = open(equipment_manage::MANAGE);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_tab(), equipment_manage::MANAGE);
  EXPECT_TRUE(active(popup, "contents/manage"));
  EXPECT_EQ(text_at(popup, "contents/tab/item_make/txt"), text_of("EQUIPMENT_MAKE"));

  // The make tab only says making is coming; the shown tab stays.
  std::vector<std::string> titles;
  // The hook is shared by the whole program and the lambda refers to a local vector, so it must be
  // taken off again before this test returns.
  game_mgr::instance().set_common_popup([&titles](const std::string& in_title, const std::string&) {
    titles.push_back(in_title);
    return 1;
  });
  popup->onClickTab(equipment_manage::MAKE);
  game_mgr::instance().set_common_popup(nullptr);
  // Compares the whole vector, so a second message would fail as well as a wrong title.
  EXPECT_EQ(titles, std::vector<std::string>{text_of("EQUIPMENT_MAKE")});
  EXPECT_EQ(popup->current_tab(), equipment_manage::MANAGE);
  EXPECT_TRUE(active(popup, "contents/manage"));
  EXPECT_FALSE(active(popup, "contents/make"));
  popup->onClickTab(equipment_manage::PICK);
  EXPECT_EQ(popup->current_tab(), equipment_manage::PICK);
}

TEST_F(equipment_manage_popup, bad_lists_are_refused_and_an_unknown_tab_counts_as_manage) {
  // Without an owned item the pick tab would open, and the check that an unknown tab counts as
  // MANAGE would prove nothing.
  item(10, SWORD);
  engine::game_object* root = engine::create_object("equipment_manage");
  engine::game_object* contents = engine::create_object("contents");
  contents->set_parent(root);
  with_tabs(*contents, {"item_manage", "item_make", "item_pick"});
  // Only the two parts this test switches to get a recorder; no make part is built.
  recording_part* manage = recorder(*contents, "manage");
  recording_part* pick = recorder(*contents, "pick");
  // The component goes on last, since it collects its tabs and parts from the children already
  // there.
  auto* popup = root->add_component<equipment_manage>();
  const util_mgr& util = util_mgr::instance();
  EXPECT_FALSE(popup->set_info(nullptr));
  EXPECT_FALSE(popup->set_info(util.make_obj_list(std::vector<std::any>{})));
  // The list holds one int32_t, as the popup expects, but 7 is no value of the type enum.
  ASSERT_TRUE(popup->set_info(util.make_obj_list(std::vector<std::any>{int32_t{7}})));
  EXPECT_EQ(popup->current_tab(), equipment_manage::MANAGE);

  // Parts are handed the battle scene equipment is shown for.
  const struct {
    int32_t scene;
    int32_t handed;
  } CASES[] = {{S::GAME, S::GAME}, {S::MAP, S::GAME}, {S::GUILD_BATTLE_MONSTER, S::GUILD_BATTLE}};
  for (const auto& c : CASES) {
    ns_scene::scene_mgr::instance()->reset_scene(c.scene);
    // Drops what earlier calls recorded, so the size check counts this set_part alone. It also
    // shows that asking for the tab already open still refreshes it, exactly once.
    manage->refreshes.clear();
    popup->set_part(equipment_manage::MANAGE);
    ASSERT_EQ(manage->refreshes.size(), 1u) << c.scene;
    EXPECT_EQ(manage->int_at(0, 0), c.handed) << c.scene;
  }
  popup->set_part(equipment_manage::PICK);
  // This log was never cleared, so a count of 1 also proves that the pick part was left alone
  // while the manage part was shown.
  EXPECT_EQ(pick->refreshes.size(), 1u);
  // This tree was made by hand and not through the popup manager, so the test must destroy it
  // itself.
  engine::destroy(root);
}

TEST_F(equipment_manage_popup, the_inventory_follows_a_choice_to_its_kind_tab_in_its_own_scene) {
  item(10, SWORD);
  item(11, RING);
  engine::game_object* root = engine::create_object("inventory");
  with_tabs(*root, {"item_sword", "item_bow", "item_cane", "item_shield", "item_ring", "item_necklace"});
  std::vector<recording_part*> kinds;
  // Made in tab order, so that kinds[0] is the sword part and kinds[4] the ring part below.
  for (const char* name : {"sword", "bow", "cane", "shield", "ring", "necklace"}) kinds.push_back(recorder(*root, name));
  auto* panel = root->add_component<inv::inventory>();
  recording_part* sword = kinds[0];
  recording_part* ring = kinds[4];
  ASSERT_EQ(panel->current_tab(), inv::inventory::WEAPON_SWORD);
  auto& equip = ns_equipment_equip::equipment_equip_mgr::instance();
  equip.dispatch_inventory_refresh(S::GAME, -1);
  ASSERT_FALSE(sword->refreshes.empty());
  // Only the last refresh counts, because the panel may have refreshed its first tab already when
  // it was added.
  const size_t last = sword->refreshes.size() - 1;
  // The order of the list handed to a part: the scene, the equipment type, the sub type, then a
  // bool. Real parts read it by position, so the order is part of the contract.
  EXPECT_EQ(sword->int_at(last, 0), S::GAME);
  EXPECT_EQ(sword->int_at(last, 1), 0);
  EXPECT_EQ(sword->int_at(last, 2), 0);
  EXPECT_TRUE(std::any_cast<bool>(sword->refreshes[last][3]));

  // Another scene, or an item not owned: ignored.
  equip.dispatch_equip_item_refresh(S::GUILD_BATTLE, -1, RING_TYPE, 11);
  equip.dispatch_equip_item_refresh(S::GAME, -1, RING_TYPE, 99);
  EXPECT_EQ(panel->current_tab(), inv::inventory::WEAPON_SWORD);
  EXPECT_TRUE(ring->calls.empty());

  // The ring chosen while swords are shown: the ring tab, the ring marked.
  equip.dispatch_equip_item_refresh(S::GAME, -1, RING_TYPE, 11);
  EXPECT_EQ(panel->current_tab(), inv::inventory::RING);
  EXPECT_EQ(ring->int_at(ring->refreshes.size() - 1, 1), RING_TYPE);
  // The old mark is cleared before the new one is set, once each. Since the log holds nothing
  // else, the two ignored events reached no ring part either.
  EXPECT_EQ(ring->calls, (std::vector<int32_t>{-1, 11}));
  engine::destroy(root);
}

TEST_F(equipment_manage_popup, kind_tabs_map_to_equipment_types_both_ways) {
  using I = inv::inventory;
  // Only weapons are split by sub type, so type 0 fills three tabs. The other kinds have a tab
  // each and give -1 as their sub type.
  const struct {
    I::type tab;
    int32_t type;
    int32_t sub_type;
  } ROWS[] = {{I::WEAPON_SWORD, 0, 0}, {I::WEAPON_BOW, 0, 1}, {I::WEAPON_CANE, 0, 2},
              {I::SHIELD, 1, -1},      {I::RING, 2, -1},      {I::NECKLACE, 3, -1}};
  for (const auto& r : ROWS) {
    EXPECT_EQ(I::convert_tab_type_to_equipment_type(r.tab), r.type) << r.tab;
    EXPECT_EQ(I::convert_tab_type_to_equipment_sub_type(r.tab), r.sub_type) << r.tab;
    // For kinds without a sub type a 2 is passed in, which for a weapon would mean the cane tab.
    // The shield, ring and necklace tabs must come out all the same, so the sub type is ignored
    // there.
    EXPECT_EQ(I::convert_equipment_type_to_tab_type(r.type, r.sub_type == -1 ? 2 : r.sub_type), r.tab) << r.tab;
  }
  // A weapon with an unknown sub type has no tab, and neither has an unknown type. Both give NONE
  // rather than the nearest tab.
  EXPECT_EQ(I::convert_equipment_type_to_tab_type(0, 5), I::NONE);
  EXPECT_EQ(I::convert_equipment_type_to_tab_type(-1, -1), I::NONE);
  EXPECT_EQ(I::convert_tab_type_to_equipment_type(I::NONE), -1);
}

TEST_F(equipment_manage_popup, the_detail_draws_an_owned_item_for_its_wearer) {
  item(10, SWORD);
  item(11, RING);
  item(12, CANE);
  const ns_unit::stat_data attack(ns_unit::stat_enum::ATTACK, 10.0f);
  // Gives the cane a stat of its own, so the stat list checked further down has a row to show.
  ns_equipment::equipment_info_mgr_my::instance().load_stat_from_server(12, &attack);
  equipment_manage* popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(detail_shown(popup, "")) << "the first sword is chosen";

  // A plain sword on a cane hero: unsuitable, the mark instead of a help line.
  choose(cane_hero_, WEAPON, 10);
  ASSERT_TRUE(active(popup, "contents/manage/detail/contents"));
  EXPECT_TRUE(detail_shown(popup, "obj_improper_type"));
  EXPECT_FALSE(detail_shown(popup, "txt_help"));
  EXPECT_TRUE(detail_shown(popup, "btn_equip"));
  EXPECT_FALSE(detail_shown(popup, "btn_unequip"));
  EXPECT_FALSE(detail_shown(popup, "btn_set_effect"));
  EXPECT_FALSE(detail_shown(popup, "btn_analyze"));
  EXPECT_EQ(detail_text(popup, "btn_lock/txt"), text_of("LOCK"));

  // The cane worn by its hero: unequip, suitable, the grade A colour.
  equipment_mgr::instance().equip_set(WEAPON, cane_hero_, 12, S::GAME, false, false, false);
  choose(cane_hero_, WEAPON, 12);
  EXPECT_TRUE(detail_shown(popup, "btn_unequip"));
  EXPECT_FALSE(detail_shown(popup, "btn_equip"));
  EXPECT_FALSE(detail_shown(popup, "obj_improper_type"));
  const std::string name = detail_text(popup, "txt_name");
  // rfind with position 0 can match only at the very start, so this tests that the name begins
  // with the colour tag. The next check wants a space followed by another tag, which means that
  // something marked up separately comes after the name.
  EXPECT_EQ(name.rfind("<color=#F9680C>", 0), 0u) << name;
  EXPECT_NE(name.find(" <"), std::string::npos) << name;
  auto* stats = popup->owner()->find_child("contents/manage/detail/contents/stat")->get_component<det::stat::list>();
  ASSERT_GT(stats->data_count(), 0);
  EXPECT_FALSE(stats->GetDataType(0)->is_hidden());

  // A set ring offers its set effect.
  choose(-1, RING_TYPE, 11);
  EXPECT_TRUE(detail_shown(popup, "btn_set_effect"));

  // The ring sold: a store-wide refresh hides the panel.
  ns_equipment::equipment_info_mgr_my::instance().remove_item(11, false);
  equipment_mgr::instance().dispatch_refresh();
  EXPECT_FALSE(detail_shown(popup, ""));
}

TEST_F(equipment_manage_popup, an_unanalysed_item_offers_only_analysis_and_information) {
  // The last argument, 0, is what makes this cane unanalysed; the items of the other tests leave
  // it out or pass -1.
  item(13, CANE, 0);
  equipment_manage* popup = open();
  ASSERT_NE(popup, nullptr);
  choose(-1, WEAPON, 13);
  ASSERT_TRUE(detail_shown(popup, ""));
  EXPECT_EQ(detail_text(popup, "txt_ability"), text_of("ABILITY_HIDDEN"));
  EXPECT_EQ(detail_text(popup, "txt_help"), text_of("EQUIPMENT_ANALYZE_HELP"));
  // The two loops name every part that depends on the analysis, so a new button in the detail
  // panel belongs in one of them.
  for (const char* shown : {"btn_analyze", "btn_info", "txt_help"}) EXPECT_TRUE(detail_shown(popup, shown)) << shown;
  for (const char* hidden : {"btn_equip", "btn_unequip", "btn_lock", "btn_reinforcement", "btn_equip_state",
                             "btn_set_effect", "obj_improper_type"})
    EXPECT_FALSE(detail_shown(popup, hidden)) << hidden;
  auto* stats = popup->owner()->find_child("contents/manage/detail/contents/stat")->get_component<det::stat::list>();
  ASSERT_GT(stats->data_count(), 0);
  // Checks the data and the drawn row together: hidden data must end up as question marks on
  // screen, not merely carry the flag.
  for (int i = 0; i < stats->data_count(); ++i) {
    EXPECT_TRUE(stats->GetDataType(i)->is_hidden()) << i;
    const det::stat::item* row = stats->GetItemType(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->owner()->find_child("txt_value")->get_component<engine::text>()->get_text(), "???") << i;
  }
}

TEST_F(equipment_manage_popup, the_ingredient_strip_redraws_the_grade_that_changed_or_all) {
  namespace ing = ns_equipment::manage::manage::detail::ingredient;
  auto& stock = ns_equipment_ingredient::equipment_ingredient_info_mgr::instance();
  // The stock is a single object shared by all tests, so it is emptied here and again at the end.
  stock.init_items();
  engine::game_object* obj = engine::create_object("ingredient");
  // Kept inactive until the slot template is named, because the strip makes its slots from that
  // template when it wakes. The popup's builder does the same.
  obj->set_active(false);
  auto* strip = obj->add_component<ing::ingredient>();
  strip->slot_template = ns_equipment::manage::INGREDIENT_SLOT_TEMPLATE;
  obj->set_active(true);
  ASSERT_EQ(strip->items().size(), 4u);
  // Reads the number drawn for a grade, which can lag behind the stock; that lag is what the
  // checks below are about.
  auto value = [&](int32_t in_grade) {
    return strip->get_item(in_grade)->owner()->find_child("txt_value")->get_component<engine::text>()->get_text();
  };
  for (int32_t g = 0; g < 4; ++g) {
    EXPECT_EQ(strip->items()[static_cast<size_t>(g)]->index(), g);
    EXPECT_EQ(value(g), "0") << g;
  }
  // Changes the stock only. The strip is expected to keep its old numbers until an event is
  // dispatched.
  ASSERT_TRUE(stock.add_item(2, 3, false, false, ""));
  ASSERT_TRUE(stock.add_item(0, 5, false, false, ""));
  auto& ingredients = ns_equipment_ingredient::equipment_ingredient_mgr::instance();
  // Names one grade, so just that slot is redrawn: grade 2 goes from 0 to 3, while grade 0 still
  // shows 0 although the stock holds 5. The later -1 stands for all grades.
  ingredients.dispatch_refresh(2);
  EXPECT_EQ(value(2), "3");
  EXPECT_EQ(value(0), "0") << "only the grade announced is redrawn";
  ingredients.dispatch_refresh(-1);
  EXPECT_EQ(value(0), "5");
  // The grades run from 0 to 3. Nothing is compared here: the event only has to pass without a
  // crash.
  ingredients.dispatch_refresh(7);  // no such slot
  stock.init_items();
  engine::destroy(obj);
}

TEST_F(equipment_manage_popup, the_reinforcement_list_puts_plus_signs_between_needs_and_is_empty_at_the_top) {
  namespace rf = ns_equipment::manage::manage::detail::reinforcement;
  item(10, SWORD);
  // The same sword at level 20, its maximum, where no further reinforcement exists.
  item(11, SWORD, -1, 20);
  auto& store = ns_equipment::equipment_info_mgr_my::instance();
  engine::game_object* obj = engine::create_object("ingredient_list");
  obj->set_active(false);
  auto* list = obj->add_component<rf::ingredient_list>();
  list->slot_template = ns_equipment::manage::INGREDIENT_SLOT_TEMPLATE;
  list->plus_template = ns_equipment::manage::INGREDIENT_PLUS_TEMPLATE;
  obj->set_active(true);
  // No item gives false, the same answer as for an item that needs nothing.
  EXPECT_FALSE(list->set_info(nullptr));
  ASSERT_TRUE(list->set_info(store.get_info_using_inventory_index(10).get()));
  // A reference to the list's own vector, so it follows the next set_info and must not be taken
  // for a snapshot.
  const auto& made = list->items();
  // With n needs there are n slots and n - 1 signs, 2n - 1 objects, so the count is odd. Three
  // needs would give slot, plus, slot, plus, slot, with the slots at the even places.
  ASSERT_EQ(made.size() % 2, 1u);
  for (size_t i = 0; i < made.size(); ++i)
    EXPECT_EQ(made[i]->get_component<ns_goods::slot>() != nullptr, i % 2 == 0) << i;
  // At its maximum level nothing is needed; the old objects are gone.
  EXPECT_FALSE(list->set_info(store.get_info_using_inventory_index(11).get()));
  EXPECT_TRUE(list->items().empty());
  engine::destroy(obj);
}

TEST_F(equipment_manage_popup, the_making_gauge_shows_the_level_the_experience_and_the_way_through_it) {
  namespace lg = ns_equipment_make::level_gauge;
  engine::game_object* obj = engine::create_object("gauge");
  obj->set_active(false);
  lg::build_level_gauge(*obj);
  obj->set_active(true);
  auto* gauge = obj->get_component<lg::equipment_make_level_gauge>();
  auto text = [&](const char* in_name) { return obj->find_child(in_name)->get_component<engine::text>()->get_text(); };
  // The fill is the way through the current level, not through all the experience. At 39 the level
  // runs from 10 to 40, so it is (39 - 10) / (40 - 10) = 29/30. At exactly 40 the next level
  // begins and the fill is back at 0.
  const struct {
    int32_t exp;
    int32_t lv;
    const char* shown;
    float fill;
  } CASES[] = {{0, 1, "0/10", 0.0f}, {39, 2, "39/40", 29.0f / 30.0f}, {40, 3, "40/100", 0.0f}, {1500, 0, nullptr, -1.0f}};
  auto& made = ns_equipment_make::equipment_make_info_mgr::instance();
  for (const auto& c : CASES) {
    // Through the experience event, as the server's answer raises it.
    made.set_exp(c.exp);
    ns_equipment_make::equipment_make_mgr::instance().dispatch_exp_refresh();
    // The row without an expected text is there for the thousands separator alone, so its level
    // and fill are not compared.
    if (!c.shown) {
      EXPECT_EQ(text("txt_exp").rfind("1,500/", 0), 0u) << text("txt_exp");
      continue;
    }
    EXPECT_EQ(text("txt_lv"), ns_unit::unit_mgr::str_lv(c.lv)) << c.exp;
    EXPECT_EQ(text("txt_exp"), c.shown) << c.exp;
    EXPECT_NEAR(gauge->img_gauge()->fill_amount(), c.fill, 1e-5) << c.exp;
  }
  // Null is refused with 0 and must not crash the gauge.
  EXPECT_EQ(gauge->set_info(nullptr), 0);
  // The experience is shared between the tests, so it goes back to 0 for the next one.
  made.set_exp(0);
  engine::destroy(obj);
}

TEST_F(equipment_manage_popup, the_making_help_shows_the_level_what_is_left_and_each_grades_experience) {
  // Set before the popup opens, because its text and its gauge are checked as they are drawn on
  // opening.
  ns_equipment_make::equipment_make_info_mgr::instance().set_exp(39);
  ns_popup::popup* help = fixture::open<ns_popup::popup>(index::EQUIPMENT_MAKE_HELP, std::vector<int32_t>{});
  ASSERT_NE(help, nullptr);
  const std::string desc = text_at(help, "txt_desc");
  // Four line breaks make five lines, and the last must be the text for 4. For 5 the function
  // gives an empty string, which marks the end of the range.
  EXPECT_EQ(std::count(desc.begin(), desc.end(), '\n'), 4) << desc;
  EXPECT_EQ(desc.substr(desc.rfind('\n') + 1), ns_equipment_make::equipment_make_help::str_desc_internal(4));
  EXPECT_EQ(ns_equipment_make::equipment_make_help::str_desc_internal(5), "");
  // The gauge inside the help is fed from the same experience as the text, so it must show the
  // same 39 of 40.
  EXPECT_EQ(text_at(help, "level_gauge/txt_exp"), "39/40");
  ns_equipment_make::equipment_make_info_mgr::instance().set_exp(0);
}

}  // namespace
