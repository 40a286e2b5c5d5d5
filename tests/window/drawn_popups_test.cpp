// Popups of the composed client read from what the window drew (the
// painter's record of the frame): every button of the first screens and of
// the party editor shows a caption or a picture, the consent boxes read
// their captions, and the soldier tab's positions stand inside their slots,
// clear of the tab row, with a tapped slot's ring drawn.
#include <SDL2/SDL.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/window/frame_record.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "parties/party_mgr.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "painted_checks.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

class drawn_popups : public painted_client_test {
 protected:
  // The labelled buttons under the root that a person sees and that show
  // nothing on their face: no text run and no picture drawn inside their
  // rectangle (a slot's ground, which holds a figure or stays empty, has no label).
  static std::vector<std::string> blank_buttons(const frame_record& in_frame, const engine::game_object& in_root) {
    std::vector<std::string> blank;
    for (const engine::button* btn : in_root.get_components_in_children<engine::button>()) {
      const engine::game_object& obj = *btn->owner();
      const auto* face = obj.get_component<engine::graphic>();
      if (!btn->is_interactable() || face == nullptr || obj.find_child("txt") == nullptr || in_frame.of(face).empty())
        continue;
      bool shows = false;
      for (const drawn* d : in_frame.inside(box_of(obj)))
        shows = shows || d->what == drawn::kind::text || d->what == drawn::kind::picture ||
                d->what == drawn::kind::stand_in;
      if (!shows) blank.push_back(test_support::path_of(&obj));
    }
    return blank;
  }
  bool open(index in_index) {
    ns_popup::popup_mgr::instance().show(in_index, std::make_shared<std::vector<std::any>>());
    settle(40);
    return is_show(in_index);
  }
  void close_all() {
    ns_popup::popup_mgr::instance().remove_item(ns_popup::popup_mgr::instance().index_list());
    settle(5);
  }
};

TEST_F(drawn_popups, the_first_screens_buttons_show_their_captions) {
  ASSERT_TRUE(reached_scene("lobby"));
  settle(30);
  for (const index each : {index::SERVICE_TERMS, index::USER_ACCOUNT_LOGIN, index::DISCONNECT, index::ACCOUNT_MANAGE,
                           index::UPDATE_MAJOR, index::RELOGIN, index::NICKNAME_MAKE}) {
    ASSERT_TRUE(open(each)) << static_cast<int>(each);
    const std::vector<std::string> blank = blank_buttons(painted(), *shown_root(each));
    EXPECT_TRUE(blank.empty()) << "popup " << static_cast<int>(each) << ": " << ::testing::PrintToString(blank);
    close_all();
  }
  // The consent boxes read as what they ask.
  ASSERT_TRUE(open(index::SERVICE_TERMS));
  const frame_record& terms = painted();
  for (const char* key : {"SERVICE_TERMS_AGREE", "PERSONAL_INFO_AGREE", "ALL_AGREE", "SERVICE_TERMS_TITLE"}) {
    const std::string caption = lang_mgr::instance().get_text(key);
    EXPECT_EQ(terms.texts_with(caption).size(), 1u) << caption;
  }
}

// The team tactics help: an eleven-line body lies on the panel under its
// title "Team tactics", each line legible and none over the title.
TEST_F(drawn_popups, a_big_popups_long_body_stands_under_its_title_on_the_panel) {
  ASSERT_TRUE(reached_scene("lobby"));
  settle(30);
  const lang_mgr& lang = lang_mgr::instance();
  std::string body = "Each team tactic gives every hero the same order.";
  for (int line = 1; line <= 10; ++line) body += "\n[Tactic " + std::to_string(line) + "] what the heroes do under it";
  ASSERT_TRUE(ns_popup::popup_mgr::instance().show_common_big_popup(lang.get_text("TACTICS_ALL"), body));
  settle(40);
  const engine::game_object* root = shown_root(index::COMMON_BIG_POPUP);
  ASSERT_NE(root, nullptr);
  const frame_record& shown = painted("tactics_help");
  const SDL_FRect panel = box_of(*root->find_child("img_panel"));
  const std::vector<const drawn*> title = shown.of(root->find_child("txt_title")->get_component<engine::graphic>());
  const std::vector<const drawn*> lines = shown.of(root->find_child("txt_desc")->get_component<engine::graphic>());
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0]->content, "Team tactics");
  ASSERT_GE(lines.size(), 11u) << "every line of the body is drawn";
  for (const drawn* line : lines) {
    EXPECT_GE(line->size, 11) << "\"" << line->content << "\"";
    EXPECT_TRUE(within(line->box, panel)) << "\"" << line->content << "\" " << box_text(line->box) << " off the panel";
    EXPECT_GE(line->box.y, title[0]->box.y + title[0]->box.h - 1.0f) << "\"" << line->content << "\" over the title";
  }
}

