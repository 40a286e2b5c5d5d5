// The popups that act on owned items, over the packaged tables (rows: 0 a
// grade A cane, 1 a set ring, 2 a unique grade B sword, 3 a D shield, 4 a C
// necklace, 5 a D sword) with the devserver on loopback: disassembly and
// sale of one item, the multi-item popups, the equip state, the replace
// popup and the album.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/scene_mgr.h"
#include "heroes/hero_mgr.h"
#include "item_screens/equipment/equipment_album.h"
#include "item_screens/equipment/equipment_disassemble.h"
#include "item_screens/equipment/equipment_equip_state.h"
#include "support/tap.h"
#include "support/text_place.h"
#include "item_screens/equipment/equipment_replace.h"
#include "item_screens/equipment/equipment_screen_texts.h"
#include "item_screens/equipment/equipment_screens_test_fixture.h"
#include "hero_screens/hero_screen_texts.h"
#include "item_screens/equipment/equipment_select_popups.h"
#include "item_screens/equipment/equipment_sell.h"
#include "goods/counted_stores.h"
#include "items/equipment_analyze_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info.h"
#include "items/equipment_base_data.h"
#include "items/equipment_tables.h"
#include "goods/reward_slot.h"
#include "goods/goods_slot.h"
#include "heroes/sell_result_data.h"
#include "item_screens/equipment/select_sell_result.h"
#include "ui/picture_links.h"

namespace {

using namespace equipment_screens_test;
using pindex = ns_popup::popup_enum::index;

// These are rows of the base table, passed as the second argument of item(); the first argument is
// the inventory index, which each test picks for itself.
constexpr int32_t GRADE_B_SWORD = 2;
constexpr int32_t SHIELD = 3;
constexpr int32_t NECKLACE = 4;
constexpr int32_t SET_RING = 1;
// A cane row other than CANE, so that the replace popup has a really different item to offer the
// same hero.
constexpr int32_t OTHER_CANE = 80;

// The wear records answer per scene as well as overall: is_equipped(11) asks about every scene,
// is_equipped(S::GAME, 50) about one.
ns_equipment_equip::equipment_equip_info_mgr& wear() { return ns_equipment_equip::equipment_equip_info_mgr_my::instance(); }

// Adds to the popup fixture what these tests share: opening by index, pressing buttons by name,
// and reading the item store and the wear records directly, so that a test can compare what is
// shown with what is stored.
class equipment_actions : public equipment_manage_popup {
 protected:
  // The ticket count lives in a singleton that outlives the test. The analysis test sets it to 2,
  // so it goes back to 0 before the base fixture is torn down.
  void TearDown() override {
    ns_equipment_analyze::equipment_analyze_info_mgr::instance().set_item(ns_equipment_analyze::equipment_analyze_enum::D, 0);
    equipment_manage_popup::TearDown();
  }
  template <class P>
  P* shown(pindex in_index, std::vector<int32_t> in_params = {}) {
    // Gives null when the popup refuses its parameters, as the sale test expects for an item that
    // is not held, so callers assert on the result before using it.
    return open<P>(in_index, std::move(in_params));
  }
  static std::string title_of(pindex in_index, const char* in_child) {
    // A popup object can exist while it is inactive, so its presence alone proves nothing. The
    // marker text makes a comparison fail readably instead of matching the caption of a hidden
    // popup.
    ns_popup::popup* p = mgr().get_item(in_index);
    return p && p->owner()->active_self() ? text_at(p, in_child) : "<not shown>";
  }
  void press(const ns_popup::popup* in_popup, const char* in_button) {
    // Neither the child nor its button component is checked for null, so the name must be one the
    // template builds.
    in_popup->owner()->find_child(in_button)->get_component<engine::button>()->click();
    step(30);
  }
  // Takes for granted that the question is open. Tests compare its text through title_of first,
  // which copes with a popup that is not there.
  void confirm() { press(mgr().get_item(index::COMMON_CONFIRM_POPUP), "btn_confirm"); }
  static bool held(int32_t in_inventory_index) {
    // Asks the local store and not the server, so it shows a removal as soon as the popup has made
    // it.
    return ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index) != nullptr;
  }
  static void lock(int32_t in_inventory_index) {
    auto info = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
    // The store only offers a toggle, so locking an item that is already locked would open it
    // again; hence the check. The item must be held, as the lookup result is used unchecked.
    if (!info->is_lock()) info->toggle_lock();
  }
  std::string where_worn(int32_t in_inventory_index) const {
    // Rebuilds the parameter that the sale and disassembly questions insert for a worn item: a
    // caption, a line break and the wear text in red. It reads the live wear records, so call it
    // before the item is gone.
    return lang_mgr::instance().get_text("EQUIPPED_NOW") + "\n" + wear().str_equipped_info(in_inventory_index, "#FF0000");
  }
  static std::vector<std::string> slot_values(const engine::game_object* in_parent) {
    std::vector<std::string> out;
    // Children without a txt_value are skipped, so the result holds one string per child that
    // shows an amount, in child order.
    for (engine::game_object* child : in_parent->children())
      if (engine::game_object* txt = child->find_child("txt_value")) out.push_back(txt->get_component<engine::text>()->get_text());
    return out;
  }
};

