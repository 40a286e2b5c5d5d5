#pragma once
// The three selectors of a reward: its appear type ("확정" NORMAL, "서브"
// SUB), its reward type (every named kind from GOODS 0 to DUNGEON_KEY 25,
// filled once the language table is loaded) and its index field, whose
// caption is the reward's map-tool name in black, or "emptry" in red when
// the index names nothing, with the use counts of story notes, object
// making and trophy lists after it. The guild tab uses the last two too.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frame/shared_enums.h"
#include "tools/map_tool/tab_widgets.h"

namespace ns_map_tool::control::reward::type {

class appear_type : public choice_list<map::map_enum::reward_appear_type> {
 public:
  using value = map::map_enum::reward_appear_type;
  value select_appear_type() const { return selected(value::NORMAL); }
  void set_select_appear_type(value in_type) { select(in_type); }
  void reset() { select(value::NORMAL); }

 protected:
  std::vector<std::pair<value, std::string>> fill() const override;
  value out_of_range() const override { return value::NORMAL; }
};

class reward_type : public choice_list<int32_t> {
 public:
  // -1 out of range or without a dropdown.
  int32_t select_reward_type() const { return selected(-1); }
  void set_select_reward_type(int32_t in_type) { select(in_type); }
  void reset();

 protected:
  bool can_fill() const override;
  std::vector<std::pair<int32_t, std::string>> fill() const override;
  int32_t out_of_range() const override { return -1; }
};

class reward_index : public index_field {
 public:
  static constexpr const char* EMPTY = "emptry";
  int32_t select_reward_index() const { return select_index(); }
  // The caption of (type, index): name or "emptry", then the count suffix.
  static std::string str_caption(int32_t in_type, int32_t in_index);
  static std::string str_reward_count(int32_t in_type, int32_t in_index);
  static std::string str_trophy_random_add(int32_t in_index);

 protected:
  std::string make_caption(int32_t in_type, int32_t in_index) const override { return str_caption(in_type, in_index); }
  bool is_missing(int32_t in_type, int32_t in_index) const override;
};

}  // namespace ns_map_tool::control::reward::type
