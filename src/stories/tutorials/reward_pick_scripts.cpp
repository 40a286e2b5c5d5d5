/*
 * Walks the player from a reward on the clear result through the screen it opens and back, using
 * constant step tables. Three rewards share one table builder, while the ring and card tours have
 * longer tables of their own. Classes add code where a row is not enough: a direct action in
 * before_row, or a step taken over in set_step. The card tour also listens to the deck's selection
 * events, because the slot it points at depends on the card last selected.
 */
#include "stories/tutorials/reward_pick_scripts.h"

#include <array>

#include "frame/battle_enums.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/util_lang.h"
#include "goods/counted_stores.h"
#include "goods/text_fill.h"
#include "items/card_enum.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/equipment_enum.h"
#include "ui/pic_enums.h"
#include "ui/tuto_type_factory.h"

namespace ns_tutorial {

namespace {

using hero = ns_unit::hero::hero_enum;
using state = tutorial_enum::state;
using reward = ns_reward::reward_enum;
using equipment = ns_equipment::equipment_enum;
// Pause between the end of a busy step and the next line or find, in seconds.
constexpr float RESULT_DELAY = 0.5f;
constexpr int32_t NORMAL_PICK = 0;  // the NORMAL pick of the hero and card pick shops
constexpr int32_t HERO_MANAGE_EQUIPMENT_TAB = 1;
constexpr int32_t INVENTORY_RING_TAB = 5;
// The inventory list's first ring: equipment type, sub type, position.
constexpr std::array<int32_t, 3> FIRST_RING{static_cast<int32_t>(equipment::type::RING),
                                            static_cast<int32_t>(equipment::sub_type::NONE), 0};

constexpr step_row goods_hidden_show_row(int32_t in_step) { return kind_row(in_step, step_kind::SHOW_GOODS_HIDDEN); }

// A reward's road over the clear result: its line, the reward's picture,
// the screen it opens and that screen's button, the outcome after a busy
// wait, the second line, the outcome's close button, the next-stage button.
struct reward_road {
  std::string_view first_key;
  int32_t reward;
  state::value button;
  int32_t button_value;
  std::string_view second_key;
  state::value close;
};
// Builds steps 0 to 13. Row 7 is busy with a delay of 0, so it schedules no advance of its own and
// the step stays until something else moves it on; row 8 then waits 0.5 s before the second line.
// A button_value of -1 sends the find without a value, whereas NORMAL_PICK, being 0, is sent as a
// number.
constexpr std::array<step_row, 14> road(const reward_road& in_road) {
  return {open_row(),
          guide_row(1, in_road.first_key),
          find_row(2, state::FIND_RESULT_REWARD_PIC, in_road.reward), show_row(3),
          wait_row(4),  // the reward's screen opens
          find_row(5, in_road.button, in_road.button_value), show_row(6),
          busy_row(7, 0.0f),  // PICK_ING, ANALYZE_ING, OPEN_ING
          timed_row(8, RESULT_DELAY),
          guide_row(9, in_road.second_key),
          find_row(10, in_road.close), goods_hidden_show_row(11),
          find_row(12, state::FIND_RESULT_NEXT_STAGE_BTN), show_row(13)};
}

constexpr std::array HERO_FREE = road({"TUTO_HERO_FREE_TALK_1", reward::HERO_FREE, state::FIND_HERO_PICK_BTN, NORMAL_PICK,
                                       "TUTO_HERO_FREE_TALK_2", state::FIND_PICK_RESULT_CLOSE_BTN});

constexpr std::array HERO_SAME{
    open_row(),
    guide_row(1, "TUTO_HERO_SAME_1"),
    guide_row(2, "TUTO_HERO_SAME_2"),
};

// The ring is pointed at twice, at steps 22 and 25, with the click line between them.
// CLICK_TALK_STEP must stay equal to that row's position, 24, since set_step recognises the row by
// number alone.
constexpr std::array EQUIPMENT_FREE{
    open_row(),
    guide_row(1, "TUTO_EQUIPMENT_FREE_TALK_1"),
    find_row(2, state::FIND_RESULT_REWARD_PIC, reward::EQUIPMENT_FREE), show_row(3),
    wait_row(4),  // SHOW_PICK_FREE_ING
    find_row(5, state::FIND_EQUIPMENT_PICK_BTN, static_cast<int32_t>(equipment::pick_type::NORMAL_RING)), show_row(6),
    busy_row(7, 0.0f),  // PICK_ING
    timed_row(8, RESULT_DELAY),
    guide_row(9, "TUTO_EQUIPMENT_FREE_TALK_2"),
    find_row(10, state::FIND_PICK_RESULT_CLOSE_BTN), goods_hidden_show_row(11),
    find_row(12, state::FIND_HERO_MENU), show_row(13),
    wait_row(14),  // SHOW_HERO_MENU_ING
    find_row(15, state::FIND_HERO_ALL_ITEM, hero::TIRN), show_row(16),
    wait_row(17),  // SHOW_HERO_MANAGE_ING
    find_row(18, state::FIND_HERO_MANAGE_TAB, HERO_MANAGE_EQUIPMENT_TAB), show_row(19),
    find_row(20, state::FIND_EQUIPMENT_INVEN_TAB, INVENTORY_RING_TAB), show_row(21),
    find_list_row(22, state::FIND_EQUIPMENT_INVEN, FIRST_RING), show_row(23),
    guide_row(tuto_type_equipment_free::CLICK_TALK_STEP, "TUTO_EQUIPMENT_FREE_TALK_2_1"),
    find_list_row(25, state::FIND_EQUIPMENT_INVEN, FIRST_RING), show_row(26),
    guide_row(27, "TUTO_EQUIPMENT_FREE_TALK_3"),
    find_row(28, state::FIND_MENU_CLOSE_BTN), show_row(29),
    find_row(30, state::FIND_RESULT_NEXT_STAGE_BTN), show_row(31),
};

constexpr std::array EQUIPMENT_HIDDEN = road({"TUTO_EQUIPMENT_HIDDEN_TALK_1", reward::EQUIPMENT_HIDDEN,
                                              state::FIND_EQUIPMENT_ANALYZE_BTN, -1, "TUTO_EQUIPMENT_HIDDEN_TALK_2",
                                              state::FIND_EQUIPMENT_ANALYZE_CLOSE_BTN});

// The free pick and the repeated pick fill steps 5 to 13, and placing cards runs from step 19 to
// 29. Rows 24 and 28 have no target of their own, because set_step works out the slot. Moving any
// row here means adjusting CHECK_EQUIP_STEP, FIND_CARD_STEP and the literal 24 and 28 in set_step.
constexpr std::array CARD_FREE{
    open_row(),
    guide_row(1, "TUTO_CARD_FREE_TALK_1"),
    find_row(2, state::FIND_RESULT_REWARD_PIC, reward::CARD_FREE), show_row(3),
    wait_row(4),  // SHOW_PICK_FREE_ING
    find_row(5, state::FIND_CARD_PICK_BTN, NORMAL_PICK), show_row(6),
    busy_row(7, 0.0f),  // PICK_ING
    timed_row(8, RESULT_DELAY),
    guide_row(tuto_type_card_free::CHECK_EQUIP_STEP, "TUTO_CARD_FREE_TALK_2"),
    find_row(10, state::FIND_CARD_PICK_AGAIN_BTN), show_row(11),
    busy_row(12, 0.0f),  // PICK_ING2
    timed_row(13, RESULT_DELAY),
    find_row(14, state::FIND_PICK_RESULT_CLOSE_BTN), goods_hidden_show_row(15),
    find_row(16, state::FIND_RESULT_NEXT_STAGE_BTN), show_row(17),
    wait_row(18),  // SHOW_STAGE_SELECT_ING
    find_row(tuto_type_card_free::FIND_CARD_STEP, state::FIND_CARD, 0), show_row(20),
    wait_row(21),  // SHOW_CARD_MANAGE_ING
    find_row(22, state::FIND_CARD_INVEN, 0), show_row(23),
    kind_row(24, step_kind::FIND),  // FIND_CARD_PARTY: the slot follows the selected card
    show_row(25),
    find_row(26, state::FIND_CARD_INVEN, 0), show_row(27),
    kind_row(28, step_kind::FIND),  // FIND_CARD_PARTY2
    show_row(29),
    guide_row(30, "TUTO_CARD_FREE_TALK_3"),
    find_row(31, state::FIND_MENU_CLOSE_BTN), show_row(32),
    find_row(33, state::FIND_BATTLE_BTN), show_row(34),
};

constexpr std::array REWARD_BOX = road({"TUTO_REWARD_BOX_TALK_1", reward::REWARD_BOX, state::FIND_REWARD_BOX_OPEN_BTN, -1,
                                        "TUTO_REWARD_BOX_TALK_2", state::FIND_REWARD_BOX_RESULT_CLOSE_BTN});

}  // namespace

tuto_type_hero_free::tuto_type_hero_free() : tuto_type_abstract_table(tutorial_enum::HERO_FREE, HERO_FREE) {}

tuto_type_hero_same::tuto_type_hero_same() : tuto_type_abstract_table(tutorial_enum::HERO_SAME, HERO_SAME) {}

// The setting changes at the opening, before the first line, so it stays changed even if the
// player skips. Nothing in this class turns it back on.
bool tuto_type_hero_same::before_row(int32_t in_step, const std::any&) {
  if (in_step == 0) game_info_mgr::instance().set_is_skill_control_auto(false);
  return true;
}

// --- EQUIPMENT_FREE ----------------------------------------------------------------------

tuto_type_equipment_free::tuto_type_equipment_free()
    : tuto_type_abstract_table(tutorial_enum::EQUIPMENT_FREE, EQUIPMENT_FREE) {}

bool tuto_type_equipment_free::set_step(int32_t in_step, const std::any& in_data) {
  if (in_step != CLICK_TALK_STEP) return tuto_type_abstract_table::set_step(in_step, in_data);
  // Without double click the step shows no line but must still advance, so it keeps the mask and
  // moves on after OPEN_DELAY (0.01 s). Returning without next_step would leave the tour standing
  // at step 24.
  if (!game_info_mgr::instance().use_double_click()) {
    set_full_mask(*this);
    return next_step(OPEN_DELAY);
  }
  // The text takes the click word at run time, so the plain key in the table row is not shown as
  // it stands.
  const std::string text = ns_goods::filled_text(lang_mgr::instance().get_text("TUTO_EQUIPMENT_FREE_TALK_2_1"),
                                                 util_lang::instance().str_click());
  return set_line_text(*this, text, GUIDE, tutorial_enum::LEFT);
}

// --- EQUIPMENT_HIDDEN ----------------------------------------------------------------------

tuto_type_equipment_hidden::tuto_type_equipment_hidden()
    : tuto_type_abstract_table(tutorial_enum::EQUIPMENT_HIDDEN, EQUIPMENT_HIDDEN) {}

// Both actions belong to step 0, ahead of the opening mask, so leaving at a later step changes
// neither. Moving push_data to the end would let an interrupted tour start again and grant another
// ticket.
bool tuto_type_equipment_hidden::before_row(int32_t in_step, const std::any&) {
  if (in_step != 0) return true;
  ns_equipment_analyze::equipment_analyze_info_mgr::instance().add_item(ns_equipment::equipment_grade_enum::D,
                                                                        TICKET_COUNT, true, true, "tuto");
  push_data();
  return true;
}

// --- CARD_FREE -------------------------------------------------------------------------------

tuto_type_card_free::tuto_type_card_free() : tuto_type_abstract_table(tutorial_enum::CARD_FREE, CARD_FREE) {
  // Listening starts at construction, long before step 24 needs the selection, so a card chosen at
  // any earlier point is known.
  add_event();
}

// The flag keeps a second call from connecting again; it returns false and leaves the existing
// subscriptions alone. The handlers are bound to this object, so they must be released before it
// goes away.
bool tuto_type_card_free::add_event() {
  if (did_add_event_) return false;
  ns_card_equip::card_equip_mgr& equip = ns_card_equip::card_equip_mgr::instance();
  on_select_ = equip.event_equip_select.connect(this, &tuto_type_card_free::onEquipSelect);
  on_cancel_ = equip.event_equip_cancel.connect(this, &tuto_type_card_free::onEquipCancel);
  did_add_event_ = true;
  return true;
}

// Reached from both dispose and the destructor; whichever comes second finds the flag cleared and
// returns false. Afterwards add_event can connect anew.
bool tuto_type_card_free::remove_event() {
  if (!did_add_event_) return false;
  on_select_.reset();
  on_cancel_.reset();
  did_add_event_ = false;
  return true;
}

void tuto_type_card_free::onEquipSelect(int32_t in_inventory_index, ns_card_equip::card_equip_enum::equip_type) {
  // A negative index leaves the last selection in place; clearing it is left to the cancel event.
  if (in_inventory_index >= 0) select_inventory_index_ = in_inventory_index;
}

// Looks up the set currently chosen for the party scene and stops at the first slot whose
// inventory index is 0 or higher. Without a scene manager or a deck the answer is false, so the
// placing lesson goes ahead.
bool tuto_type_card_free::check_already_equip() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (scenes == nullptr) return false;
  const int32_t scene = scenes->current_battle_scene_index_for_party();
  const ns_card_equip::card_equip_info_mgr_my& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  const ns_card_equip::card_equip_info* deck = decks.get_equip_info(scene, decks.get_current_set_index(scene));
  if (deck == nullptr) return false;
  for (int32_t slot : deck->index_list())
    if (deck->get_inventory_index(slot) >= 0) return true;
  return false;
}

