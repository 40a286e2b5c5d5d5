/*
 * Runs three card popups: one card looked up by its card index, a set of cards to page through,
 * and a held card with its actions. In all of them init finds the named children and set_info then
 * reads an untyped argument list by position, returning false when it cannot show what was asked.
 * The held-card popup follows card_mgr's events and closes itself once its card is gone. Its pick
 * button starts a PICK_DELAY timer, with a confirmation before it when the pick is paid; the pick
 * is made when the timer ends, and most other buttons are held back until then.
 */
#include "item_screens/card/card_overview_popups.h"

#include "battle/frame/blink.h"
#include "frame/lang_mgr.h"
#include "frame/sound_enum.h"
#include "frame/sound_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "item_screens/card/card_manage_tab.h"
#include "item_screens/item_pick_links.h"
#include "items/card_data.h"
#include "items/card_enum.h"
#include "items/card_info.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"
#include "items/card_mgr.h"
#include "frame/log_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_card_ui::overview {
namespace {

using ns_card::card_mgr;
using T = ns_tutorial::tutorial_enum;
using P = ns_popup::popup_enum::index;

ns_tutorial::tutorial_mgr& tutorial() { return ns_tutorial::tutorial_mgr::instance(); }

// Gives the view on the owner's "contents" child, or null without that child. A view already there
// is returned whatever in_is_owned says; the flag just decides which kind is added when there is
// none.
contents_abstract* add_view(engine::game_object* in_owner, bool in_is_owned) {
  engine::game_object* obj = in_owner ? in_owner->find_child("contents") : nullptr;
  if (!obj) return nullptr;
  if (auto* view = obj->get_component<contents_abstract>()) return view;
  return in_is_owned ? static_cast<contents_abstract*>(obj->add_component<contents_have>())
                     : static_cast<contents_abstract*>(obj->add_component<contents_normal>());
}

// Finds a child's component by name and passes the result to check_null with the popup's tag. A
// miss is still returned as null, which is why the fields are tested again where they are used.
template <class C>
C* field(const engine::game_object* in_owner, const char* in_name, std::string_view in_tag) {
  C* found = util_mgr::instance().find_obj<C>(in_owner, in_name);
  util_mgr::instance().check_null(in_tag, found, in_name);
  return found;
}

engine::game_object* object_field(engine::game_object* in_owner, const char* in_name, std::string_view in_tag) {
  engine::game_object* found = util_mgr::instance().find_game_obj(in_owner, in_name);
  util_mgr::instance().check_null(in_tag, found, in_name);
  return found;
}

}  // namespace

// --- card_overview ---

void card_overview::init() {
  txt_help_ = field<engine::text>(owner(), "txt_help", TAG);
  contents_ = add_view(owner(), false);
}

// Expects the card's index at place 0; a missing or wrong value reads as -1. Nothing is changed
// until both the card's row and the view are known to exist.
bool card_overview::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t index = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  const auto row = card_mgr::get_data(index);
  contents_abstract* view = contents_.get();
  if (!row || !view) return false;
  card_index_ = static_cast<ns_card::card_enum::index>(index);
  view->set_info(card_index_, true);
  // The help line is shown from two abilities up; with one, or no list at all, it is hidden.
  const auto* abilities = row->ability_list();
  util_mgr::instance().set_visible_obj(txt_help_.get(), abilities && abilities->size() > 1);
  return true;
}

// --- card_overview_list ---

void card_overview_list::init() {
  btn_arrow_left_ = field<btn_arrow>(owner(), "btn_arrow_left", TAG);
  btn_arrow_right_ = field<btn_arrow>(owner(), "btn_arrow_right", TAG);
  txt_help_ = field<engine::text>(owner(), "txt_help", TAG);
  contents_ = add_view(owner(), false);
}

