#pragma once
// ns_tutorial::tuto_type_story: the base of the story scripts. A story
// tutorial is recorded as finished (and reported) the moment its script is
// made, so leaving in the middle never replays it unasked; its talks are
// spoken by the story's own speakers.
#include <string>

#include "engine/sprite.h"
#include "ui/tuto_type_abstract.h"

namespace ns_tutorial {

class tuto_type_story : public tuto_type_abstract {
 public:
  // The base set_talk with the speaker's name and portrait.
  bool set_talk(const std::string& in_str, bool in_is_add_mask_touch_event, bool in_is_set_mask,
                tutorial_enum::msg_dir in_dir, tutorial_enum::talk_index in_talk_index, bool in_is_tip);
  using tuto_type_abstract::set_talk;

  // The localised name of the speaker (key = its enumerator name); "" for
  // any other value.
  static std::string str_name(int32_t in_index);
  // The speaker's portrait in the TALK_PIC atlas; null for any other value.
  static engine::sprite_ptr get_pic(int32_t in_index);

 protected:
  explicit tuto_type_story(tutorial_enum::index in_type) : tuto_type_abstract(in_type, true) {}

 private:
  void on_made() override;
};

}  // namespace ns_tutorial
