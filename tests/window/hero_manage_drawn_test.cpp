// The hero manage screen read from what the window drew, reached by taps
// from the map: empty equipment slots show their slot's symbol, the review
// button draws its stars and score (or its words without reviews) inside the
// rectangle that takes the tap, the review popup's hero list stands clear of
// the hero's name, a soldier slot's name reads on its face and its buttons
// are captioned, and the transcendence panel's shortfalls read in red.
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "frame/lang_mgr.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/unit_level_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_mgr.h"
#include "frame/scene_enum.h"
#include "items/equipment_mgr.h"
#include "ui/popup_mgr.h"
#include "painted_checks.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

// Both helpers return null rather than fail, so a test has to assert the result before using it.
// Tests that need the hero's index, or change the hero before its screen opens, call first_hero
// themselves after reaching the map.
class hero_manage_drawn : public painted_hero_screens_test {
 protected:
  // The pointer is borrowed from the manager's entry, so callers must not delete it. The empty
  // check has to come first, since front() on an empty list is undefined.
  static ns_unit::hero::hero_info* first_hero() {
    auto& owned = ns_unit::hero::hero_info_mgr_my::instance();
    return owned.index_list().empty() ? nullptr : owned.get_item(owned.index_list().front()).get();
  }
  // On the map, the hero screen of the returning player's first hero; null when either is missing.
  ns_hero_ui::manage::hero_manage* open_first_heros_manage() {
    // The owned list is read only once the map has been reached; a failed walk there ends as the
    // same null as a player without heroes.
    if (!to_the_map()) return nullptr;
    ns_unit::hero::hero_info* hero = first_hero();
    return hero != nullptr ? open_hero_manage(static_cast<int32_t>(hero->index())) : nullptr;
  }
};

TEST_F(hero_manage_drawn, empty_equipment_slots_show_their_slots_symbol) {
  ASSERT_TRUE(to_the_map());
  ns_unit::hero::hero_info* hero = first_hero();
  ASSERT_NE(hero, nullptr);
  ns_hero_ui::manage::hero_manage* popup = open_hero_manage(static_cast<int32_t>(hero->index()));
  ASSERT_NE(popup, nullptr);
  const frame_record& frame = painted();
  const engine::game_object* slots = popup->owner()->find_child("overview/equipment");
  ASSERT_NE(slots, nullptr);
  for (const char* name : {"item_weapon", "item_shield", "item_ring", "item_necklace"}) {
    SCOPED_TRACE(name);
    const engine::game_object* slot = slots->find_child(name);
    ASSERT_NE(slot, nullptr);
    // A precondition of the test: an active item picture would mean the slot is not empty, and the
    // symbol check below would prove nothing.
    ASSERT_FALSE(slot->find_child("pic")->active_in_hierarchy()) << "the returning player's first hero wears nothing";
    const auto* symbol = slot->find_child("img_symbol")->get_component<engine::image>();
    const std::vector<const drawn*> shown = frame.of(symbol);
    // Fatal, because shown[0] is read next: none drawn would leave nothing to index, and two would
    // mean the symbol was painted twice.
    ASSERT_EQ(shown.size(), 1u);
    // Its slot's symbol (its art, or its stand-in while the symbol has none), not a plain box.
    EXPECT_TRUE(shown[0]->what == drawn::kind::picture || shown[0]->what == drawn::kind::stand_in)
        << "drawn as \"" << shown[0]->content << "\"";
    EXPECT_TRUE(within(shown[0]->box, box_of(*slot))) << box_text(shown[0]->box);
  }
  // The weapon slot's symbol is the one of the hero's weapon kind.
  const auto* weapon = slots->find_child("item_weapon/img_symbol")->get_component<engine::image>();
  // Checked before the comparison below, which would also pass if both sides were null.
  ASSERT_NE(weapon->get_sprite(), nullptr);
  // The kind is looked up from the hero and not written into the test, so the check holds
  // whichever hero comes first in the owned list.
  const int32_t kind = ns_equipment::equipment_mgr::instance().get_weapon_sub_type(static_cast<int32_t>(hero->index()));
  EXPECT_EQ(weapon->get_sprite(), ns_equipment::equipment_mgr::get_pic_slot_symbol(0, kind));
}

