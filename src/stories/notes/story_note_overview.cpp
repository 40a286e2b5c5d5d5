/*
 * Fills the overview's single text from the note passed as parameter 0. The text is found once in
 * init, and set_info looks up the record and hands it to set_name.
 */
#include "stories/notes/story_note_overview.h"

#include "frame/util_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_story_note {

void story_note_overview::init() {
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  ns_popup::close_on_click(*this, TAG);
}

bool story_note_overview::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const auto index =
      util_mgr::instance().convert_to_type<story_note_enum::index>(in_obj_list, 0, story_note_enum::INDEX1);
  if (index == story_note_enum::NONE) return false;
  // The shared pointer keeps the record alive while set_name works on the raw one.
  const auto record = story_note_data_mgr::instance().get_item(index);
  // A note without a record still shows, with the template's text.
  return !record || set_name(record.get());
}

bool story_note_overview::set_name(const story_note_data* in_record) {
  if (!in_record || !txt_name_) return false;
  // The quotes are part of the shown text: INDEX3 with the name "Abc" reads '03_Abc'.
  txt_name_->set_text("'" + in_record->str_index() + "_" + in_record->name() + "'");
  return true;
}

}  // namespace ns_story_note
