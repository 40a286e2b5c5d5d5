/*
 * Turns the player's picks into one party_mgr::party_load call, held back until four load_type
 * fields no longer read NORMAL_NEED_CHECK. onLoadParty arms those fields after the confirm popup,
 * check_load walks them in a fixed order, and the answer handlers settle one field and call
 * check_load again. The source set, card set and tactics choice are read from the widgets when
 * needed, while the equipment and soldier choices are frozen in their fields at confirmation.
 * set_info has to run first, since it supplies the target and the starting source scene.
 */
#include "parties/party_load.h"

#include <string>

#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "parties/party_load_checks.h"
#include "parties/party_load_control.h"
#include "parties/party_load_scene_list.h"
#include "parties/party_load_set.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "ui/notice_mgr.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_party::load {

namespace {

namespace ps = map::stage_select::party_set;
using callback = logic::enums::callback_with_obj;

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// Wraps one of the popup's methods as the callback type the question popups take; the method must
// accept an obj_list, as the on...Except and on...Force handlers do.
template <class M>
callback callback_to(party_load* in_self, M in_method) {
  callback out;
  out.subscribe(in_self, in_method);
  return out;
}

}  // namespace

void party_load::init() {
  party_set_ = ns_popup::find_widget<party_set_load>(owner(), "party_set", TAG);
  inventory_ = ns_popup::find_widget<inven::inventory>(owner(), "inventory", TAG);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", TAG);
  control_ = ns_popup::find_widget<control>(owner(), "control", TAG);
  // No matching unsubscribe is made here: control clears this event in its own on_destroy.
  if (control* c = control_.get()) c->event_card_load_refresh.subscribe(this, &party_load::onCardLoadRefresh);
  ps::bind_click<party_load>(this, "btn_load", &party_load::onLoadClick);
  ps::bind_click<party_load>(this, "btn_close", &party_load::onCloseClick);
}

bool party_load::add_event() {
  if (!popup::add_event()) return false;
  party_mgr& p = party_mgr::instance();
  listen(p.event_party_select, this, &party_load::onPartySelect);
  listen(p.event_current_set_index_set, this, &party_load::onCurrentSetIndexSet);
  return true;
}

bool party_load::remove_event() { return popup::remove_event(); }

// Expects [scene, set]. A missing or unconvertible entry comes back as -1 and is refused before
// any field changes, so a failed call leaves the earlier target in place.
bool party_load::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  const int32_t scene = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  const int32_t set = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  if (scene == -1 || set < 0) return false;
  to_scene_index_ = scene;
  to_set_index_ = set;
  // The source starts on the target's own scene and set, a pair that onLoadClick refuses to load.
  // The source scene must be stored before the refresh calls below, because they read it.
  from_scene_index_ = scene;
  refresh_party_set(set);
  refresh_inventory();
  refresh_help();
  return true;
}

// Snapshot of both ends of the copy. The source set comes from the view at the time of the call,
// so each pass of the chain sees the set shown then.
load_ends party_load::ends() const { return {from_scene_index_, from_set_index(), to_scene_index_, to_set_index_}; }

int32_t party_load::from_set_index() const {
  const party_set_load* view = party_set_.get();
  return view ? view->set_index() : -1;
}

// Also -1 without a source view. onLoadParty relies on the negative value to skip the card
// question, and party_load receives it as its card argument.
int32_t party_load::card_set_index() const {
  const party_set_load* view = party_set_.get();
  return is_card_load() && view ? view->card_set_index() : -1;
}

// A missing control counts as an unticked box for all four options.
bool party_load::is_tactics_load() const { return control_.get() && control_->is_tactics_load(); }
bool party_load::is_equipment_load() const { return control_.get() && control_->is_equipment_load(); }
bool party_load::is_soldier_load() const { return control_.get() && control_->is_soldier_load(); }
bool party_load::is_card_load() const { return control_.get() && control_->is_card_load(); }