// --- one item ----------------------------------------------------------------------

TEST_F(equipment_actions, disassembly_shows_the_yield_and_asks_first_only_for_a_worn_item) {
  // Item 10 stays unworn and is only looked at; the popup is closed again without a disassembly.
  item(10, GRADE_B_SWORD);
  auto* popup = shown<ns_equipment::disassemble::equipment_disassemble>(pindex::EQUIPMENT_DISASSEMBLE, {10});
  ASSERT_NE(popup, nullptr);
  const auto info = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(10);
  EXPECT_EQ(text_at(popup, "txt_name"), ns_equipment::screen_text::name_grade_line(info->name(), 2));
  // The help is one string: a dash, the first key with 60 filled in, and the second key joined
  // directly after it.
  EXPECT_EQ(text_at(popup, "txt_help"), "- " + ns_hero_ui::str_key("DISASSEMBLE_RETURN_HELP1", {"60"}) +
                                            text_of("DISASSEMBLE_RETURN_HELP2"));
  EXPECT_EQ(text_at(popup, "txt_ingredient_title"), text_of("INGREDIENT_TAKE_ENABLE"));
  // An amount that can vary is written as a range and a fixed one as a plain number. This sword
  // gives one of each, \"1~3\" and \"1\".
  EXPECT_EQ(slot_values(popup->owner()->find_child("ingredient")), (std::vector<std::string>{"1~3", "1"}));
  popup->hide(false);
  // Lets the hiding finish before the same popup index is opened for another item.
  step(2);
  // Unworn: gone at the first click, one entry received, the result state.
  item(12, SWORD);
  popup = shown<ns_equipment::disassemble::equipment_disassemble>(pindex::EQUIPMENT_DISASSEMBLE, {12});
  ASSERT_NE(popup, nullptr);
  // Called on the popup directly. No question comes in between for an unworn item, so the next
  // line can check the store without a step.
  popup->onDisassembleClick();
  EXPECT_FALSE(held(12));
  EXPECT_EQ(text_at(popup, "txt_ingredient_title"), text_of("INGREDIENT_TAKE"));
  EXPECT_EQ(popup->owner()->find_child("ingredient")->get_component<ns_equipment::disassemble::ingredient_group>()->items().size(), 1u);
  // The popup stays open in its result state, where the confirm button has taken the place of the
  // disassemble button and merely closes it.
  EXPECT_FALSE(active(popup, "btn_disassemble"));
  EXPECT_TRUE(active(popup, "btn_confirm"));
  // The store changed at once, but the request is looked for only after drain(), when pending
  // traffic has been worked off.
  drain();
  ASSERT_EQ(sent("equipment_disassemble2_req").size(), 1u);
  EXPECT_EQ(value(sent("equipment_disassemble2_req")[0], "inven_list"), "12");
  popup->onConfirmClick();
  step(30);
  EXPECT_FALSE(is_shown(pindex::EQUIPMENT_DISASSEMBLE));

  // A reinforced item yields fixed amounts; worn, it asks naming hero and scene.
  item(11, CANE, -1, 2);
  // The wear is set through the manager and not through a popup, which puts item 11 on the cane
  // hero in the stage scene only.
  equipment_mgr::instance().equip_set(WEAPON, cane_hero_, 11, S::GAME, false, false, false);
  popup = shown<ns_equipment::disassemble::equipment_disassemble>(pindex::EQUIPMENT_DISASSEMBLE, {11});
  ASSERT_NE(popup, nullptr);
  // A range would contain a tilde, so its absence from every amount shows that the yield is fixed.
  for (const std::string& v : slot_values(popup->owner()->find_child("ingredient")))
    EXPECT_EQ(v.find('~'), std::string::npos) << v;
  popup->onDisassembleClick();
  step(30);
  // While the question is open nothing has been removed yet.
  EXPECT_TRUE(held(11));
  EXPECT_EQ(title_of(index::COMMON_CONFIRM_POPUP, "txt_desc"),
            ns_hero_ui::str_key("DISASSEMBLE_EQUIPPED_CONFIRM", {where_worn(11)}));
  // The expected question above is built with the same wear text the popup uses, so an empty wear
  // text would match on both sides. This line makes sure that the hero's name really is in it.
  EXPECT_NE(where_worn(11).find("<color=#FF0000>" + ns_unit::hero::hero_mgr::instance().str_name(cane_hero_)),
            std::string::npos);
  confirm();
  EXPECT_FALSE(held(11));
  // Disassembly has to clear the wear record as well, or the hero would go on wearing an item the
  // store no longer has.
  EXPECT_FALSE(wear().is_equipped(11));
}

