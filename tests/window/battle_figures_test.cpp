// Stage 1's battle in a window, read from the frames it draws: each unit is
// its figure's frame picture, whose pixels change between its idle and its
// attack; the two sides wear their own colours and face each other; no
// pixel of the art's magenta team range is left anywhere on the screen.
// What a figure drew is told apart from what lies behind it by drawing the
// same frame again with every figure see-through.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "e2e/battle_mode_fixture.h"
#include "engine/art_set.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/team_colours.h"
#include "engine/world.h"
#include "stage_play.h"
#include "support/build_paths.h"
#include "units/template_unit_view.h"
#include "units/unit.h"
#include "window_fixture.h"

namespace window_test {
namespace {

using engine::window::drawn;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr uint64_t SEED = 5;
constexpr int MAX_FRAMES = 60 * 60 * 8;
constexpr int WATCH_FRAMES = 60 * 40;
// Frames between two looks at what the figures drew (two extra paints each).
constexpr int LOOK_EVERY = 20;
// Figures seen whole on each side before the facing is judged.
constexpr int ENOUGH_LOOKS = 12;

engine::rgb rgb_of(SDL_Color in_c) { return (engine::rgb{in_c.r} << 16) | (engine::rgb{in_c.g} << 8) | in_c.b; }
bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The side's recoloured shades.
std::vector<engine::rgb> shades_of(engine::team_colour in_side) {
  std::vector<engine::rgb> out;
  for (engine::rgb s : engine::TEAM_SHADES) out.push_back(engine::recoloured(s, in_side).value());
  return out;
}

// What one figure drew this frame: its pixels where it drew, the rest clear.
struct figure_look {
  const engine::skeleton_animation* skeleton = nullptr;
  SDL_Rect box{};
  std::vector<SDL_Color> pixels;
  std::vector<bool> mask;
  std::string anim;
  std::string file;  // the frame picture shown
};

// Which way the drawn mask looks: the frame picture's opaque pixels laid
// over it unmirrored and mirrored, the better match wins; 0 when neither
// matches well (the figure is cut by the screen's edge or covered).
int looks_right(const figure_look& in_look, bool in_art_faces_right) {
  SDL_Surface* loaded = IMG_Load(in_look.file.c_str());
  if (!loaded) return 0;
  SDL_Surface* art = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  const auto opaque = [art](int x, int y) {
    return (static_cast<const Uint32*>(art->pixels)[y * (art->pitch / 4) + x] >> 24) != 0;
  };
  int ax0 = art->w, ay0 = art->h, ax1 = -1, ay1 = -1, mx0 = in_look.box.w, my0 = in_look.box.h, mx1 = -1, my1 = -1;
  for (int y = 0; y < art->h; ++y)
    for (int x = 0; x < art->w; ++x)
      if (opaque(x, y)) ax0 = std::min(ax0, x), ax1 = std::max(ax1, x), ay0 = std::min(ay0, y), ay1 = std::max(ay1, y);
  for (int y = 0; y < in_look.box.h; ++y)
    for (int x = 0; x < in_look.box.w; ++x)
      if (in_look.mask[static_cast<size_t>(y * in_look.box.w + x)])
        mx0 = std::min(mx0, x), mx1 = std::max(mx1, x), my0 = std::min(my0, y), my1 = std::max(my1, y);
  int result = 0;
  if (ax1 >= 0 && mx1 >= 0) {
    const float kx = static_cast<float>(ax1 - ax0 + 1) / static_cast<float>(mx1 - mx0 + 1);
    const float ky = static_cast<float>(ay1 - ay0 + 1) / static_cast<float>(my1 - my0 + 1);
    int plain = 0, mirrored = 0, total = 0;
    for (int y = my0; y <= my1; ++y)
      for (int x = mx0; x <= mx1; ++x) {
        const bool drawn_here = in_look.mask[static_cast<size_t>(y * in_look.box.w + x)];
        const int sy = std::min(ay1, ay0 + static_cast<int>(static_cast<float>(y - my0) * ky));
        const int sx = std::min(ax1, ax0 + static_cast<int>(static_cast<float>(x - mx0) * kx));
        const int mx = std::max(ax0, ax1 - static_cast<int>(static_cast<float>(x - mx0) * kx));
        plain += opaque(sx, sy) == drawn_here;
        mirrored += opaque(mx, sy) == drawn_here;
        ++total;
      }
    // A clear winner only: a figure seen whole matches one way almost everywhere.
    if (plain > mirrored && plain > total * 8 / 10) result = in_art_faces_right ? 1 : -1;
    if (mirrored > plain && mirrored > total * 8 / 10) result = in_art_faces_right ? -1 : 1;
  }
  SDL_FreeSurface(art);
  return result;
}

class battle_figures : public e2e_support::battle_mode_test {
 protected:
  void SetUp() override {
    window_ = open_test_window(WIDTH, HEIGHT);
    ASSERT_NE(window_, nullptr);
    battle_mode_test::SetUp();
  }
  void TearDown() override {
    stage_.reset();
    battle_mode_test::TearDown();
  }
  static bool battle_is_on() { return game_info_mgr::instance().is_game_ing(); }
  void frames(int in_count) {
    for (int i = 0; i < in_count; ++i) {
      lib_network::http_connect::instance().client().wait(1);
      app_.step(FRAME);
    }
  }
  static std::vector<engine::skeleton_animation*> figures() {
    std::vector<engine::skeleton_animation*> out;
    for (const auto& obj : engine::app::current()->world().objects())
      if (auto* s = obj->get_component<engine::skeleton_animation>(); s && s->get_skeleton() && s->get_skeleton()->figure())
        out.push_back(s);
    return out;
  }
  // The frame drawn now, and what each figure drew in it.
  std::vector<figure_look> look(frame_pixels& out_frame) {
    window_->invalidate();
    window_->paint(app_);
    out_frame = read_frame(window_->renderer());
    std::vector<figure_look> out;
    std::map<const engine::game_object*, SDL_FRect> drawn_of;
    for (const drawn& d : window_->record().items)
      if (d.what == drawn::kind::figure && d.object != nullptr) drawn_of[d.object] = d.box;
    // The same frame with every figure see-through: what differs is theirs.
    std::vector<std::pair<engine::skeleton*, engine::color>> kept;
    for (engine::skeleton_animation* s : figures()) {
      engine::skeleton& pose = *s->get_skeleton();
      kept.emplace_back(&pose, pose.get_color());
      pose.set_color({1.0f, 1.0f, 1.0f, 0.0f});
    }
    window_->invalidate();
    window_->paint(app_);
    const frame_pixels behind = read_frame(window_->renderer());
    for (auto& [pose, c] : kept) pose->set_color(c);
    window_->invalidate();
    window_->paint(app_);
    for (engine::skeleton_animation* s : figures()) {
      const auto it = drawn_of.find(s->owner());
      if (it == drawn_of.end()) continue;
      const SDL_FRect& b = it->second;
      figure_look f;
      f.skeleton = s;
      f.box = {static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.w), static_cast<int>(b.h)};
      for (int y = f.box.y; y < f.box.y + f.box.h; ++y)
        for (int x = f.box.x; x < f.box.x + f.box.w; ++x) {
          f.pixels.push_back(out_frame.at({x, y}));
          f.mask.push_back(!same(out_frame.at({x, y}), behind.at({x, y})));
        }
      const auto entry = s->state()->get_current(0);
      f.anim = entry && entry->animation() ? entry->animation()->name : "";
      const engine::figure_pose at = engine::current_figure_pose(*s->get_skeleton(), *s->state());
      if (at.series) f.file = at.series->frames[at.frame].file;
      out.push_back(std::move(f));
    }
    return out;
  }
  static ns_unit::unit* unit_of(const engine::skeleton_animation& in_skeleton) {
    const engine::game_object* parent = in_skeleton.owner()->parent();
    return parent != nullptr ? parent->get_component<ns_unit::unit>() : nullptr;
  }

