/*
 * Tests frame timing, the checking and reading of figure rows, and the team recolouring. Rows are
 * parsed from JSON text inside the tests and series are built by hand, so no art set has to be
 * loaded. The expected reasons are compared word for word, so a reworded message in the checker
 * needs the same change here.
 */
#include "engine/figure_set.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/team_colours.h"

namespace engine {
namespace {

rapidjson::Document parsed(const std::string& in_json) {
  rapidjson::Document doc;
  doc.Parse(in_json.c_str());
  // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function returning
  // void. The failure is recorded and the test runs on.
  EXPECT_FALSE(doc.HasParseError()) << in_json;
  return doc;
}

figure_series series_of(std::initializer_list<int> in_ms) {
  figure_series s;
  for (int ms : in_ms) {
    s.frames.push_back({"f" + std::to_string(s.frames.size()), ms});
    // frame_at reads total_ms and does not add up the frames itself, so the helper must keep the
    // sum.
    s.total_ms += ms;
  }
  return s;
}

TEST(figure_series, shows_each_frame_for_its_time_then_loops_or_holds_the_last) {
  const figure_series s = series_of({100, 300, 50});
  struct at {
    double seconds;
    bool loop;
    size_t frame;
  };
  // The frames cover 0 to 100, 100 to 400 and 400 to 450 ms, and the times sit on both sides of
  // those borders. At 0.45 s a loop is back at frame 0 while a held series stays on frame 2.
  for (const at& c : {at{0.0, true, 0}, at{0.0999, true, 0}, at{0.1, true, 1}, at{0.399, false, 1}, at{0.4, false, 2},
                      at{0.449, true, 2}, at{0.45, true, 0}, at{0.55, true, 1}, at{0.45, false, 2}, at{9.0, false, 2},
                      at{-1.0, true, 0}})
    EXPECT_EQ(s.frame_at(c.seconds, c.loop), c.frame) << c.seconds << (c.loop ? " looping" : " held");
}

TEST(figure_row, says_what_is_wrong_with_a_bad_row) {
  // A bare member without braces or commas around it, to be spliced into the rows below.
  const std::string frames = R"("anims": {"idle": {"frames": [{"file": "data/a.png", "ms": 100}]}})";
  struct bad {
    std::string row;
    std::string reason;
  };
  for (const bad& c : {
           bad{R"({"name": "f", )" + frames + R"(, "why": "w"})", ""},
           bad{R"({"name": "f", "stand_in": "no picture fits"})", ""},
           bad{R"({"name": "f", )" + frames + "}", "no reason (why)"},
           bad{R"({"name": "f", "colour": 1, )" + frames + R"(, "why": "w"})", "unknown key colour"},
           bad{R"({"name": "f", "why": "w"})", "neither animations nor a stand-in"},
           bad{R"({"name": "f", "stand_in": "s", )" + frames + "}", "both a stand-in and animations"},
           bad{R"({"name": "f", "scale": 0, )" + frames + R"(, "why": "w"})", "scale is not a whole step from 1 to 8"},
           bad{R"({"name": "f", "faces": "up", )" + frames + R"(, "why": "w"})", "faces is neither left nor right"},
           bad{R"({"name": "f", "anims": {"idle": {"frames": []}}, "why": "w"})", "animation idle has no frames"},
           bad{R"({"name": "f", "anims": {"idle": {"frames": [{"file": "../x.png"}]}}, "why": "w"})",
               "a frame of idle names no file inside the root"},
           bad{R"({"name": "f", "anims": {"idle": {"frames": [{"file": "/x.png"}]}}, "why": "w"})",
               "a frame of idle names no file inside the root"},
           bad{R"({"name": "f", "anims": {"idle": {"frames": [{"file": "a/../../x.png"}]}}, "why": "w"})",
               "a frame of idle names no file inside the root"},
           bad{R"({"name": "f", "anims": {"idle": {"frames": [{"file": "x.png", "ms": 0}]}}, "why": "w"})",
               "a frame of idle has a time that is not a whole number of ms above 0"},
       })
    EXPECT_EQ(figure_row_problem(parsed(c.row)), c.reason) << c.row;
}

TEST(figure_row, reads_files_under_the_root_with_defaults_and_falls_back_to_idle) {
  // The parsed document is a temporary that dies with this statement; the row copies its strings
  // out and can be used afterwards.
  const figure_row row = read_figure_row(
      parsed(R"({"name": "figure/x", "faces": "left", "scale": 2, "why": "w", "anims": {
                  "idle": {"frames": [{"file": "a/idle.png"}]},
                  "attack": {"frames": [{"file": "a/hit-1.png", "ms": 75}, {"file": "a/hit-2.png", "ms": 25}]}}})"),
      "/root");
  EXPECT_FALSE(row.faces_right);
  EXPECT_EQ(row.scale, 2);
  EXPECT_TRUE(row.team_recolour);
  EXPECT_FALSE(row.smooth);
  ASSERT_NE(row.series("attack"), nullptr);
  EXPECT_EQ(row.series("attack")->frames[1].file, "/root/a/hit-2.png");
  EXPECT_EQ(row.series("attack")->total_ms, 100);
  // The row has no "death", so this is the "idle" series, whose single frame gives no time and
  // gets 100 ms.
  ASSERT_NE(row.series("death"), nullptr);
  EXPECT_EQ(row.series("death")->frames[0].file, "/root/a/idle.png");
  EXPECT_EQ(row.series("death")->frames[0].ms, 100);
}

// The plain sum of the three channels, from 0 to 765, used only to compare shades: 0xD6007F gives
// 214 + 0 + 127 = 341.
int lightness(rgb in_colour) {
  return static_cast<int>(((in_colour >> 16) & 0xFF) + ((in_colour >> 8) & 0xFF) + (in_colour & 0xFF));
}

TEST(team_colours, turn_every_shade_to_the_sides_colour_keeping_their_order_of_lightness) {
  for (team_colour side : {team_colour::red, team_colour::blue, team_colour::purple, team_colour::teal}) {
    // The first shade must become exactly the side's own colour; the other shades are held only to
    // the rules below.
    EXPECT_EQ(recoloured(TEAM_SHADES[0], side),
              side == team_colour::red ? 0xFF0000u : side == team_colour::blue ? 0x2E419Bu
                                                     : side == team_colour::purple ? 0x93009Du : 0x30CBC0u);
    for (rgb darker : TEAM_SHADES)
      for (rgb lighter : TEAM_SHADES) {
        const rgb a = recoloured(darker, side).value(), b = recoloured(lighter, side).value();
        EXPECT_FALSE(is_team_shade(a));
        if (lightness(darker) < lightness(lighter)) {
          // Less or equal, since two different shades may end up as the same colour but must never
          // swap order.
          EXPECT_LE(lightness(a), lightness(b));
        }
      }
  }
  EXPECT_NE(recoloured(0xD6007F, team_colour::red), recoloured(0xD6007F, team_colour::blue));
  EXPECT_EQ(recoloured(0x123456, team_colour::red), std::nullopt);
  // Without a side even a true team shade yields no new colour, just as a colour outside the
  // shades does for red.
  EXPECT_EQ(recoloured(0xD6007F, team_colour::none), std::nullopt);
  EXPECT_EQ(team_colour_named("teal"), team_colour::teal);
  EXPECT_EQ(team_colour_named("magenta"), team_colour::none);
}

}  // namespace
}  // namespace engine
