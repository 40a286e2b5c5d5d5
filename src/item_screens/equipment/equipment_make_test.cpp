// The make tab, the making confirmation, the set-effect overview and the
// album detail over the packaged tables and the devserver on loopback.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "abilities/ability_mgr.h"
#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/equipment/album_detail.h"
#include "item_screens/equipment/equipment_make_confirm.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "item_screens/equipment/equipment_screens_test_fixture.h"
#include "item_screens/equipment/recipe_detail.h"
#include "item_screens/equipment/recipe_inventory.h"
#include "item_screens/equipment/reinforcement_popup.h"
#include "item_screens/equipment/set_effect_overview.h"
#include "items/equipment_base_data.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_make_mgr.h"
#include "items/equipment_set_data.h"
#include "goods/reward_take_links.h"
#include "ui/pic_enums.h"

namespace {

using namespace equipment_screens_test;
namespace make_inv = ns_equipment::manage::make::inventory;
namespace make_det = ns_equipment::manage::make::detail;
using ns_equipment::manage::kind_tab;
using reward = ns_reward::reward_enum;
constexpr int32_t SHIELD_ROW = 3;  // a grade D shield, no ability
// Recipe 0 makes the set ring from 2 of boss ingredient 0 and 1 D; recipe 1
// the shield from 1 and 3 of boss ingredients 0 and 1 and 2 C, at level 5.
constexpr int32_t RING_RECIPE = 0;
constexpr int32_t SHIELD_RECIPE = 1;

// Starts each making test with no goods and reset experience, then gives 100000 of user goods 0 so
// that the making cost is covered. The base class is set up first and torn down last, so the
// managers changed here are restored while its setup still stands.
class equipment_making : public equipment_manage_popup {
 protected:
  void SetUp() override {
    equipment_manage_popup::SetUp();
    ns_equipment_make::equipment_make_info_mgr::instance().reset();
    ns_goods::goods_mgr::instance().reset_goods();
    ns_user::user_info_mgr::instance().set_goods(0, 100000);
    // Connects the reward code to the player's own equipment list: a table index is resolved to
    // its record and added with the caller's flags unchanged. The lambda captures nothing, so it
    // does not depend on the fixture's lifetime.
    ns_reward::reward_take_links::instance().equipment_make_add = [](int32_t in_index, bool in_need_save,
                                                                      bool in_is_force, bool in_is_send_server) {
      auto& my = ns_equipment::equipment_info_mgr_my::instance();
      return my.add_item(equipment_mgr::instance().get_data(in_index).get(), in_need_save, in_is_force,
                         in_is_send_server);
    };
  }
  void TearDown() override {
    // The link is global state, so it is cleared here to keep it from reaching into later tests.
    ns_reward::reward_take_links::instance().equipment_make_add = nullptr;
    ns_goods::goods_mgr::instance().reset_goods();
    ns_equipment_make::equipment_make_info_mgr::instance().reset();
    equipment_manage_popup::TearDown();
  }
  static void hold(int32_t in_type, int32_t in_index, int64_t in_count) {
    ns_goods::goods_mgr::instance().set_goods(in_type, in_index, in_count);
  }
  static constexpr const char* MAKE_DETAIL = "contents/make/detail/contents/";
};

TEST_F(equipment_making, the_first_visit_chooses_the_first_recipe_and_asks_for_the_experience_once) {
  // One owned item is needed: with an empty inventory set_info() would open PICK whatever tab was
  // asked for.
  item(10, SWORD);
  equipment_manage* popup = open(equipment_manage::MANAGE);
  ASSERT_NE(popup, nullptr);
  // Goes through set_part() because a click on the MAKE tab only shows the coming-soon popup and
  // leaves the shown tab in place.
  popup->set_part(equipment_manage::MAKE);
  auto* recipes = part<make_inv::inventory>(popup, "contents/make/inventory");
  ASSERT_NE(recipes, nullptr);
  // The first recipe makes a ring: its tab, its row marked, its detail.
  EXPECT_EQ(recipes->current_tab(), kind_tab::RING);
  const auto* rings = part<make_inv::list>(popup, "contents/make/inventory/ring/list");
  ASSERT_NE(rings, nullptr);
  // Only recipe 0 makes a ring, so the ring tab lists a single row.
  ASSERT_EQ(rings->data_count(), 1);
  ASSERT_TRUE(rings->select_item_data());
  EXPECT_EQ(rings->select_item_data()->deck_index(), RING_RECIPE);
  EXPECT_EQ(text_at(popup, std::string(MAKE_DETAIL) + "txt_name"), ns_equipment::screen_text::name_grade_line(RING));
  // Recipe 0 shows no level notice and the ring no ability text, so both nodes are switched off,
  // not just left empty.
  EXPECT_FALSE(active(popup, std::string(MAKE_DETAIL) + "txt_help"));
  EXPECT_FALSE(active(popup, std::string(MAKE_DETAIL) + "txt_ability"));
  const auto* ranges = part<make_det::list>(popup, std::string(MAKE_DETAIL) + "stat_list");
  ASSERT_NE(ranges, nullptr);
  // The expected count is read from the ring's record, so the check follows the table: two entries
  // in add_stat_list would mean three rows.
  EXPECT_EQ(ranges->data_count(), 1 + static_cast<int>(equipment_mgr::instance().get_data(RING)->add_stat_list().size()));
  drain();
  EXPECT_EQ(sent("equipment_make_exp_get_req").size(), 1u);

  // Another kind's recipe: the shield tab, its row, the level it needs in red.
  equipment_mgr::instance().dispatch_deck_select(SHIELD_RECIPE);
  // No tab was clicked: the dispatched choice alone moves the inventory to the tab of the kind
  // that the recipe makes.
  EXPECT_EQ(recipes->current_tab(), kind_tab::SHIELD);
  const auto* shields = part<make_inv::list>(popup, "contents/make/inventory/shield/list");
  ASSERT_TRUE(shields && shields->select_item_data());
  EXPECT_EQ(shields->select_item_data()->deck_index(), SHIELD_RECIPE);
  EXPECT_TRUE(active(popup, std::string(MAKE_DETAIL) + "txt_help"));
  // Only the coloured 5 is searched for, so the wording around the needed level can change without
  // breaking this.
  EXPECT_NE(text_at(popup, std::string(MAKE_DETAIL) + "txt_help").find(util_mgr::instance().str_color("5", "#FF0000")),
            std::string::npos);

  // A later visit keeps the choice and asks nothing again; the make button
  // still opens the confirmation below the needed level.
  popup->onClickTab(equipment_manage::MANAGE);
  popup->set_part(equipment_manage::MAKE);
  // Still SHIELD and not RING, which shows that the second refresh did not run
  // select_default_item() again.
  EXPECT_EQ(recipes->current_tab(), kind_tab::SHIELD);
  drain();
  // The count covers both visits, so 1 means that the return to the tab added no request.
  EXPECT_EQ(sent("equipment_make_exp_get_req").size(), 1u);
  part<make_det::detail>(popup, "contents/make/detail")->onMakeClick();
  step(60);
  // The cast gives null both for a popup that is not there and for one of another class, so the
  // assertion below covers the two cases.
  auto* confirm = dynamic_cast<ns_equipment_make::equipment_make_confirm*>(mgr().get_item(index::EQUIPMENT_MAKE_CONFIRM));
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->deck_index(), SHIELD_RECIPE);
}

