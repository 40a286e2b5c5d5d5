#pragma once
// The story viewer (STORY_VIEWER): one comic, page by page. Parameters: the
// story set and the comic index. The arrows turn the pages and read the
// numbers of the pages they lead to; the skip asks first; the start (on the
// last page) closes it. Closing raises story_mgr's event_end. The back key
// (the hub's skip_confirm) closes the skip question or asks it.
// A comic without pages (no template, or one that does not load) leaves
// the viewer shown and empty with its buttons as laid out.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "stories/comics/story_enum.h"
#include "stories/comics/story_img.h"
#include "ui/btn_labels.h"
#include "ui/popup.h"

namespace ns_story {

class story_viewer : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "story.story_viewer";
  static constexpr std::string_view IMG_TRANSFORM = "img_transform";

  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_obj_list) override;
  // Raises event_end first when anyone listens, then closes.
  bool hide(bool in_use_tween) override;
  void dispose() override;

  // Asks for the set's comic; false when none is asked for.
  bool load_story(story_enum::type in_type, int32_t in_story_index);
  void onStoryLoadComplete(const std::string& in_path);
  bool refresh();
  void refresh_btn_state();
  void refresh_page();
  // False when no comic was held.
  bool dispose_story();

  void onPrevClick();
  void onNextClick();
  void onSkipClick();
  void onStartClick();
  void onSkip();
  void onSkipConfirm();

  story_img* story() const { return story_.get(); }

 protected:
  void init() override;

 private:
  // Nothing while opening or closing; else the click sound. True to go on.
  bool take_click() const;
  void onSkipConfirmed(const obj_list&) { onSkip(); }

  engine::ref<engine::game_object> img_transform_;
  engine::ref<btn_arrow> btn_prev_;
  engine::ref<btn_arrow> btn_next_;
  engine::ref<engine::game_object> btn_skip_;
  engine::ref<engine::game_object> btn_start_;
  engine::ref<story_img> story_;
};

}  // namespace ns_story
