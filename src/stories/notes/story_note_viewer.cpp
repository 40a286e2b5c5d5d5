/*
 * Shows one note's picture and tells others when the viewer closes. set_info reads the set and
 * index, load_note turns them into a path and starts the load, and the completion callback places
 * the picture under the parent found in init. At most one picture is held at a time. Showing and
 * removal run the base popup's step first and send their events only if it succeeded.
 */
#include "stories/notes/story_note_viewer.h"

#include "battle/stage_battle/stage_result_links.h"
#include "frame/game_event_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_lang.h"
#include "goods/text_fill.h"
#include "engine/templates.h"
#include "stories/notes/story_note_mgr.h"
#include "stories/viewer_load.h"
#include "ui/popup_widgets.h"

namespace ns_story_note {

using ns_story::story_enum;

void story_note_viewer::init() {
  img_transform_ = owner()->find_child(IMG_TRANSFORM);
  txt_close_help_ = ns_popup::find_widget<engine::text>(owner(), "txt_close_help", TAG);
  // The help line starts inactive; its text is still filled in by the next call.
  if (txt_close_help_) txt_close_help_->owner()->set_active(false);
  set_text_close_help();
  ns_popup::close_on_click(*this, TAG);
}

bool story_note_viewer::set_text_close_help() {
  const std::string text = ns_goods::filled_text(lang_mgr::instance().get_text("CLOSE_HELP"),
                                                 util_lang::instance().str_click());
  return ns_popup::set_text_if(txt_close_help_.get(), text);
}

bool story_note_viewer::set_info(const obj_list& in_obj_list) {
  story_enum::type type = story_enum::ZV;
  int32_t index = 0;
  if (!ns_story::viewer_load::take_params(in_obj_list, type, index)) return false;
  // Without a picture the viewer still shows, empty, and closes as usual.
  load_note(type, index);
  return true;
}

bool story_note_viewer::load_note(story_enum::type in_type, int32_t in_index) {
  // Dropped before the path is known, so a set without pictures or a failed load leaves the viewer
  // empty rather than showing the former note.
  dispose_note();
  const story_note_mgr& notes = story_note_mgr::instance();
  std::string path;
  if (in_type == story_enum::VARO) path = notes.get_path(static_cast<story_note_enum::index>(in_index));
  // ZV index 2 gives ".../zv_type/3". For a set matching neither test, or an index without a
  // record, the path stays empty.
  if (in_type == story_enum::ZV) path = notes.get_path_zv(static_cast<story_note_enum::zv_index>(in_index));
  return ns_story::viewer_load::load(TAG, path, this,
                                     [this](const std::string& in_path) { onNoteLoadComplete(in_path); });
}

void story_note_viewer::onNoteLoadComplete(const std::string& in_path) {
  if (!img_transform_) return;
  // Needed although load_note has already dropped the old picture: if two loads were requested
  // before either completed, the second picture would otherwise be added on top of the first.
  dispose_note();
  note_obj_ = engine::instantiate(in_path, img_transform_.get());
}

bool story_note_viewer::dispose_note() {
  if (!note_obj_) return false;
  engine::destroy(note_obj_.get());
  // Clearing the reference makes a repeated call return false instead of destroying the same
  // object twice.
  note_obj_ = nullptr;
  return true;
}

bool story_note_viewer::show(bool in_use_tween) {
  // A show the base refuses leaves the currency bar as it was.
  if (!popup::show(in_use_tween)) return false;
  game_event_mgr::instance().dispatch_goods_visible(false);
  return true;
}

bool story_note_viewer::hide_internal() {
  if (!popup::hide_internal()) return false;
  // Both events go out after the base removal, so their listeners run with the popup already gone:
  // first the note manager's, then the stage result's. Neither dispatch uses this object's
  // members.
  story_note_mgr::instance().dispatch_viewer_hide();
  ns_scene_game::stage_result_events::instance().event_story_note_viewer_hide.dispatch();
  return true;
}

}  // namespace ns_story_note