TEST_F(equipment_making, the_confirmation_shows_boss_then_equipment_ingredients_and_refuses_bad_recipes) {
  // -1 is negative and 9 names no recipe; either way set_info() refuses and no popup comes back.
  for (const std::vector<int32_t>& bad : {std::vector<int32_t>{-1}, std::vector<int32_t>{9}})
    EXPECT_EQ(open<ns_equipment_make::equipment_make_confirm>(index::EQUIPMENT_MAKE_CONFIRM, bad), nullptr);
  // The three holdings cover the three cases against recipe 1: 5 of 1 is more than enough, 1 of 3
  // is short and 2 of 2 is exact. Equipment ingredient index 1 is the C one; index 0 is D.
  hold(reward::BOSS_INGREDIENT, 0, 5);
  hold(reward::BOSS_INGREDIENT, 1, 1);
  hold(reward::EQUIPMENT_INGREDIENT, 1, 2);
  auto* confirm = open<ns_equipment_make::equipment_make_confirm>(index::EQUIPMENT_MAKE_CONFIRM, {SHIELD_RECIPE});
  ASSERT_NE(confirm, nullptr);
  const auto& slots = part<ns_equipment_make::ingredient_group>(confirm, "ingredient")->items();
  // Two boss ingredients and one equipment ingredient make three slots. The size is asserted, not
  // just expected, because the lines below index into the list.
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0]->type(), reward::BOSS_INGREDIENT);
  EXPECT_EQ(slots[1]->type(), reward::BOSS_INGREDIENT);
  EXPECT_EQ(slots[2]->type(), reward::EQUIPMENT_INGREDIENT);
  // Reads a slot's count text, written as owned/needed, from the node below the slot's owner.
  const auto value = [](const ns_goods::slot_abstract* in_slot) {
    return in_slot->owner()->find_child("txt_value")->get_component<engine::text>()->get_text();
  };
  // The whole text is compared, so this also proves that a sufficient count carries no colour
  // markup. The short one below is only searched for its red.
  EXPECT_EQ(value(slots[0].get()), "5/1");
  EXPECT_NE(value(slots[1].get()).find("#FF0000"), std::string::npos);  // 1 of 3
  // Holding exactly the needed count is enough, so this one stays uncoloured too.
  EXPECT_EQ(value(slots[2].get()), "2/2");
  const equipment_mgr& equipment = equipment_mgr::instance();
  const int32_t grade = static_cast<int32_t>(equipment.get_data(SHIELD_ROW)->grade());
  // The grade stands in angle brackets on its own line above the name, and one colour, the
  // grade's, wraps both lines.
  EXPECT_EQ(text_at(confirm, "txt_name"),
            util_mgr::instance().str_color("<" + equipment.str_grade(grade, true) + ">\n" + equipment.str_name(SHIELD_ROW),
                                           ns_pic::get_grade_color_str(grade)));
}

