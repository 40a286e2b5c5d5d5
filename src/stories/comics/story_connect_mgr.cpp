/*
 * Keeps the seen set held by story_info_mgr in step with the server. Both requests go out through
 * set_sync with their answers bound to this single instance. A refused add leads to a get, whose
 * handler only refills the set and sends nothing, so the exchange ends there.
 */
#include "stories/comics/story_connect_mgr.h"

#include "network/answer_rows.h"
#include "stories/comics/story_info_mgr.h"
#include "stories/set_sync.h"

namespace ns_story {

bool util_packet_retrieve::story_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return set_sync::read_rows(in_fields, io_index, [](int32_t in_index) {
    story_info_mgr::instance().push_data(static_cast<story_enum::index>(in_index), false, false);
  });
}

story_connect_mgr& story_connect_mgr::instance() {
  static story_connect_mgr one;
  return one;
}

bool story_connect_mgr::story_add(story_enum::index in_index) {
  return set_sync::send_add(STORY_ADD_REQ, in_index,
                            ns_network::answer_rows::bind_answer(*this, &story_connect_mgr::onStoryAddAns));
}

bool story_connect_mgr::story_get() {
  return set_sync::send_get(STORY_GET_REQ,
                            ns_network::answer_rows::bind_answer(*this, &story_connect_mgr::onStoryGetAns));
}

void story_connect_mgr::onStoryAddAns(const lib_network::packet* in_fields) {
  if (set_sync::is_refused_add(in_fields)) story_get();
}

void story_connect_mgr::onStoryGetAns(const lib_network::packet* in_fields) {
  if (!set_sync::is_whole_get(in_fields)) return;
  // Cleared only once the answer has passed the check, so a failed or partial get leaves the seen
  // set as it was.
  story_info_mgr::instance().reset();
  int position = 1;
  story_retrieve(in_fields, position);
}

}  // namespace ns_story
