// The art set's descriptor: rows resolved under the root, bad rows said and
// skipped, the root's precedence and what each name draws.
#include "engine/art_set.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/art_names.h"
#include "engine/diagnostics.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder with a mapping ("map") and an installed package ("root") that holds one
// picture, and collects the reported lines in lines_. Tests add further descriptor files with
// write() before they load.
class art_set_test : public testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run at the same time apart. Tests in one process
    // share the path, so TearDown() has to empty it for the next one.
    dir_ = fs::temp_directory_path() / ("art_set_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "map");
    fs::create_directories(dir_ / "root/images");
    write("root/images/knight.png", "x");
    write("map/set.json", R"({"kind": "set", "root": ")" + (dir_ / "root").string() +
                              R"(", "packages": [{"name": "art-data", "licence": "GPL-2.0-or-later", "holds": "pictures"}],
        "credits": ["from the art package"]})");
    // The tag is dropped and the text alone is kept, one entry for each report.
    engine::set_diagnostic_sink([this](std::string_view, std::string_view in_text) { lines_.emplace_back(in_text); });
    ::unsetenv("CLIENT_ART_DIR");
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it must be replaced before the fixture is
    // destroyed.
    engine::set_diagnostic_sink({});
    ::unsetenv("CLIENT_ART_DIR");
    fs::remove_all(dir_);
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a load reads it.
  void write(const std::string& in_name, const std::string& in_text) { std::ofstream(dir_ / in_name) << in_text; }
  engine::art_set::options mapping(std::string in_art_dir = {}, bool in_stand_ins = false) {
    return {std::move(in_art_dir), in_stand_ins, (dir_ / "map").string()};
  }

  fs::path dir_;
  std::vector<std::string> lines_;
};

TEST_F(art_set_test, a_row_resolves_under_the_root_with_how_it_is_drawn) {
  write("map/pictures_a.json", R"({"kind": "pictures", "infos": [
    {"name": "atlas/pic/hero/hero/0", "file": "images/knight.png", "crop": [1, 2, 30, 40], "filter": "pixel",
     "scale": 2, "recolour": "team", "slice": [3, 4, 5, 6], "why": "a knight"},
    {"name": "frame", "parts": {"tl": "a", "t": "b", "tr": "c", "l": "d", "c": "e", "r": "f", "bl": "g", "b": "h", "br": "i"},
     "why": "the dialog's border pieces"},
    {"name": "tab", "stand_in": "no tab picture: drawn shape"}]})");
  write("map/sounds.json", R"({"kind": "sounds", "infos": [
    {"name": "sound/effect/btn_click", "file": "sounds/button.wav", "package": "art-data", "why": "a click"}]})");
  // No check for figures is registered in this test, so the row also shows that the kind is
  // accepted without one.
  write("map/figures_a.json", R"({"kind": "figures", "infos": [{"name": "figure/hero/0", "why": "w",
                                                    "anims": {"idle": {"frames": [{"file": "units/a.png"}]}}}]})");
  engine::art_set set;
  set.load(mapping());
  EXPECT_TRUE(lines_.empty()) << lines_.front();
  const std::string root = (dir_ / "root").string();
  EXPECT_EQ(set.root(), root);
  EXPECT_EQ(set.root_from(), "set.json");
  const engine::picture_row* knight = set.picture("atlas/pic/hero/hero/0");
  ASSERT_NE(knight, nullptr);
  EXPECT_EQ(knight->file, root + "/images/knight.png");
  ASSERT_TRUE(knight->crop && knight->slice);
  EXPECT_EQ(knight->crop->w, 30);
  // The four borders are read as left, top, right, bottom, so [3, 4, 5, 6] gives a bottom of 6.
  EXPECT_EQ(knight->slice->bottom, 6);
  EXPECT_EQ(knight->filter, engine::art_filter::pixel);
  EXPECT_EQ(knight->scale, 2);
  EXPECT_EQ(knight->recolour, engine::art_recolour::team);
  // Index 8 is "br", the last of the part keys, whose file is "i".
  EXPECT_EQ(set.picture("frame")->parts[8], root + "/i");
  EXPECT_EQ(set.sound("sound/effect/btn_click")->file, root + "/sounds/button.wav");
  ASSERT_NE(set.row("figures", "figure/hero/0"), nullptr);
  EXPECT_EQ(set.rows("figures").size(), 1u);
  ASSERT_EQ(set.credits().size(), 1u);
  EXPECT_EQ(set.packages().at(0).licence, "GPL-2.0-or-later");

  // The knight is art because SetUp() wrote its file. None of the frame's nine pieces were
  // written, so its good row still ends as missing_file.
  EXPECT_EQ(set.state("atlas/pic/hero/hero/0"), engine::art_state::art);
  EXPECT_EQ(set.state("frame"), engine::art_state::missing_file);
  EXPECT_EQ(set.state("tab"), engine::art_state::stand_in);
  EXPECT_EQ(set.state("unnamed"), engine::art_state::no_row);
  const engine::art_fallbacks f = engine::count_fallbacks(set, {"atlas/pic/hero/hero/0", "frame", "tab", "unnamed"});
  // One of the four names is art, so three fall back. The tab's row gives its reason, which leaves
  // two unexplained, in the order they were asked for.
  EXPECT_EQ(f.fell_back, 3u);
  EXPECT_EQ(f.unexplained, (std::vector<std::string>{"frame", "unnamed"}));
}

