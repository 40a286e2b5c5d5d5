#pragma once
// ns_story::story_connect_mgr: the seen comics on the server.
// "story_add_req" reports one newly seen comic; a refusal is answered by
// "story_get_req", whose answer replaces the set. At login the basic-info
// answer's story section is read by story_retrieve.
//
// A single instance created on first use. Main thread only.
#include <string_view>

#include "network/packet_types.h"
#include "stories/comics/story_enum.h"

namespace ns_story {

// Reads the story rows of an answer into the seen set (no save, no send).
class util_packet_retrieve {
 public:
  // False when no row list could be read or it holds no rows.
  bool story_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

class story_connect_mgr {
 public:
  static constexpr std::string_view STORY_ADD_REQ = "story_add_req";
  static constexpr std::string_view STORY_GET_REQ = "story_get_req";

  static story_connect_mgr& instance();
  story_connect_mgr(const story_connect_mgr&) = delete;
  story_connect_mgr& operator=(const story_connect_mgr&) = delete;

  // The story section from the shared position, left on its "end".
  bool story_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.story_retrieve(in_fields, io_index);
  }
  // False without sending for NONE or without a uid.
  bool story_add(story_enum::index in_index);
  bool story_get();

  // A refusal (two fields or more, result 0 or less) refetches once.
  void onStoryAddAns(const lib_network::packet* in_fields);
  // A result of 1 or more with a whole list replaces the set; else nothing.
  void onStoryGetAns(const lib_network::packet* in_fields);

 private:
  story_connect_mgr() = default;

  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_story
