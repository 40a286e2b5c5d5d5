// The slot symbol row: which slots of a hero hold a soldier, without making
// slot records for heroes that have none.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "hero_screens/hero_manage/hero_manage_test_fixture.h"
#include "hero_screens/soldier/soldier_symbol_list.h"
#include "heroes/soldier_equip_info.h"
#include "heroes/soldier_equip_info_mgr.h"

namespace {

using namespace hero_manage_test;
using ns_soldier_ui::soldier_symbol_list;
constexpr int32_t HERO = 3;

class symbol_list : public fixture {
 protected:
  // Hands the same images to the component and to images_, so shown() reads the row made last.
  soldier_symbol_list* make(int in_images) {
    engine::game_object* root = engine::create_object("symbols");
    std::vector<engine::image*> images;
    for (int i = 0; i < in_images; ++i) {
      engine::game_object* obj = engine::create_object("symbol", root);
      images.push_back(obj->add_component<engine::image>());
    }
    auto* symbols = root->add_component<soldier_symbol_list>();
    symbols->set_symbol_items(images);
    images_ = images;
    return symbols;
  }
  // One flag per image in slot order, taken from the active state of the object that owns it.
  std::vector<bool> shown() const {
    std::vector<bool> out;
    for (const auto* image : images_) out.push_back(image->owner()->active_self());
    return out;
  }
  std::vector<engine::image*> images_;
};

TEST_F(symbol_list, shows_the_filled_slots_only_and_makes_no_record) {
  auto& slots = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  auto* symbols = make(3);
  EXPECT_FALSE(symbols->set_info(S::GAME, HERO, 0));
  EXPECT_EQ(slots.get_equip_info(S::GAME, HERO, false), nullptr) << "no record for a hero without one";
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));

  own_soldier(0, 0);
  own_soldier(1, 5);
  // Slot 0 gets soldier 0 and slot 2 gets soldier 1, while slot 1 stays free; hence true, false,
  // true below.
  slots.load_from_server(S::GAME, HERO, 0, 0, ns_soldier_equip::soldier_equip_info::default_pos_type(0));
  slots.load_from_server(S::GAME, HERO, 2, 1, ns_soldier_equip::soldier_equip_info::default_pos_type(2));
  EXPECT_TRUE(symbols->set_info(S::GAME, HERO, 0));
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, true}));
  // Three images allow the indices 0 to 2, so 3 is the first one refused.
  EXPECT_FALSE(symbols->show_item(3));
  // The -1 hero is refused only after the row was reset, so the two images lit above go dark
  // although the call returns false.
  EXPECT_FALSE(symbols->set_info(S::GAME, -1, 0));
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));

  // The hero still has two filled slots here, but a row without images can show neither, so
  // set_info returns false as well.
  auto* bare = make(0);
  EXPECT_FALSE(bare->reset());
  EXPECT_FALSE(bare->show_item(0));
  EXPECT_FALSE(bare->set_info(S::GAME, HERO, 0));
}

}  // namespace
