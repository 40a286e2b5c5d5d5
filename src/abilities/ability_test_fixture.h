#pragma once
// Tests only: the packaged ability table and English texts loaded, and the
// ability links emptied after each test.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "abilities/ability_links.h"
#include "abilities/ability_local_data.h"
#include "abilities/ability_stat_data.h"
#include "frame/lang_mgr.h"

class ability_test : public ::testing::Test {
 protected:
  void SetUp() override {
    lang_mgr::instance().init(true);
    ASSERT_EQ(ns_ability::local_data::instance().load_data(), 1);
  }
  void TearDown() override { ns_ability::ability_links::instance().reset_to_defaults(); }

  // An ability table whose only rows are the given indices, as chance
  // abilities without sub type or base; the other positions are gaps.
  static std::string chance_ability_table(std::initializer_list<int32_t> in_indices) {
    const int32_t last = in_indices.size() == 0 ? -1 : std::max(in_indices);
    std::string rows;
    for (int32_t index = 0; index <= last; ++index) {
      const bool used = std::find(in_indices.begin(), in_indices.end(), index) != in_indices.end();
      if (index > 0) rows += ",";
      rows += used ? "{\"i\": " + std::to_string(index) + ", \"t\": 0, \"s_t\": -1, \"b_i\": -1, \"e_t\": 1}" : "null";
    }
    return "{\"infos\":[" + rows + "]}";
  }

  static ns_ability::ability_stat_data numbers(ns_ability::ability_enum::index in_index, float in_ratio,
                                               float in_prob = 1.0f, float in_cooltime = 10.0f,
                                               float in_duration = 3.0f, int32_t in_target_type = 2,
                                               float in_range_circle = -1.0f) {
    return ns_ability::ability_stat_data(in_index, in_ratio, in_prob, in_cooltime, in_duration, -1.0f,
                                         in_range_circle, in_target_type, -1);
  }
};
