/*
 * Runs widgets on live engine objects and checks what they leave on the images, texts and
 * transforms they drive. Where wake order matters, an object is built inactive, given its
 * components and early settings, and then activated so that the widget initialises. Picture
 * lookups go through shared `picture_links` entries, which one test replaces with lambdas. The
 * flash is timed by stepping the fixture's app by hand.
 */
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "ui/btn_common.h"
#include "ui/btn_goods.h"
#include "ui/btn_type4.h"
#include "ui/canvas_bright.h"
#include "ui/canvas_exception.h"
#include "ui/check_box.h"
#include "ui/picture_links.h"

namespace {

// GoogleTest builds a new fixture, and so a new app, for each test. The picture links outlive it,
// and a test's lambdas may capture its locals by reference, so TearDown must drop them before
// another test can call them.
struct widgets_fixture : ::testing::Test {
  engine::app the_app;
  void TearDown() override { ns_ui::picture_links::instance().reset_to_defaults(); }

  // An object that has never been active, so its components have not woken.
  static engine::game_object* dormant(const char* in_name) {
    engine::game_object* obj = engine::create_object(in_name);
    // Must come before the caller adds components; on an active object they would wake as they are
    // added, and nothing could be set ahead of that.
    obj->set_active(false);
    return obj;
  }
};

// Setters called before the wake are only remembered: the label keeps its editor text until
// activation, then text, alpha, colour and interactability all arrive together.
TEST_F(widgets_fixture, a_common_button_applies_what_was_set_before_it_woke_once) {
  engine::game_object* obj = dormant("btn");
  auto* img = obj->add_component<engine::image>();
  img->set_color({0.2f, 0.4f, 0.6f, 1.0f});
  auto* button = obj->add_component<engine::button>();
  auto* label = engine::create_object("Text", obj)->add_component<engine::text>();
  label->set_text("typed in the editor");
  auto* btn = obj->add_component<btn_common>();
  btn->set_text("OK");
  btn->set_alpha(0.5f);
  btn->set_alpha(-1.0f);  // ignored
  btn->set_interactable(false);
  btn->set_text_color({1.0f, 0.0f, 0.0f, 1.0f});
  EXPECT_EQ(label->get_text(), "typed in the editor");
  EXPECT_FALSE(btn->did_init());

  obj->set_active(true);
  EXPECT_EQ(label->get_text(), "OK");
  // Only the alpha changes, 1.0 to 0.5; red, green and blue stay as the image had them. The -1
  // sent after 0.5 did not replace it.
  EXPECT_EQ(img->get_color(), (engine::color{0.2f, 0.4f, 0.6f, 0.5f}));
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(label->get_color(), (engine::color{1.0f, 0.0f, 0.0f, 1.0f}));

  btn->set_text("changed");  // applies at once; a second wake never replays
  obj->set_active(false);
  obj->set_active(true);
  EXPECT_EQ(btn->text(), "changed");
  btn->set_alpha(-0.5f);
  EXPECT_EQ(btn->alpha(), 0.5f);
}

TEST_F(widgets_fixture, a_common_button_without_key_or_text_empties_its_label_and_without_label_reads_defaults) {
  engine::game_object* obj = dormant("btn");
  auto* label = engine::create_object("Text", obj)->add_component<engine::text>();
  label->set_text("typed in the editor");
  obj->add_component<btn_common>();
  obj->set_active(true);
  // With nothing set beforehand the wake still writes the label, so text typed in the editor does
  // not survive.
  EXPECT_EQ(label->get_text(), "");

  // This object is active from the start and has no label, image or button, so the setters have
  // nothing to write to and the getters fall back to defaults.
  auto* bare = engine::create_object("bare")->add_component<btn_common>();
  bare->set_text("x");
  bare->set_text_color({0.0f, 0.0f, 0.0f, 1.0f});
  EXPECT_EQ(bare->text(), "");
  EXPECT_EQ(bare->text_color(), engine::color{});
  EXPECT_FALSE(bare->interactable());
  EXPECT_EQ(bare->alpha(), 0.0f);
  int clicks = 0;
  auto sub = bare->event_click.connect([&] { ++clicks; });
  bare->onClick();
  bare->onClick();
  EXPECT_EQ(clicks, 2);
  // Disposing silences the click event and clears the init flag, so the count stays at 2.
  bare->dispose();
  bare->onClick();
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(bare->did_init());
}

TEST_F(widgets_fixture, a_check_box_keeps_its_selection_until_init_and_reports_clicks) {
  engine::game_object* obj = dormant("box");
  auto* mark = engine::create_object("check", obj)->add_component<engine::image>();
  auto* box = obj->add_component<check_box>();
  box->set_refs(mark, nullptr);
  box->set_select(false);
  EXPECT_TRUE(mark->owner()->active_self());  // untouched before init
  obj->set_active(true);
  EXPECT_FALSE(box->select());

  box->set_select(true);
  std::vector<bool> heard;
  auto sub = box->event_select.connect([&](bool in_is_select) { heard.push_back(in_is_select); });
  // The box was selected just before, so the click flips it to false, reports that new value and
  // hides the mark.
  box->onClick();
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FALSE(mark->owner()->active_self());
  obj->set_active(false);
  box->set_select(true);
  EXPECT_FALSE(box->select());  // the whole box is hidden
  EXPECT_FALSE(box->set_info(1, 2, ""));
  // The refused call with an empty caption left the type at its unset value, -1.
  EXPECT_EQ(box->type(), -1);
  EXPECT_TRUE(box->set_info(1, 2, "caption"));
  EXPECT_EQ(box->sub_type(), 2);
}

TEST_F(widgets_fixture, goods_buttons_show_icons_amounts_and_key_counts) {
  auto& links = ns_ui::picture_links::instance();
  // The lambdas copy this pointer, so the sprite lives as long as a link entry still holds it.
  auto gold = std::make_shared<const engine::sprite>(engine::sprite{"goods-gold", "test"});
  links.goods_pic = [gold](int32_t t) { return t == ns_goods::goods_enum::GOLD ? gold : nullptr; };
  links.reward_pic = [gold](const ns_ui::reward_value&) { return gold; };
  int refreshes = 0;
  links.layout_refresh = [&] { ++refreshes; };

  engine::game_object* obj = engine::create_object("btn2");
  auto* icon = engine::create_object("icon", obj)->add_component<engine::image>();
  auto* rect = icon->owner()->add_component<engine::rect_transform>();
  auto* amount = engine::create_object("amount", obj)->add_component<engine::text>();
  auto* btn2 = obj->add_component<btn_type2>();
  btn2->set_img_ref(icon);
  btn2->set_txt_ref(amount);
  // A negative amount is refused before the layout refresh, which is why the count is 1 after the
  // next call, not 2.
  EXPECT_FALSE(btn2->set_info(ns_goods::goods_enum::GOLD, -1));
  EXPECT_TRUE(btn2->set_info(ns_goods::goods_enum::GOLD, 1234567));
  EXPECT_EQ(amount->get_text(), "1,234,567");
  EXPECT_EQ(rect->size(), (engine::vec2{37.0f, 37.0f}));
  EXPECT_EQ(refreshes, 1);
  // The amount exceeds 32 bits, so a narrowing anywhere on the way to the label would show. The
  // reward overload also resizes the icon from 37 to 50 but requests no layout refresh.
  const ns_ui::reward_value card{5, 3, 5000000000LL};
  EXPECT_TRUE(btn2->set_info(&card));
  EXPECT_EQ(rect->size(), (engine::vec2{50.0f, 50.0f}));
  EXPECT_EQ(amount->get_text(), "5,000,000,000");
  // The cast gives the null a type, so the reward pointer overload is the one chosen.
  EXPECT_FALSE(btn2->set_info(static_cast<const ns_ui::reward_value*>(nullptr)));
  EXPECT_EQ(refreshes, 1);

  links.reward_box_key_count = [](int32_t in_key) { return in_key == 2 ? 3 : 1234; };
  auto* btn4 = engine::create_object("btn4")->add_component<btn_type4>();
  auto* cost = engine::create_object("cost")->add_component<engine::text>();
  btn4->set_refs(nullptr, nullptr, cost);
  using key = ns_reward_box_key::reward_box_key_enum;
  // The stub owns 3 of key B, fewer than the cost of 5, so the owned part turns red. For key A,
  // 1234 owned against 1234 is enough and stays uncoloured.
  EXPECT_TRUE(btn4->set_info(key::B, 5));
  EXPECT_EQ(cost->get_text(), "<color=#FF0000>3</color>/5");
  EXPECT_TRUE(btn4->set_info(key::A, 1234));
  EXPECT_EQ(cost->get_text(), "1,234/1,234");
  EXPECT_FALSE(btn4->set_info(key::NONE, 5));
  EXPECT_FALSE(btn4->set_info(key::A, -1));
  EXPECT_EQ(btn4->text(), "");
}

// The height becomes 1360 * screen height / screen width when the screen is narrower than the
// reference: 1360 * 768 / 1024 = 1020. A wider or equal screen keeps 768, and the width never
// moves.
TEST_F(widgets_fixture, the_canvas_aspect_fix_grows_the_reference_height_on_narrower_screens) {
  struct row {
    engine::vec2 screen;
    float height;
  };
  const row rows[] = {{{1024.0f, 768.0f}, 1020.0f}, {{1536.0f, 768.0f}, 768.0f}, {{1360.0f, 768.0f}, 768.0f}};
  for (const row& r : rows) {
    engine::set_screen_size(r.screen);
    // Screen size and reference resolution have to be in place before the fix wakes, so the object
    // stays inactive until both are set.
    engine::game_object* obj = dormant("canvas");
    auto* scaler = obj->add_component<engine::canvas_scaler>();
    scaler->set_reference_resolution({1360.0f, 768.0f});
    obj->add_component<canvas_exception>();
    obj->set_active(true);
    EXPECT_EQ(scaler->reference_resolution().x, 1360.0f);
    EXPECT_NEAR(scaler->reference_resolution().y, r.height, 0.01f) << r.screen.x;
  }
}

TEST_F(widgets_fixture, the_flash_fades_in_holds_fades_out_and_hides) {
  engine::game_object* obj = engine::create_object("bright");
  auto* img = engine::create_object("img", obj)->add_component<engine::image>();
  auto* bright = obj->add_component<canvas_bright>();
  bright->set_refs(nullptr, img);
  ASSERT_EQ(canvas_bright::instance(), bright);
  ASSERT_TRUE(bright->start(0.2f, 0.5f, 0.3f));
  // A power of two, so the steps add up exactly: 0.125 s is two steps and 0.5 s is eight. The
  // small tolerance in the loop guards against an extra step.
  const float dt = 0.0625f;
  auto run_to = [&](float in_seconds) {
    for (float t = 0.0f; t < in_seconds - 1e-4f; t += dt) the_app.step(dt);
  };
  run_to(0.125f);
  // Two steps into a fade-in of 0.2 s: 0.125 / 0.2 = 0.625.
  EXPECT_FLOAT_EQ(img->alpha(), 0.625f);
  run_to(0.125f);  // 0.25 s: past 0.2, holding
  EXPECT_EQ(bright->current_state(), canvas_bright::DELAY);
  EXPECT_FLOAT_EQ(img->alpha(), 1.0f);
  // Reaches 0.75 s, past fade-in plus hold (0.7), so the fade-out has begun; the next 0.375 s
  // outlasts its 0.3.
  run_to(0.5f);
  EXPECT_EQ(bright->current_state(), canvas_bright::HIDE);
  run_to(0.375f);
  EXPECT_EQ(bright->current_state(), canvas_bright::NONE);
  EXPECT_FALSE(img->owner()->active_self());

  // The first flash keeps the instance slot; a later one has its whole object marked for
  // destruction.
  auto* second = engine::create_object("again")->add_component<canvas_bright>();
  EXPECT_EQ(canvas_bright::instance(), bright);
  EXPECT_TRUE(second->owner()->is_destroying());
}

}  // namespace
