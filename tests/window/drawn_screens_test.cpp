// Screens of the composed client read from what the window drew (the
// painter's record of the frame), after taps as a person makes them: the
// options switches show their captions and whether they are off, a goods
// counter and a price button show their amounts beside their icons, the
// star-add shortfall reads in red without its markup, and a hero picked in
// the formation editor shows its brief.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "painted_checks.h"
#include "e2e/hero_screens_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "hero_screens/hero_manage/hero_manage.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "parties/party_set_grid.h"
#include "ui/popup_mgr.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;
namespace ps = map::stage_select::party_set;

// Adds nothing to its base; it only gives the tests below a suite name of their own.
class drawn_screens : public painted_hero_screens_test {};

TEST_F(drawn_screens, the_options_switches_read_as_their_settings_and_show_when_they_are_off) {
  ASSERT_TRUE(open_options());
  // The music on, as the player set it elsewhere (the devserver's player has it off).
  game_info_mgr& info = game_info_mgr::instance();
  // The test needs a known start: with the music already off, the veil check below would fail and
  // the tap would switch the music on instead of off.
  info.use_sound_bgm_set(true, false);
  settle(30);
  const engine::game_object* root = shown_root(index::OPTION);
  ASSERT_NE(root, nullptr);
  // Held by reference, so every question about the switched-on state is asked before the tap and
  // the next painted() call.
  const frame_record& on = painted();
  struct captioned {
    const char* name;
    const char* key;
  };
  for (const captioned& c : {captioned{"btn_bgm", "OPTION_BGM"}, {"btn_effect", "OPTION_EFFECT"},
                             {"btn_damage", "OPTION_DAMAGE"}, {"btn_resolution", "OPTION_RESOLUTION"},
                             {"btn_close", ""}}) {
    // A key that begins with its terminator skips the language table and expects the literal X.
    const std::string want = *c.key ? lang_mgr::instance().get_text(c.key) : "X";
    // The comparison is for equality, so a second text drawn inside the button's box fails it just
    // as a missing caption does.
    EXPECT_EQ(read_in(on, box_of(*root->find_child(c.name))), want) << c.name;
  }
  EXPECT_TRUE(no_markup(on));
  engine::game_object* music = root->find_child("btn_bgm");
  const SDL_FRect box = box_of(*music);
  const auto* veil = music->find_child("img_off")->get_component<engine::image>();
  EXPECT_TRUE(on.of(veil).empty()) << "the music is on";
  // The pixels have to be read here, while the renderer still holds the frame with the music on;
  // the paint after the tap draws over them.
  const frame_pixels before = read_frame(window_->renderer());

  ASSERT_TRUE(tap("btn_bgm", root));
  settle(3);
  // Stops here if the tap did not reach the setting, since the veil and pixel checks below would
  // then compare two equal states.
  ASSERT_FALSE(info.use_sound_bgm());
  const frame_record& off = painted();
  ASSERT_EQ(off.of(veil).size(), 1u) << "the off veil is drawn";
  const drawn* shown_veil = off.of(veil)[0];
  EXPECT_NEAR(shown_veil->box.w, box.w, 1.0f);
  // The caption still reads, drawn over the veil.
  const std::vector<const drawn*> caption = off.texts_with(lang_mgr::instance().get_text("OPTION_BGM"));
  ASSERT_EQ(caption.size(), 1u);
  // A higher index means drawn later and so on top; the other way round the veil would cover the
  // caption.
  EXPECT_GT(off.index_of(caption[0]), off.index_of(shown_veil));
  const frame_pixels after = read_frame(window_->renderer());
  int changed = 0;
  // Four pixels are left out along each side, so the count comes from the button's face and not
  // from its border.
  for (int y = static_cast<int>(box.y) + 4; y < static_cast<int>(box.y + box.h) - 4; ++y)
    for (int x = static_cast<int>(box.x) + 4; x < static_cast<int>(box.x + box.w) - 4; ++x) {
      const SDL_Color a = before.at({x, y}), b = after.at({x, y});
      // Adds one for a pixel in which red, green or blue differs; alpha is not compared.
      changed += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  // The threshold is half of the whole box although only the inset area is counted: a 100 x 40 box
  // offers 92 x 32 = 2944 pixels and needs more than 2000 changed.
  EXPECT_GT(changed, static_cast<int>(box.w * box.h / 2.0f)) << "the switch looks the same on and off";
}

TEST_F(drawn_screens, a_goods_counter_and_a_star_add_show_their_amounts_and_the_shortfall_in_red) {
  ASSERT_TRUE(to_the_map());
  settle(30);
  constexpr auto HERO = ns_unit::hero::hero_enum::TIRN;
  ns_unit::hero::hero_info* hero = ns_unit::hero::hero_info_mgr_my::instance().get_item(HERO).get();
  ASSERT_NE(hero, nullptr);
  hero->set_star(4);
  // Puts the hero at the experience of level 30, the same 30 that the expected shortfall line
  // names below; change both together. This is done before the popup opens, so that it opens on
  // these values.
  hero->set_exp(ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::HERO, 30));
  hero->reset_prev_exp();
  ns_hero_ui::manage::hero_manage* popup = open_hero_manage(static_cast<int32_t>(HERO));
  ASSERT_NE(popup, nullptr);
  // A hero's management shows the goods bar.
  const engine::game_object* gold = engine::find("goods_gold");
  ASSERT_NE(gold, nullptr);
  const frame_record& manage = painted();
  const auto* gold_text = gold->find_child("txt")->get_component<engine::text>();
  ASSERT_FALSE(gold_text->get_text().empty());
  EXPECT_TRUE(shown_beside(manage, *gold_text, gold->find_child("img_goods")->get_component<engine::image>()));
  ASSERT_TRUE(tap(index::HERO_MANAGE, "item_star_add"));
  settle(10);
  const frame_record& star_add = painted();
  EXPECT_TRUE(no_markup(star_add));
  // The level cap is asked of the hero, not written out, so the line follows the star count set
  // above.
  const std::string shortfall = "- " + ns_hero_ui::str_key("STAR_ADD_LV_FAIL", {std::to_string(hero->lv_max()), "30"});
  const std::vector<const drawn*> lines = star_add.texts_with(shortfall);
  ASSERT_EQ(lines.size(), 1u) << shortfall;
  // The bounds leave room for shades of red: (255, 0, 0) passes, while (255, 80, 80) or white does
  // not.
  EXPECT_TRUE(lines[0]->color.r > 200 && lines[0]->color.g < 60 && lines[0]->color.b < 60) << "drawn in red";
  // The price beside the goods icon of its button.
  engine::game_object* action = popup->owner()->find_child("contents/right/ability/btm/star_add/action");
  const auto* cost = action->find_child("btn_action/txt")->get_component<engine::text>();
  ASSERT_FALSE(cost->get_text().empty());
  EXPECT_TRUE(shown_beside(star_add, *cost, action->find_child("btn_action/img_goods")->get_component<engine::image>()));
}

