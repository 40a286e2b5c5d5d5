// Drawing into a software renderer on a plain surface (no video driver):
// the engine's order, fills, alpha and the bad-input placeholders.
#include "engine/window/scene_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/renderer.h"
#include "engine/ui_button.h"
#include "engine/ui_camera.h"
#include "engine/text_resource.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphic.h"
#include "engine/ui_outline.h"
#include "engine/ui_plain_white.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "engine/window/painter_fixture.h"

namespace engine::window {
namespace {

TEST_F(scene_painter_test, later_siblings_and_higher_sorting_orders_draw_on_top) {
  make_image({50, 50}, {40, 40}, {1, 0, 0, 1});
  make_image({50, 50}, {20, 20}, {0, 1, 0, 1});  // later sibling: on top
  // A nested canvas that sorts higher draws over a later root canvas's image.
  game_object* front = create_object("front", canvas_);
  front->add_component<rect_transform>()->set_size_delta({W, H});
  auto* nested = front->add_component<canvas>();
  nested->set_override_sorting(true);
  nested->set_sorting_order(5);
  make_image({150, 50}, {20, 20}, {0, 0, 1, 1}, front);
  game_object* later_root = create_object("later");
  later_root->add_component<canvas>();
  make_image({150, 50}, {40, 40}, {1, 1, 0, 1}, later_root);
  paint();
  EXPECT_TRUE(is(at(50, 50), 0, 255, 0));
  EXPECT_TRUE(is(at(35, 50), 255, 0, 0));
  EXPECT_TRUE(is(at(150, 50), 0, 0, 255));
  EXPECT_TRUE(is(at(135, 50), 255, 255, 0));
}

// A masked image, drawn straight or through the renderer, shows only inside
// the masks above it; nested masks intersect, and a wholly masked one draws nothing.
TEST_F(scene_painter_test, masks_cut_what_lies_below_them_to_their_rectangles) {
  for (const bool direct : {true, false}) {
    game_object* outer = make_image({100, 50}, {120, 60}, {0, 0, 0, 0})->owner();
    outer->add_component<rect_mask>();
    make_image({40, 50}, {60, 40}, {1, 0, 0, 1}, outer);  // spans x 10..70 and the mask's left edge at 40
    game_object* inner = make_image({130, 50}, {20, 20}, {0, 0, 0, 0}, outer)->owner();
    inner->add_component<rect_mask>();
    make_image({130, 50}, {60, 60}, {0, 1, 0, 1}, inner);
    game_object* gone = make_image({20, 50}, {10, 10}, {0, 0, 0, 0}, outer)->owner();  // wholly outside the outer one
    gone->add_component<rect_mask>();
    make_image({20, 50}, {10, 10}, {0, 0, 1, 1}, gone);
    paint(DEFAULT_FONT_PATH, direct);
    EXPECT_TRUE(is(at(50, 50), 255, 0, 0)) << direct;
    EXPECT_FALSE(is(at(30, 50), 255, 0, 0)) << "cut at the outer mask's edge";
    EXPECT_TRUE(is(at(130, 50), 0, 255, 0)) << direct;
    EXPECT_FALSE(is(at(145, 50), 0, 255, 0)) << "cut to the inner mask";
    EXPECT_FALSE(is(at(20, 50), 0, 0, 255)) << direct;
    outer->get_component<rect_mask>()->set_enabled(false);
    paint(DEFAULT_FONT_PATH, direct);
    EXPECT_TRUE(is(at(30, 50), 255, 0, 0)) << "a disabled mask cuts nothing";
    destroy(outer);
    app_.step(0.0f);
  }
}

TEST_F(scene_painter_test, fills_cover_only_their_share_and_groups_fade) {
  image* h = make_image({50, 50}, {80, 20}, {1, 0, 0, 1});
  h->set_type(image_type::filled);
  h->set_fill_amount(0.25f);  // x 10..30 of 10..90
  image* r = make_image({150, 50}, {60, 60}, {0, 0, 1, 1});
  r->set_type(image_type::filled);
  r->set_fill_method(fill_method::radial);
  r->set_fill_amount(0.25f);  // clockwise from the top: the upper right quarter
  paint();
  EXPECT_TRUE(is(at(12, 50), 255, 0, 0));
  EXPECT_TRUE(is(at(28, 50), 255, 0, 0));
  EXPECT_FALSE(is(at(32, 50), 255, 0, 0));
  EXPECT_TRUE(is(at(165, 65), 0, 0, 255));
  EXPECT_FALSE(is(at(135, 65), 0, 0, 255));
  EXPECT_FALSE(is(at(165, 35), 0, 0, 255));

  canvas_->add_component<canvas_group>()->set_alpha(0.0f);
  paint();
  EXPECT_FALSE(is(at(12, 50), 255, 0, 0));
}

TEST_F(scene_painter_test, an_undecodable_png_and_a_missing_font_give_one_line_each_and_placeholders) {
  const auto dir = std::filesystem::temp_directory_path() / ("painter_content_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "atlas/test");
  std::ofstream(dir / "atlas/test/broken.png") << "not a png";
  set_content_dir(dir.string());
  auto broken = std::make_shared<const sprite>(sprite{"broken", "atlas/test"});
  image* a = make_image({50, 50}, {40, 40}, {1, 1, 1, 1});
  a->set_sprite(broken);
  make_image({150, 50}, {40, 40}, {1, 1, 1, 1})->set_sprite(broken);
  game_object* label = create_object("label", canvas_);
  label->add_component<rect_transform>()->set_size_delta({W, 20});
  label->add_component<text>()->set_text("hello");
  paint("/nonexistent/font.ttf");
  paint("/nonexistent/font.ttf");
  int png_lines = 0, font_lines = 0;
  for (const std::string& l : lines_) {
    png_lines += l.find("broken.png") != std::string::npos;
    font_lines += l.find("no font") != std::string::npos;
  }
  EXPECT_EQ(png_lines, 1);
  EXPECT_EQ(font_lines, 1);
  // The placeholder's flat colour, the same for both images of the sprite.
  const SDL_Color want = placeholder_color("broken");
  EXPECT_TRUE(is(at(32, 32), want.r, want.g, want.b));
  EXPECT_TRUE(is(at(132, 32), want.r, want.g, want.b));
  std::filesystem::remove_all(dir);
}

TEST_F(scene_painter_test, world_objects_draw_through_the_main_camera_tinted_by_their_material) {
  game_object* cam = create_object("camera");
  cam->set_tag(camera::MAIN_TAG);
  cam->add_component<camera>()->set_orthographic_size(5.0f);  // 10 units high: 10 px per unit
  game_object* tile = create_object("tile");
  tile->set_position({-5.0f, 0.0f, 0.0f});  // 50 px left of the centre
  tile->set_local_scale({2.0f, 2.0f, 1.0f});
  tile->add_component<renderer>()->set_material_color({1, 0, 0, 1});
  paint();
  const SDL_Color base = placeholder_color("tile");
  EXPECT_TRUE(is(at(42, 42), base.r, 0, 0));
  EXPECT_FALSE(is(at(62, 42), base.r, 0, 0));
}

// A ground behind a unit: a sprite renderer without a sprite is a plain
// patch of its colour, and its lower sorting order keeps it under a body
// that stands farther back (a higher z draws first otherwise).
TEST_F(scene_painter_test, a_flat_sprite_patch_draws_its_colour_below_bodies_of_a_higher_sorting_order) {
  game_object* cam = create_object("camera");
  cam->set_tag(camera::MAIN_TAG);
  cam->add_component<camera>()->set_orthographic_size(5.0f);  // 10 px per unit
  game_object* ground = create_object("ground");
  ground->set_local_scale({20.0f, 10.0f, 1.0f});  // the whole view
  auto* patch = ground->add_component<sprite_renderer>();
  patch->set_color({0.0f, 0.5f, 0.0f, 1.0f});
  patch->set_sorting_order(-10);
  game_object* body = create_object("body");
  body->set_position({0.0f, 0.0f, 0.6f});  // farther than the ground
  body->add_component<renderer>()->set_material_color({1, 0, 0, 1});
  paint();
  EXPECT_TRUE(is(at(10, 10), 0, 128, 0));
  const SDL_Color base = placeholder_color("body");
  EXPECT_TRUE(is(at(96, 46), base.r, 0, 0));  // inside the body, off its initials
}

TEST_F(scene_painter_test, a_graphic_outside_every_canvas_draws_in_world_space_through_the_camera) {
  game_object* cam = create_object("camera");
  cam->set_tag(camera::MAIN_TAG);
  cam->set_position({10.0f, 0.0f, 0.0f});
  cam->add_component<camera>()->set_orthographic_size(5.0f);  // 10 px per unit, x 10 at the centre
  game_object* unit = create_object("unit");
  unit->set_position({13.0f, 1.0f, 0.0f});  // 30 px right of the centre, 10 px up
  game_object* gauge = create_object("gauge", unit);
  gauge->add_component<rect_transform>()->set_size_delta({2.0f, 1.0f});
  image* fill = gauge->add_component<image>();
  fill->set_color({0, 1, 0, 1});
  fill->set_type(image_type::filled);
  fill->set_fill_amount(0.5f);  // x 120..130 of 120..140
  paint();
  EXPECT_TRUE(is(at(122, 60), 0, 255, 0));
  EXPECT_TRUE(is(at(128, 56), 0, 255, 0));
  EXPECT_FALSE(is(at(132, 60), 0, 255, 0));
  EXPECT_FALSE(is(at(122, 50), 0, 255, 0));
}

// A button shows a frame and what its parts show, never its object name.
TEST_F(scene_painter_test, a_button_gets_a_frame_and_no_caption_of_its_name) {
  image* box = make_image({100, 50}, {120, 40}, {0.1f, 0.1f, 0.4f, 1.0f});
  box->owner()->add_component<button>();
  box->owner()->set_name("btn_go");
  paint();
  // The frame at the edge, the fill inside it, up to the middle.
  EXPECT_TRUE(is(at(41, 50), 235, 235, 235));
  EXPECT_TRUE(is(at(44, 50), 26, 26, 102));
  EXPECT_TRUE(is(at(100, 50), 26, 26, 102));
  const frame_record& drawn_now = painter_->record();
  ASSERT_EQ(drawn_now.items.size(), 2u);
  EXPECT_EQ(drawn_now.items[0].what, drawn::kind::patch);
  EXPECT_EQ(drawn_now.items[1].what, drawn::kind::outline);
  EXPECT_TRUE(drawn_now.texts_with("go").empty());
}

// A selection frame without art is its edge: the portrait under it shows.
TEST_F(scene_painter_test, an_outlined_image_without_a_sprite_draws_only_its_edge) {
  make_image({100, 50}, {60, 60}, {0, 0, 1, 1});
  image* frame = make_image({100, 50}, {80, 80}, {1, 1, 0, 1});
  frame->owner()->add_component<outline>();
  paint();
  EXPECT_TRUE(is(at(61, 50), 255, 255, 0));
  EXPECT_TRUE(is(at(100, 50), 0, 0, 255));
  EXPECT_TRUE(is(at(65, 50), 24, 26, 32));
  const std::vector<const drawn*> edge = painter_->record().of(frame);
  ASSERT_EQ(edge.size(), 1u);
  EXPECT_EQ(edge[0]->what, drawn::kind::outline);
}

// An arrow is drawn in the image's colour pointing its way, clear around it,
// and the record names its shape.
TEST_F(scene_painter_test, an_image_with_a_shape_draws_an_arrow_pointing_its_way) {
  image* arrow = make_image({100, 50}, {60, 60}, {1, 1, 0, 1});
  arrow->set_shape(image_shape::arrow_down);
  paint();
  EXPECT_TRUE(is(at(100, 72), 255, 255, 0)) << "the stem along the top middle";
  EXPECT_TRUE(is(at(100, 35), 255, 255, 0)) << "the head below it";
  EXPECT_TRUE(is(at(85, 45), 255, 255, 0)) << "the head spreads across";
  EXPECT_TRUE(is(at(85, 72), 24, 26, 32)) << "clear beside the stem";
  EXPECT_TRUE(is(at(73, 25), 24, 26, 32)) << "clear beside the tip";
  const std::vector<const drawn*> shown = painter_->record().of(arrow);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->what, drawn::kind::shape);
  EXPECT_EQ(shown[0]->content, "arrow-down");
}

// The record reads as the screen does: texts without their markup, in their
// inks and places, and each picture as its art or its stand-in.
TEST_F(scene_painter_test, the_frame_record_holds_texts_as_read_and_pictures_as_shown) {
  game_object* label = create_object("txt", canvas_);
  label->add_component<rect_transform>()->set_size_delta({W, 40});
  auto* words = label->add_component<text>();
  words->set_text("Card <color=Red>0</color>/7");
  words->set_rich_text(true);
  image* icon = make_image({20, 20}, {30, 30}, {1, 1, 1, 1});
  icon->set_sprite(std::make_shared<const sprite>(sprite{"goods_coin", "atlas/none"}));
  paint();
  const frame_record& drawn_now = painter_->record();
  std::string read;
  for (const drawn* run : drawn_now.of(words)) read += run->content;
  EXPECT_EQ(read, "Card 0/7");
  const std::vector<const drawn*> red = drawn_now.texts_with("0");
  ASSERT_EQ(red.size(), 1u);
  EXPECT_TRUE(red[0]->color.r == 255 && red[0]->color.g == 0) << int(red[0]->color.g);
  EXPECT_GT(red[0]->box.x, drawn_now.texts_with("Card")[0]->box.x);
  const std::vector<const drawn*> pictured = drawn_now.of(icon);
  ASSERT_EQ(pictured.size(), 1u);
  EXPECT_EQ(pictured[0]->what, drawn::kind::stand_in);
  EXPECT_EQ(pictured[0]->content, "GC");
  EXPECT_GT(drawn_now.index_of(pictured[0]), drawn_now.index_of(red[0]));
}

// A picture without art under a label shows its stand-in's colour and no
// initials, which would read through the label; one without a label keeps them.
TEST_F(scene_painter_test, a_stand_in_under_a_label_draws_its_colour_without_its_initials) {
  image* under = make_image({50, 50}, {60, 60}, {1, 1, 1, 1});
  under->set_sprite(std::make_shared<const sprite>(sprite{"arrow_left", "atlas/none"}));
  game_object* label = create_object("txt", under->owner());
  label->add_component<rect_transform>()->set_size_delta({20, 20});
  label->add_component<text>()->set_text("5");
  image* bare = make_image({150, 50}, {60, 60}, {1, 1, 1, 1});
  bare->set_sprite(std::make_shared<const sprite>(sprite{"arrow_right", "atlas/none"}));
  paint();
  const std::vector<const drawn*> labelled = painter_->record().of(under);
  ASSERT_EQ(labelled.size(), 1u);
  EXPECT_EQ(labelled[0]->what, drawn::kind::stand_in);
  EXPECT_EQ(labelled[0]->content, "");
  const SDL_Color own = placeholder_color("arrow_left");
  EXPECT_TRUE(is(at(25, 50), own.r, own.g, own.b)) << "the stand-in's colour shows beside the label";
  EXPECT_EQ(painter_->record().of(bare)[0]->content, "AR");
}

// Best fit shrinks a long text no further than the legible size (11 px in
// the reference window); what still does not fit its box is left out, the
// last line kept ending in an ellipsis (the last that says something).
TEST_F(scene_painter_test, best_fit_stops_at_the_legible_size_and_cuts_what_does_not_fit) {
  SDL_Surface* reference = SDL_CreateRGBSurfaceWithFormat(0, REFERENCE_SCREEN_WIDTH, REFERENCE_SCREEN_HEIGHT, 32,
                                                          SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* drawer = SDL_CreateSoftwareRenderer(reference);
  ASSERT_NE(drawer, nullptr);
  set_screen_size(REFERENCE_SCREEN);
  game_object* label = create_object("txt", canvas_);
  label->add_component<rect_transform>()->set_size_delta({100, 30});
  auto* words = label->add_component<text>();
  words->set_text("What the card does, told at far more length than its small box holds");
  words->set_best_fit(true);
  words->set_best_fit_min_size(6);
  app_.step(0.0f);
  {
    scene_painter painter(drawer, DEFAULT_FONT_PATH);
    painter.paint(app_);
    const std::vector<const drawn*> runs = painter.record().of(words);
    ASSERT_FALSE(runs.empty());
    const SDL_FRect box{(REFERENCE_SCREEN.x - 100.0f) / 2.0f, (REFERENCE_SCREEN.y - 30.0f) / 2.0f, 100.0f, 30.0f};
    for (const drawn* run : runs) {
      EXPECT_EQ(run->size, 11) << run->content;
      EXPECT_GE(run->box.y, box.y - 1.0f) << run->content;
      EXPECT_LE(run->box.y + run->box.h, box.y + box.h + 1.0f) << run->content;
      EXPECT_LE(run->box.x + run->box.w, box.x + box.w + 1.0f) << run->content;
    }
    EXPECT_TRUE(runs.back()->content.ends_with("...")) << runs.back()->content;
    // A cut at a blank line ends the line above it, not an ellipsis alone.
    words->set_text("Changes\n\nGhosts +1.9~3.7");
    painter.paint(app_);
    const std::vector<const drawn*> cut = painter.record().of(words);
    ASSERT_FALSE(cut.empty());
    EXPECT_EQ(cut.back()->content, "Changes...");
  }
  SDL_DestroyRenderer(drawer);
  SDL_FreeSurface(reference);
}

// A plain label breaks its lines between words at its width (a coloured
// one: see the test below).
TEST_F(scene_painter_test, a_label_breaks_its_lines_between_words_inside_its_width) {
  for (const char* content : {"Attack, defence and health rise by seven", "Each hero follows its own rules"}) {
    game_object* label = create_object("txt", canvas_);
    label->add_component<rect_transform>()->set_size_delta({120, 120});
    auto* words = label->add_component<text>();
    words->set_text(content);
    paint();
    const std::vector<const drawn*> runs = painter_->record().of(words);
    ASSERT_FALSE(runs.empty()) << content;
    std::string read;
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f, line_y = runs[0]->box.y;
    for (const drawn* run : runs) {
      // Lines join with the space they were broken at.
      if (run->box.y > line_y + 1.0f) read += " ";
      line_y = run->box.y;
      read += run->content;
      left = std::min(left, run->box.x);
      right = std::max(right, run->box.x + run->box.w);
      top = std::min(top, run->box.y);
      bottom = std::max(bottom, run->box.y + run->box.h);
    }
    EXPECT_EQ(read, content);
    EXPECT_LE(right - left, 121.0f) << content;
    EXPECT_GT(bottom - top, 40.0f) << content << " stays on one line";
    label->set_active(false);
  }
}

TEST_F(scene_painter_test, translucent_fills_blend_alike_with_or_without_the_surface_and_leave_no_trace) {
  image* veil = make_image({100, 50}, {80, 40}, {1, 1, 1, 0.5f});
  make_image({100, 50}, {20, 20}, {1, 0, 0, 1}, veil->owner());
  for (bool direct : {true, false}) {
    paint(DEFAULT_FONT_PATH, direct);
    // Half white over the background (24, 26, 32); the red child over it.
    EXPECT_TRUE(is(at(70, 50), 140, 141, 144)) << direct;
    EXPECT_TRUE(is(at(100, 50), 255, 0, 0)) << direct;
  }
  // Moved away, the image leaves only background where it stood.
  paint();
  veil->owner()->get_component<rect_transform>()->set_anchored_position({-200.0f, -200.0f});
  paint();
  EXPECT_TRUE(is(at(70, 50), 24, 26, 32));
  EXPECT_TRUE(is(at(100, 50), 24, 26, 32));
}

TEST_F(scene_painter_test, an_opaque_image_over_the_whole_view_hides_what_lies_under_it_until_it_goes) {
  make_image({30, 50}, {20, 20}, {1, 0, 0, 1});
  image* cover = make_image({W / 2.0f, H / 2.0f}, {W, H}, {0, 1, 0, 1});
  make_image({150, 50}, {20, 20}, {0, 0, 1, 1});
  paint();
  EXPECT_TRUE(is(at(30, 50), 0, 255, 0));
  EXPECT_TRUE(is(at(150, 50), 0, 0, 255));
  // Half transparent, it hides nothing.
  cover->set_color({0, 1, 0, 0.5f});
  paint();
  EXPECT_TRUE(is(at(30, 50), 128, 128, 0));
  cover->owner()->set_active(false);
  paint();
  EXPECT_TRUE(is(at(30, 50), 255, 0, 0));
  EXPECT_TRUE(is(at(100, 10), 24, 26, 32));
}

// The painter keeps what each part of the surface holds between frames; a
// surface that lost its pixels (a window event) is drawn whole again, the
// ground over the whole view included.
TEST_F(scene_painter_test, a_surface_that_lost_its_pixels_is_drawn_whole_again) {
  make_image({W / 2.0f, H / 2.0f}, {W, H}, {0, 1, 0, 1});
  make_image({150, 50}, {20, 20}, {0, 0, 1, 1});
  paint();
  painter_->invalidate();
  paint();
  SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, 255, 0, 255, 255));
  painter_->surface_lost();
  paint();
  for (const SDL_Point p : {SDL_Point{1, 1}, SDL_Point{30, 50}, SDL_Point{W - 1, H - 1}})
    EXPECT_TRUE(is(at(static_cast<float>(p.x), static_cast<float>(p.y)), 0, 255, 0)) << p.x << "," << p.y;
  EXPECT_TRUE(is(at(150, 50), 0, 0, 255));
}

// What the frame draws and what a tap hits are read from the tree's shape
// and kept: a sibling moved in front draws in front and takes the tap.
TEST_F(scene_painter_test, a_sibling_moved_in_front_draws_and_hits_in_front) {
  const vec2 middle{W / 2.0f, H / 2.0f};
  image* red = make_image(middle, {40, 40}, {1, 0, 0, 1});
  image* blue = make_image(middle, {40, 40}, {0, 0, 1, 1});
  const auto* caster = canvas_->add_component<graphic_raycaster>();
  std::vector<raycast_result> hits;
  paint();
  EXPECT_TRUE(is(at(W / 2, H / 2), 0, 0, 255));
  caster->raycast(middle, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().object.get(), blue->owner());
  red->owner()->set_sibling_index(-1);
  paint();
  EXPECT_TRUE(is(at(W / 2, H / 2), 255, 0, 0));
  hits.clear();
  caster->raycast(middle, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().object.get(), red->owner());
}

// At rest nothing is drawn again: after a few frames drawn alike, a frame
// that would draw the same leaves the surface as it is (a scribble on it
// stays), and any change that moves a pixel (a colour, a fill, a place, a
// text, a world object, its texture's scroll, the camera) is drawn at once.
TEST_F(scene_painter_test, a_still_frame_is_not_drawn_again_and_every_change_is_drawn_at_once) {
  game_object* cam = create_object("camera");
  cam->set_tag(camera::MAIN_TAG);
  cam->add_component<camera>()->set_orthographic_size(5.0f);  // 10 px per unit
  game_object* tile = create_object("tile");
  tile->set_position({-7.0f, 3.0f, 0.0f});
  auto* body = tile->add_component<renderer>();
  image* gauge = make_image({100, 30}, {80, 20}, {0, 1, 0, 1});
  gauge->set_type(image_type::filled);
  gauge->set_fill_amount(0.5f);  // x 60..100
  game_object* label = create_object("txt", canvas_);
  label->add_component<rect_transform>()->set_size_delta({W, 30});
  auto* words = label->add_component<text>();
  words->set_text("Rest");
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"colour", [&] { gauge->set_color({0, 1, 0.2f, 1}); }},
      {"fill", [&] { gauge->set_fill_amount(0.6f); }},
      {"place", [&] { gauge->get_component<rect_transform>()->set_anchored_position({1.0f, -20.0f}); }},
      {"text", [&] { words->set_text("Rust"); }},
      {"world object", [&] { tile->set_position({-6.9f, 3.0f, 0.0f}); }},
      {"texture scroll", [&] { body->set_main_texture_offset({0.25f, 0.0f}); }},
      {"camera", [&] { cam->set_position({0.1f, 0.0f, 0.0f}); }},
  };
  const Uint32 scribble = SDL_MapRGBA(surface_->format, 255, 0, 255, 255);
  // Frames drawn alike until the painter knows the frame stands still.
  const auto draws_until_rest = [this] {
    int drawn = 0;
    while (drawn < 10 && paint()) ++drawn;
    return drawn;
  };
  EXPECT_TRUE(paint());
  EXPECT_LE(draws_until_rest(), 3);
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    SDL_FillRect(surface_, nullptr, scribble);
    EXPECT_FALSE(paint());
    EXPECT_TRUE(is(at(65, 30), 255, 0, 255));
    EXPECT_EQ(painter_->record().texts_with("R").size(), 1u);  // the record still reads the frame
    change();
    EXPECT_TRUE(paint());
    EXPECT_TRUE(is(at(65, 30), 0, 255, 0) || is(at(65, 30), 0, 255, 51));
    // A change at rest (a countdown's second) is drawn once, not again until it rests.
    EXPECT_EQ(draws_until_rest(), 0);
  }
  // A frame whose pixels were lost is drawn though nothing changed.
  EXPECT_LE(draws_until_rest(), 3);
  SDL_FillRect(surface_, nullptr, scribble);
  EXPECT_FALSE(paint());
  painter_->invalidate();
  EXPECT_TRUE(paint());
  EXPECT_FALSE(is(at(65, 30), 255, 0, 255));
}