// Covers three outcomes: an offer that depends on the reinforcement level, a refusal that leaves
// the popup as it was, and a sale of a worn item after a question.
TEST_F(equipment_actions, sale_offers_the_grade_price_and_shows_what_came_or_a_red_toast) {
  // The gold is kept as shown, with a thousands separator, so formatting is tested along with the
  // price: level 2 must read 12,000 and level 0 must read 1,500.
  struct offer {
    int32_t lv;
    const char* gold;
  };
  // The player holds one unique sword at a time.
  for (const offer& o : {offer{2, "12,000"}, offer{0, "1,500"}}) {
    // The first pass has nothing to remove; the second clears the level 2 sword so that the level
    // 0 one can be added. That last sword stays held and is the one refused below.
    ns_equipment::equipment_info_mgr_my::instance().remove_item(20, false);
    item(20, GRADE_B_SWORD, -1, o.lv);
    auto* popup = shown<ns_equipment::sell::equipment_sell>(pindex::EQUIPMENT_SELL, {20});
    ASSERT_NE(popup, nullptr) << o.lv;
    EXPECT_EQ(text_at(popup, "result/txt_title"), text_of("TAKE_POSSIBLE"));
    EXPECT_EQ(text_at(popup, "result/txt_gold"), std::string(o.gold) + " " + text_of("GOLD")) << o.lv;
    popup->hide(false);
    step(2);
  }

  // Unique items cannot be sold: the blacksmith refuses, the offer stays.
  auto* popup = shown<ns_equipment::sell::equipment_sell>(pindex::EQUIPMENT_SELL, {20});
  ASSERT_NE(popup, nullptr);
  // Item 20 is not worn, so no question precedes the refusal and two steps are enough to see the
  // toast.
  popup->onSellClick();
  step(2);
  EXPECT_EQ(toast(), text_of("ERROR_NONE"));
  // The sell button still being there shows that the popup did not move on to its result state.
  EXPECT_TRUE(active(popup, "btn_sell"));
  popup->hide(false);
  step(2);

  // A cane is not unique, so this sale can succeed; wearing it brings up the question first.
  item(23, CANE);
  equipment_mgr::instance().equip_set(WEAPON, cane_hero_, 23, S::GAME, false, false, false);
  popup = shown<ns_equipment::sell::equipment_sell>(pindex::EQUIPMENT_SELL, {23});
  ASSERT_NE(popup, nullptr);
  popup->onSellClick();
  step(30);
  EXPECT_EQ(title_of(index::COMMON_CONFIRM_POPUP, "txt_desc"), ns_hero_ui::str_key("SELL_EQUIPPED_CONFIRM", {where_worn(23)}));
  // The same popup object is read after this, so it must stay open and turn its offer into a
  // result instead of closing.
  confirm();
  EXPECT_FALSE(held(23));
  EXPECT_EQ(text_at(popup, "result/txt_title"), text_of("SELECT_SELL_RESULT"));
  EXPECT_EQ(text_at(popup, "result/txt_gold"), "3,000 " + text_of("GOLD"));
  EXPECT_TRUE(active(popup, "btn_confirm"));
  EXPECT_FALSE(active(popup, "btn_sell"));
  popup->hide(false);
  step(2);
  // An inventory index the store does not know makes opening fail, so there is no popup to hide
  // here.
  EXPECT_EQ(shown<ns_equipment::sell::equipment_sell>(pindex::EQUIPMENT_SELL, {99}), nullptr);  // not held
}

// Works on a bare object without any popup, which shows that the panel depends on nothing around
// it.
TEST_F(equipment_actions, the_gold_panel_the_soldier_sales_share_shows_an_offer_then_the_gold_received) {
  engine::game_object* obj = engine::create_object("gold");
  // Adds both the text children and the result component, so it must run before either is looked
  // up.
  ns_equipment::select_sell::fill_sell_result(*obj);
  auto* panel = obj->get_component<ns_equipment::select_sell::result>();
  const auto txt = [obj](const char* in_name) { return obj->find_child(in_name)->get_component<engine::text>()->get_text(); };
  EXPECT_EQ(txt("txt_title"), text_of("TAKE_POSSIBLE"));
  // Before any sale the panel reads as an offer of zero and not as an empty text.
  EXPECT_EQ(txt("txt_gold"), "0 " + text_of("GOLD"));
  panel->set_info(nullptr);  // no result: unchanged
  EXPECT_EQ(txt("txt_title"), text_of("TAKE_POSSIBLE"));
  const ns_blacksmith::sell_result_data sold{2500};
  // Receiving a result switches the title from offer to result and formats the amount: 2500
  // becomes 2,500.
  panel->set_info(&sold);
  EXPECT_EQ(txt("txt_title"), text_of("SELECT_SELL_RESULT"));
  EXPECT_EQ(txt("txt_gold"), "2,500 " + text_of("GOLD"));
  // The object belongs to no popup or fixture, so the test removes it itself.
  engine::destroy(obj);
}

