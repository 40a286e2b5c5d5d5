/*
 * Fills the popup that closes a guild battle and answers its two buttons. init finds the widgets
 * by name, add_event ties the popup to the game reset, and set_info checks the stage before it
 * writes the title, the unit list and the joker note. Widget references may be empty, so each
 * setter tests its own and returns false without it. The clear and fail popups share all of this
 * and differ in their tag and title key.
 */
#include "battle_modes/guild_battle/guild_battle_result.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/layout_refresh.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace ns_scene_guild_battle {

namespace {

constexpr int32_t CURRENT_BATTLE_SCENE = -1;
constexpr bool USE_GROW_BUTTONS = true;

}  // namespace

// The names must match those the popup's template builds, or the lookups find nothing.
void guild_battle_result::init() {
  txt_title_ = ns_popup::find_widget<engine::text>(owner(), "txt_title", tag_);
  txt_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_help", tag_);
  unit_ = ns_popup::find_widget<ns_scene_ingame::result::unit::list>(owner(), "unit", tag_);
  bind("btn_world", [this] { onWorldMapClick(); });
  bind("btn_battle_stat", [this] { onBattleStatClick(); });
  set_hide_when_click_dark_layer(false);
}

bool guild_battle_result::bind(std::string_view in_path, std::function<void()> in_handler) {
  engine::button* btn = ns_popup::find_widget<engine::button>(owner(), in_path, tag_);
  if (btn == nullptr) return false;
  btn->add_on_click(std::move(in_handler));
  return true;
}

// The base class goes first, and when it returns false no listener is added here.
bool guild_battle_result::add_event() {
  if (!popup::add_event()) return false;
  listen(game_event_mgr::instance().event_game_reset, this, &guild_battle_result::onGameReset);
  return true;
}

bool guild_battle_result::remove_event() { return popup::remove_event(); }

bool guild_battle_result::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  // Parameter 0 is the stage index, with -1 as the fallback. The record is checked before any
  // widget is touched, so a refused call leaves the popup as it was.
  const int32_t stage = util_mgr::instance().convert_to_type<int32_t>(in_obj_list, 0, -1);
  if (!map::stage_data_mgr::instance().get_item(stage)) return false;
  set_title(stage);
  set_unit();
  // Must follow set_unit, because the note asks the unit list whether a joker was used.
  set_help();
  // Comes last, since the title's text and the note's visibility may both have changed by now.
  layout_refresh::dispatch_refresh();
  return true;
}

bool guild_battle_result::set_title(int32_t in_stage_index) {
  engine::text* title = txt_title_.get();
  if (title == nullptr) return false;
  title->set_text(ns_goods::filled_text(lang_mgr::instance().get_text(std::string(title_key_)),
                                        map::map_mgr::instance().str_stage_name(in_stage_index)));
  return true;
}

bool guild_battle_result::set_unit() {
  auto* units = unit_.get();
  if (units == nullptr) return false;
  units->set_info(CURRENT_BATTLE_SCENE, USE_GROW_BUTTONS);
  return true;
}

bool guild_battle_result::set_help() {
  engine::text* help = txt_help_.get();
  if (help == nullptr) return false;
  // The text is written only when it will be seen; the note's whole object is switched on or off
  // either way, so a reused popup shows no old note.
  const bool joker = is_joker_used();
  if (joker) help->set_text(ns_scene_ingame::result::unit::joker_exp_help());
  help->owner()->set_active(joker);
  return true;
}

bool guild_battle_result::is_joker_used() const {
  const auto* units = unit_.get();
  return units != nullptr && units->is_joker_used();
}

void guild_battle_result::onWorldMapClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  hide(false);
  if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(ns_scene::scene_enum::MAP, true, true, true);
}

// Opens the statistics without hiding this popup, so it can be tapped repeatedly until the world
// map button has been used.
void guild_battle_result::onBattleStatClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::BATTLE_STAT, nullptr);
}

}  // namespace ns_scene_guild_battle
