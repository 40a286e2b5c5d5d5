// Pictures drawn from the art set: a row's file cut to its crop and sampled
// as its filter says; a damaged, cut-short or missing file draws the name's
// stand-in with one line naming the file, however often it is drawn.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/art_set.h"
#include "engine/ui_art_frame.h"
#include "engine/ui_button.h"
#include "engine/window/painter_fixture.h"

namespace engine::window {
namespace {

namespace fs = std::filesystem;

// A 4 x 4 picture: red, green, blue and white quarters (top left, top right, bottom left, bottom right).
void write_quarters(const fs::path& in_path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  const Uint32 colours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = colours[(y / 2) * 2 + x / 2];
  IMG_SavePNG(s, in_path.c_str());
  SDL_FreeSurface(s);
}

// A 3 x 3 picture: a black rim round one white pixel.
void write_ring(const fs::path& in_path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = x == 1 && y == 1 ? 0xFFFFFFFFu : 0xFF000000u;
  IMG_SavePNG(s, in_path.c_str());
  SDL_FreeSurface(s);
}

class art_pictures_test : public scene_painter_test {
 protected:
  void SetUp() override {
    scene_painter_test::SetUp();
    dir_ = fs::temp_directory_path() / ("art_pictures_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "map");
    fs::create_directories(dir_ / "root/images");
    write_quarters(dir_ / "root/images/quarters.png");
    write_ring(dir_ / "root/images/ring.png");
    // The same file cut short, and a file that is no picture at all.
    std::ifstream whole(dir_ / "root/images/quarters.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)), {});
    std::ofstream(dir_ / "root/images/cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(dir_ / "root/images/noise.png") << "not a png";
    std::ofstream(dir_ / "map/pictures_test.json") << R"({"kind": "pictures", "infos": [
      {"name": "atlas/test/sheet/white", "file": "images/quarters.png", "crop": [2, 2, 2, 2], "why": "w"},
      {"name": "atlas/test/sheet/pixel", "file": "images/quarters.png", "filter": "pixel", "why": "w"},
      {"name": "atlas/test/sheet/smooth", "file": "images/quarters.png", "why": "w"},
      {"name": "atlas/test/sheet/cut", "file": "images/cut.png", "why": "w"},
      {"name": "atlas/test/sheet/noise", "file": "images/noise.png", "why": "w"},
      {"name": "atlas/test/sheet/gone", "file": "images/gone.png", "why": "w"},
      {"name": "atlas/test/sheet/far", "file": "images/quarters.png", "crop": [3, 3, 2, 2], "why": "w"},
      {"name": "frame/ring", "file": "images/ring.png", "slice": [1, 1, 1, 1], "filter": "pixel", "why": "w"},
      {"name": "frame/off", "file": "images/quarters.png", "why": "w"}]})";
    art_set::current().load({(dir_ / "root").string(), false, (dir_ / "map").string()});
  }
  void TearDown() override {
    scene_painter_test::TearDown();
    art_set::current().load({});
    fs::remove_all(dir_);
  }
  // An image of the sprite centred at the screen point (origin bottom left).
  void show(const std::string& in_name, vec2 in_centre, vec2 in_size) {
    image* img = make_image(in_centre, in_size, {1, 1, 1, 1});
    img->owner()->set_name(in_name);
    img->set_sprite(std::make_shared<const sprite>(sprite{in_name, "atlas/test/sheet"}));
  }
  // A dark image without a sprite in the frame, a button that takes taps or not.
  void framed(const std::string& in_name, vec2 in_centre, vec2 in_size, std::string_view in_frame, bool in_takes_taps) {
    image* img = make_image(in_centre, in_size, {0.1f, 0.2f, 0.3f, 1.0f});
    img->owner()->set_name(in_name);
    img->owner()->add_component<art_frame>()->set_picture(in_frame, "frame/off");
    img->owner()->add_component<button>()->set_interactable(in_takes_taps);
  }
  const drawn* drawn_of(const std::string& in_name) const {
    for (const drawn& d : painter_->record().items)
      if (d.object && d.object->name() == in_name) return &d;
    return nullptr;
  }

  fs::path dir_;
};

TEST_F(art_pictures_test, a_row_draws_its_files_crop_sampled_as_its_filter_says) {
  show("white", {10, 10}, {16, 16});
  show("pixel", {40, 10}, {16, 16});
  // All four quarters drawn into one pixel.
  show("smooth", {70.5f, 10.5f}, {1, 1});
  paint();
  EXPECT_TRUE(lines_.empty()) << lines_.front();
  const SDL_Color white = at(10, 10);
  EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
  ASSERT_NE(drawn_of("white"), nullptr);
  EXPECT_EQ(drawn_of("white")->what, drawn::kind::picture);
  // Whole pixels keep the quarters' edge sharp: top left red, bottom right white.
  const SDL_Color top_left = at(33, 17), bottom_right = at(47, 3);
  EXPECT_EQ(top_left.r, 255);
  EXPECT_EQ(top_left.g, 0);
  EXPECT_EQ(bottom_right.b, 255);
  EXPECT_EQ(bottom_right.g, 255);
  // Smooth: the pixel is the mean of all it covers, not the one nearest its centre.
  const SDL_Color mean = at(70, 10);
  for (const Uint8 channel : {mean.r, mean.g, mean.b}) EXPECT_NEAR(channel, 128, 6);
}

TEST_F(art_pictures_test, a_damaged_cut_short_or_missing_file_draws_the_stand_in_with_one_line_naming_it) {
  const struct {
    const char* name;
    const char* file;
  } cases[] = {{"cut", "cut.png"}, {"noise", "noise.png"}, {"gone", "gone.png"}, {"far", "quarters.png"}};
  float x = 12;
  for (const auto& c : cases) show(c.name, {x, 30}, {20, 20}), x += 28;
  paint();
  paint();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(drawn_of(c.name), nullptr);
    EXPECT_EQ(drawn_of(c.name)->what, drawn::kind::stand_in);
    const auto naming = std::count_if(lines_.begin(), lines_.end(), [&c](const std::string& l) {
      return l.find(std::string("atlas/test/sheet/") + c.name + ":") != std::string::npos && l.find(c.file) != std::string::npos;
    });
    EXPECT_EQ(naming, 1);
  }
  EXPECT_EQ(lines_.size(), std::size(cases));
}

TEST_F(art_pictures_test, a_frame_is_its_picture_nine_sliced_its_other_without_taps_and_its_colour_without_art) {
  framed("ring", {20, 30}, {30, 20}, "frame/ring", true);
  framed("off", {60, 30}, {20, 20}, "frame/ring", false);
  framed("none", {100, 30}, {20, 20}, "frame/none", true);
  paint();
  ASSERT_NE(drawn_of("ring"), nullptr);
  EXPECT_EQ(drawn_of("ring")->what, drawn::kind::picture);
  EXPECT_EQ(drawn_of("ring")->content, "frame/ring");
  // The rim keeps its one pixel: stretched whole, a third of the box would be black.
  const SDL_Color inside = at(9, 35);
  EXPECT_EQ(inside.r + inside.g + inside.b, 3 * 255);
  EXPECT_EQ(drawn_of("off")->content, "frame/off");
  EXPECT_EQ(drawn_of("none")->what, drawn::kind::patch);
  EXPECT_TRUE(lines_.empty()) << lines_.front();
}

}  // namespace
}  // namespace engine::window
