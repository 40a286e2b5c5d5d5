/*
 * Checks the toast shown when a hero enters or leaves a party slot. The fixture writes a hero
 * table and a language table of its own, has both managers load them, and owns the two heroes.
 * Each step then changes one slot through the party store and compares the toast with the hero's
 * name, "in" or "out", and the particle for that hero.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/lang_mgr.h"
#include "frame/test_content_dir.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "parties/party_set_test_support.h"

namespace {

using S = ns_scene::scene_enum;

// Hero 1's row takes the second particle (name_sub_type 1), hero 0's the first;
// the packaged hero table has no row of the second kind.
class placement_notice : public party_set_test::editor_fixture {
 protected:
  void SetUp() override {
    editor_fixture::SetUp();
    test_content_dir content;
    content.write("data/hero", R"({"infos":[{"i":0,"n":"H0","b_h":300,"t":0,"r":0},)"
                               R"({"i":1,"n":"H1","b_h":300,"t":0,"r":0,"n_s_t":1}]})");
    content.write("lang/lang_eng", R"({"infos":[{"i":"DEPLOY_NOTICE","s":"{0} in{1}"},)"
                                   R"({"i":"UNEQUIP_NOTICE","s":"{0} out{1}"},)"
                                   R"({"i":"NAME_SUB_3","s":"-first"},{"i":"NAME_SUB_4","s":"-second"}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
    own({0, 1});
  }
  // Both managers are singletons, so what SetUp loaded would outlive the test; they are loaded
  // again once the base fixture is torn down.
  void TearDown() override {
    editor_fixture::TearDown();
    lang_mgr::instance().init(true);
    ns_unit::hero::local_data::instance().load_data();
  }
  std::string placed(int32_t in_slot, int32_t in_hero) {
    party_test::store().party_set(S::GAME, 0, in_slot, in_hero, false, false, true, false);
    step(2);
    return toast();
  }
  static std::string name(int32_t in_hero) { return ns_unit::hero::hero_mgr::instance().str_name(in_hero); }
};

TEST_F(placement_notice, the_particle_follows_the_hero_rows_name_sub_type) {
  EXPECT_EQ(placed(0, 1), name(1) + " in-second");
  EXPECT_EQ(placed(1, 0), name(0) + " in-first");
  // Slot 0 still holds hero 1 from the first step. Emptying it with -1 must therefore name the
  // hero that leaves, with that hero's own particle.
  EXPECT_EQ(placed(0, -1), name(1) + " out-second");
}

}  // namespace
