#pragma once
// Every reward (a type and an index) that a packaged table names: the
// boxes' contents, the stages' rewards (the packed stage table is its
// source form, a tool test keeps them equal), the missions' and the
// crafting rows' rewards, what shop rows and trophies cost, the keys boxes
// open with and the trophies a random-trophy list draws from.
#include <rapidjson/document.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "engine/json_read.h"
#include "support/build_paths.h"
#include "ui/pic_enums.h"

namespace e2e_support {

// (type, index) -> who names it.
using named_reward_map = std::map<std::pair<int32_t, int32_t>, std::set<std::string>>;

inline rapidjson::Document content_json(const std::string& in_path) {
  std::ifstream file(std::string(build_paths::content_source_dir()) + "/" + in_path);
  std::stringstream text;
  text << file.rdbuf();
  rapidjson::Document doc;
  doc.Parse(text.str().c_str());
  return doc;
}

inline named_reward_map named_rewards() {
  using r = ns_reward::reward_enum;
  named_reward_map out;
  // A table's rows name a reward by a type column (or a fixed type) and an index column.
  struct column_pair {
    const char* table;
    const char* type;  // nullptr: every row names `fixed`
    int32_t fixed;
    const char* index;
    bool may_be_none = false;  // an index of -1 names nothing
  };
  constexpr column_pair COLUMNS[] = {
      {"reward_box_reward", "r_t", 0, "r_i"}, {"reward_box_reward", nullptr, r::REWARD_BOX, "b_i"},
      {"reward_box", nullptr, r::REWARD_BOX_KEY, "k_i"}, {"mission_daily", "r_t", 0, "r_i"},
      {"mission_level", "r_t", 0, "r_i"},    {"obj_make", "r_t", 0, "r_i"},
      {"shop", nullptr, r::GOODS, "g_t"},    {"trophy", "c_t", 0, "c_i"},
      {"trophy_reward_list", nullptr, r::TROPHY, "l_1", true},
      {"trophy_reward_list", nullptr, r::TROPHY, "l_2", true},
      {"trophy_reward_list", nullptr, r::TROPHY, "l_3", true},
  };
  for (const column_pair& each : COLUMNS) {
    const rapidjson::Document doc = content_json(std::string("data/") + each.table + ".json");
    const rapidjson::Value* rows = doc.IsObject() ? engine::json_read::read_array(doc, "infos") : nullptr;
    if (rows == nullptr) {
      out[{r::NONE, -1}].insert(std::string(each.table) + " (no rows)");
      continue;
    }
    int32_t at = -1;
    for (const rapidjson::Value& row : rows->GetArray()) {
      ++at;
      if (!row.IsObject()) continue;
      const int32_t type = each.type ? engine::json_read::read_int(row, each.type, r::NONE) : each.fixed;
      const int32_t index = engine::json_read::read_int(row, each.index, -1);
      if (index == -1 && each.may_be_none) continue;
      out[{type, index}].insert(std::string(each.table) + " row " + std::to_string(engine::json_read::read_int(row, "i", at)) + " " + each.index);
    }
  }
  // A stage's reward is a [type, index, value] triple, per level and for its guild battle.
  const rapidjson::Document stages = content_json("data_src/stage.json");
  const auto add_triple = [&out](const rapidjson::Value& in_triple, const std::string& in_who) {
    if (in_triple.IsArray() && in_triple.Size() >= 2 && in_triple[0].IsInt() && in_triple[1].IsInt())
      out[{in_triple[0].GetInt(), in_triple[1].GetInt()}].insert(in_who);
  };
  if (const rapidjson::Value* list = stages.IsObject() ? engine::json_read::read_array(stages, "stages") : nullptr)
    for (const rapidjson::Value& stage : list->GetArray()) {
      if (!stage.IsObject()) continue;
      const std::string who = "stage " + std::to_string(engine::json_read::read_int(stage, "index", -1));
      if (const rapidjson::Value* rewards = engine::json_read::read_array(stage, "rewards"))
        for (const rapidjson::Value& reward : rewards->GetArray())
          if (reward.IsObject() && reward.HasMember("reward")) add_triple(reward["reward"], who + " reward");
      if (stage.HasMember("guild") && stage["guild"].IsObject() && stage["guild"].HasMember("reward"))
        add_triple(stage["guild"]["reward"], who + " guild reward");
    }
  else
    out[{r::NONE, -1}].insert("stage table (no stages)");
  return out;
}

}  // namespace e2e_support
