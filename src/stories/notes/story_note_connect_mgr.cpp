/*
 * Keeps the held notes in step with the server. A new note goes out as an add request; when its
 * answer counts as refused, the full list is requested, and that answer replaces the set. Both
 * requests carry a callback bound to this single instance, which leads the answer back to the
 * matching handler here.
 */
#include "stories/notes/story_note_connect_mgr.h"

#include "network/answer_rows.h"
#include "stories/notes/story_note_info_mgr.h"
#include "stories/set_sync.h"

namespace ns_story_note {

namespace set_sync = ns_story::set_sync;

bool util_packet_retrieve::story_note_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return set_sync::read_rows(in_fields, io_index, [](int32_t in_index) {
    // Both flags stay false, as the rows come from the server: sending would report back each note
    // it has just listed. Negative and repeated indexes are dropped by push_data.
    story_note_info_mgr::instance().push_data(static_cast<story_note_enum::index>(in_index), false, false);
  });
}

story_note_connect_mgr& story_note_connect_mgr::instance() {
  static story_note_connect_mgr one;
  return one;
}

bool story_note_connect_mgr::story_note_add(story_note_enum::index in_index) {
  return set_sync::send_add(STORY_NOTE_ADD_REQ, in_index,
                            ns_network::answer_rows::bind_answer(*this, &story_note_connect_mgr::onStoryNoteAddAns));
}

bool story_note_connect_mgr::story_note_get() {
  return set_sync::send_get(STORY_NOTE_GET_REQ,
                            ns_network::answer_rows::bind_answer(*this, &story_note_connect_mgr::onStoryNoteGetAns));
}

void story_note_connect_mgr::onStoryNoteAddAns(const lib_network::packet* in_fields) {
  if (set_sync::is_refused_add(in_fields)) story_note_get();
}

void story_note_connect_mgr::onStoryNoteGetAns(const lib_network::packet* in_fields) {
  if (!set_sync::is_whole_get(in_fields)) return;
  // Emptied only after the check above, so an answer it turns down leaves the held notes alone,
  // and before the rows are read, since push_data only adds and would keep notes the server no
  // longer lists.
  story_note_info_mgr::instance().reset();
  int position = 1;
  story_note_retrieve(in_fields, position);
}

}  // namespace ns_story_note
