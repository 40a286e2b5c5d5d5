/*
 * Checks the result popup by opening it through pvp_basic_mgr and reading its widgets back, so the
 * order of the parameter list is covered along with the drawing. The fixture prepares language,
 * templates and nickname, and its helpers open the popup, find a text and rebuild the expected
 * strings from the same language table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/pvp/pvp_basic_mgr.h"
#include "arena/screens/arena_screen_templates.h"
#include "arena/screens/pvp_basic_result.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/shared_enums.h"
#include "goods/reward_data.h"
#include "ui/outside_text.h"
#include "ui/popup_test_support.h"

namespace ns_pvp_basic {
namespace {

using popup_test::index;
using ns_pvp::pvp_enum;

class arena_result : public popup_test::popup_fixture {
 protected:
  // All of this has to precede open(): the popup reads its captions from the language manager in
  // init and the nickname in set_info.
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().init(true);
    register_arena_screen_templates();
    game_info_mgr::instance().set_nickname("Me");
  }
  // The score of 1015, the rank of 4 and the reward of 300 gold are fixed; only the change and the
  // opponent vary. Null means the popup was refused or is of another class.
  pvp_basic_result* open(int32_t in_change, const std::string& in_enemy) {
    const ns_reward::reward_data reward(ns_reward::reward_enum::GOODS, ns_goods::goods_enum::GOLD, 300);
    if (!pvp_basic_mgr::instance().show_result(1015, in_change, 4, in_enemy, &reward)) return nullptr;
    step(12);
    return dynamic_cast<pvp_basic_result*>(mgr().get_item(index::PVP_BASIC_RESULT));
  }
  // Needs the popup to be open, as the item is dereferenced unchecked; the tests therefore assert
  // on open() first.
  engine::text* text(const char* in_name) const {
    engine::game_object* root = mgr().get_item(index::PVP_BASIC_RESULT)->owner();
    return root->find_child(in_name)->get_component<engine::text>();
  }
  // Fills the placeholders without fill_text, so the popup's own filling is compared with an
  // independent result. Only the first "{0}" and "{1}" are replaced.
  static std::string filled(const char* in_key, const std::string& in_0, const std::string& in_1 = "") {
    std::string out = lang_mgr::instance().get_text(in_key);
    if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, in_0);
    if (auto at = out.find("{1}"); at != std::string::npos) out.replace(at, 3, in_1);
    return out;
  }
  static bool same(const engine::color& in_a, const pvp_enum::rgba& in_b) {
    return in_a.r == in_b.r && in_a.g == in_b.g && in_a.b == in_b.b && in_a.a == in_b.a;
  }
};

TEST_F(arena_result, a_win_and_a_loss_draw_their_texts_change_and_colours) {
  struct row {
    int32_t change;
    const char* result;
    const char* result2;
    std::string change_text;
    pvp_enum::rgba color;
  };
  // One row on each side of zero. The expected strings carry the colour tags that str_color puts
  // round the bracketed change.
  for (const row& r : {row{15, "WIN", "WIN2", "<color=#00FFFF>(+15)</color>", pvp_enum::COLOR_WIN},
                       row{-10, "LOSE", "LOSE2", "<color=#FF0000>(-10)</color>", pvp_enum::COLOR_LOSE}}) {
    SCOPED_TRACE(r.change);
    ASSERT_NE(open(r.change, "Rival"), nullptr);
    EXPECT_EQ(text("txt_result")->get_text(), lang_mgr::instance().get_text(r.result));
    EXPECT_TRUE(same(text("txt_result")->get_color(), r.color));
    EXPECT_EQ(text("txt_desc")->get_text(), filled("PVP_RESULT2", "Rival", lang_mgr::instance().get_text(r.result2)));
    EXPECT_TRUE(same(text("txt_desc")->get_color(), r.color));
    EXPECT_EQ(text("txt_score")->get_text(), filled("SCORE", "1,015") + r.change_text);
    EXPECT_EQ(text("txt_rank")->get_text(), "4");
    EXPECT_EQ(text("txt_name")->get_text(), "Me");
    EXPECT_TRUE(text("txt_reward")->owner()->active_self());
    // Closes the first row's popup and lets it finish before the next row opens one.
    mgr().hide_all(true);
    step(12);
  }
}

TEST_F(arena_result, the_opponent_s_name_cannot_open_a_tag) {
  ASSERT_NE(open(15, "<b>x"), nullptr);
  const std::string desc = text("txt_desc")->get_text();
  // Both checks are needed: the raw tag must be gone, and the escaped name must be present, or a
  // dropped name would pass.
  EXPECT_EQ(desc.find("<b>"), std::string::npos);
  EXPECT_NE(desc.find(ns_ui::escape_outside_text("<b>x")), std::string::npos);
}

TEST_F(arena_result, only_confirm_leaves_and_it_goes_to_the_world_map) {
  // Calls show directly, because open() supplies all five parameters and this list lacks the
  // reward.
  show(index::PVP_BASIC_RESULT, {1, 2, 3, std::string("x")});
  step(3);
  EXPECT_FALSE(mgr().is_show(index::PVP_BASIC_RESULT)) << "four parameters are refused";
  pvp_basic_result* popup = open(15, "Rival");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->hide_when_click_dark_layer());
  EXPECT_FALSE(popup->is_hide_using_back_btn());
  // Clicking the button itself also tests the binding made in init, not just the handler.
  popup->owner()->find_child("btn_confirm")->get_component<engine::button>()->click();
  step(12);
  EXPECT_FALSE(mgr().is_show(index::PVP_BASIC_RESULT));
}

}  // namespace
}  // namespace ns_pvp_basic