// Expects the cards at place 0 and the place to start from at 1. The new cards are stored before
// the test for an empty list, so a call with no cards fails but also drops the earlier ones.
bool card_overview_list::set_info(const obj_list& in_obj_list) {
  if (!contents_ || !in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  card_data_list_ = util.convert_to_type<std::vector<data_ptr>>(in_obj_list, 0, {});
  if (card_data_list_.empty()) return false;
  // With a single card there is nowhere to page to, so both arrows are hidden.
  const bool arrows = card_data_list_.size() > 1;
  util.set_visible_obj(btn_arrow_left_.get(), arrows);
  util.set_visible_obj(btn_arrow_right_.get(), arrows);
  current_index_ = util.find_value(util.convert_to_type<int32_t>(in_obj_list, 1, 0), 0, max_count() - 1);
  return refresh();
}

// The one place that turns current_index_ into a card. An index outside the list gives null, which
// makes refresh return false before anything is drawn.
const ns_card::card_data* card_overview_list::current_card_data() const {
  if (current_index_ < 0 || current_index_ >= max_count()) return nullptr;
  return card_data_list_[static_cast<size_t>(current_index_)].get();
}

bool card_overview_list::refresh() {
  const ns_card::card_data* row = current_card_data();
  contents_abstract* view = contents_.get();
  if (!row || !view) return false;
  view->set_info(row->index(), true);
  // Cannot be zero here, since a card was found above, so the divisions below are valid. Of 5
  // cards at index 0, the left arrow reads (0 + 5 - 1) % 5 + 1 = 5 and the right one 2; at index 4
  // they read 4 and 1. Adding count keeps the left side from going negative, which % would not
  // wrap.
  const int32_t count = max_count();
  // Each arrow reads the 1-based place of the card it leads to, wrapping.
  if (btn_arrow* left = btn_arrow_left_.get()) left->set_text(std::to_string((current_index_ + count - 1) % count + 1));
  if (btn_arrow* right = btn_arrow_right_.get()) right->set_text(std::to_string((current_index_ + 1) % count + 1));
  // Goes by the card's type, unlike card_overview, which counts its abilities.
  util_mgr::instance().set_visible_obj(txt_help_.get(), row->type() != ns_card::card_enum::type::MONSTER);
  return true;
}

void card_overview_list::onLeftClick() {
  if (did_click() || max_count() == 0) return;
  ns_popup::links::play_click_sound();
  // Wraps the same way as the arrow's number: from index 0 of 5 cards it goes to 4. The two have
  // to be changed together, or an arrow would name a card it does not lead to.
  current_index_ = current_index_ - 1 < 0 ? max_count() - 1 : current_index_ - 1;
  refresh();
}

void card_overview_list::onRightClick() {
  if (did_click() || max_count() == 0) return;
  ns_popup::links::play_click_sound();
  current_index_ = current_index_ + 1 >= max_count() ? 0 : current_index_ + 1;
  refresh();
}

// --- card_overview_have ---

void card_overview_have::init() {
  btn_lock_ = field<btn_common>(owner(), "btn_lock", TAG);
  btn_pick_ = field<btn_type2>(owner(), "btn_pick", TAG);
  btn_pick_again_ = field<btn_common>(owner(), "btn_pick_again", TAG);
  btn_close_ = object_field(owner(), "btn_close", TAG);
  btn_deploy_ = object_field(owner(), "btn_deploy", TAG);
  bright_ = field<ns_scene_ingame::blink>(owner(), "bright", TAG);
  // The close button starts hidden and is shown by set_info while the CARD_FREE tutorial is
  // playing.
  util_mgr::instance().set_visible_obj(btn_close_.get(), false);
  contents_ = add_view(owner(), true);
}

bool card_overview_have::add_event() {
  // The base goes first, and its refusal stops the popup from listening to anything.
  if (!popup::add_event()) return false;
  card_mgr& cards = card_mgr::instance();
  listen(cards.event_refresh, this, &card_overview_have::onRefresh);
  listen(cards.event_item_refresh, this, &card_overview_have::onItemRefresh);
  listen(tutorial().event_state_change, this, &card_overview_have::onTutoStateChange);
  return true;
}

bool card_overview_have::remove_event() { return popup::remove_event(); }

// Reads four places: the inventory index, whether to offer another pick, whether free picks count,
// and whether to offer the deck editor. A shorter list or a negative index is refused before any
// button is touched.
bool card_overview_have::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 4) return false;
  const util_mgr& util = util_mgr::instance();
  inventory_index_ = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (inventory_index_ < 0) return false;
  // Both pick buttons are hidden first, because set_pick_buttons can return without showing
  // either, and a popup shown again would otherwise keep the last card's.
  util.set_visible_obj(btn_pick_.get(), false);
  util.set_visible_obj(btn_pick_again_.get(), false);
  const int32_t free_count = util.convert_to_type<bool>(in_obj_list, 2, false)
                                 ? static_cast<int32_t>(ns_card::card_free_info_mgr::instance().get_count(
                                       static_cast<int>(ns_card::card_enum::pick_type::NORMAL)))
                                 : 0;
  // Remembered for onPickClick, which uses it to choose between picking at once and asking first.
  is_free_ = free_count > 0;
  set_pick_buttons(util.convert_to_type<bool>(in_obj_list, 1, false), free_count);
  util.set_visible_obj(btn_deploy_.get(), util.convert_to_type<bool>(in_obj_list, 3, false) &&
                                              card_mgr::instance().is_enable_deploy(inventory_index_));
  // Has to come before refresh, which moves this tutorial on a step: one of the states
  // onTutoStateChange answers points at the close button.
  if (tutorial().is_playing({T::CARD_FREE})) util.set_visible_obj(btn_close_.get(), true);
  return refresh();
}

