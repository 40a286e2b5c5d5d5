// The shop's box tab read from what the window drew at the window's usual
// size and at its small one, reached by taps from the map: each gacha box
// shows its picture, its summary lines read at a legible size inside its
// card, and the key stone counter says what it counts beside the number.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e/composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "frame/lang_mgr.h"
#include "painted_checks.h"
#include "shop/popup/part_box.h"
#include "ui/popup_mgr.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

struct window_size {
  int width;
  int height;
};

// A line drawn less tall than this reads as a smudge.
constexpr float LEGIBLE_HEIGHT = 11.0f;

class shop_box_tab_drawn : public e2e_support::composed_client_test,
                           public ::testing::WithParamInterface<window_size> {
 protected:
  void SetUp() override {
    window_ = open_test_window(GetParam().width, GetParam().height);
    ASSERT_NE(window_, nullptr);
    composed_client_test::SetUp();
  }
  const frame_record& painted() {
    window_->paint(app_);
    return window_->record();
  }
  SDL_FRect box_of(const engine::game_object& in_obj) const { return window_box_of(in_obj, GetParam().height); }

  std::unique_ptr<engine::window::sdl_window> window_;
};

TEST_P(shop_box_tab_drawn, boxes_show_their_picture_and_a_legible_summary_and_the_counter_names_key_stones) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_menu_shop());
  ASSERT_TRUE(shown_and_settled(index::SHOP));
  const engine::game_object* shop = ns_popup::popup_mgr::instance().get_item(index::SHOP)->owner();
  ASSERT_TRUE(tap("item_box", shop));
  settle(20);
  const frame_record& frame = painted();
  std::vector<const ns_shop::box::type_gacha_box*> boxes;
  for (const auto* box : shop->get_components_in_children<ns_shop::box::type_gacha_box>())
    if (box->gacha_box_index() >= 0) boxes.push_back(box);
  ASSERT_EQ(boxes.size(), 2u) << "the slime and the undead box";
  for (const ns_shop::box::type_gacha_box* box : boxes) {
    SCOPED_TRACE(box->gacha_box_index());
    const auto pictures = frame.of(box->owner()->find_child("img_pic")->get_component<engine::image>());
    ASSERT_EQ(pictures.size(), 1u);
    // Its art, or its stand-in while it has none.
    EXPECT_TRUE(pictures[0]->what == drawn::kind::picture || pictures[0]->what == drawn::kind::stand_in)
        << "the box's picture, not a plain patch";
    const SDL_FRect card = box_of(*box->owner());
    int lines = 0;
    for (const char* column : {"txt_desc", "txt_desc_more"})
      for (const drawn* run : frame.of(box->owner()->find_child(column)->get_component<engine::text>())) {
        ++lines;
        EXPECT_GE(run->box.h, LEGIBLE_HEIGHT) << "\"" << run->content << "\"";
        EXPECT_TRUE(within(run->box, card)) << "\"" << run->content << "\"";
      }
    EXPECT_GE(lines, 10) << "the summary's lines";
  }
  const engine::game_object* counter = shop->find_child("contents/part_box/key_stone_info");
  ASSERT_NE(counter, nullptr);
  const std::string read = read_in(frame, box_of(*counter));
  EXPECT_NE(read.find(lang_mgr::instance().get_text("KEY_STONE")), std::string::npos) << read;
  bool icon = false;
  // Its art, or its stand-in while it has none.
  for (const drawn* d : frame.inside(box_of(*counter)))
    icon |= (d->what == drawn::kind::picture && d->source != nullptr &&
             dynamic_cast<const engine::image*>(d->source)->get_sprite() != nullptr) ||
            d->what == drawn::kind::stand_in;
  EXPECT_TRUE(icon) << "the key stone's icon beside the count";
}

INSTANTIATE_TEST_SUITE_P(sizes, shop_box_tab_drawn, ::testing::Values(window_size{1360, 768}, window_size{952, 538}),
                         [](const auto& in_info) { return std::to_string(in_info.param.width); });

}  // namespace
}  // namespace window_test
