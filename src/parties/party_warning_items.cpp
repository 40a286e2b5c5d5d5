/*
 * Decides for each kind of problem whether its line shows, and carries out the line's automatic
 * fix or opens the screen for doing it by hand. check_show has to come first: it asks the line's
 * applies for a text key and stores the scene and stage that the fix and the manual button later
 * use. The fixes go through run_fix, which chooses between the guild fix and the one for the
 * current set. Every manual button ends by closing the warning.
 */
#include "parties/party_warning_items.h"

#include "engine/game_object.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "heroes/soldier_mgr.h"
#include "items/card_mgr.h"
#include "items/equipment_mgr.h"
#include "parties/party_links.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "parties/party_warning_auto_set.h"
#include "parties/party_warning_links.h"
#include "ui/popup_mgr.h"

namespace ns_party {

namespace {

namespace ps = map::stage_select::party_set;
using S = ns_scene::scene_enum;
using warning_type = party_enum::warning_type;
constexpr int32_t SOLDIER_MANAGE_PARTY = 0;
constexpr int32_t EQUIPMENT_MANAGE_TAB_MANAGE = 0;

const ns_scene::scene_mgr* scenes() { return ns_scene::scene_mgr::instance(); }
bool is_guild_scene(int32_t in_scene) { return scenes() && scenes()->is_guild_scene(in_scene); }

// A link that was never set is passed over silently, so its caller carries on as if the screen had
// opened.
template <class F, class... Args>
void call_link(const F& in_link, Args... in_args) {
  if (in_link) in_link(in_args...);
}

}  // namespace

void item_abstract::init() {
  txt_ = ps::find_ref<engine::text>(this, "txt");
  ps::bind_click<item_abstract>(this, "btn_auto", &item_abstract::onAutoClick);
  ps::bind_click<item_abstract>(this, "btn_manual", &item_abstract::onManualClick);
}

bool item_abstract::check_show(int32_t in_scene, int32_t in_stage) {
  // The key is both the answer and the text: an empty one hides the line, any other is looked up
  // and shown. A hidden line keeps the scene and stage of the last time it applied.
  const std::string_view key = applies(in_scene, in_stage);
  ps::set_shown(owner(), !key.empty());
  if (key.empty()) return false;
  scene_index_ = in_scene;
  stage_index_ = in_stage;
  if (engine::text* txt = txt_.get()) txt->set_text(lang_mgr::instance().get_text(key));
  return true;
}

void item_abstract::onAutoClick() {
  // The event goes out only after a successful fix. It makes the popup refresh its lines and show
  // the notice; a fix that returns false leaves everything on screen as it was.
  if (auto_set()) game_event_mgr::instance().dispatch_auto_set_complete();
}

bool item_abstract::run_fix(bool (*in_fix)(int32_t in_scene)) {
  // The guild fix needs a stage as well: a guild scene with stage 2 goes there, while the same
  // scene with stage -1 uses the ordinary fix for the scene.
  if (is_guild_scene(scene_index_) && stage_index_ >= 0) return auto_set_guild();
  return in_fix(scene_index_);
}

void item_abstract::hide_warning() { ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::PARTY_WARNING, true); }

// --- party -----------------------------------------------------------------------

std::string_view item_party::applies(int32_t in_scene, int32_t in_stage) const {
  // The check gives one answer at a time, so an empty party shows its own text and not the one
  // about free places. Answers that belong to other lines hide this one.
  switch (party_mgr::instance().check_warning(in_scene, in_stage)) {
    case warning_type::PARTY_EMPTY:
      return "START_FAIL_PARTY_EMPTY";
    case warning_type::PARTY_PARTY_ENABLE:
      return "PARTY_ADD_ENABLE";
    case warning_type::PARTY_JOKER_ENABLE:
      return "JOKER_ADD_ENABLE";
    default:
      return {};
  }
}

bool item_party::auto_set() { return run_fix(warning::auto_set_party); }

void item_party::onManualClick() {
  ps::play_click();
  const auto& links = warning::party_warning_links::instance();
  // The first match wins. Dungeons are opened by scene, guild and ordinary stages by stage index,
  // and the basic arena needs no argument.
  if (scenes() && scenes()->is_dungeon(scene_index_))
    call_link(links.show_dungeon_select, scene_index_);
  else if (is_guild_scene(scene_index_))
    call_link(links.show_guild_select, stage_index_);
  else if (scene_index_ == S::PVP_BASIC)
    call_link(links.show_pvp_basic_select);
  else
    call_link(links.show_stage_select, stage_index_);
  // The warning closes even if the link was unset and no screen opened.
  hide_warning();
}

// --- soldiers --------------------------------------------------------------------

std::string_view item_soldier::applies(int32_t in_scene, int32_t in_stage) const {
  const auto& check = party_links::instance().soldier_check_warning;
  // Without the link there is no answer to compare, so the line stays hidden.
  const bool is_kind = check && check(in_scene, in_stage) == static_cast<int32_t>(warning_type::SOLDIER_ENABLE);
  return is_kind ? "SOLDIER_ADD_ENABLE" : std::string_view{};
}

bool item_soldier::auto_set() { return run_fix(warning::auto_set_soldier); }

void item_soldier::onManualClick() {
  ps::play_click();
  ns_unit::soldier::soldier_mgr::instance().show_manage(scene_index_, SOLDIER_MANAGE_PARTY,
                                                        ns_popup::popup_enum::layer::POPUP_BTM);
  hide_warning();
}

// --- cards -----------------------------------------------------------------------

std::string_view item_card::applies(int32_t in_scene, int32_t in_stage) const {
  const bool is_kind = ns_card::card_mgr::instance().check_warning(in_scene, in_stage) == ns_card::warning_type::CARD_ENABLE;
  return is_kind ? "CARD_ADD_ENABLE" : std::string_view{};
}

bool item_card::auto_set() { return run_fix(warning::auto_set_card); }

void item_card::onManualClick() {
  ps::play_click();
  const ns_card::card_mgr& cards = ns_card::card_mgr::instance();
  // The guild screen is opened by stage and the ordinary one by scene; both start on the party
  // tab.
  if (is_guild_scene(scene_index_))
    cards.show_manage_guild(stage_index_, ns_card::card_mgr::manage_tab::PARTY, -1);
  else
    cards.show_manage(scene_index_, ns_card::card_mgr::manage_tab::PARTY, -1);
  hide_warning();
}

// --- equipment -------------------------------------------------------------------

std::string_view item_equipment::applies(int32_t in_scene, int32_t in_stage) const {
  const int32_t answer = ns_equipment::equipment_mgr::instance().check_warning(in_scene, in_stage);
  // The manager answers with a plain number, so the enum value is cast for the comparison; any
  // other number hides the line.
  return answer == static_cast<int32_t>(warning_type::EQUIPMENT_ENABLE) ? "EQUIPMENT_ADD_ENABLE" : std::string_view{};
}

bool item_equipment::auto_set() { return run_fix(warning::auto_set_equipment); }

void item_equipment::onManualClick() {
  ps::play_click();
  // Unlike the soldier and card lines, this one passes only a tab and no scene.
  ns_equipment::equipment_mgr::instance().show_manage(EQUIPMENT_MANAGE_TAB_MANAGE);
  hide_warning();
}

}  // namespace ns_party
