/*
 * Shows one slot of the battle hand and passes its taps to the battle card. set_info puts a card
 * in the slot or empties it through reset; after that, set_cooltime drives the display, switching
 * between a lowered card with a countdown and a raised, glowing one. current_state_ lets repeated
 * calls for the same state pass without effect, and also decides where a finished move leaves the
 * card. Widgets are found by name in init, which the entry points call themselves, so they work
 * before the component has woken.
 */
#include "item_screens/card/ingame_item.h"

#include <cmath>

#include "battle/frame/blink.h"
#include "battle/sides/team_base.h"
#include "engine/tween.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/util_mgr.h"
#include "item_screens/card/card_contents.h"
#include "items/battle_card.h"
#include "items/battle_card_list.h"
#include "items/card_info.h"
#include "ui/tutorial_mgr.h"

namespace ns_card_ui::ingame {
namespace {

// The item's widgets stand anywhere under it (the moving ones under the card body).
engine::game_object* descendant(const engine::game_object* in_root, std::string_view in_name) {
  // Searches depth first, going through a child's whole subtree before its next sibling, so if a
  // name occurs twice the first in that order wins. The root's own name is not tested.
  if (!in_root) return nullptr;
  for (engine::game_object* each : in_root->children()) {
    if (each->name() == in_name) return each;
    if (engine::game_object* found = descendant(each, in_name)) return found;
  }
  return nullptr;
}

template <class T>
T* component_at(const engine::game_object* in_root, std::string_view in_name) {
  engine::game_object* obj = descendant(in_root, in_name);
  return obj ? obj->get_component<T>() : nullptr;
}

}  // namespace

void ingame_item::init() {
  // Reached from awake, set_info and reset, whichever comes first. The flag keeps the click
  // handler from being added twice, which would use the skill twice per tap.
  if (did_init_) return;
  did_init_ = true;
  const util_mgr& util = util_mgr::instance();
  card_obj_ = descendant(owner(), "card_obj");
  contents_ = component_at<overview::contents_abstract>(owner(), "contents");
  cooltime_obj_ = descendant(owner(), "cooltime_obj");
  txt_cooltime_ = component_at<engine::text>(owner(), "txt_cooltime");
  obj_bright_ = descendant(owner(), "obj_bright");
  blink_ = component_at<ns_scene_ingame::blink>(owner(), "blink");
  // A missing widget does not stop the setup; the methods below test each ref before they use it.
  util.check_null(TAG, card_obj_.get(), "card_obj");
  util.check_null(TAG, contents_.get(), "contents");
  util.check_null(TAG, cooltime_obj_.get(), "cooltime_obj");
  util.check_null(TAG, txt_cooltime_.get(), "txt_cooltime");
  util.check_null(TAG, obj_bright_.get(), "obj_bright");
  util.check_null(TAG, blink_.get(), "blink");
  if (auto* btn = component_at<engine::button>(owner(), "btn")) {
    const engine::ref<ingame_item> self(this);
    btn->add_on_click([self] {
      if (self) self->onClick();
    });
  }
  // The state is still NONE here, so this call takes effect: the card is lowered, the countdown
  // shade shown and the glow hidden.
  set_state_normal(false);
}

int32_t ingame_item::card_index() const { return card_info_ ? static_cast<int32_t>(card_info_->card_index()) : -1; }
int32_t ingame_item::inventory_index() const { return card_info_ ? card_info_->inventory_index() : -1; }

ns_card::obj::card* ingame_item::card() const {
  // Looked up on each call by inventory index in the player's own side, so no pointer to a battle
  // card is kept. The result is null when the slot is empty, the team is not a team_base or the
  // battle does not hold the card.
  if (!card_info_) return nullptr;
  auto* side = dynamic_cast<ns_team::team_base*>(battle_mgr::instance().get_team(ns_team::team_enum::MY_TEAM));
  ns_card::obj::card_list* cards = side ? side->card_list() : nullptr;
  return cards ? cards->get_item_using_inventory_index(inventory_index()) : nullptr;
}

int ingame_item::set_info(int32_t in_slot_index, card_ptr in_card_info) {
  init();
  // Must be stored before card() is called, since card() searches by it. A battle card that is
  // found also proves that card_info_ is not null, which the next test relies on.
  card_info_ = std::move(in_card_info);
  ns_card::obj::card* battle_card = card();
  if (!battle_card || !card_info_->card_data_row()) {
    reset(in_slot_index);
    return 0;
  }
  set_state_normal(false);
  if (overview::contents_abstract* view = contents_.get()) {
    view->set_info(card_info_.get(), ns_team::team_enum::MY_TEAM, false);
    view->set_front();
  }
  // Zero means a full cooldown below one second, which is treated as no cooldown: the card lies
  // lowered without shade or number.
  if (reset_cooltime(battle_card->remain_cooltime(), battle_card->default_cooltime()) == 0) {
    set_visible(cooltime_obj_.get(), false);
    set_pos_y(POS_Y_NORMAL, false);
  }
  return 1;
}

int ingame_item::reset(int32_t in_slot_index) {
  init();
  card_info_ = nullptr;
  // NONE makes the next set_state_normal() take effect; with NORMAL left here it would return
  // early and the shade would stay hidden.
  current_state_ = state::NONE;
  set_pos_y(POS_Y_NORMAL, false);
  set_visible(cooltime_obj_.get(), false);
  set_visible(obj_bright_.get(), false);
  if (overview::contents_abstract* view = contents_.get()) {
    // The slot with index 4 shows the monster back, the others the plain one.
    view->set_back(in_slot_index == SLOT_MONSTER ? ns_card::card_enum::type::MONSTER : ns_card::card_enum::type::NONE);
    view->reset();
    view->set_alpha_back_bg(BACK_ALPHA);
  }
  return 1;
}

int ingame_item::set_cooltime(int32_t in_seconds) {
  // Below 1 the skill counts as ready. From 1 up the number is written on each call, but
  // set_state_normal() acts on the first alone, so a running countdown does not restart the move.
  if (in_seconds < 1) {
    set_state_skill_ready();
    return 1;
  }
  set_cooltime_text(in_seconds);
  set_state_normal(true);
  return 1;
}

int ingame_item::reset_cooltime(float in_remain, float in_full) {
  if (in_full < 1.0f) return 0;
  // Rounded up so that the number stays at 1 until the time has fully run out: 2.3 shows 3, 0.2
  // shows 1, and 0.0 switches to ready.
  set_cooltime(static_cast<int32_t>(std::ceil(in_remain)));
  return 1;
}

void ingame_item::set_cooltime_text(int32_t in_seconds) {
  if (engine::text* txt = txt_cooltime_.get())
    util_mgr::instance().set_text(txt, std::to_string(in_seconds < 0 ? 0 : in_seconds), "");
}

int ingame_item::set_state_normal(bool in_use_tween) {
  if (current_state_ == state::NORMAL) return 0;
  current_state_ = state::NORMAL;
  set_pos_y(POS_Y_NORMAL, in_use_tween);
  set_visible(cooltime_obj_.get(), true);
  set_visible(obj_bright_.get(), false);
  return 1;
}

int ingame_item::set_state_skill_ready() {
  if (current_state_ == state::SKILL_READY) return 0;
  current_state_ = state::SKILL_READY;
  set_pos_y(POS_Y_SKILL_READY, true);
  set_visible(cooltime_obj_.get(), false);
  set_visible(obj_bright_.get(), true);
  return 1;
}

float ingame_item::pos_y() const {
  engine::game_object* body = card_obj_.get();
  const auto* rect = body ? body->get_component<engine::rect_transform>() : nullptr;
  return rect ? rect->anchored_position().y : 0.0f;
}

int ingame_item::set_pos_y(float in_y, bool in_use_tween) {
  engine::game_object* body = card_obj_.get();
  auto* rect = body ? body->get_component<engine::rect_transform>() : nullptr;
  if (!rect) return 0;
  if (in_use_tween) return set_pos_y_tween(in_y);
  // A move still running would overwrite the position on its next step, so it is stopped first.
  engine::stop_tweens(body);
  rect->set_anchored_position({rect->anchored_position().x, in_y});
  return 1;
}

int ingame_item::set_pos_y_tween(float in_target) {
  engine::game_object* body = card_obj_.get();
  auto* rect = body ? body->get_component<engine::rect_transform>() : nullptr;
  if (!rect) return 0;
  engine::stop_tweens(body);
  const engine::ref<engine::rect_transform> moved(rect);
  engine::tween_params params;
  params.duration = MOVE_DURATION;
  params.listener = this;
  // Whatever interrupted or delayed the tween, it ends where the state puts the card.
  params.on_complete = [this, moved] {
    if (engine::rect_transform* r = moved.get())
      r->set_anchored_position(
          {r->anchored_position().x, current_state_ == state::SKILL_READY ? POS_Y_SKILL_READY : POS_Y_NORMAL});
  };
  // Starts from the present height, so a card turned back halfway, say at 12, moves on from 12
  // without a jump. The x position is left as it is.
  engine::tween_value(body, rect->anchored_position().y, in_target, std::move(params), [moved](float in_value) {
    if (engine::rect_transform* r = moved.get()) r->set_anchored_position({r->anchored_position().x, in_value});
  });
  return 1;
}

int ingame_item::show_blink() {
  ns_scene_ingame::blink* flash = blink_.get();
  if (!flash) return 0;
  return flash->set_info(1.0f, 1.0f, 1.0f, 1.0f, BLINK_DURATION, 0.0f, 1.0f, true) ? 1 : 0;
}

void ingame_item::onClick() {
  const game_info_mgr& game = game_info_mgr::instance();
  // Taps do nothing while the game is paused or skills are under automatic control.
  if (game.is_pause() || game.is_skill_control_auto()) return;
  // The look is not changed here, whatever the answer; the card lowers when a new cooldown is set.
  // The tutorial is told of the tap even if the skill was not used.
  check_use_skill(false);
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({ns_tutorial::tutorial_enum::STORY_CINEMA_INTRO_1});
}

int ingame_item::check_use_skill(bool in_is_check_auto) const {
  ns_card::obj::card* battle_card = card();
  // Gives 0 both when there is no battle card for the slot and when the card refuses.
  return battle_card && battle_card->check_use_skill(in_is_check_auto) ? 1 : 0;
}

void ingame_item::set_visible(engine::game_object* in_obj, bool in_is_visible) {
  if (in_obj) in_obj->set_active(in_is_visible);
}

}  // namespace ns_card_ui::ingame
