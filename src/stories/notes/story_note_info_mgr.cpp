/*
 * Gives the store its server report: push_data calls send_add only after adding a new index, and
 * only when asked to send.
 */
#include "stories/notes/story_note_info_mgr.h"

#include "stories/notes/story_note_connect_mgr.h"

namespace ns_story_note {

story_note_info_mgr& story_note_info_mgr::instance() {
  static story_note_info_mgr one;
  return one;
}

void story_note_info_mgr::send_add(story_note_enum::index in_index) {
  story_note_connect_mgr::instance().story_note_add(in_index);
}

}  // namespace ns_story_note
