#pragma once
// ns_story_note::story_note_info_mgr: the notes of this game the player
// owns. It lives in memory and on the game server: replaced by the server's
// list at every login and after a refused add, growing by push_data in
// between. Its save asks the save registry for STORY_NOTE, which writes
// nothing to the device.
//
// A single instance created on first use. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/save_data_interface.h"
#include "stories/notes/story_note_enum.h"
#include "stories/owned_set.h"

namespace ns_story_note {

using story_note_index_comparer = ns_story::index_comparer<story_note_enum::index>;

class story_note_info_mgr final : public ns_save_data::save_data_interface {
 public:
  using index = story_note_enum::index;

  // The stored record: the owned notes in arrival order.
  struct saved_data {
    static constexpr const char* CLASS_NAME = "ns_story_note.story_note_info_mgr+saved_data";
    std::vector<int32_t> items;
  };

  static story_note_info_mgr& instance();
  story_note_info_mgr() = default;
  story_note_info_mgr(const story_note_info_mgr&) = delete;
  story_note_info_mgr& operator=(const story_note_info_mgr&) = delete;

  bool is_exist(index in_index) const { return items_.is_exist(in_index); }
  // Owns a note. False, nothing done, for a negative index or an owned note.
  // Otherwise adds it (an index without a table row too), saves when asked
  // and reports it with "story_note_add_req" when asked. True.
  bool push_data(index in_index, bool in_need_save, bool in_is_send_server);
  bool reset() override;
  const std::vector<index>& index_list() const { return items_.index_list(); }
  int32_t count() const { return items_.count(); }

  std::vector<uint8_t> save_to_data() override;
  bool load_from_data(const std::vector<uint8_t>& in_bytes) override;
  bool save() override;

 private:
  ns_story::owned_set<index> items_;
};

}  // namespace ns_story_note
