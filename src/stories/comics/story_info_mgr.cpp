/*
 * Creates the store of seen comics on first use and sends its additions through story_connect_mgr.
 */
#include "stories/comics/story_info_mgr.h"

#include "stories/comics/story_connect_mgr.h"

namespace ns_story {

story_info_mgr& story_info_mgr::instance() {
  static story_info_mgr one;
  return one;
}

void story_info_mgr::send_add(story_enum::index in_index) { story_connect_mgr::instance().story_add(in_index); }

}  // namespace ns_story