// --- many items ----------------------------------------------------------------------

class equipment_multi : public equipment_actions {
 protected:
  // Unidentified 30, D 31 and 35, C 32, A 33, SET 34.
  void SetUp() override {
    // The base fixture is set up first, since the items below go into the state it prepares. A
    // third argument of 0 makes an item unidentified, as for item 30.
    equipment_actions::SetUp();
    item(30, CANE, 0);
    item(31, SHIELD);
    item(32, NECKLACE);
    item(33, CANE);
    item(34, SET_RING);
    item(35, SWORD);
  }
  static std::vector<int32_t> listed(const ns_equipment::select_popup::equipment_select_popup* in_popup) {
    std::vector<int32_t> out;
    // Reads the data behind the grid and not its cells, so the result covers every entry in
    // display order, whether or not a cell is on screen.
    const auto* grid = in_popup->inven()->get_list();
    for (int i = 0; i < grid->data_count(); ++i) out.push_back(grid->GetDataType(i)->info()->inventory_index());
    return out;
  }
  static void pick(const ns_equipment::select_popup::equipment_select_popup* in_popup, std::initializer_list<int> in_rows) {
    // The numbers are grid positions and not inventory indexes, so they depend on the order that
    // listed() reports. A picked row needs a cell, as its click handler is called directly.
    for (int row : in_rows) in_popup->inven()->get_list()->GetItemType(row)->onClick();
  }
};

// Follows one sale from an empty selection through the question to the request, with a second
// unidentified cane so that two items are sold together.
TEST_F(equipment_multi, the_multi_sale_lists_up_to_grade_b_offers_the_selection_and_sells_it) {
  item(36, CANE, 0);
  auto* popup = shown<ns_equipment::select_sell::equipment_select_sell>(pindex::EQUIPMENT_SELECT_SELL);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(text_at(popup, "txt_title"), "<" + text_of("SELECT_SELL") + ">");
  // The grade A cane 33 and the set ring 34 are left out. The order is not that of the inventory
  // indexes: the D sword 35 comes first, then the unidentified 30 and 36, then 31 and 32.
  EXPECT_EQ(listed(popup), (std::vector<int32_t>{35, 30, 36, 31, 32}));
  // With nothing selected the action opens a plain message in place of the question.
  popup->onActionClick();
  step(30);
  EXPECT_EQ(title_of(index::COMMON_POPUP, "txt_desc"), text_of("SELECT_SELL_FAIL"));
  // The message has to go before the popup beneath it is used again.
  mgr().hide(index::COMMON_POPUP, false);
  // By the order above, rows 1 and 2 are items 30 and 36, the two unidentified canes, together
  // offered at 1,000.
  pick(popup, {1, 2});
  EXPECT_EQ(text_at(popup, "result/txt_gold"), "1,000 " + text_of("GOLD"));
  popup->onActionClick();
  step(30);
  EXPECT_EQ(title_of(index::COMMON_CONFIRM_POPUP, "txt_desc"), text_of("SELECT_SELL_CONFIRM"));
  confirm();
  EXPECT_EQ(text_at(popup, "result/txt_title"), text_of("SELECT_SELL_RESULT"));
  // The amount received equals the amount offered, so the panel differs only in its title.
  EXPECT_EQ(text_at(popup, "result/txt_gold"), "1,000 " + text_of("GOLD"));
  // The grid is refilled without them (other items the store receives meanwhile may be listed).
  for (const int32_t gone : {30, 36}) EXPECT_EQ(std::ranges::count(listed(popup), gone), 0) << gone;
  drain();
  // Both items travel in a single request, joined by a comma.
  ASSERT_EQ(sent("equipment_sell_req").size(), 1u);
  EXPECT_EQ(value(sent("equipment_sell_req")[0], "inven_list"), "30,36");
  // The request carries the bare number, without the separator that the panel shows.
  EXPECT_EQ(value(sent("equipment_sell_req")[0], "goods_value"), "1000");
}

