/*
 * Writes a stage's name, battle type icon and information text for the INFO tab, and the name and
 * icon for other battle modes. Each mode has its own refresh in stage_lv, and these end in the
 * same two helpers for icon and text. Facts about dungeons, guild regions and the tower come from
 * callbacks in stage_select_links, which may be unset and are tested before each call. The
 * information text combines the stage table with the player's recorded level, and part_info drives
 * both widgets once per shown stage.
 */
#include "world_map/stage_panel_info.h"

#include <algorithm>

#include "engine/game_object.h"
#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "ui/popup_widgets.h"
#include "world_map/map_mgr.h"
#include "world_map/map_sprites.h"
#include "world_map/stage_data.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_select_links.h"

namespace map::stage_select {

// One shared object, handed out by reference so that callbacks assigned anywhere are seen by every
// refresh here.
stage_select_links& stage_select_links::instance() {
  static stage_select_links links;
  return links;
}

}  // namespace map::stage_select

namespace map::stage_select::stage {
namespace {

using B = map_enum::battle_type;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

std::string replaced(std::string_view in_key, std::string_view in_0, std::string_view in_1 = {}) {
  // A copy, because text_of returns a reference to the language manager's own string and the
  // filling below changes the text in place.
  std::string text = text_of(in_key);
  ns_goods::fill_text(text, "{0}", in_0);
  ns_goods::fill_text(text, "{1}", in_1);
  return text;
}

// "{what is earned} : {amount}", empty for no amount.
std::string str_take(const std::string& in_what, int32_t in_amount) {
  // Callers join the lines with their own breaks, so an empty result leaves a blank line and does
  // not move the lines after it.
  if (in_amount <= 0) return {};
  return in_what + " : " + util_mgr::instance().str_num(in_amount);
}

}  // namespace

// --- name and icon ---

void stage_lv::awake() {
  img_battle_type_ = ns_popup::find_widget<engine::image>(owner(), "img_battle_type", TAG);
  txt_ = ns_popup::find_widget<engine::text>(owner(), "txt", TAG);
}

// The result reports the name only; a missing icon widget does not make the refresh fail.
bool stage_lv::refresh(const stage_data* in_stage) {
  if (!in_stage) return false;
  refresh_battle_type(static_cast<int32_t>(in_stage->battle_type()));
  return refresh_text(in_stage);
}

bool stage_lv::refresh_battle_type(int32_t in_battle_type) {
  engine::image* img = img_battle_type_.get();
  if (!img) return false;
  img->set_sprite(ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON,
                                                             map_sprites::get_battle_type_sprite(in_battle_type)));
  return true;
}

bool stage_lv::refresh_text(const stage_data* in_stage) {
  return in_stage && refresh_text(map_mgr::instance().str_stage_name_with_lv(in_stage, -1));
}

bool stage_lv::refresh_text(const std::string& in_name_with_lv) { return ns_popup::set_text_if(txt_.get(), in_name_with_lv); }

bool stage_lv::refresh_dungeon(int32_t in_scene_index) {
  const stage_select_links& links = stage_select_links::instance();
  if (in_scene_index == -1 || !links.dungeon_battle_type) return false;
  const int32_t battle_type = links.dungeon_battle_type(in_scene_index);
  // Both callbacks and the type are checked before the icon changes, so a refused scene keeps the
  // old icon together with the old name.
  if (battle_type < 0 || !links.dungeon_str_name_with_lv) return false;
  refresh_battle_type(battle_type);
  return refresh_text(links.dungeon_str_name_with_lv(in_scene_index));
}

bool stage_lv::refresh_dark_eye(int32_t in_scene_index) {
  const stage_select_links& links = stage_select_links::instance();
  const std::string name = links.dark_eye_str_name_with_lv ? links.dark_eye_str_name_with_lv(in_scene_index) : "";
  // An unset callback and a scene without a name end the same way, before the icon is touched.
  if (name.empty()) return false;
  refresh_battle_type(static_cast<int32_t>(B::OFFENSE));
  return refresh_text(name);
}

bool stage_lv::refresh_pvp(int32_t in_scene_index) {
  if (in_scene_index != ns_scene::scene_enum::PVP_BASIC) return false;
  refresh_battle_type(static_cast<int32_t>(B::VS));
  return refresh_text(text_of("PVP_BASIC"));
}

bool stage_lv::refresh_guild_battle(const stage_data* in_stage) {
  if (!in_stage) return false;
  const stage_select_links& links = stage_select_links::instance();
  const bool held = links.guild_region_has_holder && links.guild_region_has_holder(in_stage->index());
  // A region with a holder is shown as OFFENSE whatever the table says; without a holder, or
  // without the callback, the stage's own type is used. The name is written without a level.
  refresh_battle_type(static_cast<int32_t>(held ? B::OFFENSE : in_stage->battle_type()));
  return refresh_text(in_stage->name());
}