// The stat button opens the stat panel over a dark ground, its type and
// level lines inside their box between the help and close buttons.
TEST_F(hero_manage_drawn, the_stat_panel_reads_its_level_lines_inside_their_box_on_a_dark_ground) {
  ns_hero_ui::manage::hero_manage* popup = open_first_heros_manage();
  ASSERT_NE(popup, nullptr);
  // The panel is a child object of the hero screen, not a popup of its own, so the test waits some
  // frames and then checks that the object is active instead of asking the popup manager.
  ASSERT_TRUE(tap(index::HERO_MANAGE, "btn_stat"));
  settle(10);
  const engine::game_object* panel = popup->owner()->find_child("stat");
  ASSERT_TRUE(panel->active_in_hierarchy());
  const frame_record& frame = painted("hero_stat_panel");
  const std::vector<const drawn*> ground = frame.of(panel->get_component<engine::image>());
  ASSERT_EQ(ground.size(), 1u);
  // Each channel must lie in the lower half of 0..255: 127,127,127 passes, while 20,20,200 fails
  // on blue alone. The int casts below make the message print numbers, as SDL's 8-bit channels
  // would otherwise stream as characters.
  EXPECT_TRUE(ground[0]->color.r < 128 && ground[0]->color.g < 128 && ground[0]->color.b < 128)
      << "the ground is " << int(ground[0]->color.r) << "," << int(ground[0]->color.g) << "," << int(ground[0]->color.b)
      << ": the light texts do not read on it";
  const engine::game_object* level = panel->find_child("txt_lv");
  const std::vector<const drawn*> lines = frame.of(level->get_component<engine::text>());
  // Without this the loop below would pass on an empty list.
  ASSERT_FALSE(lines.empty()) << "the level lines are not drawn";
  for (const drawn* line : lines) {
    EXPECT_TRUE(within(line->box, box_of(*level))) << "\"" << line->content << "\" at " << box_text(line->box)
                                                    << " leaves its box " << box_text(box_of(*level));
    // Lying inside the label's own rectangle is not enough, since that rectangle could itself
    // reach under a button or the rows; so each line is also held against both buttons and the
    // list.
    for (const char* button : {"btn_help", "btn_close"})
      EXPECT_FALSE(overlap(line->box, box_of(*panel->find_child(button)))) << "\"" << line->content << "\" lies on " << button;
    EXPECT_FALSE(overlap(line->box, box_of(*panel->find_child("list")))) << "\"" << line->content << "\" lies on the rows";
  }
}