TEST_F(equipment_multi, a_confirmed_multi_disassembly_shows_the_yield_and_a_locked_selection_does_nothing) {
  auto* popup = shown<ns_equipment::select_disassemble::equipment_select_disassemble>(pindex::EQUIPMENT_SELECT_DISASSEMBLE);
  ASSERT_NE(popup, nullptr);
  // Same grades as in the sale: neither the A cane nor the set ring is listed, so they cannot be
  // selected by mistake.
  EXPECT_EQ(listed(popup), (std::vector<int32_t>{35, 30, 31, 32}));
  // The popup hands out its result panel by a base type; the cast gives access to the yield's
  // title and slots.
  auto* yield = dynamic_cast<ns_equipment::select_disassemble::result_panel*>(popup->get_result());
  ASSERT_NE(yield, nullptr);
  EXPECT_EQ(yield->title(), text_of("TAKE_POSSIBLE"));
  EXPECT_TRUE(yield->items().empty());
  pick(popup, {0, 2});  // two D items: ingredient D at least 1 each
  // Rows 0 and 2 are items 35 and 31. Their equal ingredients merge into one slot whose value is
  // the sum, 1 + 1 = 2, instead of filling two slots.
  ASSERT_EQ(yield->items().size(), 1u);
  EXPECT_EQ(yield->items()[0]->owner()->get_component<ns_reward::slot>()->value(), 2);

  // Locked after the confirmation opened: nothing sent, the panel as it was.
  popup->onActionClick();
  // The items were free when they were selected and when the question opened, so only a check made
  // at confirmation can notice the locks set next.
  step(30);
  lock(35);
  lock(31);
  confirm();
  EXPECT_TRUE(held(35));
  EXPECT_EQ(yield->title(), text_of("TAKE_POSSIBLE"));
  drain();
  // The empty list shows that the locked selection was stopped in the client and never reached the
  // server.
  EXPECT_TRUE(sent("equipment_disassemble2_req").empty());

  // Select-all passes over locked items, so 35 and 31 stay out although both are still listed.
  popup->onSelectAllClick();  // 30 and 32 are left
  popup->onActionClick();
  step(30);
  confirm();
  EXPECT_EQ(yield->title(), text_of("SELECT_SELL_RESULT"));
  EXPECT_FALSE(yield->items().empty());
  EXPECT_FALSE(held(30));
  EXPECT_FALSE(held(32));
  // The grid is refilled without them (other items the store receives meanwhile may be listed).
  for (const int32_t gone : {30, 32}) EXPECT_EQ(std::ranges::count(listed(popup), gone), 0) << gone;
  drain();
  // One request in the whole test: the confirmed attempt with the locked pair added none.
  ASSERT_EQ(sent("equipment_disassemble2_req").size(), 1u);
  EXPECT_EQ(value(sent("equipment_disassemble2_req")[0], "inven_list"), "30,32");
}

// Three more unidentified canes join item 30, which gives four candidates to set against zero and
// then two tickets.
TEST_F(equipment_multi, analysis_refuses_nothing_selected_and_more_than_the_tickets_held) {
  for (int32_t i = 40; i < 43; ++i) item(i, CANE, 0);
  auto& tickets = ns_equipment_analyze::equipment_analyze_info_mgr::instance();
  auto* popup = shown<ns_equipment::select_analyze::equipment_select_analyze>(pindex::EQUIPMENT_SELECT_ANALYZE);
  ASSERT_NE(popup, nullptr);
  // Only unidentified items can be analyzed, so 31 to 35 from the set-up are absent here.
  EXPECT_EQ(listed(popup), (std::vector<int32_t>{30, 40, 41, 42}));
  EXPECT_FALSE(active(popup, "txt_help"));
  popup->onActionClick();
  step(30);
  EXPECT_EQ(title_of(index::COMMON_POPUP, "txt_desc"), text_of("SELECT_ANALYZE_FAIL"));
  mgr().hide(index::COMMON_POPUP, false);

  popup->onSelectAllClick();  // no ticket: no limit
  // Without tickets select-all still takes all four, and the shortage is reported only when the
  // action is pressed.
  EXPECT_EQ(popup->inven()->select_info_list()->size(), 4u);
  popup->onActionClick();
  step(30);
  EXPECT_EQ(title_of(index::COMMON_POPUP, "txt_desc"), text_of("EQUIPMENT_ANALYZE_SHORTAGE"));
  mgr().hide(index::COMMON_POPUP, false);

  // With two tickets select-all stops at two of the four. The old selection of four is cleared
  // first, since it was made under no limit.
  tickets.set_item(ns_equipment_analyze::equipment_analyze_enum::D, 2);
  popup->onSelectNoneClick();
  popup->onSelectAllClick();
  EXPECT_EQ(popup->inven()->select_info_list()->size(), 2u);
  popup->onActionClick();
  step(30);
  // Now the number selected is covered by the tickets, so the question appears instead of one of
  // the two refusals.
  EXPECT_EQ(title_of(index::COMMON_CONFIRM_POPUP, "txt_desc"), text_of("SELECT_ANALYZEL_CONFIRM"));
  confirm();
  drain();
  // Two items are analyzed, yet a single request goes out.
  EXPECT_EQ(sent("equipment_analyze2_req").size(), 1u);
}

