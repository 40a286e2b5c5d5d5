// Once the login has loaded the packaged tables, every object template they
// and the battles' own rows name for what a battle draws besides its units
// is registered: each stage's background and field in the battle and in the
// stage select, each mode scene's, every effect and particle kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/dark_eye/dark_eye_mgr.h"
#include "battle/stage_battle/scene_game.h"
#include "combat/effect_factory.h"
#include "combat/effect_mgr.h"
#include "combat/particle_factory.h"
#include "combat/particle_mgr.h"
#include "composed_client_fixture.h"
#include "engine/templates.h"
#include "frame/scene_enum.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/team_overview_backdrop.h"

namespace {

using backdrop = map::stage_select::stage::mid::backdrop;

// The scene's path with its "{0}" filled.
std::string filled(std::string_view in_format, int32_t in_index) {
  std::string out(in_format);
  out.replace(out.find("{0}"), 3, std::to_string(in_index));
  return out;
}

class battle_looks : public e2e_support::composed_client_test {};

TEST_F(battle_looks, every_background_effect_and_particle_the_tables_name_has_a_template) {
  ASSERT_TRUE(to_the_map());
  std::vector<std::string> named;
  const map::map_mgr& maps = map::map_mgr::instance();
  const map::stage_data_mgr& stages = map::stage_data_mgr::instance();
  ASSERT_GT(stages.count(), 0);
  for (const int32_t index : stages.index_list()) {
    const map::stage_data* stage = stages.get_item(index).get();
    named.push_back(filled(ns_scene_game::scene_game::PATH_BG, maps.get_bg_index(stage)));
    named.push_back(filled(ns_scene_game::scene_game::PATH_FIELD, maps.get_field_index(stage)));
    named.push_back(backdrop::path_of_index(backdrop::kind::BG, maps.get_bg_index(stage)));
    named.push_back(backdrop::path_of_index(backdrop::kind::FIELD, maps.get_field_index(stage)));
  }
  // The mode scenes' pictures, as the stage select and the scenes ask for them.
  for (int32_t scene = 0; scene < ns_scene::scene_enum::END; ++scene) {
    for (const backdrop::kind kind : {backdrop::kind::BG, backdrop::kind::FIELD})
      named.push_back(backdrop::path_of_scene(kind, scene));
    const ns_dark_eye::dark_eye_mgr& dark_eye = ns_dark_eye::dark_eye_mgr::instance();
    named.push_back(dark_eye.get_path_real_bg(scene));
    named.push_back(dark_eye.get_path_real_field(scene));
  }
  for (int32_t type = 0; type < ns_effect::effect_enum::END; ++type)
    if (const ns_effect::effect_info* row = ns_effect::effect_mgr::instance().get_effect_info(type))
      named.push_back(ns_effect::effect_factory::PATH_FORMAT + row->filename());
  for (int32_t type = 0; type < ns_particle::particle_enum::END; ++type)
    named.push_back(ns_particle::particle_factory::PATH_FORMAT + ns_particle::particle_mgr::get_filename(type));
  int checked = 0;
  for (const std::string& path : named) {
    if (path.empty()) continue;  // a scene without a picture of its own
    ++checked;
    EXPECT_TRUE(engine::has_template(path)) << path;
  }
  EXPECT_GT(checked, 40);
}

}  // namespace