// The party load's source view holds its card row: the cards drawn inside it.
TEST_F(drawn_popups, the_party_loads_card_row_stays_inside_its_source_view) {
  ASSERT_TRUE(reached_scene("lobby"));
  settle(30);
  ASSERT_TRUE(ns_party::party_mgr::instance().show_load(ns_scene::scene_enum::GAME, 0));
  settle(40);
  ASSERT_TRUE(is_show(index::PARTY_LOAD));
  const engine::game_object* view = shown_root(index::PARTY_LOAD)->find_child("party_set");
  const engine::game_object* cards = view->find_child("card_control/card");
  const SDL_FRect inside = box_of(*view);
  int drawn_cards = 0;
  for (const drawn& d : painted().items) {
    if (!d.source || !is_under(d.source->owner(), cards)) continue;
    ++drawn_cards;
    EXPECT_TRUE(within(d.box, inside)) << test_support::path_of(d.source->owner()) << " at " << box_text(d.box)
                                       << " outside the view at " << box_text(inside);
  }
  EXPECT_GT(drawn_cards, 0) << "no card drawn";
}

TEST_F(drawn_popups, the_party_editor_shows_its_controls_and_the_soldier_positions_inside_their_slots) {
  ASSERT_TRUE(reached_scene("lobby"));
  ASSERT_TRUE(tap_until("btn_party", [] { return is_show(index::PARTY_MANAGE); }, 120));
  settle(30);
  engine::game_object* root = shown_root(index::PARTY_MANAGE);
  EXPECT_TRUE(blank_buttons(painted(), *root).empty()) << ::testing::PrintToString(blank_buttons(painted(), *root));

  ASSERT_TRUE(tap(index::PARTY_MANAGE, "item_soldier"));
  settle(10);
  engine::game_object* grid = root->find_child("contents/soldier/overview_list");
  ASSERT_NE(grid, nullptr);
  const SDL_FRect tabs = box_of(*root->find_child("contents/tab"));
  // The first slot with positions is selected as the tab opens; another one is tapped.
  engine::game_object* with_cells = nullptr;
  for (engine::game_object* slot : grid->children()) {
    if (!slot->active_in_hierarchy()) continue;
    const SDL_FRect slot_box = box_of(*slot);
    for (engine::game_object* cell : slot->find_child("soldier_area")->children()) {
      const SDL_FRect cell_box = box_of(*cell);
      EXPECT_TRUE(within(cell_box, slot_box)) << test_support::path_of(cell) << " lies outside its slot";
      EXPECT_GE(cell_box.y, tabs.y + tabs.h) << test_support::path_of(cell) << " reaches into the tab row";
      if (slot->find_child("btn_select")->active_self()) with_cells = slot;
    }
  }
  ASSERT_NE(with_cells, nullptr) << "no slot shows its soldier positions";
  // A tap on the slot selects it: its positions' rings are drawn.
  const engine::game_object* first_cell = with_cells->find_child("soldier_area")->children().front();
  const auto* ring = first_cell->find_child("img_circle")->get_component<engine::graphic>();
  EXPECT_TRUE(painted().of(ring).empty()) << "a ring before the slot is tapped";
  ASSERT_TRUE(tap("btn_select", with_cells));
  settle(5);
  const std::vector<const drawn*> rings = painted().of(ring);
  ASSERT_EQ(rings.size(), 1u) << "the tapped slot's ring is drawn";
  EXPECT_EQ(rings[0]->what, drawn::kind::outline);
  EXPECT_TRUE(blank_buttons(painted(), *root).empty()) << ::testing::PrintToString(blank_buttons(painted(), *root));
}

}  // namespace
}  // namespace window_test