void party_load::refresh_party_set(int32_t in_set) {
  if (party_set_load* view = party_set_.get()) view->refresh(from_scene_index_, in_set);
}

void party_load::refresh_inventory() {
  if (inven::inventory* scenes = inventory_.get()) scenes->refresh(from_scene_index_);
}

void party_load::refresh_help() {
  engine::text* txt = txt_help_.get();
  if (!txt) return;
  // Source and target coincide, so there is no copy to describe and the general instruction is
  // shown. Otherwise the text reads "* source -> target".
  if (from_scene_index_ == to_scene_index_ && from_set_index() == to_set_index_) {
    txt->set_text(text_of("PARTY_LOAD_DESC"));
    return;
  }
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return;
  txt->set_text("* " + scenes->str_name(from_scene_index_, from_set_index(), false) + " -> " +
                scenes->str_name(to_scene_index_, to_set_index_, false));
}

void party_load::show_error_empty_notice() {
  ns_notice::notice_mgr::instance().show_error_notice_using_str(text_of("PARTY_LOAD_ERROR_EMPTY") + "\n(" +
                                                                text_of("PARTY_LOAD_HELP_4") + ")");
}

// Changes the source end alone; the target stays as set_info left it. The new scene opens on its
// set 0, and the help follows because the source name has changed.
void party_load::onPartySelect(int32_t in_scene) {
  if (in_scene == -1) return;
  from_scene_index_ = in_scene;
  refresh_party_set(0);
  refresh_help();
}

// Waits HELP_REFRESH_DELAY_FRAMES (3) before rewriting the help. The event's argument is ignored:
// refresh_help asks the source view for its set when the timer fires, so the text follows what the
// view shows by then.
void party_load::onCurrentSetIndexSet(int32_t) {
  engine::ref<party_load> self(this);
  if (ns_timer::timer* timers = ns_timer::timer::instance())
    timers->start(
        ns_timer::timer_enum::REFRESH_DELAY, HELP_REFRESH_DELAY_FRAMES,
        [self](const ns_timer::timer_obj_list&) {
          // The popup may be gone when the timer fires, so it is reached through the ref and
          // tested first.
          if (party_load* popup = self.get()) popup->refresh_help();
        },
        nullptr, false);
}

void party_load::onCardLoadRefresh(bool in_is_load) {
  if (party_set_load* view = party_set_.get()) view->set_visible_card(in_is_load);
}

// --- the load ------------------------------------------------------------------

void party_load::onLoadClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  // Copying a set onto itself is stopped before the confirm popup opens; make_load_hero_list would
  // yield no heroes for it either.
  if (from_scene_index_ == to_scene_index_ && from_set_index() == to_set_index_) {
    ns_notice::notice_mgr::instance().show_error_notice("PARTY_LOAD_DESC");
    return;
  }
  ns_popup::popup_mgr::instance().show_common_confirm_popup(text_of("PARTY_LOAD"), text_of("PARTY_LOAD_CONFIRM"),
                                                            callback_to(this, &party_load::onLoadParty), nullptr, {},
                                                            nullptr, text_of("CONFIRM"), true);
}

// Runs once the confirm popup is accepted and arms the chain afresh, overwriting what an abandoned
// earlier attempt left in the fields. Example: a target outside the guild scenes with only the
// equipment box ticked gives NONE, NONE, NORMAL_NEED_CHECK, NONE, so a single question is
// possible.
void party_load::onLoadParty(const obj_list&) {
  if (did_click()) return;
  const bool is_guild = is_guild_scene(to_scene_index_);
  hero_in_guild_region_load_type_ = is_guild ? load_type::NORMAL_NEED_CHECK : load_type::NONE;
  // Needs a chosen card set as well as a guild target; with the card box off the index is -1 and
  // the cards are not asked about.
  card_in_guild_region_load_type_ =
      is_guild && card_set_index() >= 0 ? load_type::NORMAL_NEED_CHECK : load_type::NONE;
  equipment_load_type_ = is_equipment_load() ? load_type::NORMAL_NEED_CHECK : load_type::NONE;
  soldier_load_type_ = is_soldier_load() ? load_type::NORMAL_NEED_CHECK : load_type::NONE;
  // A zero result has two sources. When party_load refuses, check_load has already shown the
  // notice; when no hero can be copied it returns silently, so the notice is shown here. Testing
  // the list again tells the two apart and avoids a double notice.
  if (check_load()) return;
  const auto heroes = make_hero_list(false);
  if (!heroes || heroes->empty()) show_error_empty_notice();
}