// The button is read in two states on one open popup: first with the score it received, then with
// the score set to zero.
TEST_F(hero_manage_drawn, the_review_button_draws_its_score_or_its_words_where_it_takes_taps) {
  ASSERT_TRUE(to_the_map());
  ns_unit::hero::hero_info* hero = first_hero();
  ASSERT_NE(hero, nullptr);
  const auto hero_index = static_cast<int32_t>(hero->index());
  ns_hero_ui::manage::hero_manage* popup = open_hero_manage(hero_index);
  ASSERT_NE(popup, nullptr);
  const engine::game_object* button = popup->owner()->find_child("contents/right/ability/detail/btn_review");
  ASSERT_NE(button, nullptr);
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  // The score is not there at once, so frames run until it is. Waiting for at least 1.0 also
  // ensures that one or more stars are expected below.
  ASSERT_TRUE(run_until([&] { return heroes.get_score(hero_index) >= 1.0f; }, 300, 1)) << "the score arrives";
  settle(5);
  // Taken once and used for both states, so the words are held to the same rectangle as the number
  // and stars.
  const SDL_FRect area = box_of(*button);
  {
    // The block ends the use of this frame and of the pointers into it before the score changes
    // and a new frame is painted.
    const frame_record& frame = painted();
    const auto* score = button->find_child("txt_score")->get_component<engine::text>();
    const std::vector<const drawn*> number = frame.of(score);
    ASSERT_EQ(number.size(), 1u);
    EXPECT_EQ(number[0]->content, score->get_text());
    EXPECT_TRUE(within(number[0]->box, area)) << box_text(number[0]->box) << " outside " << box_text(area);
    // One star per whole point, side by side, none under the number.
    std::vector<SDL_FRect> stars;
    // All five star images are asked for, but only those that were drawn add a box, so the size of
    // the list is the number of visible stars.
    for (int i = 0; i < 5; ++i) {
      const auto* star = button->find_child("star/list/star" + std::to_string(i) + "/img_star")->get_component<engine::image>();
      for (const drawn* d : frame.of(star)) stars.push_back(d->box);
    }
    // A started point counts as a star: a score of 3.2 expects four images, 3.0 expects three.
    ASSERT_EQ(stars.size(), static_cast<size_t>(std::ceil(heroes.get_score(hero_index))));
    for (size_t i = 0; i < stars.size(); ++i) {
      EXPECT_TRUE(within(stars[i], area)) << "star " << i << " at " << box_text(stars[i]);
      EXPECT_FALSE(overlap(stars[i], number[0]->box)) << "star " << i;
      // Starting j below i compares each pair once; four stars give six comparisons.
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(stars[i], stars[j])) << "stars " << j << " and " << i;
    }
  }
  // Without reviews: the button's words, inside it, and a tap there opens the reviews.
  ASSERT_TRUE(heroes.set_score(hero_index, 0.0f));
  // The popup stays open, so the stored score is changed first and the refresh is then dispatched
  // by hand for the button to follow.
  heroes.dispatch_review_score_refresh(static_cast<ns_unit::hero::hero_enum::index>(hero_index), 0.0f);
  settle(2);
  const frame_record& none = painted();
  // The words come from the language table, so the test does not depend on the language in use.
  // The search covers the whole frame, so a second match elsewhere on the screen fails the count
  // below.
  const std::vector<const drawn*> words = none.texts_with(lang_mgr::instance().get_text("REVIEW"));
  ASSERT_EQ(words.size(), 1u);
  EXPECT_TRUE(within(words[0]->box, area)) << box_text(words[0]->box) << " outside " << box_text(area);
  // Tapped last, since the button is no longer needed once the review popup is up.
  ASSERT_TRUE(tap_until(*button, [] { return ns_popup::popup_mgr::instance().is_show(index::HERO_REVIEW); }, 120));
}

