/*
 * Prepares the surroundings in which hero screen tests run and gives them short ways to read the
 * result. SetUp loads a small language table, connects the hero links, registers the templates and
 * makes a root object; make then places a template under that root and runs a frame. The static
 * readers look children up by path and accept a null root, so a missing object turns into a failed
 * comparison instead of a crash.
 */
#pragma once
// Tests only: the hero growth fixture with the hero screens' texts (their
// placeholders visible), the hero stat pipeline linked, the screens'
// templates registered, and readers of the object tree.
#include <string>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/hero_screen_templates.h"
#include "heroes/hero_growth_test_fixture.h"
#include "heroes/hero_links.h"
#include "heroes/hero_stat_util.h"

namespace hero_screens_test {

using heroes_test::hero_enum;

// A derived fixture calls this SetUp before its own preparation and this TearDown after its own
// cleanup, since it builds on the texts, links and root made here.
class fixture : public heroes_test::growth_fixture {
 protected:
  void SetUp() override {
    growth_fixture::SetUp();
    // The short texts let a test read the filled values off a label: INGREDIENT_NEED with "Card",
    // 2 and 5 reads "Card 2/5".
    content_.write("lang/lang_eng", R"({"infos":[)"
                                    R"({"i":"HERO_NAME_3","s":"Matilda"},{"i":"ERROR_NONE","s":"Error"},)"
                                    R"({"i":"LV","s":"Lv.{0}"},{"i":"MAX_LV_VALUE","s":"Max {0}"},)"
                                    R"({"i":"EXP_BUY_DESC","s":"{0} to {1} of {2}, {3} exp"},)"
                                    R"({"i":"LEVELUP_NOTI","s":"Level {0}{1}"},{"i":"LEVEL_UP_MAX_HELP","s":"At the cap"},)"
                                    R"({"i":"AWAKENING","s":"Awakening"},{"i":"GOLD_AWAKENING","s":"Gold"},)"
                                    R"({"i":"AWAKENING_CONFIRM","s":"Sure?"},{"i":"AWAKENING_DESC1","s":"Desc1"},)"
                                    R"({"i":"STAR_ADD_DESC2","s":"Cap +{0}"},{"i":"STAR_ADD_DESC3","s":"Opens [{0}]"},)"
                                    R"({"i":"AWAKENING_LV_FAIL","s":"Needs {0}, now {1}"},)"
                                    R"({"i":"AWAKENING_LV_FAIL2","s":"Needs {0}, now {1}"},)"
                                    R"({"i":"AWAKENING_LV","s":"A{0}"},{"i":"GOLD_AWAKENING_LV","s":"G{0}"},)"
                                    R"({"i":"INGREDIENT_NEED","s":"{0} {1}/{2}"},{"i":"CARD","s":"Card"},)"
                                    R"({"i":"UPGRADE_INGREDIENT_C","s":"Stone C"},{"i":"UPGRADE_INGREDIENT_B","s":"Stone B"},)"
                                    R"({"i":"TRANSCEDENCE_MAX_HELP","s":"Done"},{"i":"LEVELUP_MOVE","s":"Level up"},)"
                                    R"({"i":"CONFIRM","s":"OK"},{"i":"HERO_GRADE","s":"S{0}"},)"
                                    R"({"i":"AWAKENING_MAX_HELP","s":"Fully awakened"},{"i":"NAME_SUB_4","s":"s"},)"
                                    R"({"i":"INGREDIENT_SHORTAGE","s":"{0}{1}: {2} of {3}"},)"
                                    R"({"i":"SKILL_NAME_0","s":"Fireball"},{"i":"SKILL_BRIEF_0","s":"Burns"})"
                                    "]}");
    // The table has to be written before this call. On a failure the assertion leaves SetUp here,
    // with root_ still null.
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    auto& links = ns_unit::hero::hero_links::instance();
    // The stat rules answer with a number, and just 1 counts as success for the link.
    links.refresh_stat = [](const ns_unit::hero::hero_stat_request& in_request) {
      return ns_unit::hero::hero_stat_rules().refresh_stat(in_request) == 1;
    };
    // Both stores are reported as present whatever number is asked for.
    links.has_wear_store = [](int32_t) { return true; };
    links.has_party_store = [](int32_t) { return true; };
    ns_hero_ui::register_hero_screen_templates();
    root_ = engine::create_object("screens");
  }
  // The screen links are shared by the whole process, so a hook set by one test would otherwise
  // still be there in the next.
  void TearDown() override {
    ns_hero_ui::hero_screen_links::instance().reset_to_defaults();
    growth_fixture::TearDown();
  }

  // The template made under the screens' root, awake after a frame.
  engine::game_object* make(const char* in_path) {
    engine::game_object* obj = engine::instantiate(in_path, root_);
    step();
    return obj;
  }
  // Null stands for a missing root, child or component alike.
  template <class T>
  static T* find(engine::game_object* in_root, const char* in_path) {
    engine::game_object* obj = in_root ? in_root->find_child(in_path) : nullptr;
    return obj ? obj->get_component<T>() : nullptr;
  }
  // A missing label yields its own path, such as "<no btn_pick/txt>", so the failed comparison
  // names what was not found.
  static std::string label(engine::game_object* in_root, const char* in_path) {
    const auto* txt = find<engine::text>(in_root, in_path);
    return txt ? txt->get_text() : "<no " + std::string(in_path) + ">";
  }
  static bool shown(engine::game_object* in_root, const char* in_path) {
    engine::game_object* obj = in_root ? in_root->find_child(in_path) : nullptr;
    return obj && obj->active_self();
  }

  // Null until the last step of SetUp.
  engine::game_object* root_ = nullptr;
};

}  // namespace hero_screens_test
