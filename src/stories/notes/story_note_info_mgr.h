#pragma once
// ns_story_note::story_note_info_mgr: the notes of this game the player
// owns (an index without a table row too), an owned_store reported with
// "story_note_add_req" and saved as STORY_NOTE.
//
// A single instance created on first use. Main thread only.
#include <cstdint>
#include <vector>

#include "stories/notes/story_note_enum.h"
#include "stories/owned_store.h"

namespace ns_story_note {

using story_note_index_comparer = ns_story::index_comparer<story_note_enum::index>;

class story_note_info_mgr final : public ns_story::owned_store<story_note_enum::index> {
 public:
  // The stored record: the owned notes in arrival order.
  struct saved_data {
    static constexpr const char* CLASS_NAME = "ns_story_note.story_note_info_mgr+saved_data";
    std::vector<int32_t> items;
  };

  static story_note_info_mgr& instance();

 private:
  story_note_info_mgr() : owned_store(saved_data::CLASS_NAME, ns_save_data::save_data_enum::STORY_NOTE) {}
  void send_add(story_note_enum::index in_index) override;
};

}  // namespace ns_story_note
