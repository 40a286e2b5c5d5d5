/*
 * Adds the player's input to the shared hero bar. Taps and automatic skill control end in an
 * item's check_use_skill, while a tap during a joker swap becomes a request to the team. set_state
 * keeps game speed, pending joker and arrows in step, so whatever starts or ends a swap goes
 * through it. The enemy bar differs from the shared one just in its team.
 */
#include "hero_screens/ingame/ingame_list.h"

#include "battle/sides/util_team_base.h"
#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "hero_screens/ingame/ingame_item.h"
#include "ui/tutorial_mgr.h"
#include "units/unit.h"

namespace ns_hero_ui::ingame {

// The team is set here because awake runs init before add_event, and the inherited handlers
// compare an event's team with it.
void ingame_list::init() {
  ingame_list_abstract::init();
  team_ = ns_team::team_enum::MY_TEAM;
}

bool ingame_list::add_event() {
  if (!ingame_list_abstract::add_event()) return false;
  battle_mgr& battle = battle_mgr::instance();
  game_event_mgr& hub = game_event_mgr::instance();
  listen(hub.event_skill_control_refresh, this, &ingame_list::onSkillControlRefresh);
  listen(battle.event_joker_change_select, this, &ingame_list::onJokerChangeSelect);
  listen(battle.event_joker_change_cancel, this, &ingame_list::onJokerChangeCancel);
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &ingame_list::onTutoStateChange);
  listen(hub.event_battle_end, this, &ingame_list::onBattleEnd);
  return true;
}

void ingame_list::dispose() {
  // Destroyed with a swap pending (a scene switch), the slow speed ends too.
  if (current_state_ == state::JOKER_CHANGE) set_state(state::SKILL);
  // Comes last because it destroys the items, and set_state above still has to reach them to hide
  // their arrows.
  ingame_list_abstract::dispose();
}

bool ingame_list::set_item_after_init(ingame_item* io_item) {
  if (io_item == nullptr) return false;
  // The handler holds refs, not raw pointers: a click after the bar is gone does nothing, and a
  // vanished item reaches onItemClick as null and is dropped there.
  io_item->add_click_listener([list = engine::ref<ingame_list>(this), item = engine::ref<ingame_item>(io_item)] {
    if (ingame_list* bar = list.get()) bar->onItemClick(item.get());
  });
  return true;
}

void ingame_list::set_state(state in_state) {
  ingame_list_abstract::set_state(in_state);
  const bool is_change = in_state == state::JOKER_CHANGE;
  game_info_mgr::instance().set_is_slow(is_change);
  if (!is_change) joker_index_ = -1;
  for (const engine::ref<ingame_item>& each : items_)
    if (ingame_item* item = each.get()) item->set_visible_arrow(is_change);
}

void ingame_list::onItemClick(ingame_item* in_item) {
  const game_info_mgr& info = game_info_mgr::instance();
  if (info.is_pause() || in_item == nullptr) return;
  // Tested before automatic control, so a tap still picks the hero to replace when skills run
  // automatically.
  if (current_state_ == state::JOKER_CHANGE) {
    joker_use(in_item);
    return;
  }
  if (info.is_skill_control_auto()) return;
  in_item->check_use_skill(false);
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing(
      {ns_tutorial::tutorial_enum::HERO_SKILL, ns_tutorial::tutorial_enum::STORY_CINEMA_INTRO_1});
}

bool ingame_list::joker_use(ingame_item* in_item) {
  if (in_item == nullptr || joker_index_ == -1) return false;
  const auto* side = dynamic_cast<const ns_team::util_team_base*>(battle_mgr::instance().get_util_team(team_));
  if (side == nullptr) return false;
  const ns_unit::unit* shown = in_item->unit();
  // A hero still found in battle is replaced where it stands; otherwise the position saved by
  // set_dead is used.
  const float x = shown != nullptr ? shown->x() : in_item->dead_pos().x;
  const float y = shown != nullptr ? shown->y() : in_item->dead_pos().y;
  return side->joker_use(in_item->hero_index(), in_item->squad_id(), joker_index_, x, y);
}

void ingame_list::onSkillControlRefresh() {
  if (!game_info_mgr::instance().is_skill_control_auto()) return;
  for (const engine::ref<ingame_item>& each : items_)
    if (ingame_item* item = each.get()) item->check_use_skill(true);
}

void ingame_list::onJokerChangeSelect(hero_index in_joker) {
  const game_info_mgr& info = game_info_mgr::instance();
  if (info.is_joker_control_auto() || info.is_pause()) return;
  // set_state clears this index only for the other states, so it survives the call below.
  joker_index_ = in_joker;
  set_state(state::JOKER_CHANGE);
}

void ingame_list::onBattleEnd() {
  if (current_state_ == state::JOKER_CHANGE) set_state(state::SKILL);
}

void ingame_list::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra) {
  if (in_state != ns_tutorial::tutorial_enum::state::FIND_HERO_SKILL_BTN || !is_active_and_enabled()) return;
  // The pointer form of any_cast gives null instead of throwing when the payload is not an
  // int32_t. The hero then becomes -1, the search finds no item and the tutorial is ended.
  const int32_t* hero = std::any_cast<int32_t>(&in_extra);
  if (!tuto_find_item(hero != nullptr ? *hero : -1)) ns_tutorial::tutorial_mgr::instance().end(false);
}

bool ingame_list::tuto_find_item(int32_t in_hero_index) {
  ingame_item* item = get_item_using_hero_index(in_hero_index);
  return item != nullptr && item->img_pic() != nullptr &&
         ns_tutorial::tutorial_mgr::instance().next_step_using_obj(item->img_pic(), 0.0f);
}

void ingame_list_enemy::init() {
  ingame_list_abstract::init();
  team_ = ns_team::team_enum::ENEMY_TEAM;
}

}  // namespace ns_hero_ui::ingame
