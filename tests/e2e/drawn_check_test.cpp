// The sweep's checks on a frame's record, each shown on a small frame: what
// a person would see wrong (markup, a button's object name, a language key,
// texts over each other, a text under a block, a picture without a look, a
// white block, a popup's text or control off its panel, even on a card
// drawn past it) is reported, and the same frame without the fault is not.
#include "drawn_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/test_content_dir.h"
#include "ui/popup_place.h"

namespace {

using e2e_support::sweep::drawn_check;
using engine::window::drawn;
using kind = drawn::kind;

constexpr SDL_Color INK{255, 255, 255, 255};
constexpr SDL_Color WHITE{255, 255, 255, 255};
constexpr SDL_Color DARK{40, 40, 60, 255};
constexpr SDL_Color DIM{0, 0, 0, 100};

struct frame_case {
  const char* name;
  bool popup;
  // Items of the frame: what, content, box, colour, drawn by which object (0
  // label, 1 other label, 2 image without a colour, 3 a button's label, 4 the
  // panel, 5 a coloured button's face, 6 a coloured image, 7 a near-white image).
  struct item {
    kind what;
    const char* content;
    SDL_FRect box;
    SDL_Color color;
    int by;
  };
  std::vector<item> items;
  const char* fault;  // the key's start, "" for none
};

class drawn_check_test : public ::testing::TestWithParam<frame_case> {
 protected:
  void SetUp() override {
    content_.write("lang/lang_eng", R"({"infos":[{"i":"EQUIP_STATE","s":"Worn by"}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    root_ = engine::create_object("screen");
    engine::game_object* button = engine::create_object("btn_ok", root_);
    button->add_component<engine::button>();
    engine::game_object* go = engine::create_object("btn_go", root_);
    go->add_component<engine::button>();
    sources_ = {engine::create_object("txt", root_)->add_component<engine::text>(),
                engine::create_object("txt_other", root_)->add_component<engine::text>(),
                engine::create_object("img", root_)->add_component<engine::image>(),
                engine::create_object("txt", button)->add_component<engine::text>(),
                coloured(engine::create_object(ns_popup::PANEL_NAME, root_), {0.15f, 0.16f, 0.2f, 1.0f}),
                coloured(go, {0.2f, 0.3f, 0.5f, 1.0f}),
                coloured(engine::create_object("img_card", root_), {0.3f, 0.2f, 0.2f, 1.0f}),
                coloured(engine::create_object("img_light", root_), {0.98f, 0.98f, 0.98f, 1.0f})};
  }
  void TearDown() override { lang_mgr::instance().start_clean(); }
  static const engine::graphic* coloured(engine::game_object* in_obj, engine::color in_color) {
    auto* img = in_obj->add_component<engine::image>();
    img->set_color(in_color);
    return img;
  }
  std::vector<e2e_support::sweep::fault> run(const frame_case& in_case) {
    engine::window::frame_record record;
    for (const frame_case::item& each : in_case.items)
      record.items.push_back({each.what, each.content, each.box, each.color, sources_[static_cast<size_t>(each.by)]});
    return drawn_check(record, {root_}, {}, 768.0f, in_case.popup).run();
  }

  engine::app app_;
  test_content_dir content_;
  engine::game_object* root_ = nullptr;
  std::vector<const engine::graphic*> sources_;
};

TEST_P(drawn_check_test, reports_what_a_person_sees_wrong) {
  const frame_case& c = GetParam();
  const std::vector<e2e_support::sweep::fault> faults = run(c);
  std::string found;
  for (const auto& f : faults) found += "\n  " + f.key + ": " + f.detail;
  if (*c.fault == '\0') {
    EXPECT_TRUE(faults.empty()) << found;
    return;
  }
  ASSERT_EQ(faults.size(), 1u) << found;
  EXPECT_EQ(faults[0].key.rfind(c.fault, 0), 0u) << found;
}

const SDL_FRect LINE{100, 100, 80, 17};
const SDL_FRect PANEL{50, 50, 400, 300};

INSTANTIATE_TEST_SUITE_P(
    frames, drawn_check_test,
    ::testing::Values(
        frame_case{"plain", false, {{kind::text, "Start", LINE, INK, 0}}, ""},
        frame_case{"markup", false, {{kind::text, "<color=Red>- Needs level 10", LINE, INK, 0}}, "text shows markup"},
        frame_case{"object_name", false, {{kind::text, "btn_ok", LINE, INK, 3}}, "caption is the object's name"},
        frame_case{"texts_apart", false,
                   {{kind::text, "Gold", LINE, INK, 0}, {kind::text, "15,000", {100, 118, 60, 17}, INK, 1}}, ""},
        frame_case{"texts_over", false,
                   {{kind::text, "Gold", LINE, INK, 0}, {kind::text, "15,000", {140, 104, 60, 17}, INK, 1}},
                   "drawn texts overlap"},
        frame_case{"text_under_a_block", false,
                   {{kind::text, "Gold", LINE, INK, 0}, {kind::stand_in, "GC", {120, 96, 40, 40}, DARK, 2}},
                   "text covered"},
        frame_case{"text_under_a_dim", false,
                   {{kind::text, "Gold", LINE, INK, 0}, {kind::patch, "", {0, 0, 1360, 768}, DIM, 6}}, ""},
        frame_case{"language_key", false, {{kind::text, "EQUIP_STATE", LINE, INK, 3}}, "text is a language key"},
        frame_case{"its_text", false, {{kind::text, "Worn by", LINE, INK, 3}}, ""},
        frame_case{"no_look", false, {{kind::patch, "", {90, 90, 100, 100}, WHITE, 2}}, "picture without a look"},
        frame_case{"no_look_faded", false, {{kind::patch, "", {90, 90, 100, 100}, {255, 255, 255, 90}, 2}},
                   "picture without a look"},
        frame_case{"own_colour", false, {{kind::patch, "", {90, 90, 100, 100}, DARK, 6}}, ""},
        frame_case{"white_block", false, {{kind::patch, "", {90, 90, 100, 100}, {250, 250, 250, 255}, 7}},
                   "white block"},
        frame_case{"light_and_translucent", false, {{kind::patch, "", {90, 90, 100, 100}, {250, 250, 250, 90}, 7}}, ""},
        frame_case{"on_its_panel", true,
                   {{kind::patch, "", PANEL, DARK, 4}, {kind::text, "Start", LINE, INK, 0}}, ""},
        frame_case{"off_its_panel", true,
                   {{kind::patch, "", PANEL, DARK, 4}, {kind::text, "Start", {420, 100, 80, 17}, INK, 0}},
                   "text off its panel"},
        // A card drawn past the panel is no panel for the text on it.
        frame_case{"on_a_card_off_its_panel", true,
                   {{kind::patch, "", PANEL, DARK, 4},
                    {kind::patch, "", {470, 80, 200, 120}, DARK, 6},
                    {kind::text, "Start", {500, 100, 80, 17}, INK, 0}},
                   "text off its panel"},
        frame_case{"without_a_panel", true, {{kind::text, "Start", LINE, INK, 0}}, ""},
        frame_case{"control_on_its_panel", true,
                   {{kind::patch, "", PANEL, DARK, 4},
                    {kind::picture, "btn_go", {300, 290, 100, 40}, DARK, 5}},
                   ""},
        frame_case{"control_off_its_panel", true,
                   {{kind::patch, "", PANEL, DARK, 4},
                    {kind::picture, "btn_go", {400, 330, 100, 40}, DARK, 5}},
                   "control off its panel"}),
    [](const ::testing::TestParamInfo<frame_case>& in_info) { return std::string(in_info.param.name); });

}  // namespace

// The lines one text drew stand in its box together; a single line may
// stand taller than a short box, and runs of one line are one line.
TEST(text_block_rule, a_block_of_lines_taller_than_its_box_runs_out_of_it) {
  using engine::window::drawn;
  const SDL_FRect row{940, 78, 150, 30};
  struct block_case {
    const char* name;
    std::vector<SDL_FRect> runs;
    bool fault;
  };
  const block_case cases[] = {
      {"one line taller than a short box", {{950, 74, 120, 34}}, false},
      {"two runs of one line", {{950, 84, 60, 17}, {1010, 84, 60, 17}}, false},
      {"two lines in a box of two", {{950, 78, 120, 17}, {950, 95, 60, 13}}, false},
      {"two lines across a one-row box", {{950, 76, 120, 17}, {950, 93, 60, 17}}, true},
  };
  for (const block_case& c : cases) {
    std::vector<drawn> runs;
    for (const SDL_FRect& box : c.runs) runs.push_back({drawn::kind::text, "The dungeon's", box, {}, nullptr, 14});
    std::vector<const drawn*> lines;
    for (const drawn& run : runs) lines.push_back(&run);
    std::vector<e2e_support::sweep::fault> faults;
    e2e_support::sweep::text_rules::check_block_in_box(lines, row, "option/txt", faults);
    EXPECT_EQ(!faults.empty(), c.fault) << c.name;
  }
}