void card_overview_have::set_pick_buttons(bool in_is_show, int32_t in_free_count) {
  btn_type2* pick = btn_pick_.get();
  if (!pick) return;
  const util_mgr& util = util_mgr::instance();
  if (!in_is_show) {
    util.set_visible_obj(pick, false);
    return;
  }
  // A free pick uses "btn_pick_again" with the number left in its text, and a paid one uses
  // "btn_pick" with its price. The free branch returns, so the two are not shown together.
  if (in_free_count > 0) {
    if (btn_common* again = btn_pick_again_.get()) {
      std::string text = lang_mgr::instance().get_text("FREE_USE_AGAIN");
      // Puts the count in place of the three characters "{0}", at the first one found. A text
      // without it is shown as it is.
      if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, util.str_num(in_free_count));
      again->set_text(text);
      util.set_visible_obj(again, true);
    }
    return;
  }
  const auto& shop_row = ns_card::card_links::instance().shop_row;
  const auto row = shop_row ? shop_row(SHOP_CARD_PICK_NORMAL) : std::nullopt;
  // Without a shop row there is no price to show, so the pick is not offered.
  if (!row) return;
  pick->set_info(static_cast<btn_type2::goods_type>(row->goods_type), static_cast<int32_t>(row->cost));
  util.set_visible_obj(pick, true);
}

bool card_overview_have::refresh() {
  const auto card = ns_card::card_info_mgr_my::instance().get_item(inventory_index_);
  // The card is looked up afresh each time, so one that has left the inventory gives false here,
  // and redraw turns that into closing the popup.
  if (!card) return false;
  if (contents_abstract* view = contents_.get()) view->set_info(card.get(), ns_team::team_enum::MY_TEAM, true);
  // The caption names what a click will do and not the present state: a locked card reads
  // "UNLOCK".
  if (btn_common* lock = btn_lock_.get()) lock->set_text(lang_mgr::instance().get_text(card->is_lock() ? "UNLOCK" : "LOCK"));
  tutorial().next_step_if_playing({T::CARD_FREE});
  return true;
}

void card_overview_have::redraw() {
  // The test for being active comes first, so an event that reaches a popup not on screen neither
  // redraws nor hides it.
  if (is_active_and_enabled() && !refresh()) hide(true);
}

void card_overview_have::onRefresh() { redraw(); }

void card_overview_have::onItemRefresh(int32_t in_inventory_index) {
  if (in_inventory_index == inventory_index_) redraw();
}

// True when a click has to be dropped: did_click refuses it or, if in_check_pick is set, a pick is
// waiting on its PICK_DELAY timer. Without a timer object nothing counts as waiting.
bool card_overview_have::is_blocked(bool in_check_pick) const {
  if (did_click()) return true;
  const ns_timer::timer* timers = ns_timer::timer::instance();
  return in_check_pick && timers && timers->is_exist(ns_timer::timer_enum::PICK_DELAY);
}

void card_overview_have::onCloseClick() {
  if (is_blocked(true)) return;
  tutorial().next_step_if_playing({T::CARD_FREE});
  popup::onCloseClick();
}

