#include "stories/tutorials/cinema_intro_scripts.h"

#include <gtest/gtest.h>

namespace {

using ns_tutorial::tuto_type_cinema_intro_3;

// Both offsets and the distance go to the nearest whole number, halves to
// the even one, and the time stays within 0.1 to 3 s.
TEST(cinema_intro_scripts, the_walk_to_the_crystal_takes_the_rounded_distance_within_its_bounds) {
  struct walk {
    float x, y, seconds;
  };
  for (const walk& w : {walk{10.5f, -0.5f, 0.1f},    // at the crystal
                        walk{10.0f, -0.5f, 0.1f},    // half a unit: rounds to 0
                        walk{9.0f, -0.5f, 2.0f},     // 1.5 rounds to 2
                        walk{9.5f, -1.5f, 1.0f},     // the root of 2 rounds to 1
                        walk{8.5f, 1.0f, 3.0f},      // (2, -2): the root of 8 rounds to 3
                        walk{0.0f, -0.5f, 3.0f}}) {  // far away: at most 3 s
    EXPECT_FLOAT_EQ(tuto_type_cinema_intro_3::walk_time(w.x, w.y), w.seconds) << w.x << ", " << w.y;
  }
}

}  // namespace
