/*
 * Checks the atlas table, the manager, the per-atlas data and the packaged content. The fixture
 * tests write small JSON atlases into a test content directory and load them through a manager of
 * their own, so entries made by one test cannot affect another. The last test writes nothing and
 * checks the real table against the content it finds.
 */
#include "frame/atlas_mgr.h"

#include <gtest/gtest.h>

#include "frame/atlas_info.h"
#include "frame/sprite_name_common.h"
#include "frame/test_content_dir.h"

namespace {

using ns_atlas::atlas_enum;
using ns_atlas::atlas_mgr;

TEST(atlas_info_mgr, table_rows_and_refusals) {
  auto& info = ns_atlas::atlas_info_mgr::instance();
  EXPECT_EQ(info.get_path(atlas_enum::HERO_BIG_PIC), "pic/hero");
  EXPECT_EQ(info.get_filename(atlas_enum::HERO_BIG_PIC), "hero_big");
  EXPECT_EQ(info.get_filename(atlas_enum::TALK_PIC), "talk");
  EXPECT_EQ(info.get_item(atlas_enum::NONE), nullptr);
  EXPECT_EQ(info.get_item(atlas_enum::END), nullptr);
  EXPECT_EQ(info.get_path(atlas_enum::NONE), "");
  // This runs on the program-wide instance, so the refused call must leave no END row behind for
  // other tests, which the next line checks.
  EXPECT_EQ(info.init_item(atlas_enum::END, "x", ""), 0);
  EXPECT_EQ(info.get_item(atlas_enum::END), nullptr);
  EXPECT_EQ(atlas_mgr::make_path("general/common", "common2"), "atlas/general/common/common2");
}

class atlas_mgr_test : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, and members are destroyed in reverse order, so
  // the manager goes before the content directory.
  test_content_dir content_;
  atlas_mgr mgr_;
};

TEST_F(atlas_mgr_test, finds_sprites_by_name_first_position_wins) {
  // The list has a null at position 1 and "1" at positions 2 and 3, so the lookups run over a gap
  // and a duplicate.
  content_.write("atlas/pic/hero/hero", R"({"sprites": ["0", null, "1", "1", "2"]})");
  ns_atlas::atlas_data* data = mgr_.load(atlas_enum::HERO_PIC);
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->is_loaded());
  engine::sprite_ptr one = mgr_.get_sprite(atlas_enum::HERO_PIC, "1");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->name, "1");
  EXPECT_EQ(one, data->get_sprite("1"));
  EXPECT_NE(one, mgr_.load(atlas_enum::HERO_PIC)->get_sprite("2"));
  // "01" and "1 " must miss although "1" exists: names are compared as exact text, neither as
  // numbers nor trimmed.
  for (const char* miss : {"", "3", "01", "1 "}) EXPECT_EQ(mgr_.get_sprite(atlas_enum::HERO_PIC, miss), nullptr) << miss;
}

TEST_F(atlas_mgr_test, get_sprite_never_loads) {
  content_.write("atlas/general/common/common", R"({"sprites": ["slot-empty"]})");
  // The file is already in place, so null here shows that the lookup did not go and read it.
  EXPECT_EQ(mgr_.get_sprite(atlas_enum::COMMON, "slot-empty"), nullptr);
  EXPECT_EQ(mgr_.get_item(atlas_enum::COMMON), nullptr);
  mgr_.load(atlas_enum::COMMON);
  EXPECT_NE(mgr_.get_sprite(atlas_enum::COMMON, "slot-empty"), nullptr);
}

TEST_F(atlas_mgr_test, loads_once_and_never_retries_a_missing_atlas) {
  content_.write("atlas/pic/hero/hero", R"({"sprites": ["0"]})");
  ns_atlas::atlas_data* first = mgr_.load(atlas_enum::HERO_PIC);
  // With the file gone, a second read could not succeed, so an equal pointer below proves the
  // entry was reused.
  content_.remove("atlas/pic/hero/hero");
  EXPECT_EQ(mgr_.load(atlas_enum::HERO_PIC), first);  // answered from the entry
  EXPECT_NE(mgr_.get_sprite(atlas_enum::HERO_PIC, "0"), nullptr);

  EXPECT_EQ(mgr_.load(atlas_enum::SHOP), nullptr);  // no file
  ASSERT_NE(mgr_.get_item(atlas_enum::SHOP), nullptr);
  EXPECT_FALSE(mgr_.get_item(atlas_enum::SHOP)->is_loaded());
  // The file now exists, but the failed entry made above still decides the answer.
  content_.write("atlas/contents/shop/shop", R"({"sprites": ["tab-normal"]})");
  EXPECT_EQ(mgr_.load(atlas_enum::SHOP), nullptr);
  EXPECT_EQ(mgr_.get_sprite(atlas_enum::SHOP, "tab-normal"), nullptr);
}

TEST_F(atlas_mgr_test, refuses_unknown_types_and_empty_texts) {
  content_.write("atlas/pic/hero/hero", R"({"sprites": ["0"]})");
  EXPECT_EQ(mgr_.load(atlas_enum::NONE), nullptr);
  EXPECT_EQ(mgr_.load(atlas_enum::HERO_PIC, "", "hero"), nullptr);
  EXPECT_EQ(mgr_.load(atlas_enum::HERO_PIC, "pic/hero", ""), nullptr);
  EXPECT_EQ(mgr_.get_item(atlas_enum::HERO_PIC), nullptr);  // refusals make no entry
}

TEST(atlas_data, set_info_needs_both_arrays_and_lookup_stays_in_bounds) {
  ns_atlas::atlas_data data;
  EXPECT_EQ(data.get_sprite("a"), nullptr);
  // Names without a sprite array are refused with 0, and the data stays unloaded.
  EXPECT_EQ(data.set_info(std::nullopt, std::vector<std::string>{"a"}), 0);
  EXPECT_FALSE(data.is_loaded());
  auto a = std::make_shared<const engine::sprite>(engine::sprite{"a", "s"});
  // More names than sprites: a name past the sprite array finds nothing.
  EXPECT_EQ(data.set_info(std::vector<engine::sprite_ptr>{a}, std::vector<std::string>{"a", "b"}), 1);
  EXPECT_EQ(data.get_sprite("a"), a);
  EXPECT_EQ(data.get_sprite("b"), nullptr);
}

// The packaged atlases hold what the start-up loads and the shared names.
TEST(atlas_content, start_up_atlases_load_and_shared_names_resolve) {
  atlas_mgr mgr;
  // The loop takes every row, not only those flagged for start-up, and EXPECT lets it go on after
  // a failure, so one run names each atlas that does not load.
  for (const ns_atlas::atlas_row& row : ns_atlas::atlas_table())
    EXPECT_NE(mgr.load(row.type), nullptr) << row.filename;
  using c1 = ns_atlas::sprite_name_common;
  using c2 = ns_atlas::sprite_name_common2;
  for (std::string_view name : {c1::GOODS_GOLD, c1::REWARD_BOX_5, c1::UPGRADE_INGREDINET_A, c1::SLOT_EMPTY,
                                c1::GUILD_SYMBOL_BUFF_TEAM_3})
    EXPECT_NE(mgr.get_sprite(atlas_enum::COMMON, name), nullptr) << name;
  EXPECT_NE(mgr.get_sprite(atlas_enum::COMMON2, c2::STAGE_LINE_GUILD_TEAM_3), nullptr);
  EXPECT_NE(mgr.get_sprite(atlas_enum::HERO_PIC, "0"), nullptr);
}

}  // namespace
