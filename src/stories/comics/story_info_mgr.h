#pragma once
// ns_story::story_info_mgr: the comics of this game the player has seen,
// an owned_store reported with "story_add_req" and saved as STORY.
//
// A single instance created on first use. Main thread only.
#include <cstdint>
#include <vector>

#include "stories/comics/story_enum.h"
#include "stories/owned_store.h"

namespace ns_story {

using story_index_comparer = index_comparer<story_enum::index>;

class story_info_mgr final : public owned_store<story_enum::index> {
 public:
  // The stored record: the seen comics in arrival order.
  struct saved_data {
    static constexpr const char* CLASS_NAME = "ns_story.story_info_mgr+saved_data";
    std::vector<int32_t> items;
  };

  static story_info_mgr& instance();

 private:
  story_info_mgr() : owned_store(saved_data::CLASS_NAME, ns_save_data::save_data_enum::STORY) {}
  void send_add(story_enum::index in_index) override;
};

}  // namespace ns_story
