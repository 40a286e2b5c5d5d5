// Ranged attacks land: once the login has loaded the tables, every row of
// the bullet table has a projectile template carrying the view its kind
// flies with, and in a played stage battle the projectiles the units fire
// reach their targets and take hp off them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bullet_templates.h"
#include "combat/bullet_data.h"
#include "combat/bullet_factory.h"
#include "combat/bullet_img.h"
#include "combat/bullet_links.h"
#include "combat/bullet_local_data.h"
#include "combat/bullet_obj_data.h"
#include "combat/bullet_particle.h"
#include "combat/projectile_script.h"
#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "stage_play.h"
#include "units/unit.h"

namespace {

class ranged_attack : public e2e_support::composed_client_test {};

TEST_F(ranged_attack, every_bullet_row_has_a_template_with_its_view) {
  ASSERT_TRUE(to_the_map());
  const ns_bullet::local_data& table = ns_bullet::local_data::instance();
  ASSERT_NE(table.index_list(), nullptr);
  ASSERT_FALSE(table.index_list()->empty());
  bool saw_image = false, saw_particle = false;
  for (const int32_t index : *table.index_list()) {
    SCOPED_TRACE("bullet " + std::to_string(index));
    const std::string path = ns_bullet::bullet_factory::PATH_FORMAT + table.find_data_using_index(index)->filename();
    ASSERT_TRUE(engine::has_template(path)) << path;
    engine::game_object* made = engine::instantiate(path, nullptr);
    ASSERT_NE(made, nullptr);
    if (client::is_particle_bullet(index)) {
      saw_particle = true;
      const auto* view = made->get_component<ns_bullet::bullet_particle>();
      ASSERT_NE(view, nullptr);
      ASSERT_NE(view->projectile_, nullptr);
      EXPECT_TRUE(view->projectile_->init());
      EXPECT_TRUE(engine::has_template(view->projectile_->template_projectile_particle_));
      EXPECT_TRUE(engine::has_template(view->projectile_->template_impact_particle_));
    } else {
      saw_image = true;
      EXPECT_NE(made->get_component<ns_bullet::bullet_img>(), nullptr);
    }
    engine::destroy(made);
  }
  // The packaged table has both kinds.
  EXPECT_TRUE(saw_image);
  EXPECT_TRUE(saw_particle);
}

TEST_F(ranged_attack, fired_projectiles_hurt_their_targets_in_a_played_battle) {
  // Hero 0, a kind that fires bullets, owned, put in the stage party beside
  // heroes 31 and 3, who hit without projectiles.
  ASSERT_TRUE(script_basic_info("|2|0|4|31|2|0|1|3|end|", "|2|0|4|31|2|0|1|3|2|0|2|0|end|"));

  // Every arrival goes through the hit path's bullet form; a projectile's
  // (bullet index other than none) is counted when it took hp off its target.
  auto& links = ns_bullet::bullet_links::instance();
  const auto hurt = links.hurt;
  ASSERT_TRUE(hurt);
  int projectile_hits = 0;
  links.hurt = [&](ns_unit::unit& io_target, const ns_bullet::bullet_obj_data& in_record) {
    const int32_t before = io_target.hp();
    const bool done = hurt(io_target, in_record);
    if (in_record.bullet_index() != ns_bullet::bullet_enum::NONE && io_target.hp() < before) ++projectile_hits;
    return done;
  };
  auto play = std::make_unique<client::stage_play>(app_, 1, 7, true);
  const bool done = run_until([&] { return play->is_done(); }, 60 * 60 * 8, 1);
  links.hurt = hurt;
  ASSERT_TRUE(done) << "stuck at " << client::stage_play::step_name(play->current_step());
  EXPECT_EQ(play->current_step(), client::stage_play::step::RESULT_CLEAR);
  EXPECT_GT(projectile_hits, 0);
}

}  // namespace
