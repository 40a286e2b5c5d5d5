#pragma once
// ns_story::story_info_mgr: the comics of this game the player has seen. It
// lives in memory and on the game server: replaced by the server's list at
// every login and after a refused add, growing by push_data in between. Its
// save asks the save registry for STORY, which writes nothing to the device.
//
// A single instance created on first use. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "frame/save_data_interface.h"
#include "stories/comics/story_enum.h"
#include "stories/owned_set.h"

namespace ns_story {

using story_index_comparer = index_comparer<story_enum::index>;

class story_info_mgr final : public ns_save_data::save_data_interface {
 public:
  using index = story_enum::index;

  // The stored record: the seen comics in arrival order.
  struct saved_data {
    static constexpr const char* CLASS_NAME = "ns_story.story_info_mgr+saved_data";
    std::vector<int32_t> items;
  };

  static story_info_mgr& instance();
  story_info_mgr() = default;
  story_info_mgr(const story_info_mgr&) = delete;
  story_info_mgr& operator=(const story_info_mgr&) = delete;

  bool is_exist(index in_index) const { return items_.is_exist(in_index); }
  // Marks a comic seen. False, nothing done, for a negative index or a seen
  // comic. Otherwise adds it, saves when asked and reports it with
  // "story_add_req" when asked (a new player's report is not sent). True.
  bool push_data(index in_index, bool in_need_save, bool in_is_send_server);
  // Empties the set and asks for a save. True.
  bool reset() override;
  const std::vector<index>& index_list() const { return items_.index_list(); }
  int32_t count() const { return items_.count(); }

  std::vector<uint8_t> save_to_data() override;
  // False, nothing changed, for bytes that do not hold a whole record.
  bool load_from_data(const std::vector<uint8_t>& in_bytes) override;
  bool save() override;

 private:
  owned_set<index> items_;
};

}  // namespace ns_story