TEST_F(hero_manage_drawn, the_review_popups_hero_list_stands_clear_of_the_heros_name_on_the_panel) {
  ASSERT_TRUE(to_the_map());
  ns_unit::hero::hero_info* hero = first_hero();
  ASSERT_NE(hero, nullptr);
  const auto hero_index = static_cast<int32_t>(hero->index());
  ASSERT_NE(open_hero_manage(hero_index), nullptr);
  ASSERT_TRUE(tap_until("btn_review", [] { return ns_popup::popup_mgr::instance().is_show(index::HERO_REVIEW); }, 120,
                        index::HERO_MANAGE));
  // is_show only tells that the popup is up; its boxes are read after it has settled.
  ns_popup::popup* popup = settled(index::HERO_REVIEW);
  ASSERT_NE(popup, nullptr);
  const frame_record& frame = painted();
  // Kept as a string of its own, because it is compared again after the popup has switched heroes
  // and been repainted.
  const std::string name = ns_unit::hero::hero_mgr::instance().str_name_with_job(hero_index);
  const std::vector<const drawn*> named = frame.of(popup->owner()->find_child("txt_name")->get_component<engine::text>());
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0]->content, name);
  const engine::game_object* list = popup->owner()->find_child("hero_list");
  ASSERT_NE(list, nullptr);
  const SDL_FRect panel = box_of(*popup->owner()->find_child("img_panel"));
  // The closing slash limits the match to objects below the list: a sibling whose name merely
  // begins with "hero_list" is left out, and so is the list object itself.
  const std::string under = test_support::path_of(list) + "/";
  int rows = 0;
  for (const drawn& d : frame.items) {
    // rfind from position 0 can match only at the start, so this is a prefix test on the path.
    if (d.source == nullptr || test_support::path_of(d.source->owner()).rfind(under, 0) != 0) continue;
    if (d.box.w <= 0.0f || d.box.h <= 0.0f) continue;  // a row scrolled out of the list's view, clipped away
    // Counts drawn texts, not rows: a row with two texts adds two. Only a total above zero
    // matters, as proof that the overlap checks had something to look at.
    rows += d.what == drawn::kind::text;
    EXPECT_FALSE(overlap(d.box, named[0]->box)) << test_support::path_of(d.source->owner()) << " covers the name";
    EXPECT_TRUE(within(d.box, panel)) << test_support::path_of(d.source->owner()) << " at " << box_text(d.box);
  }
  EXPECT_GT(rows, 0) << "the hero list draws its rows";
  // A row of another hero, in the list's view, switches the popup to that hero.
  const SDL_FRect view = box_of(*list->find_child("list"));
  // The first row that is active, not the selected one and wholly in view is taken. The selected
  // row would leave the name unchanged, and a row partly outside the view might take the tap where
  // it is clipped.
  const engine::game_object* row = nullptr;
  for (const engine::game_object* item : list->find_child("list")->children())
    if (!row && item->active_in_hierarchy() && !item->find_child("img_select")->active_self() &&
        within(box_of(*item), view))
      row = item;
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(tap(*row));
  settle(5);
  // A new frame is painted, since the earlier one still holds the old name. The check relies on
  // the two heroes' names with job being different.
  const std::vector<const drawn*> renamed = painted().of(popup->owner()->find_child("txt_name")->get_component<engine::text>());
  ASSERT_EQ(renamed.size(), 1u);
  EXPECT_NE(renamed[0]->content, name) << "still the first hero";
}

// 0 (black) .. 1 (white), as the eye weighs the channels.
float lightness(SDL_Color in_c) { return (0.3f * in_c.r + 0.59f * in_c.g + 0.11f * in_c.b) / 255.0f; }

TEST_F(hero_manage_drawn, a_soldier_slot_reads_its_soldiers_name_on_its_face_and_captions_its_buttons) {
  ASSERT_TRUE(to_the_map());
  ns_unit::hero::hero_info* hero = first_hero();
  ASSERT_NE(hero, nullptr);
  const auto hero_index = static_cast<int32_t>(hero->index());
  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  ASSERT_FALSE(soldiers.index_list().empty());
  const int32_t soldier = soldiers.index_list().front();
  // The soldier is given to the hero before the screen opens, so that the soldier tab has an
  // occupied slot to show; the test expects it in item0.
  ns_soldier_equip::soldier_equip_info_mgr_my::instance().load_from_server(
      ns_scene::scene_enum::GAME, hero_index, 0, soldier, ns_soldier_equip::soldier_equip_enum::pos_type::RIGHT_TOP);
  ns_hero_ui::manage::hero_manage* popup = open_hero_manage(hero_index);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(tap(index::HERO_MANAGE, "item_soldier"));
  settle(5);
  const engine::game_object* slot = popup->owner()->find_child("contents/right/soldier/party/item0");
  ASSERT_NE(slot, nullptr);
  // The first tap opened the soldier tab; this one selects the slot, and the buttons checked at
  // the end are expected to be active on it.
  ASSERT_TRUE(tap(*slot));
  settle(5);
  const frame_record& frame = painted();
  const std::vector<const drawn*> face = frame.of(slot->get_component<engine::image>());
  ASSERT_EQ(face.size(), 1u);
  const auto* name = slot->find_child("txt_name")->get_component<engine::text>();
  const std::vector<const drawn*> named = frame.of(name);
  ASSERT_EQ(named.size(), 1u);
  // The id in the owned list is not the number that names the soldier: the id finds the entry, and
  // the entry's soldier_index finds the name.
  const std::string soldier_name = ns_unit::soldier::soldier_mgr::instance().str_name(
      static_cast<int32_t>(soldiers.get_item(soldier)->soldier_index()));
  // Containing the name is enough, so the label may carry other text around it.
  EXPECT_NE(named[0]->content.find(soldier_name), std::string::npos)
      << named[0]->content;
  // The difference is taken without sign, so light on dark and dark on light both count. White on
  // 100,100,100 gives 1.0 - 0.39 = 0.61 and passes; pure red on black gives 0.3 and fails. Alpha
  // plays no part.
  EXPECT_GT(std::abs(lightness(named[0]->color) - lightness(face[0]->color)), 0.4f)
      << "the name's ink on the slot's face";
  // The selected slot's buttons say what they do.
  for (const char* button : {"btn_unequip", "btn_pos_set"}) {
    const engine::game_object* obj = slot->find_child(button);
    ASSERT_TRUE(obj->active_in_hierarchy()) << button;
    const std::vector<const drawn*> caption = frame.of(obj->find_child("txt")->get_component<engine::text>());
    ASSERT_EQ(caption.size(), 1u) << button << " has no caption";
    EXPECT_FALSE(caption[0]->content.empty()) << button;
    EXPECT_TRUE(within(caption[0]->box, box_of(*obj))) << button;
  }
}