std::optional<std::vector<int32_t>> party_load::make_hero_list(bool in_include_guild_region_party) const {
  return make_load_hero_list(ends(), in_include_guild_region_party);
}

// One pass over the four fields. A step that finds nothing to ask settles its field and falls
// through; a step that opens a question returns with its field still waiting, so the answer
// handler can recognise it. Example: a defender in the source set opens the hero question on the
// first pass; its answer sets NONE, and the second pass skips that step and goes on to cards.
int party_load::check_load() {
  if (did_click()) return 0;
  // Defenders are left out for a guild target, so a source set made up of nothing else ends here
  // without a question.
  const auto heroes = make_hero_list(false);
  if (!heroes || heroes->empty()) return 0;
  constexpr load_type NEED = load_type::NORMAL_NEED_CHECK;
  if (hero_in_guild_region_load_type_ == NEED) {
    if (check_hero_in_guild_region_confirm()) return 1;
    hero_in_guild_region_load_type_ = load_type::NONE;
  }
  if (card_in_guild_region_load_type_ == NEED) {
    if (check_card_in_guild_region_confirm(card_set_index())) return 1;
    card_in_guild_region_load_type_ = load_type::NONE;
  }
  if (equipment_load_type_ == NEED) {
    if (check_equipment_force_enable(*heroes)) return 1;
    // Nothing is used by others, so a plain load is enough. FORCE is set solely by the player's
    // answer.
    equipment_load_type_ = load_type::NORMAL;
  }
  if (soldier_load_type_ == NEED) {
    if (check_soldier_force_enable(*heroes)) return 1;
    soldier_load_type_ = load_type::NORMAL;
  }
  // Reached with no field waiting. The two guild-region fields are not passed on: they serve the
  // questions alone, while the equipment and soldier fields tell party_load how to treat those
  // things.
  if (party_mgr::instance().party_load(from_scene_index_, from_set_index(), to_scene_index_, to_set_index_,
                                       is_tactics_load(), equipment_load_type_, soldier_load_type_,
                                       card_set_index()))
    return 1;
  show_error_empty_notice();
  return 0;
}

// Returns false when there are no lines, so the caller moves on. One callback is handed over, for
// the "LOAD_EXCEPT" button; declining leaves the field waiting and the chain stopped.
bool party_load::ask_guild_region(const char* in_key, const std::string& in_lines,
                                  void (party_load::*in_on_except)(const obj_list&)) {
  if (in_lines.empty()) return false;
  return ns_popup::popup_mgr::instance().show_common_confirm_scroll_popup(
      text_of("PARTY_LOAD"), text_of(in_key) + "\n" + in_lines, callback_to(this, in_on_except), nullptr, {}, nullptr,
      text_of("LOAD_EXCEPT"), true);
}

int party_load::ask_exception(const char* in_kind_key, const char* in_name_sub_key, const std::string& in_lines,
                              void (party_load::*in_on_except)(const obj_list&),
                              void (party_load::*in_on_force)(const obj_list&)) {
  if (in_lines.empty()) return 0;
  // party_load_exception::set_info reads these five entries by position: text, except callback and
  // its arguments, force callback and its arguments. Keep the order and the types in step with it.
  auto params = std::make_shared<std::vector<std::any>>(
      std::vector<std::any>{str_load_exception(in_kind_key, in_name_sub_key, in_lines), callback_to(this, in_on_except),
                            obj_list{}, callback_to(this, in_on_force), obj_list{}});
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::PARTY_LOAD_EXCEPTION, params) ? 1 : 0;
}

