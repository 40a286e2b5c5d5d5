/*
 * Exercises the card manage popup's deck editor from taps and deck events through to the requests
 * sent. The tests put cards in the inventory, often place some straight into a deck, open the
 * popup and act on it, then check the local decks, the slot row, the held list, the notices and
 * the sent forms. Stepping the app lets views and popups catch up before they are read, and
 * draining the link does the same for requests. Three tests also read the painted frame, to check
 * what is really drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/ability_links.h"
#include "engine/ui_graphic.h"
#include "item_screens/card/card_manage.h"
#include "item_screens/card/card_manage_templates.h"
#include "item_screens/card/card_view_template.h"
#include "item_screens/card/deck_editor.h"
#include "item_screens/card/card_screens_drawn.h"
#include "item_screens/card/deck_slots.h"
#include "item_screens/card/held_cards.h"
#include "items/card_equip_mgr.h"
#include "items/card_test_support.h"
#include "items/card_util_stat_make.h"
#include "support/offscreen_painter.h"
#include "support/request_session.h"
#include "support/tap.h"
#include "ui/popup_test_support.h"

namespace ns_card_ui::manage {
namespace {

using S = ns_scene::scene_enum;
using popup_test::index;
using slot_list = party::equip::list;
using held_list = party::inventory::have::list;

// The card manage popup opened the way the map's card button opens it, on
// the devserver's loopback.
class deck_editor : public popup_test::popup_fixture {
 protected:
  // The link opens on the app that the base fixture provides, so it comes after the base setup and
  // is closed before the base teardown. The templates are registered before a test can open the
  // popup.
  void SetUp() override {
    popup_fixture::SetUp();
    card_test::set_up_cards();
    overview::register_card_view_templates();
    register_card_manage_templates();
    ASSERT_TRUE(link_.open(app_));
  }
  void TearDown() override {
    link_.close();
    card_test::reset_card_state();
    popup_fixture::TearDown();
  }
  static ns_card_equip::card_equip_info_mgr& decks() { return ns_card_equip::card_equip_info_mgr_my::instance(); }
  static int32_t add(int32_t in_card) {
    return ns_card::card_info_mgr_my::instance().add_item(static_cast<ns_card::card_enum::index>(in_card), false, true,
                                                          false);
  }
  // Asks for the popup as the game does, then steps the app so that it can come up. The result is
  // null when no popup of that type is found afterwards. The default inventory index of -1 asks
  // for no card to be armed.
  card_manage* open(int32_t in_scene, ns_card::card_mgr::manage_tab in_tab = ns_card::card_mgr::manage_tab::PARTY,
                    int32_t in_inventory_index = -1) {
    ns_card::card_mgr::instance().show_manage(in_scene, in_tab, in_inventory_index);
    step(4);
    return dynamic_cast<card_manage*>(mgr().get_item(index::CARD_MANAGE));
  }
  // The path starts below the popup's own object. A missing child gives null, so a renamed layout
  // node shows up as a failed lookup.
  template <class T>
  T* part(card_manage* in_popup, const char* in_path) {
    engine::game_object* obj = in_popup->owner()->find_child(in_path);
    return obj ? obj->get_component<T>() : nullptr;
  }
  slot_list* slots(card_manage* in_popup) { return part<slot_list>(in_popup, "contents/party/equip/list"); }
  held_list* held(card_manage* in_popup) { return part<held_list>(in_popup, "contents/party/inventory/have/list"); }
  // Gives inventory indices in list order, so one comparison checks both which cards are listed
  // and how they are sorted. A missing list reads as empty.
  std::vector<int32_t> held_cards(card_manage* in_popup) {
    std::vector<int32_t> out;
    held_list* list = held(in_popup);
    for (int i = 0; list && i < list->data_count(); ++i) out.push_back(list->GetDataType(i)->inventory_index());
    return out;
  }
  // Reads the notice now showing, or an empty string when there is none. A notice must have a txt
  // child with a text component, as neither is tested for null.
  static std::string toast() {
    ns_popup::popup* p = mgr().get_item(index::NOTICE);
    return p ? p->owner()->find_child("txt")->get_component<engine::text>()->get_text() : std::string();
  }
  void drain() { link_.drain(app_, 0.05f); }
  std::vector<test_support::sent_form> sent(const std::string& in_name) const { return link_.sent(in_name); }
  static std::string value(const test_support::sent_form& in_form, const char* in_key) {
    return test_support::request_session::value(in_form, in_key);
  }

  test_support::request_session link_;
};

TEST_F(deck_editor, a_card_taken_from_a_slot_onto_a_filled_slot_swaps_them_and_sends_both) {
  const int32_t a = add(0), b = add(1);
  // Card a starts in slot 1 and b in slot 3. These direct placements send no request, which is why
  // a single form is expected at the end.
  decks().equip_set(S::GAME, 0, 1, a, false, false);
  decks().equip_set(S::GAME, 0, 3, b, false, false);
  card_manage* popup = open(S::LOBBY);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->scene_index(), S::GAME) << "no battle scene: the party scene's decks";
  slot_list* row = slots(popup);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->slot_view(4), nullptr);
  row->onItemClick(row->slot_view(1));
  EXPECT_EQ(row->current_state(), slot_list::state::EQUIP);
  EXPECT_EQ(row->inventory_index_for_equip(), a);
  // With a armed from slot 1, this tap asks to place it in slot 3; b then takes the slot that a
  // left.
  row->onItemClick(row->slot_view(3));
  drain();
  EXPECT_EQ(decks().get_inventory_index(S::GAME, 0, 3), a);
  EXPECT_EQ(decks().get_inventory_index(S::GAME, 0, 1), b);
  const auto forms = sent("card_equip_set2_req");
  ASSERT_EQ(forms.size(), 1u);
  // The pairs read slot, bar, inventory index: the tapped slot comes first, then the slot the
  // armed card came from. Both go in one request.
  EXPECT_EQ(value(forms[0], "equip_list"), "3|" + std::to_string(a) + ",1|" + std::to_string(b));
  EXPECT_EQ(value(forms[0], "dungeon"), std::to_string(S::GAME));
  EXPECT_EQ(value(forms[0], "set"), "0");
  EXPECT_EQ(value(forms[0], "is_guild"), "0");
  EXPECT_EQ(row->current_state(), slot_list::state::NONE) << "a placement rebuilds and disarms";
}

// Read from the frame: an empty slot shows its back (the monster slot its
// monster back) armed or not, and a chosen slot's "Remove" reads whole.
TEST_F(deck_editor, empty_slots_show_their_backs_and_a_chosen_slot_reads_remove_whole) {
  popup_test::popup_fixture::make_tappable_screen({1360.0f, 768.0f});
  // Card 3 is a monster card, while card 0 is not. Slot 1 is filled so that slots 2 and 4 stay
  // empty, one of each kind.
  const int32_t normal = add(0), monster = add(3);
  decks().equip_set(S::GAME, 0, 1, normal, false, false);
  card_manage* popup = open(S::GAME);
  ASSERT_NE(popup, nullptr);
  slot_list* row = slots(popup);
  ASSERT_NE(row, nullptr);
  step(2);
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  // The unarmed pass has to come first, because the arming stays in force until the cancel after
  // the loop.
  for (const bool armed : {false, true}) {
    if (armed)
      ns_card_equip::card_equip_mgr::instance().dispatch_equip_select(monster,
                                                                      ns_card_equip::card_equip_enum::equip_type::FROM_INVEN);
    step(2);
    const engine::window::frame_record& frame = painter.paint(app_);
    for (int32_t slot : {2, 4}) EXPECT_TRUE(card_test::back_shows(frame, *row->slot_view(slot))) << slot << " " << armed;
  }
  // Without this cancel the monster card would still be armed, and the tap on slot 1 would ask to
  // place it there instead of choosing the slot.
  ns_card_equip::card_equip_mgr::instance().dispatch_equip_cancel();
  step(2);
  const auto step_once = [this] { step(1); };
  ASSERT_TRUE(test_support::tap("btn_click", row->slot_view(1)->owner(), step_once));
  step(2);
  engine::game_object* remove = row->slot_view(1)->owner()->find_child("btn_unequip");
  ASSERT_TRUE(remove->active_in_hierarchy());
  EXPECT_TRUE(card_test::caption_inside(painter.paint(app_), *remove, lang_mgr::instance().get_text("UNEQUIP2")));
}

TEST_F(deck_editor, arming_marks_the_slots_that_take_the_card_and_refusals_keep_it_armed) {
  // normal and copy are two inventory entries of the same card, which the same-card refusal
  // further down needs.
  const int32_t normal = add(0), copy = add(0), monster = add(3);
  decks().equip_set(S::GAME, 0, 0, normal, false, false);
  card_manage* popup = open(S::GAME);
  ASSERT_NE(popup, nullptr);
  slot_list* row = slots(popup);
  // Three cards were added and one sits in slot 0, so two remain.
  EXPECT_EQ(held_cards(popup).size(), 2u) << "the placed card is not listed";

  ns_card_equip::card_equip_mgr::instance().dispatch_equip_select(monster, ns_card_equip::card_equip_enum::equip_type::FROM_INVEN);
  // Only the slot that takes the monster card shows its arrow, pointing up at it.
  test_support::offscreen_painter painter;
  ASSERT_TRUE(painter.ready());
  const engine::window::frame_record& frame = painter.paint(app_);
  for (int32_t slot = 0; slot < 5; ++slot)
    EXPECT_EQ(test_support::drawn_shape(frame, *row->slot_view(slot)->img_arrow()), slot == 4 ? "arrow-up" : "") << slot;
  // Half alpha marks an empty slot that accepts the armed card; slot 2 does not take a monster
  // card and keeps full alpha.
  EXPECT_FLOAT_EQ(row->slot_view(4)->btn_empty()->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(row->slot_view(2)->btn_empty()->alpha(), 1.0f);

  // Selecting again without a cancel replaces the armed card, so the taps below carry copy and not
  // the monster card.
  ns_card_equip::card_equip_mgr::instance().dispatch_equip_select(copy, ns_card_equip::card_equip_enum::equip_type::FROM_INVEN);
  // A card that is not a monster card is refused by slot 4. The row has to stay armed, or the next
  // tap on an empty slot would do nothing.
  row->onItemClick(row->slot_view(4));
  step(2);
  EXPECT_EQ(toast(), lang_mgr::instance().get_text("CARD_SLOT_ERROR_MONSTER"));
  EXPECT_EQ(row->current_state(), slot_list::state::EQUIP);
  EXPECT_EQ(row->inventory_index_for_equip(), copy);
  // Slot 1 is empty and of the right kind, yet the card is refused because slot 0 already holds
  // the same one.
  row->onItemClick(row->slot_view(1));
  step(2);
  EXPECT_EQ(toast(), lang_mgr::instance().get_text("CARD_SAME_NOTICE"));
  // Draining first gives a request sent by mistake the chance to show up before the forms are
  // found empty.
  drain();
  EXPECT_TRUE(sent("card_equip_set2_req").empty());
}

TEST_F(deck_editor, the_arena_opens_on_its_attack_deck_without_telling_the_server) {
  add(0);
  // Starting from set 1 makes the check meaningful: finding set 0 after opening proves a reset,
  // not an untouched default.
  decks().set_current_set_index(S::PVP_BASIC, 1, false);
  card_manage* popup = open(S::PVP_BASIC);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->set_index(), 0);
  EXPECT_EQ(decks().get_current_set_index(S::PVP_BASIC), 0);
  auto* editor = part<party::party>(popup, "contents/party");
  EXPECT_TRUE(editor->tab_team_pvp_basic()->owner()->active_self());
  EXPECT_FALSE(editor->tab_team_normal()->owner()->active_self());
  // The choice of defence must move the popup to set 1 and still leave no set request behind.
  editor->tab_team_pvp_basic()->onClickTab(1);
  drain();
  EXPECT_EQ(popup->set_index(), 1);
  EXPECT_TRUE(sent("card_equip_set_set_req").empty());
}

TEST_F(deck_editor, a_set_tab_changes_the_current_set_through_the_server_and_redraws) {
  const int32_t card = add(0);
  // The card goes into set 2, not the set shown at opening, so finding it in slot 0 later proves
  // that the row was redrawn from the new set.
  decks().equip_set(S::GAME, 2, 0, card, false, false);
  card_manage* popup = open(S::GAME);
  auto* editor = part<party::party>(popup, "contents/party");
  EXPECT_EQ(editor->tab_team_normal()->str_tab(2), "Cards 3");
  editor->tab_team_normal()->onClickTab(2);
  // The popup's set is read after the drain, as this change goes through the server, unlike the
  // arena's.
  drain();
  EXPECT_EQ(popup->set_index(), 2);
  EXPECT_EQ(editor->tab_team_normal()->current_type(), 2);
  EXPECT_EQ(slots(popup)->slot_view(0)->inventory_index(), card);
  const auto forms = sent("card_equip_set_set_req");
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(value(forms[0], "set"), "2");
  EXPECT_EQ(value(forms[0], "dungeon"), std::to_string(S::GAME));
}

TEST_F(deck_editor, the_held_list_sorts_by_level_first_and_keeps_the_armed_card_picked) {
  const int32_t low = add(0), high = add(1), mid = add(2);
  ns_card::card_info_mgr_my::instance().get_item(high)->set_level(5);
  ns_card::card_info_mgr_my::instance().get_item(mid)->set_level(2);
  card_manage* popup = open(S::GAME);
  // Levels 5 and 2 come first, and the card whose level was not raised comes last. The order
  // differs from the order of adding, so an unsorted list would fail.
  EXPECT_EQ(held_cards(popup), (std::vector<int32_t>{high, mid, low}));
  held_list* list = held(popup);
  // Position 1 of the sorted list is mid, so picking it arms that card in the slot row.
  list->onItemClick(list->GetDataType(1).get());
  EXPECT_EQ(slots(popup)->inventory_index_for_equip(), mid);
  auto* have = part<party::inventory::have::have>(popup, "contents/party/inventory/have");
  have->onSortRefresh(ns_sort::sort_enum::TYPE);
  ASSERT_NE(list->select_item_data(), nullptr);
  // The sort rebuilds the list, so the pick is compared by inventory index and not by the data
  // object held before.
  EXPECT_EQ(list->select_item_data()->inventory_index(), mid);
  EXPECT_TRUE(list->select_item_data()->is_select()) << "the rebuild keeps the pick drawn";
  EXPECT_EQ(slots(popup)->inventory_index_for_equip(), mid) << "and the slot row armed";
  // The data is asked for again because the rebuild may have replaced the object that was tapped
  // first.
  list->onItemClick(list->select_item_data());
  EXPECT_EQ(slots(popup)->current_state(), slot_list::state::NONE) << "a second tap disarms";
  slots(popup)->onItemClick(slots(popup)->slot_view(0));  // nothing armed: an empty slot does nothing
  EXPECT_TRUE(sent("card_equip_set2_req").empty());
}

// Read from the frame: the first held card, tapped, grows inside its list
// (nothing of it drawn past the list's edges) and leaves its cancel and info
// buttons uncovered.
TEST_F(deck_editor, a_picked_held_card_grows_inside_its_list_and_clear_of_its_buttons) {
  popup_test::popup_fixture::make_tappable_screen({1360.0f, 768.0f});
  add(0);
  add(1);
  card_manage* popup = open(S::GAME);
  ASSERT_NE(popup, nullptr);
  step(2);
  held_list* list = held(popup);
  ASSERT_NE(list, nullptr);
  // Looks up the view that shows the first data entry; the tap and the ancestor test below both
  // need that view, not the data.
  auto* first = list->get_item_using_data(list->GetDataType(0).get());
  ASSERT_NE(first, nullptr);
  const auto step_once = [this] { step(1); };
  ASSERT_TRUE(test_support::tap("btn_click", first->contents()->owner(), step_once));
  step(2);
  ASSERT_TRUE(list->GetDataType(0)->is_select());
  test_support::offscreen_painter painter;
  const engine::window::frame_record& frame = painter.paint(app_);
  const auto views = frame.of(list->owner()->get_component<engine::image>());
  ASSERT_FALSE(views.empty());
  // The box drawn for the list's own image serves as the boundary for the card.
  const SDL_FRect box = views.front()->box;
  for (const engine::window::drawn& each : frame.items) {
    bool of_card = false;
    // Climbs the parents of each drawn thing: it belongs to the card when the card's contents
    // object is the thing itself or one of its ancestors.
    for (const engine::game_object* o = each.object; o != nullptr && !of_card; o = o->parent())
      of_card = o == first->contents()->owner();
    if (!of_card) continue;
    // All four edges are compared, with half a unit of slack for rounding.
    EXPECT_TRUE(each.box.x >= box.x - 0.5f && each.box.y >= box.y - 0.5f && each.box.x + each.box.w <= box.x + box.w + 0.5f &&
                each.box.y + each.box.h <= box.y + box.h + 0.5f)
        << "\"" << each.content << "\" of " << test_support::path_of(each.object) << " runs out of the list";
  }
  for (const char* button : {"btn_cancel", "btn_info"}) {
    engine::vec2 centre;
    // The call fills centre, which is not used here; the test needs just the answer.
    EXPECT_TRUE(test_support::reachable(*first->owner()->find_child(button), centre)) << button;
  }
}

TEST_F(deck_editor, opening_rules_and_bad_input) {
  // No card has been added yet, so the popup turns from the asked PARTY tab to PICK.
  card_manage* empty = open(S::GAME);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->current_tab(), card_manage::PICK) << "no card held";
  // The first popup is hidden and the app stepped, so that the next open starts afresh with a card
  // held.
  empty->hide(false);
  step(2);
  const int32_t card = add(0);
  card_manage* popup = open(S::GAME, ns_card::card_mgr::manage_tab::PARTY, card);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(slots(popup)->inventory_index_for_equip(), card) << "the asked card is armed";
  // Both lists are one kind of too short: scene and set alone do not satisfy the popup, and a
  // scene alone does not satisfy the editor, which needs two entries.
  EXPECT_FALSE(popup->set_info(util_mgr::instance().make_obj_list(std::vector<std::any>{int32_t{S::GAME}, int32_t{0}})));
  auto* editor = part<party::party>(popup, "contents/party");
  EXPECT_FALSE(editor->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{int32_t{S::GAME}})));
  // The popup shows the GAME scene, so set 3 of DUNGEON_BOSS must leave its own set at 0.
  popup->onRefresh(S::DUNGEON_BOSS, 3);
  EXPECT_EQ(popup->set_index(), 0) << "another scene's set change";
}

}  // namespace
}  // namespace ns_card_ui::manage