TEST_F(hero_manage_drawn, the_transcendence_panel_draws_its_level_shortfall_and_missing_cards_in_red_without_markup) {
  ASSERT_TRUE(to_the_map());
  ns_unit::hero::hero_info* hero = first_hero();
  ASSERT_NE(hero, nullptr);
  hero->set_star(5);
  hero->set_awakening(2);
  hero->set_transcedence(2);
  // The experience is looked up for level 89, which puts the hero one level short of the 90 that
  // the expected line names. The hero is changed before its screen opens, so the panel is built
  // from these values.
  hero->set_exp(ns_unit::unit_level_mgr::instance().get_exp(ns_unit::unit_enum::HERO, 89));
  hero->reset_prev_exp();
  ns_hero_ui::manage::hero_manage* popup = open_hero_manage(static_cast<int32_t>(hero->index()));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(tap(index::HERO_MANAGE, "item_transcedence"));
  settle(10);
  const frame_record& frame = painted();
  // Strict enough to tell a full red from a tint: 255,0,0 passes, 255,80,80 does not.
  const auto red = [](const drawn* in_run) { return in_run->color.r > 200 && in_run->color.g < 60 && in_run->color.b < 60; };
  for (const drawn& d : frame.items)
    EXPECT_FALSE(d.what == drawn::kind::text && d.content.find("<color") != std::string::npos) << d.content;
  // Built from the same text key, with the needed level first and the hero's own second, so the
  // wording may change without breaking the test.
  const std::string shortfall = "- " + ns_hero_ui::str_key("TRANSCEDENCE_LV_FAIL", {"90", "89"});
  const std::vector<const drawn*> lines = frame.texts_with(shortfall);
  ASSERT_EQ(lines.size(), 1u) << shortfall;
  EXPECT_TRUE(red(lines[0])) << "the level shortfall in red";
  // The cards the hero lacks: each held count (none) in red before its need.
  const auto* need = popup->owner()->find_child("contents/right/ability/btm/transcedence/action/txt_need");
  ASSERT_NE(need, nullptr);
  int missing = 0;
  // A run counts only if its whole content is "0" and it is red, so "10" or a 0 in another colour
  // adds nothing. This works only while the held count is drawn as a run of its own, apart from
  // the need after it.
  for (const drawn* run : frame.of(need->get_component<engine::text>())) missing += run->content == "0" && red(run);
  EXPECT_GE(missing, 1) << "a held count of 0 in red";
}

}  // namespace
}  // namespace window_test