int party_load::check_hero_in_guild_region_confirm() {
  if (hero_in_guild_region_load_type_ != load_type::NORMAL_NEED_CHECK || !is_guild_scene(to_scene_index_)) return 0;
  // Asks for the list with defenders included. The chain's own list has dropped them for a guild
  // target, so it would leave no one to name.
  const auto heroes = make_hero_list(true);
  const std::string lines = heroes ? str_guild_region_heroes(*heroes) : std::string();
  return ask_guild_region("LOAD_EXCEPTION_GUILD_HERO", lines, &party_load::onHeroInGuildRegionLoadExcept) ? 1 : 0;
}

int party_load::check_card_in_guild_region_confirm(int32_t in_card_set) {
  if (in_card_set < 0 || card_in_guild_region_load_type_ != load_type::NORMAL_NEED_CHECK ||
      !is_guild_scene(to_scene_index_))
    return 0;
  // Cards are looked up in the source scene, while the guild test above concerns the target.
  const std::string lines = str_guild_region_cards(from_scene_index_, in_card_set);
  return ask_guild_region("LOAD_EXCEPTION_GUILD_CARD", lines, &party_load::onCardInGuildRegionLoadExcept) ? 1 : 0;
}

// Gets the chain's hero list, so defenders left out of a guild load do not have their items named.
int party_load::check_equipment_force_enable(const std::vector<int32_t>& in_heroes) {
  if (equipment_load_type_ != load_type::NORMAL_NEED_CHECK) return 0;
  return ask_exception("EQUIPMENT", "NAME_SUB_4", str_equipment_used_by_others(ends(), in_heroes),
                       &party_load::onEquipmentLoadExcept, &party_load::onEquipmentLoadForce);
}

int party_load::check_soldier_force_enable(const std::vector<int32_t>& in_heroes) {
  if (soldier_load_type_ != load_type::NORMAL_NEED_CHECK) return 0;
  return ask_exception("SOLDIER", "NAME_SUB_3", str_soldiers_used_by_others(ends(), in_heroes),
                       &party_load::onSoldierLoadExcept, &party_load::onSoldierLoadForce);
}

// Shared end of the six answer handlers; io_type refers to one of the popup's fields. A field no
// longer waiting means the question is already settled, and the answer is dropped so it cannot
// send a second load. The value must be stored before check_load runs, or the same question would
// open again.
void party_load::answer(load_type& io_type, load_type in_value) {
  if (io_type != load_type::NORMAL_NEED_CHECK) return;
  io_type = in_value;
  check_load();
}

// NONE merely ends the question. The defenders are kept out by make_hero_list(false) whatever
// value stands here.
void party_load::onHeroInGuildRegionLoadExcept(const obj_list&) {
  answer(hero_in_guild_region_load_type_, load_type::NONE);
}
void party_load::onCardInGuildRegionLoadExcept(const obj_list&) {
  answer(card_in_guild_region_load_type_, load_type::NONE);
}
// Leaving the used items out is the NORMAL load, the same value check_load picks when there is no
// conflict; taking them over is FORCE.
void party_load::onEquipmentLoadExcept(const obj_list&) { answer(equipment_load_type_, load_type::NORMAL); }
void party_load::onEquipmentLoadForce(const obj_list&) { answer(equipment_load_type_, load_type::FORCE); }
void party_load::onSoldierLoadExcept(const obj_list&) { answer(soldier_load_type_, load_type::NORMAL); }
void party_load::onSoldierLoadForce(const obj_list&) { answer(soldier_load_type_, load_type::FORCE); }

}  // namespace ns_party::load