// --- where an item is worn; a slot's choices ----------------------------------------------

// A scene row as a person reads it: the scene and the wearer (or "-") each
// inside the row, apart and clear of its buttons, and the one button shown
// captioned with the key's text.
::testing::AssertionResult row_reads(const engine::game_object& in_row, const std::string& in_wearer, const char* in_button,
                                     const char* in_caption_key) {
  // Both labels must exist in the row; the lookups are not checked.
  const auto* scene = in_row.find_child("txt_scene")->get_component<engine::text>();
  const auto* hero = in_row.find_child("txt_hero")->get_component<engine::text>();
  // The wearer is compared first and the text found is put in the message, so a wrong hero is told
  // apart from a wrong layout.
  if (hero->get_text() != in_wearer) return ::testing::AssertionFailure() << "the wearer reads \"" << hero->get_text() << "\"";
  for (const engine::text* label : {scene, hero}) {
    // A failed helper result is returned as it is, so its own explanation reaches the failing
    // expectation.
    if (auto inside = test_support::text_inside(*label, in_row); !inside) return inside;
    if (auto clear = test_support::text_clear_of_controls(*label, in_row); !clear) return clear;
  }
  // Each label can be inside the row and clear of its buttons and still cover the other label, so
  // the pair is checked too.
  if (auto apart = test_support::texts_apart(*scene, *hero); !apart) return apart;
  const engine::game_object* button = in_row.find_child(in_button);
  // Asks for visibility through all parents, since a button that is active itself under a hidden
  // parent cannot be seen.
  if (!button->active_in_hierarchy()) return ::testing::AssertionFailure() << in_button << " is not shown";
  const auto* caption = button->find_child("txt")->get_component<engine::text>();
  if (caption->get_text() != lang_mgr::instance().get_text(in_caption_key))
    return ::testing::AssertionFailure() << in_button << " reads \"" << caption->get_text() << "\"";
  // The right words are not enough; the caption must also fit its own button, and this result
  // becomes the result of the whole check.
  return test_support::text_inside(*caption, *button);
}

TEST_F(equipment_actions, the_equip_state_has_a_row_per_scene_but_the_guild_monster_and_cinema_battles) {
  // This test taps by position and measures text, so it needs a screen of known size before the
  // popup is opened.
  make_tappable_screen({1280.0f, 720.0f});
  item(50, CANE);
  auto* popup = shown<ns_equipment::equipment_equip_state::equipment_equip_state>(pindex::EQUIPMENT_EQUIP_STATE, {50});
  ASSERT_NE(popup, nullptr);
  const auto& scenes = wear().index_list();
  // Without this the exclusion below could pass merely because the scene was never in the records.
  ASSERT_NE(std::find(scenes.begin(), scenes.end(), S::GUILD_BATTLE_MONSTER), scenes.end());
  std::vector<int32_t> expected;
  for (int32_t s : scenes)
    if (s != S::GUILD_BATTLE_MONSTER && !ns_scene::scene_mgr::instance()->is_cinema_battle_scene(s)) expected.push_back(s);
  // Leaving out the guild monster scene alone would give exactly size - 1 rows, so strictly fewer
  // means that a cinema scene was dropped as well. With 10 scenes, 9 rows would fail and 8 would
  // pass.
  ASSERT_LT(expected.size(), scenes.size() - 1);  // a cinema scene has a record too
  auto* rows = popup->get_list();
  std::vector<int32_t> listed;
  for (int i = 0; i < rows->data_count(); ++i) listed.push_back(rows->GetDataType(i)->scene_index());
  // Compares whole vectors, so the rows must follow the order of the wear records and not only
  // contain the same scenes.
  EXPECT_EQ(listed, expected);
  ASSERT_NE(rows->GetItemType(0), nullptr);
  EXPECT_TRUE(row_reads(*rows->GetItemType(0)->owner(), "-", "btn_equip", "EQUIP2"));

  // Worn in the stage scene: that row offers the take-off; taking it off there
  // leaves the arena's wear alone.
  equipment_mgr::instance().equip_set(WEAPON, cane_hero_, 50, S::GAME, false, false, false);
  // A second scene for the same hero and item, so that a take-off in one scene can be seen to
  // leave the other alone.
  equipment_mgr::instance().equip_set(WEAPON, cane_hero_, 50, S::PVP_BASIC, false, false, false);
  // The popup is already open and both wears were set past it, so a refresh is sent out before its
  // rows are read again.
  equipment_mgr::instance().dispatch_refresh();
  // The row is searched by scene because its position follows the record order; -1 means not found
  // and stops the test before the lookup.
  int game_row = -1;
  for (int i = 0; i < rows->data_count(); ++i)
    if (rows->GetDataType(i)->scene_index() == S::GAME) game_row = i;
  ASSERT_GE(game_row, 0);
  auto* row = rows->GetItemType(game_row);
  const std::string wearer = ns_unit::hero::hero_mgr::instance().str_name(cane_hero_);
  EXPECT_TRUE(row_reads(*row->owner(), wearer, "btn_unequip", "UNEQUIP2"));
  // A real tap, in contrast to calling the handler, also shows that nothing covers the button. The
  // callback lets the screen advance while the tap is carried out.
  ASSERT_TRUE(test_support::tap("btn_unequip", row->owner(), [this] { step(1); }));
  step(30);
  EXPECT_FALSE(wear().is_equipped(S::GAME, 50));
  EXPECT_TRUE(wear().is_equipped(S::PVP_BASIC, 50));
  EXPECT_TRUE(row_reads(*rows->GetItemType(game_row)->owner(), "-", "btn_equip", "EQUIP2"));

  // The arena wear is still there at this point, so there is something left to take off.
  ASSERT_TRUE(test_support::tap("btn_unequip_all", popup->owner(), [this] { step(1); }));
  step(30);
  EXPECT_EQ(title_of(index::COMMON_CONFIRM_POPUP, "txt_desc"), text_of("UNEQUIP_ALL_CONFIRM"));
  ASSERT_TRUE(test_support::tap("btn_confirm", mgr().get_item(index::COMMON_CONFIRM_POPUP)->owner(), [this] { step(1); }));
  step(30);
  drain();
  // Taking the item off everywhere is one request that names only the item and no scene.
  ASSERT_EQ(sent("equipment_equip_unequip_all_req").size(), 1u);
  EXPECT_EQ(value(sent("equipment_equip_unequip_all_req")[0], "inventory_index"), "50");
}