TEST_F(drawn_screens, a_hero_tapped_in_the_formation_grid_shows_its_brief) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_node(1));
  ASSERT_TRUE(run_until([] { return ns_popup::popup_mgr::instance().is_show(index::STAGE_SELECT); }, 120, 1));
  settle(30);
  ASSERT_TRUE(tap(index::STAGE_SELECT, "item_party"));
  settle(30);
  const engine::game_object* editor = shown_root(index::STAGE_SELECT)->find_child("contents/party/party_set");
  ASSERT_NE(editor, nullptr);
  const engine::game_object* brief = editor->find_child("hero_brief");
  ASSERT_NE(brief, nullptr);
  // The brief already exists in the editor but is inactive, so the tap has to show it, not create
  // it.
  EXPECT_FALSE(brief->active_in_hierarchy());
  // The first grid slot that holds a hero.
  const ps::party_item* slot = nullptr;
  for (const auto& obj : app_.world().objects()) {
    const auto* item = obj->get_component<ps::party_item>();
    // An item with a negative hero index is passed over, as is one that is not active on screen.
    if (item && obj->active_in_hierarchy() && item->hero_index() >= 0) {
      slot = item;
      break;
    }
  }
  ASSERT_NE(slot, nullptr);
  const auto& heroes = ns_unit::hero::hero_mgr::instance();
  const std::string name = heroes.str_name_with_job(heroes.get_data(slot->hero_index()).get());
  // Without this check, a name already drawn elsewhere on the screen could pass for the brief's
  // after the tap.
  EXPECT_TRUE(painted().texts_with(name).empty()) << "no brief before the pick";
  ASSERT_TRUE(tap(*slot->owner()));
  settle(5);
  const frame_record& picked = painted();
  ASSERT_TRUE(brief->active_in_hierarchy()) << "the pick shows the brief";
  const std::vector<const drawn*> named = picked.texts_with(name);
  ASSERT_FALSE(named.empty()) << "the brief's name is drawn";
  const SDL_FRect name_box = box_of(*brief->find_child("txt_name"));
  // The name may be drawn more than once, so the last match is the one measured.
  const drawn* shown_name = named.back();
  // Only the horizontal extent is checked, with a pixel to spare on both sides: a line from 100 to
  // 300 accepts a name between 99 and 301.
  EXPECT_TRUE(shown_name->box.x >= name_box.x - 1.0f && shown_name->box.x + shown_name->box.w <= name_box.x + name_box.w + 1.0f)
      << "the name stands in the brief's name line";
  EXPECT_EQ(shown_name->content, name);
  EXPECT_TRUE(no_markup(picked));
}

}  // namespace
}  // namespace window_test