TEST_F(equipment_making, a_making_closes_the_confirmation_and_reaches_the_server_a_refused_one_stays_open) {
  // Covers the boss part of recipe 0 exactly and leaves the D ingredient at zero, so the first
  // click is refused for that one reason.
  hold(reward::BOSS_INGREDIENT, 0, 2);
  auto* confirm = open<ns_equipment_make::equipment_make_confirm>(index::EQUIPMENT_MAKE_CONFIRM, {RING_RECIPE});
  ASSERT_NE(confirm, nullptr);
  confirm->onMakeClick();  // no D ingredient yet
  step(30);
  EXPECT_TRUE(is_shown(index::EQUIPMENT_MAKE_CONFIRM));
  // A refusal must leave the inventory untouched as well as the popup open.
  EXPECT_EQ(ns_equipment::equipment_info_mgr_my::instance().total_size(), 0);

  // Supplies what was missing while the same popup stays open, so the next click shows that a
  // refused confirmation can still be used.
  hold(reward::EQUIPMENT_INGREDIENT, 0, 1);
  confirm->onMakeClick();
  confirm->onMakeClick();  // the fade-out guard: one making
  step(30);
  EXPECT_FALSE(is_shown(index::EQUIPMENT_MAKE_CONFIRM));
  EXPECT_EQ(ns_equipment::equipment_info_mgr_my::instance().total_size(), 1);
  drain();
  const auto made = sent("equipment_make2_req");
  ASSERT_EQ(made.size(), 1u);
  // 4 is the grade of the set ring, so the request carries the experience that one item of that
  // grade gives.
  EXPECT_EQ(value(made[0], "exp"), std::to_string(ns_equipment_make::equipment_make_mgr::get_exp(4)));
  // Each entry is type|index|count and holds what was spent, not what is left: one D ingredient,
  // two of boss ingredient 0 and 5000 of goods 0. Remaining counts would read 0, 0 and 95000.
  EXPECT_EQ(value(made[0], "goods_list"), "14|0|1,13|0|2,0|0|5000");
}