// Opens the same slot twice, first empty and then with item 61 worn, and compares the captions and
// the order of the rows.
TEST_F(equipment_actions, replace_lists_the_worn_item_first_and_an_empty_slot_offers_every_identified_one) {
  item(60, CANE);
  item(61, CANE, -1, 3);
  item(62, OTHER_CANE);
  item(63, CANE, 0);  // unidentified: never listed
  const ns_unit::stat_data attack(ns_unit::stat_enum::ATTACK, 12.0f);
  // All three identified items get the same attack stat, so that their rows have a value to show
  // and to compare.
  for (int32_t i : {60, 61, 62}) ns_equipment::equipment_info_mgr_my::instance().load_stat_from_server(i, &attack);
  // Reads each row's button through its cell, so every listed row needs a cell; three rows are few
  // enough here.
  const auto captions = [](const ns_equipment::replace::list* in_list) {
    std::vector<std::string> out;
    for (int i = 0; i < in_list->data_count(); ++i)
      out.push_back(in_list->GetItemType(i)->owner()->find_child("btn_replace/txt")->get_component<engine::text>()->get_text());
    return out;
  };
  // Stands in for the picture source and writes the requested type and sub type into the sprite's
  // name, so the test can tell which symbol was asked for.
  ns_ui::picture_links::instance().slot_symbol_pic = [](int32_t in_type, int32_t in_sub_type) {
    return std::make_shared<const engine::sprite>(
        engine::sprite{"symbol-" + std::to_string(in_type) + "-" + std::to_string(in_sub_type), "test"});
  };
  const std::string equip = text_of("EQUIP2");
  // The parameters are scene, hero and slot, in that order.
  auto* popup = shown<ns_equipment::replace::equipment_replace>(pindex::EQUIPMENT_REPLACE, {S::GAME, cane_hero_, WEAPON});
  ASSERT_NE(popup, nullptr);
  // Three captions for four canes: item 63 is missing. Nothing is worn, so each row offers to
  // equip and not to replace.
  EXPECT_EQ(captions(popup->get_list()), (std::vector<std::string>{equip, equip, equip}));
  EXPECT_FALSE(active(popup, "btn_info"));
  const auto& symbol = popup->pic()->owner()->find_child("img_pic")->get_component<engine::image>()->get_sprite();
  ASSERT_NE(symbol, nullptr);
  // An empty slot shows the symbol of the hero's own kind of weapon, so the sub type is taken from
  // the hero and not from an item.
  EXPECT_EQ(symbol->name, "symbol-0-" + std::to_string(equipment_mgr::instance().get_weapon_sub_type(cane_hero_)));
  popup->hide(false);
  step(2);

  // Item 61 was added second, so finding it in row 0 shows that being worn puts it first.
  equipment_mgr::instance().equip_set(WEAPON, cane_hero_, 61, S::GAME, false, false, false);
  popup = shown<ns_equipment::replace::equipment_replace>(pindex::EQUIPMENT_REPLACE, {S::GAME, cane_hero_, WEAPON});
  ASSERT_NE(popup, nullptr);
  const auto* list = popup->get_list();
  ASSERT_EQ(list->data_count(), 3);
  EXPECT_EQ(list->GetDataType(0)->inventory_index(), 61);
  // The worn row can only be taken off, while the others now offer to replace it.
  EXPECT_EQ(captions(list), (std::vector<std::string>{text_of("UNEQUIP2"), text_of("REPLACE2"), text_of("REPLACE2")}));
  const engine::game_object* worn_row = list->GetItemType(0)->owner();
  EXPECT_TRUE(worn_row->find_child("txt_equipped")->active_self());
  EXPECT_FALSE(list->GetItemType(1)->owner()->find_child("txt_equipped")->active_self());
  // The worn item against itself: plain values, no difference shown.
  const auto* stats = worn_row->find_child("stat")->get_component<ns_equipment::replace::stat_list>();
  // Keeps the loop below from passing on an empty list. There, a missing difference label counts
  // the same as a hidden one.
  ASSERT_FALSE(stats->items().empty());
  for (const auto& s : stats->items()) EXPECT_FALSE(s->find_child("txt_diff") && s->find_child("txt_diff")->active_self());
  // Choosing another cane puts it on and closes the popup.
  list->GetItemType(2)->onReplaceClick();
  step(30);
  // Row 2 is item 62, because 61 leads as the worn item and 60 follows. Its wear record replaces
  // that of 61 in the same slot.
  EXPECT_EQ(wear().get_inventory_index(S::GAME, cane_hero_, WEAPON), 62);
  EXPECT_FALSE(is_shown(pindex::EQUIPMENT_REPLACE));
}

