/*
 * Checks how set_base_stat derives attackable layers, bullets and the capped reach from small
 * hand-made rows.
 */
#include "units/unit_local_data.h"

#include <gtest/gtest.h>

#include "units/unit_links.h"

namespace ns_unit {
namespace {

using apt = unit_enum::attack_pos_type;

class far_reaching_kind : public unit_local_data {
 public:
  bool is_range_exception_type() const override { return true; }
};

// Growth is set to 0 so that in_b_a alone decides whether the kind can attack.
unit_json_data row(int32_t in_b_a, int32_t in_a_t, int32_t in_r, int32_t in_p_t) {
  unit_json_data data;
  data.b_a = in_b_a;
  data.l_a = 0;
  data.a_t = in_a_t;
  data.r = in_r;
  data.p_t = in_p_t;
  return data;
}

TEST(unit_local_data_test, attackable_layers) {
  struct layer_case {
    unit_json_data data;
    apt expect;
  };
  // The first case has no attack and yields NONE although its a_t is 2. Those with -1 derive the
  // layer from range and position; the last has attack 10 and takes 2 directly as SKY.
  const layer_case cases[] = {
      {row(0, 2, 0, 0), apt::NONE},     {row(10, -1, 0, 0), apt::GROUND}, {row(10, -1, 0, 1), apt::BOTH},
      {row(10, -1, 1, 0), apt::BOTH},   {row(10, 2, 0, 0), apt::SKY},
  };
  for (const layer_case& c : cases) {
    unit_local_data kind;
    ASSERT_TRUE(kind.set_base_stat(&c.data));
    EXPECT_EQ(kind.base_stat()->attack_pos_type, c.expect) << c.data.b_a << " " << c.data.a_t << " " << c.data.p_t;
  }
}

TEST(unit_local_data_test, reach_cap_bullets_and_defaults) {
  // Of the three indices 4, -1 and 6 the test expects two entries with 6 as the second, so the
  // negative one has to be dropped.
  unit_links::instance().bullet_indices_of = [](int32_t in_type) {
    return in_type == 0 ? std::vector<int32_t>{4, -1, 6} : std::vector<int32_t>{};
  };
  unit_json_data data = row(10, -1, 0, 0);
  data.ra_o = 9.5f;
  data.bu_t = 0;
  unit_local_data kind;
  kind.set_base_stat(&data);
  EXPECT_EQ(kind.base_stat()->range_offset, 7.0f);
  ASSERT_EQ(kind.base_stat()->bullet_info_list().size(), 2u);
  EXPECT_EQ(kind.base_stat()->bullet_info_list()[1].bullet_index(), 6);
  EXPECT_EQ(kind.base_stat()->knock_back_distance, 0.0f);
  EXPECT_EQ(kind.base_stat()->move_speed, -1.0f);
  EXPECT_EQ(kind.attack_ratio(), 0.0f);  // no stat ratio record
  EXPECT_EQ(kind.base_stat()->get_base_stat(stat_enum::CRITICAL_PROB), 0);

  // The same row keeps its 9.5 here, because this kind is exempt from the cap.
  far_reaching_kind exception;
  exception.set_base_stat(&data);
  EXPECT_EQ(exception.base_stat()->range_offset, 9.5f);
  // unit_links is a shared instance, so the stub would otherwise stay in place for later tests.
  unit_links::instance().reset_to_defaults();
}

}  // namespace
}  // namespace ns_unit