TEST_F(art_set_test, a_bad_row_is_said_in_one_line_and_skipped_and_a_name_again_keeps_the_first) {
  // A row that must be refused and a piece of text that its message must contain.
  struct bad_case {
    const char* row;
    const char* said;
  };
  // The position in this list is the row number in the file, and the names b1 to b11 match it. The
  // case at 0 has no name at all. A new case therefore goes at the end under the next number.
  const bad_case cases[] = {
      {R"({"file": "images/knight.png", "why": "w"})", "no \"name\""},
      {R"({"name": "b1", "why": "w"})", "needs a \"file\""},
      {R"({"name": "b2", "file": "images/knight.png"})", "no \"why\""},
      {R"({"name": "b3", "file": "images/knight.png", "why": "w", "colour": 1})", "unknown key \"colour\""},
      {R"({"name": "b4", "file": "images/knight.png", "why": "w", "crop": [0, 0, 0, 4]})", "bad \"crop\""},
      {R"({"name": "b5", "file": "images/knight.png", "why": "w", "crop": [0, 0, 4]})", "bad \"crop\""},
      {R"({"name": "b6", "file": "../../etc/passwd", "why": "w"})", "not a path inside the set"},
      {R"({"name": "b7", "file": "/etc/passwd", "why": "w"})", "not a path inside the set"},
      {R"({"name": "b8", "file": "images/knight.png", "why": "w", "filter": "blur"})", "\"filter\""},
      {R"({"name": "b9", "file": "images/knight.png", "why": "w", "scale": 0})", "\"scale\""},
      {R"({"name": "b10", "file": "a.png", "stand_in": "none fits"})", "a stand-in row names no file"},
      {R"({"name": "b11", "parts": {"tl": "a"}, "why": "w"})", "part \"t\""},
  };
  std::string rows;
  for (const bad_case& c : cases) rows += std::string(rows.empty() ? "" : ",") + c.row;
  // The good row follows the twelve bad ones as row 12, which shows that reading goes on after a
  // refusal.
  write("map/pictures_a.json", R"({"kind": "pictures", "infos": [)" + rows +
                                   R"(, {"name": "kept", "file": "images/knight.png", "why": "first"}]})");
  write("map/pictures_b.json", R"({"kind": "pictures", "infos": [{"name": "kept", "file": "other.png", "why": "second"}]})");
  write("map/sounds.json", R"({"kind": "sounds", "infos": [{"name": "s", "file": "a.ogg", "why": "w"}]})");
  engine::art_set set;
  set.load(mapping());
  // Twelve lines for the cases and two more: the second "kept" and the sound without a package.
  // Files are read in sorted order, so they come after the cases, in that order.
  ASSERT_EQ(lines_.size(), std::size(cases) + 2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_NE(lines_[i].find(cases[i].said), std::string::npos) << lines_[i];
    EXPECT_NE(lines_[i].find("pictures_a.json row " + std::to_string(i)), std::string::npos) << lines_[i];
    // For index 0 this holds because no row is called "b0"; from 1 on it shows that the refused
    // row was not stored.
    EXPECT_EQ(set.picture("b" + std::to_string(i)), nullptr);
  }
  EXPECT_NE(lines_[std::size(cases)].find("\"kept\" again (first at pictures_a.json row"), std::string::npos);
  EXPECT_NE(lines_.back().find("no \"package\""), std::string::npos) << lines_.back();
  EXPECT_EQ(set.picture("kept")->why, "first");
  EXPECT_EQ(set.picture_count(), 1u);
}

TEST_F(art_set_test, a_damaged_file_is_said_and_the_others_still_read) {
  // The text stops inside the row, so the whole file is refused and "cut" is not kept even in
  // part.
  write("map/pictures_a.json", R"({"kind": "pictures", "infos": [{"name": "cut", "file": "a.png")");
  write("map/pictures_b.json", R"({"kind": "drawings", "infos": []})");
  write("map/pictures_c.json", R"({"kind": "pictures", "infos": [{"name": "fine", "file": "a.png", "why": "w"}]})");
  engine::art_set set;
  set.load(mapping());
  // One line for each damaged file, in the order of their names; the third file adds none.
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_NE(lines_[0].find("pictures_a.json: not JSON at offset"), std::string::npos) << lines_[0];
  EXPECT_NE(lines_[1].find("unknown kind \"drawings\""), std::string::npos) << lines_[1];
  EXPECT_NE(set.picture("fine"), nullptr);
}

TEST_F(art_set_test, the_root_is_the_command_lines_then_the_environments_then_the_sets_and_stand_ins_draw_none) {
  write("map/pictures_a.json", R"({"kind": "pictures", "infos": [{"name": "p", "file": "images/knight.png", "why": "w"}]})");
  ::setenv("CLIENT_ART_DIR", "/from/env", 1);
  engine::art_set set;
  // The environment variable is set as well, so this shows that the option goes before it.
  set.load(mapping("/from/flag"));
  EXPECT_EQ(set.picture("p")->file, "/from/flag/images/knight.png");
  EXPECT_EQ(set.root_from(), "--art-dir");
  // The root is taken although no such folder exists, and the picture then counts as a missing
  // file.
  EXPECT_FALSE(set.root_found());
  EXPECT_EQ(set.state("p"), engine::art_state::missing_file);
  // Loads into the same set again: the name "p" must be free once more, and the path must be built
  // from the new root.
  set.load(mapping());
  EXPECT_EQ(set.root(), "/from/env");
  EXPECT_EQ(set.root_from(), "CLIENT_ART_DIR");
  ::unsetenv("CLIENT_ART_DIR");
  set.load(mapping({}, true));
  EXPECT_TRUE(set.stand_ins());
  // The mapping still holds a row for "p"; the switch alone hides it.
  EXPECT_EQ(set.picture("p"), nullptr);
  EXPECT_EQ(set.state("p"), engine::art_state::stand_ins);
  EXPECT_NE(engine::art_start_line(set).find("(--art stand-ins)"), std::string::npos);
}

}  // namespace