// At rest a frame is not even walked, so every setter that changes what a
// frame shows must have the next frame drawn, and one that sets the value
// it holds must leave the frame at rest.
TEST_F(scene_painter_test, every_change_through_a_setter_is_drawn_and_a_same_value_is_no_change) {
  game_object* cam = create_object("camera");
  cam->set_tag(camera::MAIN_TAG);
  auto* lens = cam->add_component<camera>();
  lens->set_orthographic_size(5.0f);
  game_object* ground = create_object("ground");
  auto* patch = ground->add_component<sprite_renderer>();
  patch->set_color({0.2f, 0.4f, 0.2f, 1});
  image* gauge = make_image({60, 50}, {40, 20}, {0, 1, 0, 1});
  image* bare = make_image({140, 50}, {40, 40}, {});  // no look: its name's stand-in
  game_object* label = create_object("txt", canvas_);
  label->add_component<rect_transform>()->set_size_delta({W, 30});
  auto* words = label->add_component<text>();
  words->set_text("Rest");
  auto* group = canvas_->add_component<canvas_group>();
  rect_transform* place = gauge->get_component<rect_transform>();
  image* added = nullptr;
  const sprite_ptr coin = std::make_shared<const sprite>(sprite{"goods_coin", "atlas/none"});
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"name", [&] { bare->owner()->set_name("gauge bar"); }},
      {"sprite", [&] { gauge->set_sprite(coin); }},
      {"font size", [&] { words->set_font_size(20); }},
      {"alignment", [&] { words->set_alignment(text_anchor::upper_left); }},
      {"disabled", [&] { words->set_enabled(false); }},
      {"inactive", [&] { bare->owner()->set_active(false); }},
      {"group alpha", [&] { group->set_alpha(0.5f); }},
      {"scale", [&] { gauge->owner()->set_local_scale({0.5f, 1.0f, 1.0f}); }},
      {"rotation", [&] { gauge->owner()->set_local_rotation(45.0f); }},
      {"size", [&] { place->set_size_delta({30.0f, 20.0f}); }},
      {"pivot", [&] { place->set_pivot({0.0f, 0.0f}); }},
      {"ground colour", [&] { patch->set_color({0.4f, 0.2f, 0.2f, 1}); }},
      {"camera size", [&] { lens->set_orthographic_size(2.0f); }},
      {"no main camera", [&] { cam->set_tag(""); }},
      {"added", [&] {
         if (!added) added = make_image({20, 20}, {10, 10}, {1, 0, 0, 1});
       }},
  };
  const auto rest = [this] {
    for (int i = 0; i < 10 && paint(); ++i) {
    }
  };
  paint();
  rest();
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const frame_record before = painter_->record();
    change();
    EXPECT_TRUE(paint());
    EXPECT_FALSE(painter_->record() == before);
    rest();
    // Setting again what it now holds changes nothing.
    change();
    EXPECT_FALSE(paint());
  }
}

