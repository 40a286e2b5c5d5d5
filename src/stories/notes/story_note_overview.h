#pragma once
// The note overview (STORY_NOTE_OVERVIEW): the number and name of a note the
// player does not own yet, as "'{number}_{name}'". Parameter: the note.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "stories/notes/story_note_tables.h"
#include "ui/popup.h"

namespace ns_story_note {

class story_note_overview : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "story_note.story_note_overview";

  // False without a parameter, for NONE or a note without a record.
  bool set_info(const obj_list& in_obj_list) override;
  // False without the record or the text.
  bool set_name(const story_note_data* in_record);

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_name_;
};

}  // namespace ns_story_note
