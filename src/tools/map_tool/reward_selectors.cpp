/*
 * Fills the appear type and reward type choices and composes the caption of a reward index. Names
 * come from the shared reward naming code, and the use counts from the map tool manager. A caption
 * is rebuilt from type and index on each call, so it shows the counts of that moment.
 */
#include "tools/map_tool/reward_selectors.h"

#include "goods/reward_util_str.h"
#include "tools/map_tool/map_tool_mgr.h"
#include "ui/pic_enums.h"

namespace ns_map_tool::control::reward::type {

namespace {

using r = ns_reward::reward_enum;

std::string map_tool_name(int32_t in_type, int32_t in_index) {
  return ns_reward::util_str().str_reward(in_type, in_index, true);
}

}  // namespace

std::vector<std::pair<appear_type::value, std::string>> appear_type::fill() const {
  return {{value::NORMAL, "확정"}, {value::SUB, "서브"}};
}

void reward_type::reset() { select(r::GOODS); }

bool reward_type::can_fill() const { return map_tool_mgr::instance().is_lang_loaded(); }

std::vector<std::pair<int32_t, std::string>> reward_type::fill() const {
  std::vector<std::pair<int32_t, std::string>> out;
  const ns_reward::util_str names;
  // Both ends are included, and a kind gets its entry whatever its name is.
  for (int32_t t = r::GOODS; t <= r::DUNGEON_KEY; ++t) out.emplace_back(t, names.str_reward(t));
  return out;
}

std::string reward_index::str_reward_count(int32_t in_type, int32_t in_index) {
  return "(" + map_tool_mgr::instance().str_reward_count(in_type, in_index) + ")";
}

std::string reward_index::str_trophy_random_add(int32_t in_index) {
  const map_tool_mgr& tool = map_tool_mgr::instance();
  return "(" + tool.str_reward_count(r::TROPHY_RANDOM, in_index) + "/" + tool.str_trophy_count(in_index) + ")";
}

bool reward_index::is_missing(int32_t in_type, int32_t in_index) const {
  // Uses the same lookup as str_caption, so a field is marked missing exactly when its caption
  // shows EMPTY.
  return map_tool_name(in_type, in_index).empty();
}

std::string reward_index::str_caption(int32_t in_type, int32_t in_index) {
  std::string text = map_tool_name(in_type, in_index);
  if (text.empty()) text = EMPTY;
  // The count is appended even after EMPTY, so an unnamed index still shows its uses.
  if (in_type == r::STORY_NOTE || in_type == r::OBJ_MAKE) text += str_reward_count(in_type, in_index);
  if (in_type == r::TROPHY_RANDOM) text += str_trophy_random_add(in_index);
  return text;
}

}  // namespace ns_map_tool::control::reward::type