TEST(placeholder, initials_come_from_the_parts_of_the_name) {
  EXPECT_EQ(initials("goods-gold"), "GG");
  EXPECT_EQ(initials("btn_ok_big_red"), "BOB");
  EXPECT_EQ(initials("icon"), "I");
  EXPECT_EQ(initials("--"), "");
  EXPECT_EQ(placeholder_color("goods-gold").r, placeholder_color("goods-gold").r);
}

// The tools' Hangul captions: what DejaVu lacks is drawn from the fallback
// font, in line with the rest; without that font the main font's boxes stand in.
TEST_F(scene_painter_test, characters_the_font_lacks_come_from_the_fallback_font) {
  constexpr int SIZE = 16;
  constexpr const char* MIXED = "A\xEC\xA7\x80\xEB\x8F\x84";  // "A" and two Hangul syllables
  const SDL_Color ink{255, 255, 255, 255};
  font_cache fonts(renderer_, DEFAULT_FONT_PATH);
  TTF_Font* hangul = TTF_OpenFont(FALLBACK_FONT_PATH, SIZE);
  ASSERT_NE(hangul, nullptr) << "the fallback font is installed with the build's packages";
  int latin = 0, syllables = 0, boxes = 0, ignored = 0;
  TTF_SizeUTF8(fonts.font(SIZE), "A", &latin, &ignored);
  TTF_SizeUTF8(hangul, MIXED + 1, &syllables, &ignored);
  TTF_SizeUTF8(fonts.font(SIZE), MIXED, &boxes, &ignored);
  TTF_CloseFont(hangul);
  EXPECT_EQ(fonts.run(MIXED, SIZE, ink).width, latin + syllables);

  font_cache without(renderer_, DEFAULT_FONT_PATH, "/nonexistent/font.ttf");
  EXPECT_EQ(without.run(MIXED, SIZE, ink).width, boxes);
  EXPECT_EQ(without.run(MIXED + 1, SIZE, ink).width, boxes - latin);
  int fallback_lines = 0;
  for (const std::string& l : lines_) fallback_lines += l.find("no fallback font") != std::string::npos;
  EXPECT_EQ(fallback_lines, 1);
}

}  // namespace
}  // namespace engine::window

