#pragma once
// The note viewer (STORY_NOTE_VIEWER): one note's picture, loaded by path
// and placed under the picture parent. Parameters: the story set and the
// note index. It hides the currency bar while shown and, once closed,
// raises story_note_mgr's viewer_hide and the stage result's note event.
// A note without a picture (no record, the TIRN set, a template that does
// not load) leaves the viewer shown and empty; it closes as usual.
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "stories/comics/story_enum.h"
#include "ui/popup.h"

namespace ns_story_note {

class story_note_viewer : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "story_note.story_note_viewer";
  static constexpr std::string_view IMG_TRANSFORM = "img_transform";

  bool set_info(const obj_list& in_obj_list) override;
  // The popup's show; when it succeeds the currency bar is hidden.
  bool show(bool in_use_tween) override;
  // The popup's removal; when it succeeds the hide events are raised.
  bool hide_internal() override;

  // "CLOSE_HELP" with the click word; false without the text.
  bool set_text_close_help();
  // Drops any note and asks for the set's picture; false when none is asked for.
  bool load_note(ns_story::story_enum::type in_type, int32_t in_index);
  void onNoteLoadComplete(const std::string& in_path);
  // False when no note was held.
  bool dispose_note();

  engine::game_object* note_obj() const { return note_obj_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::game_object> img_transform_;
  engine::ref<engine::text> txt_close_help_;
  engine::ref<engine::game_object> note_obj_;
};

}  // namespace ns_story_note
