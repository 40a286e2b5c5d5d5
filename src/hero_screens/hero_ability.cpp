/*
 * Runs the growth tab: a detail card on top and five growth sub-tabs below, of which one is
 * current. Opening a hero stores its index, updates the card and picks the sub-tab of its next
 * growth step. Clicks and the hero manager's part event choose a sub-tab through set_part, while
 * its refresh event redraws the current one without switching. The builder and init share one
 * table, so the names they create and look up agree.
 */
#include "hero_screens/hero_ability.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "hero_screens/awakening.h"
#include "hero_screens/gold_awakening.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/level_up.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "ui/tab_abstract.h"

namespace ns_hero_ui::manage::hero_ability {

namespace {

struct sub_tab_row {
  type kind;
  const char* tab;
  const char* text_key;
  const char* part;
};

// One row ties a kind to its tab button, label key and part node. A new kind needs a row here and
// a case in build_hero_ability.
constexpr sub_tab_row SUB_TABS[] = {
    {LEVEL_UP, "item_level_up", "LEVELUP", "level_up"},
    {STAR_ADD, "item_star_add", "STAR_ADD", "star_add"},
    {AWAKENING, "item_awakening", "AWAKENING", "awakening"},
    {TRANSCEDENCE, "item_transcedence", "TRANSCEDENCE", "transcedence"},
    {GOLD_AWAKENING, "item_gold_awakening", "GOLD_AWAKENING", "gold_awakening"},
};

}  // namespace

// The checks run in growth order, and the first unfinished one wins. Level 40 at its cap with 4
// stars gives STAR_ADD; level 50 with 5 stars and no awakening gives AWAKENING. GOLD_AWAKENING is
// never chosen here, only by a click or a part event.
type default_type(const ns_unit::hero::hero_info& in_info) {
  if (!in_info.is_lv_max()) return LEVEL_UP;
  if (!in_info.is_star_max()) return STAR_ADD;
  if (!in_info.is_awakening_max()) return AWAKENING;
  return TRANSCEDENCE;
}

void hero_ability::init() {
  if (engine::game_object* card = owner()->find_child("detail")) detail_ = card->get_component<detail>();
  // Without the detail card, init stops before adding tabs, parts or the detail click.
  if (!detail_) return;
  detail_->init();
  engine::game_object* btm = owner()->find_child("btm");
  engine::game_object* tabs = btm ? btm->find_child("tab") : nullptr;
  const lang_mgr& lang = lang_mgr::instance();
  for (const sub_tab_row& row : SUB_TABS) {
    // A copy for the click handler to capture by value, as the handler outlives the loop.
    const type kind = row.kind;
    part_base_.add_tab(kind, tabs, row.tab, [this, kind] { onClickTab(kind); }, lang.get_text(row.text_key));
    part_base_.add_part(kind, btm, row.part);
  }
  if (engine::game_object* btn = owner()->find_child("btn_detail"))
    if (auto* click = btn->get_component<engine::button>()) click->add_on_click([this] { onDetailClick(); });
}

bool hero_ability::add_event() {
  // If the base refuses, no hero events are subscribed.
  if (!part_abstract::add_event()) return false;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  listen(heroes.event_refresh, this, &hero_ability::onRefresh);
  listen(heroes.event_ability_part_set, this, &hero_ability::onPartSet);
  return true;
}

bool hero_ability::remove_event() { return part_abstract::remove_event(); }

void hero_ability::dispose() {
  part_base_.dispose();
  part_abstract::dispose();
}

bool hero_ability::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  // The list is [scene, hero], so the hero is the second entry. The sub-tab parts get a list of
  // their own, with the hero first.
  const int32_t hero = int_at(in_obj_list, 1);
  if (hero == -1) return false;
  hero_index_ = hero;
  if (detail_) detail_->set_info(hero_index_);
  const ns_unit::hero::hero_info* info = owned_hero(hero_index_);
  // A hero not owned has no next step, so the current sub-tab stays and is refreshed for the new
  // index.
  return set_part(info ? default_type(*info) : part_base_.current_type());
}

void hero_ability::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

bool hero_ability::set_part(type in_type) {
  // The type is set first because the refresh goes to whichever part is current.
  part_base_.set_type(in_type, false);
  return refresh_current_part();
}

bool hero_ability::refresh_current_part() { return part_base_.refresh_current_part_using_params(hero_index_); }

void hero_ability::onRefresh(ns_unit::hero::hero_enum::index in_hero_index) {
  if (!is_active_and_enabled() || hero_index_ == -1) return;
  // NONE addresses all heroes; any other index must be the shown one. The sub-tab is not chosen
  // again, so a level-up that reaches the cap leaves the player on LEVEL_UP.
  if (in_hero_index != ns_unit::hero::hero_enum::NONE && static_cast<int32_t>(in_hero_index) != hero_index_) return;
  if (detail_) detail_->set_info(hero_index_);
  refresh_current_part();
}

void hero_ability::onPartSet(int32_t in_type) {
  if (!is_active_and_enabled()) return;
  set_part(static_cast<type>(in_type));
}

void hero_ability::onDetailClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_unit::hero::hero_mgr::instance().show_detail(owned_hero(hero_index_));
}

void build_hero_ability(engine::game_object& io_part) {
  build_detail(*node(io_part, "detail"));
  button_of(io_part, "btn_detail");
  engine::game_object* btm = node(io_part, "btm");
  engine::game_object* tabs = node(*btm, "tab");
  const hero_screen_links& links = hero_screen_links::instance();
  for (const sub_tab_row& row : SUB_TABS) {
    button_of(*tabs, row.tab)->add_component<tab_abstract>();
    engine::game_object* part = node(*btm, row.part);
    // The part stays inactive while its children and components are added, and is activated only
    // when complete.
    part->set_active(false);
    switch (row.kind) {
      case LEVEL_UP: level_up::build_level_up_part(*part); break;
      case STAR_ADD: build_with(links.build_star_add, *part); break;
      case AWAKENING: awakening::build_awakening_part(*part); break;
      case TRANSCEDENCE: build_with(links.build_transcedence, *part); break;
      case GOLD_AWAKENING: gold_awakening::build_gold_awakening_part(*part); break;
    }
    part->set_active(true);
  }
  // Added last, when the nodes that init looks up by name already exist.
  io_part.add_component<hero_ability>();
}

}  // namespace ns_hero_ui::manage::hero_ability