namespace engine::window {
namespace {

// A coloured text breaks between words at its rectangle's width as a plain
// one does, each word keeping its colour on the line it moves to.
TEST_F(scene_painter_test, a_coloured_text_breaks_between_words_and_keeps_each_words_colour) {
  game_object* label = create_object("txt", canvas_);
  label->add_component<rect_transform>()->set_size_delta({120, 80});
  auto* words = label->add_component<text>();
  words->set_text("Level 3 <color=Red>gold awakening ready</color> now");
  words->set_rich_text(true);
  paint();
  const std::vector<const drawn*> runs = painter_->record().of(words);
  ASSERT_GE(runs.size(), 3u);
  std::string read;
  float top = runs[0]->box.y;
  int lines = 1;
  for (const drawn* run : runs) {
    EXPECT_GE(run->box.x, W / 2.0f - 61.0f) << run->content;
    EXPECT_LE(run->box.x + run->box.w, W / 2.0f + 61.0f) << run->content;
    EXPECT_EQ(run->content.find_first_of("<>"), std::string::npos) << run->content;
    const bool red = run->color.r == 255 && run->color.g == 0;
    EXPECT_EQ(red, run->content.find("gold") != std::string::npos || run->content.find("awakening") != std::string::npos ||
                       run->content.find("ready") != std::string::npos)
        << run->content;
    if (run->box.y > top) ++lines, top = run->box.y;
    read += run->content;
  }
  EXPECT_GE(lines, 2);
  for (const char* word : {"Level", "3", "gold", "awakening", "ready", "now"})
    EXPECT_NE(read.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace engine::window

namespace engine::window {
namespace {

// A graphic given neither a sprite nor a colour is no white block: the
// interface's image and the world's sprite renderer both draw their
// object's stand-in, each reported once however many frames draw it; a
// flash marked white by design stays white; a sprite renderer with a
// sprite shows that sprite's stand-in, not its object's.
TEST_F(scene_painter_test, a_graphic_without_a_look_draws_its_names_stand_in_and_is_reported_once) {
  image* bare = make_image({40, 50}, {60, 60}, color{});
  bare->owner()->set_name("obj_intro");
  image* flash = make_image({100, 90}, {20, 10}, color{});
  flash->owner()->add_component<plain_white>();
  game_object* cam = create_object("camera");
  cam->set_tag(camera::MAIN_TAG);
  cam->add_component<camera>()->set_orthographic_size(5.0f);  // 10 px per unit
  game_object* piece = create_object("field_piece");
  piece->set_position({5.0f, 0.0f, 0.0f});
  piece->set_local_scale({4.0f, 4.0f, 1.0f});
  piece->add_component<sprite_renderer>();
  game_object* moon = create_object("moon");
  moon->set_position({-9.0f, 3.0f, 0.0f});
  moon->add_component<sprite_renderer>()->set_sprite(std::make_shared<const sprite>(sprite{"story-moon", "atlas/none"}));
  paint();
  const SDL_Color own = placeholder_color("obj_intro");
  EXPECT_TRUE(is(at(15, 25), own.r, own.g, own.b));
  const SDL_Color body = placeholder_color("field_piece");
  EXPECT_TRUE(is(at(132, 32), body.r, body.g, body.b));
  const frame_record& drawn_now = painter_->record();
  ASSERT_EQ(drawn_now.of(bare).size(), 1u);
  EXPECT_EQ(drawn_now.of(bare)[0]->what, drawn::kind::stand_in);
  EXPECT_EQ(drawn_now.of(bare)[0]->content, "OI");
  ASSERT_EQ(drawn_now.of(flash).size(), 1u);
  EXPECT_EQ(drawn_now.of(flash)[0]->what, drawn::kind::patch);  // white by design
  EXPECT_TRUE(is(at(100, 90), 255, 255, 255));
  std::vector<std::string> world;
  for (const drawn& d : drawn_now.items)
    if (d.source == nullptr && d.object != nullptr) world.push_back(d.object->name() + " " + d.content);
  std::sort(world.begin(), world.end());
  EXPECT_EQ(world, (std::vector<std::string>{"field_piece FP", "moon SM"}));
  bare->owner()->set_local_scale({1.0f, 1.01f, 1.0f});  // a new frame, drawn
  paint();
  std::vector<std::string> reported;
  for (const std::string& line : lines_)
    if (line.find("neither a sprite nor a colour") != std::string::npos) reported.push_back(line);
  EXPECT_EQ(reported.size(), 2u);
}

// A stand-in stretched across a long box keeps its initials' shape: the
// letters on its middle row span about their height, not the box's width.
TEST_F(scene_painter_test, a_stand_in_in_a_long_box_keeps_its_initials_legible) {
  image* wide = make_image({100, 50}, {190, 20}, {1, 1, 1, 1});
  wide->set_sprite(std::make_shared<const sprite>(sprite{"result-box_0", "atlas/none"}));
  paint();
  int first = -1, last = -1;
  for (int x = 5; x < 195; ++x) {
    const SDL_Color p = at(static_cast<float>(x), 50.0f);
    if (p.r > 200 && p.g > 200 && p.b > 200) {
      if (first < 0) first = x;
      last = x;
    }
  }
  ASSERT_GE(first, 0) << "no letters drawn";
  EXPECT_LT(last - first, 60) << "the initials are stretched across " << last - first << " px";
}

// The painter frames a button's face; a catcher over the whole view (a
// cover that takes every tap) is no face and gets no frame.
TEST_F(scene_painter_test, a_button_over_the_whole_view_gets_no_frame) {
  image* cover = make_image({W / 2.0f, H / 2.0f}, {W, H}, {0.0f, 0.0f, 0.0f, 0.5f});
  cover->owner()->add_component<button>();
  paint();
  for (const drawn& d : painter_->record().items) EXPECT_NE(d.what, drawn::kind::outline);
  EXPECT_TRUE(is(at(0, 50), 12, 13, 16));
}

}  // namespace
}  // namespace engine::window
