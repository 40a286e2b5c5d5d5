// Every unit kind the tables name (each hero, soldier and monster) and every
// skeleton of the content has a figure of the art set whose frames the
// installed package holds, with its reason; so a battle, a menu or a story
// never shows a kind as its stand-in box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/art_set.h"
#include "engine/figure_set.h"
#include "engine/skeleton_animation.h"
#include "engine/text_resource.h"
#include "units/unit_mgr.h"

namespace {

using ns_unit::unit_enum;

class content_figures : public e2e_support::composed_client_test {
 protected:
  // What is wrong with the figure: empty when it draws from installed frames.
  static std::string problem(const std::string& in_name) {
    const engine::figure_row_ptr figure = engine::find_figure(in_name);
    if (!figure) return in_name + ": no row";
    if (!figure->stand_in.empty()) return in_name + ": a stand-in";
    if (figure->why.empty()) return in_name + ": no reason";
    if (!figure->series("idle")) return in_name + ": no idle";
    for (const auto& [anim, series] : figure->anims)
      for (const engine::figure_frame& f : series.frames)
        if (!std::filesystem::is_regular_file(f.file)) return in_name + ": " + anim + " lacks " + f.file;
    return {};
  }
};

TEST_F(content_figures, every_hero_soldier_monster_and_skeleton_has_installed_frames) {
  if (!engine::art_set::current().root_found()) GTEST_SKIP() << "the art set is not installed";
  ASSERT_TRUE(reached_scene("lobby"));
  const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  std::vector<std::string> wrong;
  int kinds = 0;
  for (unit_enum::unit_type type : {unit_enum::HERO, unit_enum::SOLDIER, unit_enum::MONSTER})
    for (int32_t index = 0; index < 1000; ++index) {
      if (units.get_unit_local_data(type, index) == nullptr) continue;
      ++kinds;
      if (std::string p = problem(units.get_figure_name(type, index)); !p.empty()) wrong.push_back(p);
    }
  EXPECT_GT(kinds, 100);
  const std::filesystem::path skeletons = std::filesystem::path(engine::content_dir()) / "skeleton";
  for (const auto& entry : std::filesystem::directory_iterator(skeletons)) {
    const std::string name = entry.path().stem().string();
    // A buff shows its own icon; its skeleton's row says so.
    if (name == "buff_icon") continue;
    if (std::string p = problem(engine::skeleton_figure_name(name)); !p.empty()) wrong.push_back(p);
  }
  EXPECT_TRUE(wrong.empty()) << testing::PrintToString(wrong);
}

}  // namespace