  std::unique_ptr<engine::window::sdl_window> window_;
  std::unique_ptr<client::stage_play> stage_;
};

TEST_F(battle_figures, stage_1_draws_its_units_as_frames_in_their_sides_colours_facing_each_other) {
  if (!engine::art_set::current().root_found()) GTEST_SKIP() << "the art set is not installed";
  stage_ = std::make_unique<client::stage_play>(app_, 1, SEED);
  ASSERT_TRUE(run_until([] { return battle_is_on(); }, MAX_FRAMES, 1));
  using team = ns_team::team_enum;
  const std::map<team::team_type, std::vector<engine::rgb>> wears{
      {team::MY_TEAM, shades_of(ns_unit::template_unit_view::MY_SIDE_COLOUR)},
      {team::ENEMY_TEAM, shades_of(ns_unit::template_unit_view::OTHER_SIDE_COLOUR)}};
  std::map<const engine::skeleton_animation*, std::vector<SDL_Color>> idle;
  std::map<team::team_type, int> own_colour, other_colour, facing_right, facing_left;
  int changed = 0, magenta = 0;
  const auto seen_enough = [&] {
    return changed > 0 && facing_right[team::MY_TEAM] + facing_left[team::MY_TEAM] >= ENOUGH_LOOKS &&
           facing_right[team::ENEMY_TEAM] + facing_left[team::ENEMY_TEAM] >= ENOUGH_LOOKS;
  };
  for (int f = 0; f < WATCH_FRAMES && battle_is_on() && !seen_enough(); f += LOOK_EVERY) {
    frames(LOOK_EVERY);
    frame_pixels frame;
    for (const figure_look& seen : look(frame)) {
      const ns_unit::unit* u = unit_of(*seen.skeleton);
      if (u == nullptr || !wears.contains(u->team())) continue;
      const team::team_type side = u->team();
      const team::team_type other = side == team::MY_TEAM ? team::ENEMY_TEAM : team::MY_TEAM;
      for (size_t i = 0; i < seen.pixels.size(); ++i) {
        if (!seen.mask[i]) continue;
        const engine::rgb c = rgb_of(seen.pixels[i]);
        own_colour[side] += std::ranges::count(wears.at(side), c) > 0;
        other_colour[side] += std::ranges::count(wears.at(other), c) > 0;
      }
      const int facing = looks_right(seen, seen.skeleton->get_skeleton()->figure()->faces_right);
      facing_right[side] += facing > 0;
      facing_left[side] += facing < 0;
      if (seen.anim == "idle" && !idle.contains(seen.skeleton)) idle[seen.skeleton] = seen.pixels;
      const auto was = idle.find(seen.skeleton);
      if (seen.anim == "attack" && was != idle.end() && was->second.size() == seen.pixels.size())
        changed += !std::ranges::equal(was->second, seen.pixels, same);
    }
    for (const SDL_Color& c : frame.pixels) magenta += engine::is_team_shade(rgb_of(c));
  }
  EXPECT_GE(changed, 1) << "no unit's attack frame differed from its idle frame";
  EXPECT_EQ(magenta, 0) << "pixels of the magenta team range drawn";
  for (team::team_type side : {team::MY_TEAM, team::ENEMY_TEAM}) {
    SCOPED_TRACE(side == team::MY_TEAM ? "the player's side" : "the enemy's side");
    EXPECT_GT(own_colour[side], 10 * other_colour[side] + 10) << own_colour[side] << " pixels of its own colours, "
                                                              << other_colour[side] << " of the other side's";
    const int with = side == team::MY_TEAM ? facing_right[side] : facing_left[side];
    const int against = side == team::MY_TEAM ? facing_left[side] : facing_right[side];
    EXPECT_GT(with, 2 * against) << with << " looks toward the other side, " << against << " away";
  }
}

}  // namespace
}  // namespace window_test