// Opens the overview for a chosen set of worn pieces and builds the exact lines it should show.
// The expected texts come from the same tables and language entries that the game reads, so the
// tests check status, order and colour without fixing the names.
class set_effect_overview_popup : public equipment_manage_popup {
 protected:
  static constexpr int32_t SHIELD_TYPE = 1;
  // Owns the cane, the shield and the set ring; the hero wears what is asked.
  ns_equipment::equipment_set_effect_overview* open_worn(std::initializer_list<std::pair<int32_t, int32_t>> in_worn) {
    item(20, CANE);
    item(21, SHIELD_ROW);
    item(22, RING);
    auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
    // Clears what an earlier call put on. Without it the shield worn in the first row of the table
    // test would still count in the second.
    wear.init();
    // Each pair is a wear slot type and an inventory index, so {WEAPON, 20} puts on the cane added
    // above, not table row 20.
    for (const auto& [type, inventory_index] : in_worn) wear.load_from_server(S::GAME, cane_hero_, type, inventory_index);
    return open<ns_equipment::equipment_set_effect_overview>(index::EQUIPMENT_SET_EFFECT_OVERVIEW,
                                                             {S::GAME, cane_hero_, RING});
  }
  // The expected line for one piece, found by its base data index and not by its equipment row.
  // Only a worn piece is lit; held and missing ones share the grey and differ in the caption
  // alone.
  static std::string piece(int32_t in_base, const char* in_status) {
    const auto base = equipment_mgr::instance().get_base_data(in_base);
    const bool worn = std::string(in_status) == "EQUIP";
    // Each status reads as a caption: the notice's "placed" starts with a capital here.
    const std::string caption = worn ? "Placed" : std::string(in_status) == "HAVE" ? "Held" : "None";
    return util_mgr::instance().str_color("- " + base->name() + "(" + caption + ")", worn ? "#CC00FF" : "#777777");
  }
  // The expected line for the bonus reached at in_pieces worn pieces, lit or grey.
  static std::string bonus(int in_pieces, bool in_is_lit) {
    const auto set = equipment_mgr::instance().get_set_data_using_equipment_index(RING);
    const std::string ability =
        ns_ability::ability_mgr::instance().str_ability_using_data(set->get_ability(in_pieces), -1, -1, "#00FFFF", false, true);
    std::string count = text_of("SET");
    // The 3 is the length of {0}. The language entry must contain it, since std::string::replace
    // throws when find() returns npos.
    count.replace(count.find("{0}"), 3, std::to_string(in_pieces));
    return util_mgr::instance().str_color("- " + count + " : " + ability, in_is_lit ? "#CC00FF" : "#777777");
  }
};

