#pragma once
// What the progress store needs beyond its subsystem's table: the story-note
// store it fills from cleared stages, and the stage requests that send a
// reward receipt. Filled once at start-up (app/); an empty link is skipped.
#include <cstdint>
#include <functional>

namespace map {

struct stage_reward_receipt {
  int32_t stage_index = -1;
  int32_t list_index = -1;
  int32_t stage_lv = -1;
  int32_t reward_type = -1;
  int32_t reward_index = -1;
  int64_t reward_value = -1;
  int32_t appear_type = 0;
  bool is_received = false;
};

struct stage_info_links {
  // Whether the story-note store holds that note.
  std::function<bool(int32_t in_note_index)> has_story_note;
  // Records the note with saving and sending to the server.
  std::function<void(int32_t in_note_index)> push_story_note;
  // Sends "stage_reward_receive2_req" for a taken reward entry.
  std::function<void(const stage_reward_receipt& in_receipt)> send_reward_receive;

  static stage_info_links& instance();
};

}  // namespace map
