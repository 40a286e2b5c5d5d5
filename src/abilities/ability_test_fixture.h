#pragma once
// Tests only: the packaged ability table and English texts loaded, and the
// ability links emptied after each test.
#include <gtest/gtest.h>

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

  static ns_ability::ability_stat_data numbers(ns_ability::ability_enum::index in_index, float in_ratio,
                                               float in_prob = 1.0f, float in_cooltime = 10.0f,
                                               float in_duration = 3.0f, int32_t in_target_type = 2,
                                               float in_range_circle = -1.0f) {
    return ns_ability::ability_stat_data(in_index, in_ratio, in_prob, in_cooltime, in_duration, -1.0f,
                                         in_range_circle, in_target_type, -1);
  }
};
