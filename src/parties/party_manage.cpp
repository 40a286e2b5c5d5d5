/*
 * Keeps a scene chooser, a set chooser and three tabbed parts working on the same party set. An
 * accepted set_info stores the origin scene and stage, lines up the choosers and shows the party
 * tab; after that, a tab click or a chooser's event ends in refresh_current_part, which works out
 * the edited scene and set afresh. In region mode these come from the stored origin, otherwise
 * from the choosers. Because the code also moves the choosers itself, select_quietly raises a flag
 * that makes their handlers ignore such moves.
 */
#include "parties/party_manage.h"

#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "parties/converter_scene_sort_type_mgr.h"
#include "parties/party_info_mgr.h"
#include "parties/party_links.h"
#include "parties/party_mgr.h"
#include "parties/party_set_widgets.h"
#include "frame/scene_mgr.h"

namespace ns_party {

namespace {

using map::stage_select::party_set::bind_click;
using map::stage_select::party_set::find_ref;
using map::stage_select::party_set::set_shown;

// Ties a tab type to its tab node, the text key of its label, its part node and the text key of
// its help line. The node names must match those in the popup's template.
struct tab_row {
  party_manage::type tab_type;
  const char* tab;
  const char* label;
  const char* part;
  const char* help;
};

constexpr tab_row TAB_ROWS[] = {
    {party_manage::PARTY, "item_party", "PARTY_SET2", "party", "PARTY_SET_HELP"},
    {party_manage::SOLDIER, "item_soldier", "SOLDIER_PARTY", "soldier", "SOLDIER_SET_HELP"},
    {party_manage::EQUIPMENT, "item_equipment", "EQUIPMENT_EQUIP", "equipment", "EQUIPMENT_EQUIP_HELP"},
};

// Gives null for a type without a row; set_help then leaves the old help line standing.
const tab_row* row_of(party_manage::type in_type) {
  for (const tab_row& row : TAB_ROWS)
    if (row.tab_type == in_type) return &row;
  return nullptr;
}

// Answers false while there is no scene manager, so no guild request goes out then.
bool is_guild_scene(int32_t in_scene) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_guild_scene(in_scene);
}

}  // namespace

void party_manage::init() {
  set_hide_when_click_dark_layer(false);
  txt_help_ = find_ref<engine::text>(this, "txt_help");
  img_dark_ = find_ref<engine::image>(this, "img_dark");
  sort_scene_ = find_ref<sort_scene>(this, "sort_scene");
  sort_set_ = find_ref<sort_set>(this, "sort_set");
  bind_click<party_manage>(this, "btn_close", &party_manage::onCloseClick);
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  if (tabs) {
    for (const tab_row& row : TAB_ROWS) {
      // The type is copied for the click handler, which runs long after this loop has ended.
      const type t = row.tab_type;
      part_base_.add_tab(t, tabs, row.tab, [this, t] { onClickTab(t); }, lang_mgr::instance().get_text(row.label));
      part_base_.add_part(t, contents, row.part);
    }
  }
  set_visible_dark(false);
}

bool party_manage::add_event() {
  if (!popup::add_event()) return false;
  listen(party_mgr::instance().event_dark_visible, this, &party_manage::onDarkVisible);
  // The choosers are optional here: a missing one is not listened to, though set_info refuses to
  // open without the scene chooser.
  if (sort_scene* chooser = sort_scene_.get()) listen(chooser->event_refresh, this, &party_manage::onSortSceneRefresh);
  if (sort_set* chooser = sort_set_.get()) listen(chooser->event_refresh, this, &party_manage::onSortSetRefresh);
  return true;
}

bool party_manage::remove_event() { return popup::remove_event(); }

bool party_manage::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2 || !sort_scene_) return false;
  const util_mgr& util = util_mgr::instance();
  // A value that can't be read becomes -1, which is refused below for the scene and means no
  // region for the stage.
  const int32_t scene = util.convert_to_type<int32_t>(in_obj_list, 0, -1);
  int32_t stage = util.convert_to_type<int32_t>(in_obj_list, 1, -1);
  if (scene == -1) return false;
  const auto& is_region = party_links::instance().is_my_region;
  // With no link set, no stage counts as a region and the popup opens with its choosers.
  if (is_region && is_region(scene, stage)) {
    sort_scene_->hide();
    if (sort_set* chooser = sort_set_.get()) chooser->hide();
  } else {
    // A scene the chooser does not list would leave the popup editing another scene.
    const ns_sort::sort_enum::type entry = converter_scene_sort_type_mgr::instance().get_sort_type(scene);
    if (entry == ns_sort::sort_enum::NONE || sort_scene_->get_list_index(entry) < 0) return false;
    // A scene without a current set gives a negative index; the chooser then starts on set 0.
    const int32_t current = party_info_mgr_my::instance().get_current_set_index(scene);
    sort_scene_->show();
    select_quietly(sort_scene_.get(), entry);
    refresh_sort_set(scene, current < 0 ? 0 : current);
    // Outside region mode the stage has no meaning, so the parts receive -1 whatever the caller
    // passed.
    stage = -1;
  }
  // The origin has to be stored before set_part: the refresh inside it asks is_my_region, which
  // reads these two fields. Set later, the first refresh would use the previous origin. A refused
  // list returns above and leaves them as they were.
  origin_scene_index_ = scene;
  origin_stage_index_ = stage;
  set_part(PARTY);
  send_guild_party_get(scene);
  return true;
}

