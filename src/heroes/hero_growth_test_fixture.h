/*
 * Prepares the state the growth tests share and reads back what the player would see. Setup writes
 * the language texts and empties the goods, tests then place heroes, gold and materials directly
 * in the managers, and the readers look up text in the open popups. The managers are singletons
 * that outlive a test, so teardown has to undo what was put into them. Texts appear and buttons
 * respond only after time has been stepped.
 */
#pragma once
// Tests only: the hero fixture with a wallet, upgrade materials and free
// tickets, language texts whose placeholders stay visible, and readers of
// what the player sees (the toast, the common popups).
#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "heroes/hero_level_up.h"
#include "heroes/hero_mgr.h"
#include "heroes/heroes_test_fixture.h"
#include "ui/notice_mgr.h"

namespace heroes_test {

class growth_fixture : public fixture {
 protected:
  void SetUp() override {
    // The base goes first, since the content written below relies on its setup.
    fixture::SetUp();
    // The texts are short and keep their placeholders apart, so a swapped or unfilled value shows
    // up in a comparison. They must be written before the language manager loads them.
    content_.write("lang/lang_eng", R"({"infos":[)"
                                    R"({"i":"HERO_NAME_3","s":"Matilda"},{"i":"ERROR_NONE","s":"Error"},)"
                                    R"({"i":"LEVELUP_NOTI","s":"Level {0}{1}"},{"i":"LEVEL_UP_MAX_HELP","s":"At the cap"},)"
                                    R"({"i":"STAR_ADD","s":"Star add"},{"i":"STAR_ADD_LV_FAIL2","s":"Needs {0}, now {1}"},)"
                                    R"({"i":"STAR_ADD_MAX_HELP","s":"Five stars"},{"i":"LEVELUP_MOVE","s":"Level up"},)"
                                    R"({"i":"CONFIRM","s":"OK"},{"i":"CARD","s":"Card"},{"i":"NAME_SUB_4","s":"s"},)"
                                    R"({"i":"INGREDIENT_SHORTAGE","s":"{0}{1}: {2} of {3}"},)"
                                    R"({"i":"UPGRADE_INGREDIENT_C","s":"Stone C"},{"i":"UPGRADE_INGREDIENT_B","s":"Stone B"},)"
                                    R"({"i":"UPGRADE_INGREDIENT_A","s":"Stone A"},{"i":"AWAKENING","s":"Awakening"},)"
                                    R"({"i":"AWAKENING_LV_FAIL2","s":"Needs {0}, now {1}"},)"
                                    R"({"i":"AWAKENING_MAX_HELP","s":"Fully awakened"},{"i":"GOLD_AWAKENING","s":"Gold"},)"
                                    R"({"i":"TRANSCEDENCE","s":"Transcendence"},{"i":"TRANSCEDENCE_MAX_HELP","s":"Done"},)"
                                    R"({"i":"TRANSCEDENCE_LV_FAIL2","s":"Needs {0}, now {1}"},)"
                                    R"({"i":"TRANSCEDENCE_AWAKENING_FAIL","s":"Awakening {0}, now {1}"},)"
                                    R"({"i":"FREE_SHORTAGE","s":"No ticket"},{"i":"HERO_PICK_FAIL_EXIST","s":"Owned"},)"
                                    R"({"i":"PICK_PROB","s":"Odds"},{"i":"HERO_PICK_PROB","s":"{0} heroes, {1}% each"},)"
                                    R"({"i":"HERO_PICK_SELECT_NOT_HAVE","s":"Choose"},{"i":"PICK","s":"Pick"},)"
                                    R"({"i":"HERO_SELECT_CONFIRM","s":"{0} for {1}?"},{"i":"NAME_WITH_JOB","s":"{0} {1}"},)"
                                    R"({"i":"TYPE_BUFF","s":"Support"},{"i":"HERO_CARD_COUNT","s":"{0} cards"},)"
                                    R"({"i":"SOLDIER_SLOT_OPEN","s":"Slot {0}"})"
                                    "]}");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    ns_goods::goods_mgr::instance().reset_goods();
  }
  void TearDown() override {
    // The level-up rule can remember a reserved hero, which must not reach the next test. The rule
    // may be null, hence the check.
    if (ns_unit::hero::util_level_up* rule = ns_unit::hero::hero_mgr::instance().level_up_rule()) rule->reset();
    ns_goods::goods_mgr::instance().reset_goods();
    // Links set by a test can capture its locals by reference, so they are dropped while teardown
    // runs.
    ns_goods::goods_mgr::instance().set_links({});
    fixture::TearDown();
  }