// Held pieces do not count towards a bonus: the ring is owned in both rows, yet one worn cane
// leaves the two-piece line grey.
TEST_F(set_effect_overview_popup, worn_pieces_light_the_abilities_they_reach) {
  struct row {
    std::initializer_list<std::pair<int32_t, int32_t>> worn;
    const char* cane;
    const char* shield;
    bool two_lit;
  };
  const row rows[] = {
      {{{WEAPON, 20}, {SHIELD_TYPE, 21}}, "EQUIP", "EQUIP", true},
      {{{WEAPON, 20}}, "EQUIP", "HAVE", false},  // one piece is no set
  };
  for (const row& r : rows) {
    auto* popup = open_worn(r.worn);
    ASSERT_NE(popup, nullptr);
    // The pieces are listed in the set's own order, 0, 2, 3, 1, 4, not by rising index. Bases 2
    // and 4 are not owned, and the ring, base 1, is held but not worn in either row.
    EXPECT_EQ(text_at(popup, "txt_equipment"), piece(0, r.cane) + "\n" + piece(2, "NONE") + "\n" + piece(3, r.shield) +
                                                    "\n" + piece(1, "HAVE") + "\n" + piece(4, "NONE"));
    EXPECT_EQ(text_at(popup, "txt_ability"),
              "<" + text_of("SET_EFFECT") + ">\n" + bonus(2, r.two_lit) + "\n" + bonus(4, false));
    EXPECT_EQ(part<ns_equipment::pic_list>(popup, "pic_list")->items().size(), 5u);
    // Closes the popup and lets a few steps pass, so that the next row opens it anew with its own
    // worn pieces.
    mgr().hide(index::EQUIPMENT_SET_EFFECT_OVERVIEW, false);
    step(5);
  }
}

// Each bonus reads as its ability's text means it: the slow names how long it lasts.
TEST_F(set_effect_overview_popup, each_bonus_names_its_slows_duration) {
  auto* popup = open_worn({{WEAPON, 20}, {SHIELD_TYPE, 21}});
  ASSERT_NE(popup, nullptr);
  const std::string text = text_at(popup, "txt_ability");
  for (const char* words : {"by 10% for 2s", "by 20% for 3s"}) EXPECT_NE(text.find(words), std::string::npos) << text;
  // The leading space matters: it catches a duration of zero without also matching one such as
  // 10s.
  EXPECT_EQ(text.find(" 0s"), std::string::npos) << text;
}

TEST_F(set_effect_overview_popup, short_lists_bad_indexes_and_items_without_a_set_are_refused) {
  item(20, CANE);
  using params = std::vector<int32_t>;
  // The first list lacks the equipment index, the second has a negative one and the third has one
  // that is not in the table.
  for (const params& bad : {params{S::GAME, cane_hero_}, params{S::GAME, cane_hero_, -1}, params{S::GAME, cane_hero_, 99}})
    EXPECT_EQ(open<ns_equipment::equipment_set_effect_overview>(index::EQUIPMENT_SET_EFFECT_OVERVIEW, bad), nullptr);
  // Without a wearer every piece is held or not, every ability grey.
  auto* popup = open<ns_equipment::equipment_set_effect_overview>(index::EQUIPMENT_SET_EFFECT_OVERVIEW, {-1, -1, RING});
  ASSERT_NE(popup, nullptr);
  // The lit colour must be absent from the whole text, which covers each bonus line at once.
  EXPECT_EQ(text_at(popup, "txt_ability").find("#CC00FF"), std::string::npos);
}

// An album stat list that keeps the records it was given.
class recording_ranges : public ns_equipment::album::detail::list {
 public:
  bool refresh(const logic::enums::obj_list& in_obj_list) override {
    // A list without a usable record is kept as null, so the number of rows equals the number of
    // refreshes.
    rows.push_back(util_mgr::instance().convert_to_type<const ns_equipment::equipment_data*>(in_obj_list, 0, nullptr));
    return true;
  }
  // Borrowed pointers, compared for identity only and not owned here.
  std::vector<const ns_equipment::equipment_data*> rows;
};