bool party_manage::hide(bool in_use_tween) {
  const bool hidden = popup::hide(in_use_tween);
  // The origin is still -1 when no opening list was accepted, and then there is no scene whose
  // views need rebuilding.
  if (origin_scene_index_ != -1) party_mgr::instance().dispatch_my_team_remake(origin_scene_index_);
  return hidden;
}

void party_manage::dispose() {
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

void party_manage::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  refresh_current_part();
  set_help(in_type);
}

// Every refresh carries the scene and set being edited, which may have
// changed: a part that keeps its content between refreshes rebuilds.
bool party_manage::refresh_current_part() {
  if (part_interface* part = part_base_.current_part()) part->reset_did_refresh();
  return part_base_.refresh_current_part_using_params(edit_scene_index(), origin_stage_index_, edit_set_index());
}

void party_manage::refresh_sort_set(int32_t in_scene, int32_t in_set) {
  sort_set* chooser = sort_set_.get();
  if (!chooser) return;
  // The chooser must be filled for the scene before an entry is selected, since the entries depend
  // on the scene. One that can't be filled is hidden.
  if (!chooser->refresh(in_scene)) {
    chooser->hide();
    return;
  }
  chooser->show();
  const int32_t entry = party_mgr::convert_sort_type_from_set(in_scene, in_set);
  select_quietly(chooser, static_cast<ns_sort::sort_enum::type>(entry));
}

void party_manage::set_help(type in_type) {
  const tab_row* row = row_of(in_type);
  if (engine::text* txt = txt_help_.get(); txt && row) txt->set_text(lang_mgr::instance().get_text(row->help));
}

void party_manage::send_guild_party_get(int32_t in_scene) {
  // The flag limits this to one request per popup object, even when the player moves between
  // several guild scenes.
  if (did_send_guild_party_get_ || game_info_mgr::instance().is_guild_mode() || !is_guild_scene(in_scene)) return;
  did_send_guild_party_get_ = true;
  if (const auto& party_get = party_links::instance().guild_party_get) party_get(-1);
}

void party_manage::set_visible_dark(bool in_is_visible) { set_shown(img_dark_.get(), in_is_visible); }

bool party_manage::is_my_region() const {
  const auto& is_region = party_links::instance().is_my_region;
  return is_region && is_region(origin_scene_index_, origin_stage_index_);
}

int32_t party_manage::edit_scene_index() const {
  // Region mode comes first because the hidden scene chooser may still stand on some other scene.
  if (is_my_region()) return origin_scene_index_;
  const sort_scene* chooser = sort_scene_.get();
  return chooser ? converter_scene_sort_type_mgr::instance().get_scene_index(chooser->current_sort_type()) : -1;
}

int32_t party_manage::edit_set_index() const {
  if (is_my_region()) return 0;
  const sort_set* chooser = sort_set_.get();
  return chooser ? chooser->current_set_index() : -1;
}

void party_manage::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

void party_manage::onSortSceneRefresh(ns_sort::sort_enum::type in_sort_type) {
  if (is_selecting_) return;
  const int32_t scene = converter_scene_sort_type_mgr::instance().get_scene_index(in_sort_type);
  if (scene == -1) return;
  // The new scene starts on set 0, as the former set number may not exist there. The set chooser
  // moves quietly, so the part is refreshed once, by the next line, and not twice.
  refresh_sort_set(scene, 0);
  refresh_current_part();
  send_guild_party_get(scene);
}

void party_manage::onSortSetRefresh(ns_sort::sort_enum::type) {
  if (!is_selecting_) refresh_current_part();
}

void party_manage::onDarkVisible(bool in_is_visible) { set_visible_dark(in_is_visible); }

// The flag covers events raised during the call, so the caller must refresh the part itself
// afterwards. Without it, set_info would refresh the parts before the new origin is stored.
void party_manage::select_quietly(sort_abstract* in_chooser, ns_sort::sort_enum::type in_sort_type) {
  is_selecting_ = true;
  in_chooser->set_current_sort_type(in_sort_type);
  is_selecting_ = false;
}

}  // namespace ns_party