void card_overview_have::onReinforcementClick() {
  if (is_blocked(true) || inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  card_mgr::instance().show_reinforcement(inventory_index_);
}

void card_overview_have::onDisassembleClick() {
  if (is_blocked(true) || inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  manage::manage::show_disassemble(inventory_index_);
}

void card_overview_have::onLockToggleClick() {
  if (is_blocked(true)) return;
  const auto card = ns_card::card_info_mgr_my::instance().get_item(inventory_index_);
  if (!card) return;
  ns_popup::links::play_click_sound();
  // The button's text is not touched here; it is set in refresh, which card_mgr's events bring
  // about.
  card->toggle_lock();
}

void card_overview_have::onSelectDisassembleClick() {
  if (is_blocked(true)) return;
  ns_popup::links::play_click_sound();
  card_mgr::instance().show_select_disassemble();
}

void card_overview_have::onPickClick() {
  if (is_blocked(true)) return;
  ns_popup::links::play_click_sound();
  // A free pick starts at once and moves the tutorial on. A paid one goes through the confirmation
  // and reaches the same start by way of onPick.
  if (is_free_) {
    start_pick_ani();
    constexpr T::index CARD_FREE[] = {T::CARD_FREE};
    tutorial().next_step_if_playing(0.0f, CARD_FREE);
    return;
  }
  const auto& confirm = ns_item_ui::item_pick_links::instance().pick_confirm;
  if (!confirm) {
    log_mgr::instance().log_error(TAG, "no pick confirmation: the paid pick is not offered");
    return;
  }
  // The confirmation may be answered after this popup is gone, so the callback holds a ref and
  // does nothing when it is empty.
  const engine::ref<card_overview_have> self(this);
  confirm(SHOP_CARD_PICK_NORMAL, -1, [self] {
    if (self) self->onPick();
  });
}

void card_overview_have::onDeployClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  // The editor is opened before anything is closed, so if it does not open, the player stays on
  // this popup with the ones beneath it intact.
  if (!manage::manage::open_deck_editor(inventory_index_)) return;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  popups.hide(P::PICK_SHOP, true);
  popups.hide(P::CARD_PICK_MULTI_RESULT, true);
  hide(true);
}

void card_overview_have::onEquipStateClick() {
  if (did_click() || inventory_index_ < 0) return;
  ns_popup::links::play_click_sound();
  card_mgr::instance().show_equip_state(inventory_index_);
}

void card_overview_have::onPick() {
  if (!did_click()) start_pick_ani();
}

void card_overview_have::start_pick_ani() {
  // The pick runs from the timer, also when this popup has closed meanwhile.
  const bool is_free = is_free_;
  // The callback carries both the ref and a copy of is_free_. While the popup exists,
  // onPickInternal goes by the member; once it is gone, the copy decides, so the pick the player
  // started is still made as free or paid.
  const engine::ref<card_overview_have> self(this);
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->start_using_sec(
        ns_timer::timer_enum::PICK_DELAY, PICK_DELAY_SEC, true,
        [self, is_free](const ns_timer::timer_obj_list&) {
          if (self) {
            self->onPickInternal();
            return;
          }
          if (is_free)
            card_mgr::instance().pick_normal_free();
          else
            card_mgr::instance().pick_normal();
        },
        nullptr, true);
  if (ns_scene_ingame::blink* flash = bright_.get()) flash->set_info(1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, true);
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_effect(ns_sound::sound_enum::effect_type::PICK, 1.0f, true);
}

void card_overview_have::onPickInternal() {
  // The flash covers just the wait, so it is stopped before the pick is made.
  if (ns_scene_ingame::blink* flash = bright_.get()) flash->hide();
  if (is_free_)
    card_mgr::instance().pick_normal_free();
  else
    card_mgr::instance().pick_normal();
}

// Answers two tutorial states by pointing at a button, and leaves any other state alone. A popup
// that is not active does not answer at all.
void card_overview_have::onTutoStateChange(T::state::value in_state, const std::any&) {
  if (!is_active_and_enabled()) return;
  engine::game_object* target = nullptr;
  float offset = 0.0f;
  if (in_state == T::state::FIND_PICK_RESULT_CLOSE_BTN) {
    target = btn_close_.get();
    offset = 10.0f;
  } else if (in_state == T::state::FIND_CARD_PICK_AGAIN_BTN) {
    target = btn_pick_again_ ? btn_pick_again_->owner() : nullptr;
  } else {
    return;
  }
  // When next_step_using_obj does not accept the target, which is null if the button was not
  // found, the tutorial is ended here so that it does not wait on a button it cannot point at.
  if (!tutorial().next_step_using_obj(target, offset)) tutorial().end(false);
}

}  // namespace ns_card_ui::overview
