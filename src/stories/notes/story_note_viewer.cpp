#include "stories/notes/story_note_viewer.h"

#include "battle/stage_battle/stage_result_links.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/log_mgr.h"
#include "frame/resource_loader.h"
#include "frame/util_lang.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "engine/templates.h"
#include "stories/notes/story_note_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_story_note {

using ns_story::story_enum;

void story_note_viewer::init() {
  img_transform_ = owner()->find_child(IMG_TRANSFORM);
  txt_close_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_close_help", TAG);
  if (txt_close_help_) txt_close_help_->owner()->set_active(false);
  set_text_close_help();
}

bool story_note_viewer::set_text_close_help() {
  const std::string text = ns_goods::filled_text(lang_mgr::instance().get_text("CLOSE_HELP"),
                                                 util_lang::instance().str_click());
  return ns_popup::set_text_if(txt_close_help_.get(), text);
}

bool story_note_viewer::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& util = util_mgr::instance();
  const auto type = util.convert_to_type<story_enum::type>(in_obj_list, 0, story_enum::ZV);
  const auto index = util.convert_to_type<int32_t>(in_obj_list, 1, 0);
  if (index < 0) return false;
  battle_mgr::instance().set_is_sleep_mode(false);
  // Without a picture the viewer still shows, empty, and closes as usual.
  if (!load_note(type, index))
    log_mgr::instance().log_error(TAG, "no note for set " + std::to_string(type) + " index " + std::to_string(index));
  return true;
}

bool story_note_viewer::load_note(story_enum::type in_type, int32_t in_index) {
  dispose_note();
  const story_note_mgr& notes = story_note_mgr::instance();
  std::string path;
  if (in_type == story_enum::VARO) path = notes.get_path(static_cast<story_note_enum::index>(in_index));
  if (in_type == story_enum::ZV) path = notes.get_path_zv(static_cast<story_note_enum::zv_index>(in_index));
  ns_loader::resource_loader* loader = ns_loader::resource_loader::instance();
  if (path.empty() || !loader) return false;
  const engine::ref<story_note_viewer> self = this;
  return loader->load(
             path,
             [self](const std::string& in_path, const ns_factory::object_template&, const obj_list&) {
               if (self) self->onNoteLoadComplete(in_path);
             },
             nullptr) == 1;
}

void story_note_viewer::onNoteLoadComplete(const std::string& in_path) {
  if (!img_transform_) return;
  dispose_note();
  note_obj_ = engine::instantiate(in_path, img_transform_.get());
}

bool story_note_viewer::dispose_note() {
  if (!note_obj_) return false;
  engine::destroy(note_obj_.get());
  note_obj_ = nullptr;
  return true;
}

bool story_note_viewer::show(bool in_use_tween) {
  if (!popup::show(in_use_tween)) return false;
  game_event_mgr::instance().dispatch_goods_visible(false);
  return true;
}

bool story_note_viewer::hide_internal() {
  if (!popup::hide_internal()) return false;
  story_note_mgr::instance().dispatch_viewer_hide();
  ns_scene_game::stage_result_events::instance().event_story_note_viewer_hide.dispatch();
  return true;
}

}  // namespace ns_story_note
