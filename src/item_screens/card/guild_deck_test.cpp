/*
 * Opens the guild deck popup through its own entry point and checks the slot row, the card
 * inventory and the events that tie them together. The fixture registers the view templates,
 * switches guild mode on and finds the popup's parts by child path; the tests tap by calling click
 * handlers and read the outcome from those parts or from recorded events. Held cards, regions,
 * region decks and the mode flag live in singletons, so tests put them in place before opening the
 * popup, and the teardown resets them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "abilities/setting_scene.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "guild/defence/guild_card_equip_info_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "item_screens/card/card_manage_guild.h"
#include "item_screens/card/card_manage_templates.h"
#include "item_screens/card/card_view_template.h"
#include "item_screens/card/card_screens_drawn.h"
#include "item_screens/card/guild_held_cards.h"
#include "items/card_equip_mgr.h"
#include "items/card_test_support.h"
#include "support/offscreen_painter.h"
#include "ui/popup_test_support.h"

namespace ns_card_ui::manage_guild {
namespace {

using S = ns_scene::scene_enum;
using popup_test::index;
using slot_list = manage::party::equip::list;
using held_list = party::inventory::have::list;
using equip_type = ns_card_equip::card_equip_enum::equip_type;
// The region most tests edit. It counts as held once a test calls hold_region(REGION); without
// that, opening it falls back to stage -1.
constexpr int32_t REGION = 12;

// The guild deck popup opened as the map's card button opens it in guild mode.
class guild_deck : public popup_test::popup_fixture {
 protected:
  // The base fixture is set up first and torn down last, so the card and guild state is built and
  // reset while the base still stands.
  void SetUp() override {
    popup_fixture::SetUp();
    card_test::set_up_cards();
    overview::register_card_view_templates();
    manage::register_card_manage_templates();
    game_info_mgr::instance().set_is_guild_mode(true);
  }
  void TearDown() override {
    // These singletons outlive the test. A region or deck left behind would change which stage the
    // next popup edits and which cards its inventory leaves out.
    game_info_mgr::instance().set_is_guild_mode(false);
    ns_guild::guild_stage_info_mgr::instance().reset();
    ns_guild_card_equip::guild_card_equip_info_mgr::instance().reset();
    card_test::reset_card_state();
    popup_fixture::TearDown();
  }
  // The result is what the tests use as the card's inventory index; it is not the card index
  // passed in.
  static int32_t add(int32_t in_card) {
    return ns_card::card_info_mgr_my::instance().add_item(static_cast<ns_card::card_enum::index>(in_card), false, true,
                                                          false);
  }
  // Returns void because ASSERT macros need it. A failure in here ends this helper only, and the
  // calling test runs on.
  static void hold_region(int32_t in_stage) {
    ASSERT_TRUE(ns_guild::guild_stage_info_mgr::instance().set_guild_my_region(in_stage));
    ASSERT_TRUE(ns_guild::guild_stage_info_mgr::instance().is_guild_my_region(in_stage));
  }
  // A stage of -1 asks for no region. The cast gives null when another popup type sits at that
  // index, so callers assert on the result before they use it.
  card_manage_guild* open(int32_t in_stage, ns_card::card_mgr::manage_tab in_tab = ns_card::card_mgr::manage_tab::PARTY) {
    ns_card::card_mgr::instance().show_manage_guild(in_stage, in_tab, -1);
    step(4);
    return dynamic_cast<card_manage_guild*>(mgr().get_item(index::CARD_MANAGE_GUILD));
  }
  // Gives null for a missing child as well as for a child without the component. The popup itself
  // must not be null.
  template <class T>
  static T* part(card_manage_guild* in_popup, const char* in_path) {
    engine::game_object* obj = in_popup->owner()->find_child(in_path);
    return obj ? obj->get_component<T>() : nullptr;
  }
  static slot_list* slots(card_manage_guild* p) { return part<slot_list>(p, "contents/party/equip/list"); }
  static held_list* held(card_manage_guild* p) { return part<held_list>(p, "contents/party/inventory/have/list"); }
  static party::inventory::have::have* have_part(card_manage_guild* p) {
    return part<party::inventory::have::have>(p, "contents/party/inventory/have");
  }
  // Keeps the list's own row order. A missing list gives an empty vector, just like a list without
  // rows.
  static std::vector<int32_t> held_cards(card_manage_guild* in_popup) {
    std::vector<int32_t> out;
    held_list* list = held(in_popup);
    for (int i = 0; list && i < list->data_count(); ++i) out.push_back(list->GetDataType(i)->inventory_index());
    return out;
  }
  static std::string label(card_manage_guild* in_popup) {
    return part<engine::text>(in_popup, "contents/party/setting_scene")->get_text();
  }
};

// No hold_region call is made, so stage 12 turns into -1. The added card matters too: with none
// held the popup would open on PICK instead of PARTY.
TEST_F(guild_deck, a_stage_not_held_edits_the_guild_battle_deck_and_names_its_scene) {
  add(0);
  card_manage_guild* popup = open(REGION);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->stage_index(), -1);
  EXPECT_EQ(popup->current_tab(), card_manage_guild::PARTY);
  const std::string scene_name = ns_scene::scene_mgr::instance()->str_name(S::GUILD_BATTLE);
  EXPECT_NE(label(popup).find(scene_name), std::string::npos) << label(popup);
  slot_list* row = slots(popup);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->data_count(), 5);
}

// MANAGE is asked for on purpose: with no card added, the popup must override the requested tab.
TEST_F(guild_deck, no_card_held_opens_the_pick_tab) {
  card_manage_guild* popup = open(-1, ns_card::card_mgr::manage_tab::MANAGE);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->current_tab(), card_manage_guild::PICK);
}

// The two cards stand for the two kinds of slot: the normal one is taken by slots 0 to 3, the
// monster one by slot 4 alone.
TEST_F(guild_deck, a_region_visited_first_gets_five_empty_slots_and_arming_marks_by_card_type) {
  hold_region(REGION);
  const int32_t normal = add(0), monster = add(3);
  card_manage_guild* popup = open(REGION);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->stage_index(), REGION);
  ASSERT_NE(ns_guild_card_equip::guild_card_equip_info_mgr::instance().find(REGION), nullptr)
      << "the first visit makes the region's empty deck";
  slot_list* row = slots(popup);
  ASSERT_EQ(row->data_count(), 5);
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const engine::window::frame_record& first = painter.paint(app_);
  for (int32_t slot = 0; slot < 5; ++slot) {
    EXPECT_TRUE(row->slot_view(slot)->is_empty()) << slot;
    EXPECT_TRUE(row->slot_view(slot)->btn_empty()->owner()->active_self()) << slot;
    EXPECT_TRUE(card_test::back_shows(first, *row->slot_view(slot))) << slot;
  }
  auto& events = ns_card_equip::card_equip_mgr::instance();
  const struct {
    int32_t card;
    bool marks_monster_slot;
  } cases[] = {{monster, true}, {normal, false}};
  for (const auto& c : cases) {
    // Nothing is cancelled between the two cases, so the second pass also proves that slot 4 loses
    // the mark the monster card gave it.
    events.dispatch_equip_select(c.card, equip_type::FROM_INVEN);
    const engine::window::frame_record& frame = painter.paint(app_);
    for (int32_t slot = 0; slot < 5; ++slot) {
      // For the monster card the flag is true, so slot 4 gives true and slots 0 to 3 give false.
      // For the normal card the flag is false, which turns the result round: slots 0 to 3 are
      // marked and slot 4 is not.
      const bool marked = (slot == 4) == c.marks_monster_slot;
      EXPECT_EQ(test_support::drawn_shape(frame, *row->slot_view(slot)->img_arrow()), marked ? "arrow-up" : "")
          << c.card << " " << slot;
      // The 0.5 repeats the slot item's MARKED_EMPTY_ALPHA, so the two must change together.
      EXPECT_FLOAT_EQ(row->slot_view(slot)->btn_empty()->alpha(), marked ? 0.5f : 1.0f) << slot;
    }
  }
  events.dispatch_equip_cancel();
  EXPECT_EQ(row->current_state(), slot_list::state::NONE);
  EXPECT_EQ(test_support::drawn_shape(painter.paint(app_), *row->slot_view(4)->img_arrow()), "");
}

// One card sits in the edited region's deck, one in region 13's deck and one in no deck, so each
// exclusion rule has a card of its own to act on.
TEST_F(guild_deck, the_inventory_leaves_out_the_edited_deck_and_with_the_filter_every_region_deck) {
  constexpr int32_t OTHER = 13;
  hold_region(REGION);
  hold_region(OTHER);
  const int32_t here = add(0), elsewhere = add(1), free_card = add(2);
  auto& regions = ns_guild_card_equip::guild_card_equip_info_mgr::instance();
  // Both decks are filled before the popup opens, so its first build of the list already has to
  // leave these cards out.
  ASSERT_TRUE(regions.equip_set(REGION, 0, here, false, false, false));
  ASSERT_TRUE(regions.equip_set(OTHER, 1, elsewhere, false, false, false));
  card_manage_guild* popup = open(REGION);
  ASSERT_NE(popup, nullptr);
  party::inventory::have::have* panel = have_part(popup);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->is_empty_only()) << "the filter starts on";
  EXPECT_EQ(panel->sort_type(), ns_sort::sort_enum::LV);
  EXPECT_EQ(held_cards(popup), (std::vector<int32_t>{free_card}));
  EXPECT_EQ(slots(popup)->slot_view(0)->inventory_index(), here);

  // With the filter on, row 0 can only be the free card. It is picked before the filter changes so
  // that the rebuild has a selection to keep.
  held(popup)->onItemClick(held(popup)->GetDataType(0).get());
  // The click takes the player's route: the box's select event reaches the panel, which rebuilds
  // the list.
  panel->slot_empty_only()->onClick();
  EXPECT_FALSE(panel->is_empty_only());
  const std::vector<int32_t> listed = held_cards(popup);
  // Two of the three cards remain: region 13's card comes back, while the card in the edited deck
  // stays out whatever the filter says. The search below ignores the order, which belongs to the
  // sort.
  EXPECT_EQ(listed.size(), 2u);
  EXPECT_NE(std::find(listed.begin(), listed.end(), elsewhere), listed.end());
  ASSERT_NE(held(popup)->select_item_data(), nullptr) << "the pick survives the rebuild";
  EXPECT_EQ(held(popup)->select_item_data()->inventory_index(), free_card);
}

TEST_F(guild_deck, a_second_card_tapped_cancels_then_selects_and_is_drawn_large_and_last) {
  const int32_t a = add(0), b = add(1);
  card_manage_guild* popup = open(-1);
  ASSERT_NE(popup, nullptr);
  held_list* list = held(popup);
  ASSERT_EQ(list->data_count(), 2);
  // Declared before the connections, so it is destroyed after them; their lambdas write to it by
  // reference.
  std::vector<std::string> seen;
  auto& events = ns_card_equip::card_equip_mgr::instance();
  auto on_cancel = events.event_equip_cancel.connect([&] { seen.push_back("cancel"); });
  auto on_select = events.event_equip_select.connect(
      [&](int32_t in_card, equip_type) { seen.push_back("select " + std::to_string(in_card)); });
  // The sort decides which card comes first, so the row of the first card is looked up. With two
  // rows, 1 - first is the other one: 0 gives 1, and 1 gives 0.
  const int first = list->GetDataType(0)->inventory_index() == a ? 0 : 1;
  list->onItemClick(list->GetDataType(first).get());
  list->onItemClick(list->GetDataType(1 - first).get());
  // The first tap sends a cancel as well, although nothing is armed yet. Comparing the whole
  // vector also catches an extra or swapped event.
  EXPECT_EQ(seen, (std::vector<std::string>{"cancel", "select " + std::to_string(a), "cancel",
                                            "select " + std::to_string(b)}));
  // The view is looked up from its data after the taps, since the scale and the sibling order
  // belong to the view.
  auto* picked = list->get_item_using_data(list->GetDataType(1 - first).get());
  ASSERT_NE(picked, nullptr);
  EXPECT_FLOAT_EQ(picked->contents()->owner()->local_scale().x, 1.35f);
  const auto& siblings = picked->owner()->parent()->children();
  EXPECT_EQ(siblings.back(), picked->owner()) << "the picked card stands in front";
  // The slot row hears the same events, so it must end up armed with the second card and not the
  // first.
  EXPECT_EQ(slots(popup)->inventory_index_for_equip(), b);
}

// The card is placed in slot 0 before opening, so the row is built with a filled slot.
TEST_F(guild_deck, a_filled_slot_tapped_cancels_first_and_marks_no_new_card) {
  hold_region(REGION);
  const int32_t card = add(0);  // a new card
  ASSERT_EQ(ns_guild_card_equip::guild_card_equip_info_mgr::instance().equip_set(REGION, 0, card, false, false, false), 1);
  card_manage_guild* popup = open(REGION);
  ASSERT_NE(popup, nullptr);
  slot_list* row = slots(popup);
  ASSERT_NE(row, nullptr);
  // The card is still new at this point, so a hidden mark comes from the guild row's own rule and
  // not from the card having been seen.
  EXPECT_FALSE(row->slot_view(0)->owner()->find_child("symbol_new")->active_self()) << "no new mark in the guild row";
  std::vector<std::string> seen;
  auto& events = ns_card_equip::card_equip_mgr::instance();
  // Connected after the popup has opened, so events sent while opening stay out of the record.
  auto on_cancel = events.event_equip_cancel.connect([&] { seen.push_back("cancel"); });
  auto on_select = events.event_equip_select.connect(
      [&](int32_t in_card, equip_type in_from) { seen.push_back("select " + std::to_string(in_card) + (in_from == equip_type::FROM_PARTY ? " party" : "")); });
  row->onItemClick(row->slot_view(0));
  // The " party" suffix shows that the card was armed from a slot; arming from the inventory would
  // leave it off.
  EXPECT_EQ(seen, (std::vector<std::string>{"cancel", "select " + std::to_string(card) + " party"}));
}

// The listener is connected just before the hide, so the single expected entry means that closing
// rebuilds one team, once.
TEST_F(guild_deck, closing_rebuilds_the_guild_battle_team) {
  add(0);
  card_manage_guild* popup = open(-1);
  ASSERT_NE(popup, nullptr);
  std::vector<int32_t> remade;
  auto on_remake = ns_card_equip::card_equip_mgr::instance().event_my_team_remake.connect(
      [&](int32_t in_scene) { remade.push_back(in_scene); });
  popup->hide(false);
  EXPECT_EQ(remade, (std::vector<int32_t>{S::GUILD_BATTLE}));
}

// Goes round show_manage_guild, which takes three arguments, to hand over just two values. The
// popup must then not be shown at all.
TEST_F(guild_deck, fewer_than_three_objects_are_refused) {
  add(0);
  const std::any args[] = {std::any(int32_t{-1}), std::any(int32_t{0})};
  mgr().show_using_params(index::CARD_MANAGE_GUILD, args);
  step(4);
  EXPECT_FALSE(mgr().is_show(index::CARD_MANAGE_GUILD));
}

}  // namespace
}  // namespace ns_card_ui::manage_guild