TEST_F(equipment_manage_popup, the_album_detail_follows_the_catalogue_choice) {
  engine::game_object* root = engine::create_object("album_detail");
  // The root stays inactive until the whole tree and its components are in place, and is switched
  // on only then.
  root->set_active(false);
  engine::game_object* c = ns_hero_ui::node(*root, "contents");
  ns_hero_ui::node(*c, "pic")->add_component<ns_pic::pic_equipment>();
  ns_hero_ui::text_of(*c, "txt_name");
  ns_hero_ui::text_of(*c, "txt_ability");
  auto* ranges = ns_hero_ui::node(*c, "stat")->add_component<recording_ranges>();
  root->add_component<ns_equipment::album::detail::detail>();
  root->set_active(true);
  EXPECT_FALSE(c->active_self());
  // Looks the node up at each use; the lookup has to find it even while it is switched off, as the
  // last checks need.
  const auto ability = [c] { return c->find_child("txt_ability"); };

  equipment_mgr::instance().dispatch_select_not_have(CANE);
  EXPECT_TRUE(c->active_self());
  EXPECT_EQ(c->find_child("txt_name")->get_component<engine::text>()->get_text(),
            ns_equipment::screen_text::name_grade_line(CANE));
  EXPECT_TRUE(ability()->active_self());
  EXPECT_EQ(ability()->get_component<engine::text>()->get_text(), "- " + ns_equipment::screen_text::ability_range(CANE) + "\n");
  // One choice must lead to exactly one refresh, carrying the same record object that
  // equipment_mgr hands out.
  ASSERT_EQ(ranges->rows.size(), 1u);
  EXPECT_EQ(ranges->rows[0], equipment_mgr::instance().get_data(CANE).get());
  equipment_mgr::instance().dispatch_select_not_have(SHIELD_ROW);  // no ability
  EXPECT_FALSE(ability()->active_self());
  // An index without a record hides the contents again, as before the first choice.
  equipment_mgr::instance().dispatch_select_not_have(99);
  EXPECT_FALSE(c->active_self());
  // The test created this root itself, outside the popup manager, so it also has to destroy it.
  engine::destroy(root);
}

}  // namespace

namespace {

TEST_F(equipment_manage_popup, the_reinforcement_popup_shows_the_next_level_then_the_maximum) {
  // Level 19 is one below the maximum, so a single success is enough to reach the other state of
  // the popup.
  item(10, SWORD, -1, 19);
  const ns_unit::stat_data attack(ns_unit::stat_enum::ATTACK, 10.0f);
  // Gives the sword one stat, which is the single row expected in the stat list below.
  ns_equipment::equipment_info_mgr_my::instance().load_stat_from_server(10, &attack);
  auto* popup = open<ns_equipment::reinforcement::equipment_reinforcement>(index::EQUIPMENT_REINFORCEMENT, {10});
  ASSERT_NE(popup, nullptr);
  equipment_mgr& equipment = equipment_mgr::instance();
  EXPECT_NE(text_at(popup, "txt_name").find(util_mgr::instance().str_color(equipment.str_reinforcement_lv(20), "#00FF00")),
            std::string::npos);
  EXPECT_TRUE(active(popup, "txt_prob"));
  EXPECT_TRUE(active(popup, "btn_reinforcement"));
  EXPECT_FALSE(active(popup, "txt_max_lv"));
  EXPECT_EQ(part<ns_equipment::reinforcement::stat_list>(popup, "stat")->items().size(), 1u);
  EXPECT_FALSE(active(popup, "ability")) << "the sword has no ability";

  // A failed attempt's answer: the chance rises.
  auto item_at_10 = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(10);
  const std::string before = text_at(popup, "txt_prob");
  // Changing the record does not redraw anything by itself; the dispatch that follows tells the
  // open popup to read it again.
  item_at_10->set_reinforcement_fail_count(1);
  equipment.dispatch_item_refresh(10);
  EXPECT_NE(text_at(popup, "txt_prob"), before);

  // A success to 20: the maximum state.
  item_at_10->set_reinforcement_lv(20);
  equipment.dispatch_item_refresh(10);
  // The arrow separates the current level from the next one, so at the maximum it has to be gone.
  EXPECT_EQ(text_at(popup, "txt_name").find(" -> "), std::string::npos);
  EXPECT_FALSE(active(popup, "txt_prob"));
  EXPECT_FALSE(active(popup, "btn_reinforcement"));
  EXPECT_TRUE(active(popup, "txt_max_lv"));
}

}  // namespace