bool stage_lv::refresh_infinity_tower() {
  const stage_select_links& links = stage_select_links::instance();
  const int32_t floor = links.infinity_tower_floor ? links.infinity_tower_floor() : -1;
  // Floors count from 1, so the -1 of an unset callback fails the same test as an invalid floor.
  if (floor < 1) return false;
  // The type is optional: without its callback the previous icon stays and only the name is
  // written.
  if (links.infinity_tower_battle_type) refresh_battle_type(links.infinity_tower_battle_type(floor));
  return refresh_text(links.infinity_tower_str_name_with_floor ? links.infinity_tower_str_name_with_floor() : "");
}

// --- information text ---

void stage_info_ui::awake() {
  txt_ = ns_popup::find_widget<engine::text>(owner(), "txt", TAG);
  // Clears whatever text the widget was laid out with, so nothing stale shows before the first
  // refresh.
  set_text({});
}

int32_t stage_info_ui::shown_lv(const stage_data& in_stage) {
  const int32_t lv = stage_info_mgr::instance().get_lv(in_stage.index(), true, false);
  // With a top level of 15, a recorded 16 (top level cleared) arrives capped and shows as 15, and
  // the -1 of a stage without a record becomes 1. The inner max keeps the upper bound at 1 or
  // more, since std::clamp requires the bounds in order. The lookup passes false for adding, so
  // looking at a stage creates no record.
  return std::clamp(lv, 1, std::max(in_stage.max_lv(), 1));
}

bool stage_info_ui::refresh(const stage_data* in_stage) {
  if (!in_stage) return false;
  const int32_t lv = shown_lv(*in_stage);
  // The same clamped level feeds the level line and both amounts, so the gold and experience shown
  // belong to the level printed above them.
  return set_text(str_lv(lv, in_stage->max_lv()) + "\n" +
                  str_battle_type(static_cast<int32_t>(in_stage->battle_type())) + "\n" +
                  str_gold_take(in_stage, lv) + "\n" + str_exp_take(in_stage, lv));
}

bool stage_info_ui::set_text(const std::string& in_text) { return ns_popup::set_text_if(txt_.get(), in_text); }

std::string stage_info_ui::text() const { return txt_ ? txt_->get_text() : std::string(); }

std::string stage_info_ui::str_lv(int32_t in_lv, int32_t in_max_lv) {
  if (in_lv < 1) return {};
  return replaced("STAGE_INFO_LV", std::to_string(in_lv), std::to_string(in_max_lv));
}

std::string stage_info_ui::str_battle_type(int32_t in_battle_type) {
  return replaced("STAGE_INFO_BATTLE_TYPE", map_mgr::instance().str_battle_type(in_battle_type));
}

std::string stage_info_ui::str_gold_take(const stage_data* in_stage, int32_t in_lv) {
  if (!in_stage || in_lv <= 0) return {};
  // Worded as the map's gold filter: the name of gold, not of the goods type.
  const map_mgr& maps = map_mgr::instance();
  return str_take(maps.str_filter_name(map_enum::GOLD), maps.get_gold(in_stage->index(), in_lv));
}

std::string stage_info_ui::str_exp_take(const stage_data* in_stage, int32_t in_lv) {
  if (!in_stage || in_lv <= 0) return {};
  // The EXP text fills {0} of TAKE_OBJ first, and the finished phrase then goes in front of the
  // amount.
  return str_take(replaced("TAKE_OBJ", text_of("EXP")), map_mgr::instance().get_exp(in_stage->index(), in_lv));
}

// --- the part ---

void part_info::init() {
  stage_lv_ = ns_popup::find_widget<stage_lv>(owner(), "stage_lv", TAG);
  stage_info_ = ns_popup::find_widget<stage_info_ui>(owner(), "stage_info", TAG);
}

bool part_info::refresh(const logic::enums::obj_list& in_obj_list) {
  // The refreshed mark makes a return to this tab cheap: the call stops here until the panel
  // clears the mark for another pair.
  if (!in_obj_list || did_refresh() || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  // The scene only acts as a gate, as the content depends on the stage alone. A missing scene
  // reads as LOGIN and passes, and a missing stage reads as 0.
  if (util.convert_to_type<int32_t>(in_obj_list, 0, ns_scene::scene_enum::LOGIN) == -1) return false;
  const stage_data_ptr stage = stage_data_mgr::instance().get_item(util.convert_to_type<int32_t>(in_obj_list, 1, 0));
  if (!stage || !stage_lv_ || !stage_info_) return false;
  stage_lv_->refresh(stage.get());
  stage_info_->refresh(stage.get());
  // Marked only after both widgets were refreshed, so an unknown stage or a missing widget leaves
  // the part open to a later try.
  begin_refresh();
  return true;
}

}  // namespace map::stage_select::stage