// A MONSTER card gets MONSTER_SLOT whatever the default is. With no selection, or a card that can
// no longer be found, the result is -1, which set_find turns into a request without a value.
int32_t tuto_type_card_free::find_proper_slot_index(int32_t in_default_slot) const {
  if (select_inventory_index_ < 0) return -1;
  const auto card = ns_card::card_info_mgr_my::instance().get_item(select_inventory_index_);
  if (!card) return -1;
  return card->type() == ns_card::card_enum::type::MONSTER ? MONSTER_SLOT : in_default_slot;
}

bool tuto_type_card_free::set_step(int32_t in_step, const std::any& in_data) {
  // The first placing defaults to slot 0 and the second to slot 1, so two ordinary cards go to
  // different slots. Returning here bypasses before_row, which matters only at steps 9 and 19.
  if (in_step == 24 || in_step == 28)
    return set_find(*this, state::FIND_CARD_EQUIP, find_proper_slot_index(in_step == 24 ? 0 : 1));
  return tuto_type_abstract_table::set_step(in_step, in_data);
}

bool tuto_type_card_free::before_row(int32_t in_step, const std::any&) {
  // The answer is taken at step 9 and used at step 19, so cards placed in between do not alter it.
  // Steps 10 to 18 run either way; at 19 a filled deck makes this return false, and set_step fails
  // before the row is performed.
  if (in_step == CHECK_EQUIP_STEP) is_already_equip_ = check_already_equip();
  // A deck that holds a card already needs no lesson in placing one.
  return in_step != FIND_CARD_STEP || !is_already_equip_;
}

// --- REWARD_BOX -----------------------------------------------------------------------------

tuto_type_reward_box::tuto_type_reward_box() : tuto_type_abstract_table(tutorial_enum::REWARD_BOX, REWARD_BOX) {}

// As with the map scripts, each index must match the one its class passes to the base constructor.
void register_reward_pick_scripts() {
  tuto_type_factory::set_script<tuto_type_hero_free>(tutorial_enum::HERO_FREE);
  tuto_type_factory::set_script<tuto_type_hero_same>(tutorial_enum::HERO_SAME);
  tuto_type_factory::set_script<tuto_type_equipment_free>(tutorial_enum::EQUIPMENT_FREE);
  tuto_type_factory::set_script<tuto_type_equipment_hidden>(tutorial_enum::EQUIPMENT_HIDDEN);
  tuto_type_factory::set_script<tuto_type_card_free>(tutorial_enum::CARD_FREE);
  tuto_type_factory::set_script<tuto_type_reward_box>(tutorial_enum::REWARD_BOX);
}

}  // namespace ns_tutorial
