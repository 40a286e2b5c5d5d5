/*
 * Checks the UI kit as a whole: rectangle layout, canvas fitting, raycast order, masks, canvas
 * groups, button clicks, cameras and image fill. The fixture supplies a screen of known size,
 * ranked layers and an event system, and its helpers build canvases and centred squares whose
 * screen rectangles can be worked out by hand. Raycast checks ask the event system directly,
 * without a frame, while click checks feed input and step frames. Expected numbers follow from the
 * 1000 x 500 screen unless a test resizes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "engine/ui_camera.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"

namespace engine {
namespace {

// A 1000 x 500 screen with an event system; layers "low" < "mid" < "high".
class ui_kit : public ::testing::Test {
 protected:
  void SetUp() override {
    set_screen_size({1000.0f, 500.0f});
    // A higher rank lies in front; a name outside the three ranks -1, behind them all.
    set_sorting_layer_rank([](std::string_view n) { return n == "low" ? 0 : n == "mid" ? 1 : n == "high" ? 2 : -1; });
    create_object("event_system")->add_component<event_system>();
  }

  // in_order matters between canvases of the same layer; the layer's rank is compared first.
  game_object* make_canvas(const char* in_name, const char* in_layer, int in_order = 0) {
    game_object* o = create_object(in_name);
    canvas* c = o->add_component<canvas>();
    c->set_sorting_layer_name(in_layer);
    c->set_sorting_order(in_order);
    o->add_component<graphic_raycaster>();
    return o;
  }
  // A centred square image; its screen rectangle is centre +- half size.
  static game_object* make_image(game_object* in_parent, const char* in_name, vec2 in_pos, float in_size) {
    // The position counts from the parent's centre: {300, 0} with size 100 on a full-screen canvas
    // covers screen 750..850 x 200..300.
    game_object* o = create_object(in_name, in_parent);
    rect_transform* rt = o->add_component<rect_transform>();
    rt->set_size_delta({in_size, in_size});
    rt->set_anchored_position(in_pos);
    o->add_component<image>();
    return o;
  }
  // Returns the names front to back, as raycast_all orders them. No frame runs here, so a change
  // made just before must already count.
  std::vector<std::string> hits_at(vec2 in_screen) {
    pointer_event_data data;
    data.position = in_screen;
    std::vector<raycast_result> hits;
    event_system::current()->raycast_all(data, hits);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.object->name());
    return names;
  }
  // Takes two frames: the press in the first, the move and the release together in the second.
  void tap(vec2 in_press, vec2 in_release) {
    input::feed_pointer(in_press);
    input::feed_key(key_code::mouse0, true);
    a_.step(0.016f);
    input::feed_pointer(in_release);
    input::feed_key(key_code::mouse0, false);
    a_.step(0.016f);
  }

  app a_;
};

TEST_F(ui_kit, rect_transform_lays_out_in_its_parent_and_converts_points) {
  game_object* root = make_canvas("root", "low");
  game_object* panel = create_object("panel", root);
  rect_transform* rt = panel->add_component<rect_transform>();
  rt->set_anchor_min({0.0f, 0.0f});
  // The anchors span the full width and the lower half of the canvas, 1000 x 250; the size delta
  // of -100 then leaves 900 x 250.
  rt->set_anchor_max({1.0f, 0.5f});
  rt->set_size_delta({-100.0f, 0.0f});
  rt->set_pivot({0.0f, 0.0f});
  rt->set_anchored_position({50.0f, 10.0f});
  EXPECT_EQ(rt->size(), (vec2{900.0f, 250.0f}));
  EXPECT_EQ(rt->anchored_position(), (vec2{50.0f, 10.0f}));
  // With the pivot at the lower left, the anchored position places that corner: (50, 10), and
  // (950, 260) is the opposite one.
  const auto corners = rt->world_corners();
  EXPECT_EQ(corners[0], (vec3{50.0f, 10.0f, 0.0f}));
  EXPECT_EQ(corners[2], (vec3{950.0f, 260.0f, 0.0f}));
  vec2 local;
  // Local points count from the pivot: (60, 20) less (50, 10) is (10, 10).
  ASSERT_EQ(rt->screen_to_local({60.0f, 20.0f}, local), 1);
  EXPECT_EQ(local, (vec2{10.0f, 10.0f}));
  // Takes the final size and not a delta, though the anchors are still apart.
  rt->set_size({100.0f, 40.0f});
  EXPECT_EQ(rt->size(), (vec2{100.0f, 40.0f}));
  // Moving the object moves the anchored position with it.
  panel->set_position({150.0f, 30.0f, 0.0f});
  // The anchors' lower left corner is the screen origin here, so the world position and the
  // anchored position read the same.
  EXPECT_EQ(rt->anchored_position(), (vec2{150.0f, 30.0f}));
}

// A rectangle is kept between changes: what it follows from must still
// change it at once, however far up the tree the change is.
TEST_F(ui_kit, a_kept_rectangle_follows_every_change_it_follows_from) {
  game_object* root = make_canvas("root", "low");
  game_object* panel = create_object("panel", root);
  rect_transform* outer = panel->add_component<rect_transform>();
  outer->set_size_delta({200.0f, 100.0f});
  game_object* box = create_object("box", panel);
  rect_transform* inner = box->add_component<rect_transform>();
  inner->set_anchor_min({0.0f, 0.0f});
  inner->set_anchor_max({0.5f, 1.0f});
  inner->set_size_delta({0.0f, 0.0f});
  // Half of the parent's 200 by all of its 100 gives 100 x 100, and the centred pivot puts the
  // lower left corner at -50.
  EXPECT_EQ(inner->rect(), (ui_rect{-50.0f, -50.0f, 100.0f, 100.0f}));
  game_object* other = create_object("other", root);
  game_object* bare = create_object("bare", root);  // no rectangle: a zero one
  // The changes add up, so their order matters. The panel's width depends on the screen only once
  // its anchors are apart: 0.1 of 1000 plus 400 is 500, and on the 500-pixel screen 50 plus 400 is
  // 450. The screen entry also steps a frame, in which the root canvas is fitted again.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the parent's size", [&] { outer->set_size_delta({400.0f, 60.0f}); }},
      {"the parent's anchors", [&] { outer->set_anchor_max({0.6f, 0.5f}); }},
      {"the screen under the root", [&] { set_screen_size({500.0f, 500.0f}); a_.step(0.016f); }},
      {"its own pivot", [&] { inner->set_pivot({0.0f, 0.0f}); }},
      {"a new parent", [&] {
         other->add_component<rect_transform>()->set_size_delta({40.0f, 30.0f});
         box->set_parent(other);
       }},
      {"a parent without a rectangle", [&] { box->set_parent(bare); }},
      {"that parent's new rectangle", [&] { bare->add_component<rect_transform>()->set_size_delta({80.0f, 20.0f}); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Reading the rectangle first makes sure there is a kept value that the change has to replace.
    const ui_rect before = inner->rect();
    change();
    const ui_rect parent = box->parent()->get_component<rect_transform>()
                               ? box->parent()->get_component<rect_transform>()->rect()
                               : ui_rect{};
    // The expected size is worked out anew from the parent: the box's anchors span half its width
    // and all its height, with no delta. A parent without a rectangle counts as zero.
    const vec2 size{parent.width * 0.5f, parent.height};
    EXPECT_EQ(inner->rect(), (ui_rect{-inner->pivot().x * size.x, -inner->pivot().y * size.y, size.x, size.y}));
    // Guards the test itself: a change that left the rectangle as it was would prove nothing about
    // kept values.
    EXPECT_FALSE(inner->rect() == before);
  }
}

TEST_F(ui_kit, a_scaled_root_canvas_keeps_covering_the_screen) {
  game_object* root = make_canvas("root", "low");
  canvas_scaler* s = root->add_component<canvas_scaler>();
  s->set_mode(canvas_scaler::scale_mode::scale_with_screen_size);
  // The screen is twice the reference in both directions, so the scale is 2 and a canvas of 500 x
  // 250 units still covers 1000 x 500 pixels.
  s->set_reference_resolution({500.0f, 250.0f});
  root->get_component<canvas>()->fit_to_screen();
  const auto corners = root->get_component<rect_transform>()->world_corners();
  EXPECT_EQ(root->get_component<rect_transform>()->size(), (vec2{500.0f, 250.0f}));
  EXPECT_EQ(corners[0], (vec3{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(corners[2], (vec3{1000.0f, 500.0f, 0.0f}));
  // A new reference refits it: the factor kept from the last fit does not stand.
  s->set_reference_resolution({250.0f, 125.0f});
  root->get_component<canvas>()->fit_to_screen();
  // The scale is now 1000 / 250 = 4, so fewer units cover the same screen.
  EXPECT_EQ(root->get_component<rect_transform>()->size(), (vec2{250.0f, 125.0f}));
}

TEST_F(ui_kit, a_root_canvas_is_fitted_again_after_anything_its_fit_reads_changes) {
  game_object* holder = create_object("holder");
  game_object* root = make_canvas("root", "low");
  root->set_parent(holder, false);
  canvas* cv = root->get_component<canvas>();
  rect_transform* rt = root->get_component<rect_transform>();
  canvas_scaler* scaler = root->add_component<canvas_scaler>();
  game_object* cam_obj = create_object("camera");
  camera* cam = cam_obj->add_component<camera>();
  // Gathers the values a fit decides, so that two fits can be compared in one go.
  const auto placement = [&] {
    return std::tuple(rt->world_corners(), rt->size(), root->local_position(), root->local_scale());
  };
  // The entries build on one another: the camera's place and size bear on the canvas only after
  // "its camera" has switched it to camera mode, and the scaler is destroyed last because an
  // earlier entry still uses it.
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"the screen", [] { set_screen_size({800.0f, 400.0f}); }},
      {"the scaler", [&] { scaler->set_scale_factor(2.0f); }},
      {"its own place", [&] {
         root->set_local_position({5.0f, 5.0f, 0.0f});
         root->set_local_scale({3.0f, 3.0f, 1.0f});
       }},
      {"its rectangle", [&] { rt->set_size_delta({1.0f, 1.0f}); }},
      {"its parent's place", [&] { holder->set_position({50.0f, 20.0f, 0.0f}); }},
      {"its camera", [&] {
         cv->set_mode(render_mode::camera);
         cv->set_world_camera(cam);
       }},
      {"the camera's place", [&] { cam_obj->set_position({30.0f, 0.0f, -10.0f}); }},
      {"the camera's size", [&] { cam->set_orthographic_size(8.0f); }},
      {"its scaler goes", [&] { destroy(scaler); }},
  };
  // A first frame fits the canvas, so the first change meets a fit already made.
  a_.step(0.016f);
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    c.make();
    // A change has two frames to reach the fit.
    a_.step(0.016f);
    a_.step(0.016f);
    // The frames' fit left it as a fit made now leaves it.
    const auto fitted = placement();
    // The frames' result is held against a fit forced now, not against fixed numbers, so one check
    // serves all the changes.
    cv->fit_to_screen();
    EXPECT_EQ(placement(), fitted);
  }
}

TEST_F(ui_kit, raycast_orders_hits_by_layer_then_order_then_hierarchy) {
  // Order 5 on the lowest layer: it must still lie behind "mid" at order 0, which shows that the
  // layer is compared before the order.
  game_object* low = make_canvas("low_canvas", "low", 5);
  game_object* mid = make_canvas("mid_canvas", "mid", 0);
  game_object* mid_front = make_canvas("mid_front_canvas", "mid", 1);
  game_object* back = make_image(low, "low_image", {0.0f, 0.0f}, 200.0f);
  make_image(back, "low_child", {0.0f, 0.0f}, 50.0f);
  make_image(low, "low_later_sibling", {0.0f, 0.0f}, 20.0f);
  make_image(mid, "mid_image", {0.0f, 0.0f}, 100.0f);
  make_image(mid_front, "mid_front_image", {0.0f, 0.0f}, 10.0f);
  // Within the low canvas the hierarchy decides: a child lies in front of its parent, and a later
  // sibling in front of both.
  EXPECT_EQ(hits_at({500.0f, 250.0f}), (std::vector<std::string>{"mid_front_image", "mid_image", "low_later_sibling",
                                                                  "low_child", "low_image"}));
  // The low image reaches x 600, while the next widest, the mid image, ends at 550.
  EXPECT_EQ(hits_at({580.0f, 250.0f}), (std::vector<std::string>{"low_image"}));
  EXPECT_TRUE(hits_at({900.0f, 250.0f}).empty());
}

TEST_F(ui_kit, a_mask_stops_hits_outside_its_rectangle) {
  game_object* c = make_canvas("canvas", "low");
  game_object* view = make_image(c, "view", {0.0f, 0.0f}, 100.0f);  // screen 450..550 x 200..300
  // The view itself takes no hits, so the lists below hold nothing but what lies inside it.
  view->get_component<image>()->set_raycast_target(false);
  view->add_component<rect_mask>();
  make_image(view, "row", {60.0f, 0.0f}, 40.0f);  // screen 540..580: partly outside
  EXPECT_EQ(hits_at({545.0f, 250.0f}), (std::vector<std::string>{"row"}));
  EXPECT_TRUE(hits_at({570.0f, 250.0f}).empty()) << "the part outside the view takes no click";
  // With the mask disabled the same point hits the row, so it was the mask that stopped it before.
  view->get_component<rect_mask>()->set_enabled(false);
  EXPECT_EQ(hits_at({570.0f, 250.0f}), (std::vector<std::string>{"row"}));
  // Clipping is on again, so the list's hit below cannot come from a mask left off.
  view->get_component<rect_mask>()->set_enabled(true);
  // An open list on a canvas of its own, sorted in front, hangs below the view unclipped.
  game_object* list = make_image(view, "list", {0.0f, -80.0f}, 40.0f);  // screen 480..520 x 150..190
  // Overriding the sorting takes the list out of the view's mask; its own raycaster then lets it
  // be hit at y 170, below the view's edge at 200.
  list->add_component<canvas>()->set_override_sorting(true);
  list->add_component<graphic_raycaster>();
  EXPECT_EQ(hits_at({500.0f, 170.0f}), (std::vector<std::string>{"list"}));
  std::vector<const rect_transform*> masks;
  rect_mask::masks_at(list, masks);
  // The list is inside the view in the hierarchy, yet no mask applies to it.
  EXPECT_TRUE(masks.empty());
}

TEST_F(ui_kit, canvas_groups_and_raycast_targets_let_touches_through) {
  game_object* c = make_canvas("canvas", "low");
  make_image(c, "under", {0.0f, 0.0f}, 100.0f);
  game_object* over = make_image(c, "over", {0.0f, 0.0f}, 100.0f);
  game_object* label = make_image(c, "label", {0.0f, 0.0f}, 100.0f);
  label->get_component<image>()->set_raycast_target(false);
  // The label is the last sibling and would come first, but it is no raycast target; "over" then
  // precedes its earlier sibling.
  EXPECT_EQ(hits_at({500.0f, 250.0f}), (std::vector<std::string>{"over", "under"}));
  // The group sits on the image's own object: a group acts on the graphic beside it as well as on
  // those below.
  canvas_group* g = over->add_component<canvas_group>();
  g->set_blocks_raycasts(false);
  g->set_alpha(0.5f);
  EXPECT_EQ(hits_at({500.0f, 250.0f}), (std::vector<std::string>{"under"}));
  over->get_component<image>()->set_alpha(0.5f);
  EXPECT_FLOAT_EQ(over->get_component<image>()->visible_alpha(), 0.25f);
  over->set_active(false);
  EXPECT_EQ(hits_at({500.0f, 250.0f}), (std::vector<std::string>{"under"}));
}

TEST_F(ui_kit, a_button_clicks_only_when_press_and_release_land_on_it) {
  game_object* c = make_canvas("canvas", "low");
  game_object* b = make_image(c, "button", {0.0f, 0.0f}, 100.0f);
  make_image(b, "icon", {0.0f, 0.0f}, 20.0f);  // a child without a handler counts as the button
  make_image(c, "elsewhere", {300.0f, 0.0f}, 100.0f);
  button* btn = b->add_component<button>();
  int clicks = 0;
  btn->add_on_click([&clicks] { ++clicks; });

  // The press lands on the icon (490..510 x 240..260) and the release beside it on the button's
  // own image; both count as the button, so it clicks. The move does not cancel the click.
  tap({500.0f, 250.0f}, {520.0f, 260.0f});
  EXPECT_EQ(clicks, 1);
  tap({500.0f, 250.0f}, {800.0f, 250.0f});  // released on another object
  EXPECT_EQ(clicks, 1);
  tap({800.0f, 250.0f}, {500.0f, 250.0f});  // pressed elsewhere
  EXPECT_EQ(clicks, 1);

  btn->set_interactable(false);
  tap({500.0f, 250.0f}, {500.0f, 250.0f});
  EXPECT_EQ(clicks, 1);
  // Restored before the group is switched off, so the next tap fails because of the group alone.
  btn->set_interactable(true);
  c->add_component<canvas_group>()->set_interactable(false);
  tap({500.0f, 250.0f}, {500.0f, 250.0f});
  EXPECT_EQ(clicks, 1);
  c->get_component<canvas_group>()->set_interactable(true);

  // A press and release fed between two frames is still a click.
  input::feed_pointer({500.0f, 250.0f});
  input::feed_key(key_code::mouse0, true);
  input::feed_key(key_code::mouse0, false);
  a_.step(0.016f);
  // One more than before: the taps made while the button was off were not kept for later.
  EXPECT_EQ(clicks, 2);
}

TEST_F(ui_kit, a_higher_layer_blocks_the_click_beneath) {
  game_object* low = make_canvas("low_canvas", "low");
  game_object* high = make_canvas("high_canvas", "high");
  game_object* b = make_image(low, "button", {0.0f, 0.0f}, 100.0f);
  int clicks = 0;
  b->add_component<button>()->add_on_click([&clicks] { ++clicks; });
  // The cover has no click handler but is a raycast target in front, and that is enough: the click
  // does not fall through to the button.
  game_object* cover = make_image(high, "cover", {0.0f, 0.0f}, 400.0f);
  tap({500.0f, 250.0f}, {500.0f, 250.0f});
  EXPECT_EQ(clicks, 0);
  // An inactive object is not raycastable, so the same tap now reaches the button.
  cover->set_active(false);
  tap({500.0f, 250.0f}, {500.0f, 250.0f});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ui_kit, a_camera_canvas_maps_screen_pixels_to_world_units) {
  game_object* cam_obj = create_object("camera");
  // The tag is what camera::main() finds the camera by.
  cam_obj->set_tag(camera::MAIN_TAG);
  cam_obj->set_position({10.0f, 0.0f, -10.0f});
  camera* cam = cam_obj->add_component<camera>();
  ASSERT_EQ(camera::main(), cam);
  // Size 5: 10 world units over 500 pixels, 0.02 units a pixel.
  EXPECT_EQ(cam->screen_to_world({500.0f, 250.0f}), (vec2{10.0f, 0.0f}));
  // 100 pixels right and 50 up of the screen centre are 2 and 1 units, added to the camera's place
  // at (10, 0).
  EXPECT_EQ(cam->screen_to_world({600.0f, 300.0f}), (vec2{12.0f, 1.0f}));
  EXPECT_EQ(cam->world_to_screen({12.0f, 1.0f}), (vec2{600.0f, 300.0f}));
  // A size of zero would leave no units for the pixels to map to; it is refused with 0.
  EXPECT_EQ(cam->set_orthographic_size(0.0f), 0);

  game_object* root = make_canvas("world_canvas", "low");
  canvas* cv = root->get_component<canvas>();
  cv->set_mode(render_mode::camera);
  cv->set_world_camera(cam);
  // The tile's centre is 100 right and 50 up of the screen's, at (600, 300), and it covers
  // 590..610 x 290..310.
  make_image(root, "tile", {100.0f, 50.0f}, 20.0f);  // canvas units are pixels at scale 1
  EXPECT_EQ(hits_at({600.0f, 300.0f}), (std::vector<std::string>{"tile"}));
  EXPECT_TRUE(hits_at({500.0f, 250.0f}).empty());
}

TEST_F(ui_kit, image_fill_amount_is_clamped) {
  image* img = create_object("gauge")->add_component<image>();
  // One value within the range, one beyond each end, and NaN, which must come out as an empty
  // gauge.
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}};
  for (const auto& [in, expected] : cases) {
    img->set_fill_amount(in);
    EXPECT_FLOAT_EQ(img->fill_amount(), expected) << in;
  }
  EXPECT_EQ(img->sprite_name(), "");
  img->set_sprite(std::make_shared<const sprite>(sprite{"goods-gold", "atlas/x"}));
  EXPECT_EQ(img->sprite_name(), "goods-gold");
}

}  // namespace
}  // namespace engine
