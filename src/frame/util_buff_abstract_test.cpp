/*
 * Checks the per-scene flags on the unforced, forced and no-scene paths.
 */
#include "frame/util_buff_abstract.h"

#include <gtest/gtest.h>

namespace lib_util_buff {
namespace {

// The base constructor is protected, so a derived type is needed to create one.
class test_util_buff final : public util_buff_abstract {};

constexpr util_buff_abstract::scene_index GAME = 3;
constexpr util_buff_abstract::scene_index NONE = util_buff_abstract::SCENE_NONE;

TEST(util_buff_abstract_test, each_scene_is_rebuilt_once_unless_forced) {
  test_util_buff buff;
  EXPECT_FALSE(buff.did_refresh(GAME));
  EXPECT_EQ(buff.check_refresh(GAME, false), 1);
  EXPECT_TRUE(buff.did_refresh(GAME));
  EXPECT_EQ(buff.check_refresh(GAME, false), 0);
  // Forcing gives 1 although the flag is already set, and does so again on a repeat.
  EXPECT_EQ(buff.check_refresh(GAME, true), 1);
  EXPECT_EQ(buff.check_refresh(GAME, true), 1);
  // Scene 4 was not marked, so marking scene 3 must not show up there.
  EXPECT_FALSE(buff.did_refresh(GAME + 1));
}

TEST(util_buff_abstract_test, no_scene_is_never_remembered) {
  test_util_buff buff;
  EXPECT_EQ(buff.set_refresh(NONE), 0);
  EXPECT_EQ(buff.check_refresh(NONE, false), 1);
  EXPECT_EQ(buff.check_refresh(NONE, false), 1);
  EXPECT_FALSE(buff.did_refresh(NONE));
}

}  // namespace
}  // namespace lib_util_buff
