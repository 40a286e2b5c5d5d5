#pragma once
// ns_story_note::story_note_connect_mgr: the owned notes on the server.
// "story_note_add_req" reports one newly owned note; a refusal is answered
// by "story_note_get_req", whose answer replaces the set. At login the
// basic-info answer's note section is read by story_note_retrieve.
//
// A single instance created on first use. Main thread only.
#include <string_view>

#include "network/packet_types.h"
#include "stories/notes/story_note_enum.h"

namespace ns_story_note {

// Reads the note rows of an answer into the owned set (no save, no send).
class util_packet_retrieve {
 public:
  // False when no row list could be read or it holds no rows.
  bool story_note_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

class story_note_connect_mgr {
 public:
  static constexpr std::string_view STORY_NOTE_ADD_REQ = "story_note_add_req";
  static constexpr std::string_view STORY_NOTE_GET_REQ = "story_note_get_req";

  static story_note_connect_mgr& instance();
  story_note_connect_mgr(const story_note_connect_mgr&) = delete;
  story_note_connect_mgr& operator=(const story_note_connect_mgr&) = delete;

  bool story_note_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.story_note_retrieve(in_fields, io_index);
  }
  // False without sending for NONE or without a uid.
  bool story_note_add(story_note_enum::index in_index);
  bool story_note_get();

  void onStoryNoteAddAns(const lib_network::packet* in_fields);
  void onStoryNoteGetAns(const lib_network::packet* in_fields);

 private:
  story_note_connect_mgr() = default;

  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_story_note