// --- the album ----------------------------------------------------------------------

TEST_F(equipment_actions, the_album_lists_every_row_of_a_tab_and_details_the_tapped_one) {
  // Opened without parameters and with no items added, so what the grid lists comes from the table
  // and not from the store.
  auto* album = shown<ns_equipment::album::equipment_album>(pindex::EQUIPMENT_ALBUM);
  ASSERT_NE(album, nullptr);
  auto* inventory = album->owner()->find_child("contents/manage/inventory")->get_component<ns_equipment::album::inven::inventory>();
  ASSERT_NE(inventory, nullptr);
  // Asks for the current part on every call, so the same lambda reads whichever tab was clicked
  // last.
  const auto rows_of = [&] {
    std::vector<int32_t> out;
    const auto* grid = inventory->current_part()->get_list();
    for (int i = 0; i < grid->data_count(); ++i) out.push_back(grid->GetDataType(i)->row()->index());
    return out;
  };
  std::vector<int32_t> swords;  // every sword row of the table in order, nothing owned
  const auto& table = ns_equipment::local_data::instance();
  for (int32_t i : *table.index_list())
    if (const auto base = equipment_mgr::instance().get_base_data_using_index(i);
        base && static_cast<int32_t>(base->type()) == WEAPON && static_cast<int32_t>(base->sub_type()) == 0)
      swords.push_back(i);
  // At least two swords are needed for the comparison below to say anything about order.
  ASSERT_GE(swords.size(), 2u);
  EXPECT_EQ(rows_of(), swords);
  inventory->onClickTab(ns_equipment::manage::kind_tab::WEAPON_BOW);
  // A kind without rows must leave an empty grid, not the swords of the tab before.
  EXPECT_TRUE(rows_of().empty());
  inventory->onClickTab(ns_equipment::manage::kind_tab::WEAPON_CANE);
  ASSERT_FALSE(rows_of().empty());
  // The cell does not know the detail panel; its click sends the row index through the manager,
  // and the panel's texts show that it arrived.
  inventory->current_part()->get_list()->GetItemType(0)->onClick();
  const std::string detail = "contents/manage/detail/contents/";
  EXPECT_EQ(text_at(album, detail + "txt_name"), ns_equipment::screen_text::name_grade_line(rows_of()[0]));
  const engine::game_object* stat = album->owner()->find_child(detail + "stat");
  const auto row = equipment_mgr::instance().get_data(rows_of()[0]);
  // The detail has one line more than the row has additional stats, so a row with three of them
  // gives four lines.
  EXPECT_EQ(stat->get_component<ns_equipment::manage::make::detail::list>()->data_count(),
            1 + static_cast<int>(row->add_stat_list().size()));
}

}  // namespace