  // Replaces the hero table with these rows; the load's answer (0 for none).
  int load_rows(const std::string& in_rows) {
    // The rows go into the array as given: several rows need their own commas between them, and an
    // empty string makes an empty table.
    content_.write("data/hero", R"({"infos":[)" + in_rows + "]}");
    table().dispose();
    return table().load_data();
  }
  static ns_unit::hero::hero_mgr& heroes() { return ns_unit::hero::hero_mgr::instance(); }
  static ns_upgrade_ingredient::upgrade_ingredient_info_mgr& materials() {
    return ns_upgrade_ingredient::upgrade_ingredient_info_mgr::instance();
  }
  static void set_gold(int64_t in_value) { ns_user::user_info_mgr::instance().set_goods(ns_goods::goods_enum::GOLD, in_value); }
  static int64_t goods(int32_t in_type) { return ns_user::user_info_mgr::instance().get_goods(in_type); }
  // An owned hero at the start of a level.
  static ns_unit::hero::hero_info* own(hero_enum::index in_hero, int32_t in_lv, int32_t in_star, int32_t in_awakening = 0,
                                       int32_t in_gold_awakening = 0, int32_t in_transcedence = 0, int32_t in_card = 0) {
    // Level is not stored but derived from experience, so the helper passes the experience at
    // which the level starts. The cap still applies: level 50 with four stars and no other growth
    // would come back as level 40.
    const int32_t exp = ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::HERO, in_lv);
    my().load_from_server(in_hero, exp, in_star, in_awakening, in_gold_awakening, in_transcedence, in_card, 0, false);
    // A borrowed pointer; the hero store keeps the ownership.
    return my().get_item(in_hero).get();
  }

  static engine::game_object* popup_root(popup_test::index in_index) {
    ns_popup::popup* p = mgr().get_item(in_index);
    // A popup can exist without being shown, so both are checked; a hidden one counts as absent.
    return p && mgr().is_show(in_index) ? p->owner() : nullptr;
  }
  static std::string text_in(popup_test::index in_index, const char* in_child) {
    engine::game_object* root = popup_root(in_index);
    // Marker texts instead of a crash: a failed comparison prints whether the popup was not shown
    // or the named child was not found.
    if (!root) return "<none>";
    engine::game_object* child = root->find_child(in_child);
    return child ? child->get_component<engine::text>()->get_text() : "<no " + std::string(in_child) + ">";
  }
  static std::string toast() { return text_in(popup_test::index::NOTICE, "txt"); }
  static engine::color toast_color() {
    // Needs a toast on screen, as the root is used unchecked; tests compare the toast text first.
    return popup_root(popup_test::index::NOTICE)->find_child("txt")->get_component<engine::text>()->get_color();
  }
  static std::string confirm_desc() { return text_in(popup_test::index::COMMON_CONFIRM_POPUP, "txt_desc"); }
  // Past the fade-in, the click, then past the fade-out that runs the callback.
  void click(popup_test::index in_index, const char* in_button) {
    step(14);
    // The popup must be open and have a button under that name.
    popup_root(in_index)->find_child(in_button)->get_component<engine::button>()->click();
    step(14);
  }
  // Lets the action throttle pass: waits for an accepted action, then past
  // its interval, whatever earlier tests left behind.
  void pass_action_time() {
    // An answer of 0 means the action was refused for now. The limit of 2000 steps keeps a
    // throttle that never opens from hanging the test run.
    for (int i = 0; i < 2000 && game_mgr::instance().check_action_time() == 0; ++i) step();
    step(14);
  }
};

}  // namespace heroes_test
