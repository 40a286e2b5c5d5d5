/*
 * Opens the tactics save popup on an offscreen screen and works it through taps, checking both
 * what the frame draws and what the shared stores hold afterwards. The first test follows one rule
 * from hero 1 into slot 0 and out again to hero 2, with the popup opened once to save and once to
 * load. The second opens it with a parameter missing and expects it to be gone a few steps later.
 */
#include "abilities/tactics_save_popup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_popup_templates.h"
#include "abilities/tactics_save_info.h"
#include "abilities/tactics_test_support.h"
#include "engine/window/frame_record.h"
#include "frame/scene_enum.h"
#include "support/offscreen_painter.h"
#include "support/tap.h"
#include "ui/popup_test_support.h"

namespace {

using namespace ns_tactics;
using type = tactics_enum::type;
constexpr int SCENE = ns_scene::scene_enum::INFINITY_TOWER;

class tactics_save_popup : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    tactics_test::load_packaged_tables();
    tactics_test::reset_stores();
    // The save slots live in a singleton that outlasts a test, so they are set up afresh here; a
    // slot filled by an earlier test would upset the check that slot 0 is still empty.
    tactics_save_info_mgr::instance().init();
    register_tactics_popup_templates();
    make_tappable_screen({1280.0f, 720.0f});
  }
  // The parameter order is mode, scene, hero. Gives null when the popup is refused or the item
  // shown is of another class, so callers assert on the result before using it.
  save::tactics_save* open(tactics_enum::save_type in_mode, int in_hero) {
    if (!show(popup_test::index::TACTICS_SAVE, {in_mode, SCENE, in_hero})) return nullptr;
    step(4);
    return dynamic_cast<save::tactics_save*>(mgr().get_item(popup_test::index::TACTICS_SAVE));
  }
  static std::string title(save::tactics_save* in_popup) {
    return in_popup->owner()->find_child("contents/txt_title")->get_component<engine::text>()->get_text();
  }
  // The slots whose selection mark the frame draws, by their numbers as drawn.
  std::vector<std::string> marked_slots(save::slot_list& in_list) {
    // Made on first use and then kept, so a test that never looks at the drawn frame does not
    // create a painter.
    if (!painter_) painter_ = std::make_unique<test_support::offscreen_painter>();
    const engine::window::frame_record& frame = painter_->paint(app_);
    std::vector<std::string> marked;
    for (int slot = 0; slot < in_list.data_count(); ++slot) {
      save::slot_item* item = in_list.GetItemType(slot);
      const auto* mark = item ? item->owner()->find_child("img_arrow")->get_component<engine::image>() : nullptr;
      const auto* number = item ? item->owner()->find_child("btn/Text")->get_component<engine::text>() : nullptr;
      // The mark is judged by what was painted, not by a flag on the item: a slot whose arrow left
      // nothing in the frame counts as unmarked.
      if (mark == nullptr || number == nullptr || frame.of(mark).empty()) continue;
      const std::vector<const engine::window::drawn*> read = frame.of(number);
      // A marked slot without a drawn number still adds an entry, so the comparison fails with a
      // readable text instead of losing the slot.
      marked.push_back(read.empty() ? "(no number drawn)" : read.front()->content);
    }
    return marked;
  }
  void tap_slot(save::slot_list& in_list, int in_slot) {
    save::slot_item* item = in_list.GetItemType(in_slot);
    // A failed assertion leaves this helper only; the calling test carries on with its next line.
    ASSERT_TRUE(item);
    EXPECT_TRUE(test_support::tap("btn", item->owner(), [this] { step(); }));
  }

  // Checks just that the tap lands. What it saved or loaded is left to the caller, which is why it
  // can also be used with no slot chosen.
  void accept(save::tactics_save& in_popup) {
    EXPECT_TRUE(test_support::tap("btn_accept", in_popup.owner(), [this] { step(); }));
  }

  std::unique_ptr<test_support::offscreen_painter> painter_;
};

TEST_F(tactics_save_popup, saves_into_and_loads_from_the_selected_slot) {
  tactics_info_mgr_my& my = tactics_info_mgr_my::instance();
  my.set_type(SCENE, 1, tactics_enum::BUFF, 2, type::UNIT_HERO_HEAL, false, false);
  save::tactics_save* popup = open(tactics_enum::save_type::SAVE, 1);
  ASSERT_TRUE(popup);
  EXPECT_EQ(title(popup), "Save");
  save::slot_list* list = popup->list();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->data_count(), 10);
  accept(*popup);  // nothing selected: nothing saved
  EXPECT_EQ(tactics_save_info_mgr::instance().get_item(0)->item()->get_item(tactics_enum::BUFF)->get_type(2),
            type::NONE);
  EXPECT_TRUE(marked_slots(*list).empty()) << "a slot is marked before any is chosen";
  tap_slot(*list, 3);
  EXPECT_EQ(marked_slots(*list), std::vector<std::string>{"3"});
  // Another slot takes the mark; a tap on the chosen one keeps it.
  tap_slot(*list, 0);
  tap_slot(*list, 0);
  EXPECT_EQ(marked_slots(*list), std::vector<std::string>{"0"});
  accept(*popup);
  EXPECT_EQ(tactics_save_info_mgr::instance().get_item(0)->item()->get_item(tactics_enum::BUFF)->get_type(2),
            type::UNIT_HERO_HEAL);
  step(30);
  EXPECT_TRUE(test_support::tap("btn_yes", nullptr, [this] { step(); }));  // the saved notice
  step(30);

  // The same popup is shown again for hero 2 and the pointer from the first opening is reused, so
  // this part relies on the popup object being kept between showings.
  ASSERT_TRUE(mgr().show_using_params(popup_test::index::TACTICS_SAVE,
                                      std::vector<std::any>{tactics_enum::save_type::LOAD, SCENE, 2}));
  step(4);
  EXPECT_EQ(title(popup), "Load");
  // No slot is tapped after reopening: the load depends on slot 0 being the chosen one, the slot
  // that received UNIT_HERO_HEAL above.
  accept(*popup);
  EXPECT_EQ(my.get_type(SCENE, 2, tactics_enum::BUFF, 2), type::UNIT_HERO_HEAL);
}

TEST_F(tactics_save_popup, refuses_too_few_parameters) {
  // Showing succeeds even with two parameters instead of three; the refusal is seen only after the
  // steps, as a popup that is no longer shown.
  EXPECT_TRUE(show(popup_test::index::TACTICS_SAVE, {tactics_enum::save_type::SAVE, SCENE}));
  step(4);
  EXPECT_FALSE(mgr().is_show(popup_test::index::TACTICS_SAVE));
}

}  // namespace
