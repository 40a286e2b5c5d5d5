// Every clip the content plays (content/sound/clips.json) is a sound of the
// art set whose file the installed packages hold: music from the music
// package, everything else from the data package.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <optional>
#include <string>

#include "engine/art_set.h"
#include "engine/text_resource.h"

namespace engine {
namespace {

TEST(art_sounds, every_packaged_clip_names_an_installed_file_of_its_package) {
  const std::optional<std::string> text = load_text_resource("sound/clips");
  ASSERT_TRUE(text);
  rapidjson::Document clips;
  clips.Parse(text->data(), text->size());
  ASSERT_TRUE(clips.IsObject() && clips["clips"].IsArray());
  const art_set& set = art_set::current();
  ASSERT_GT(clips["clips"].Size(), 0u);
  for (const auto& clip : clips["clips"].GetArray()) {
    const std::string name = clip["path"].GetString();
    SCOPED_TRACE(name);
    const sound_row* row = set.sound(name);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(set.has_file(row->file)) << row->file;
    EXPECT_EQ(row->package, name.starts_with("sound/bgm/") ? "wesnoth-1.16-music" : "wesnoth-1.16-data");
    EXPECT_FALSE(row->why.empty());
  }
}

}  // namespace
}  // namespace engine
