/*
 * Tests asynchronous loads, audio clips and sources, and sprite sheets through the engine's calls.
 * The load tests put an engine::app on the stack as the current app and advance it with step, so
 * the frame at which a request completes can be compared exactly. The sprite sheet tests instead
 * point the content folder at JSON files they write themselves.
 */
#include "engine/resource_load.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "engine/text_resource.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Frames at which each path completed, in completion order.
struct completion_log {
  std::vector<std::pair<std::string, int64_t>> done;
  // The callback keeps a pointer to this log, so the log must stay in place for as long as a
  // request holding the callback can still complete.
  engine::load_callback note() {
    return [this](const engine::load_request& r) { done.emplace_back(r.path(), engine::frame_count()); };
  }
};

// The first request is made at count 0 and completes in frame 1. The next two are made at count 1
// and complete in frame 2, where the nested one is made; it completes in frame 3. The last of the
// four steps finds nothing queued.
std::vector<std::pair<std::string, int64_t>> run_scripted_loads() {
  engine::app app;
  engine::register_template("prefab/a", [](engine::game_object&) {});
  completion_log log;
  engine::load_async("prefab/a", log.note());  // before the first frame
  app.step(FRAME);
  engine::load_async("missing/x", log.note());
  engine::load_async("prefab/a", [&log](const engine::load_request& r) {
    log.done.emplace_back(r.path(), engine::frame_count());
    engine::load_async("prefab/again", log.note());  // made while completing: due a frame later
  });
  for (int i = 0; i < 3; ++i) app.step(FRAME);
  return log.done;
}

TEST(resource_load, async_loads_complete_one_frame_later_in_request_order_every_run) {
  const auto first = run_scripted_loads();
  const std::vector<std::pair<std::string, int64_t>> expected = {
      {"prefab/a", 1}, {"missing/x", 2}, {"prefab/a", 2}, {"prefab/again", 3}};
  EXPECT_EQ(first, expected);
  // The second run uses a fresh app and must give the same frame numbers, so neither the count nor
  // the queue may carry over from the first.
  EXPECT_EQ(run_scripted_loads(), first);
}

TEST(resource_load, request_reports_kind_found_or_none) {
  engine::app app;
  engine::register_template("prefab/popup/a", [](engine::game_object&) {});
  ASSERT_EQ(engine::register_audio_clip("sound/test/beep", 0.5f), 1);
  auto tmpl = engine::load_async("prefab/popup/a");
  auto clip = engine::load_async("sound/test/beep");
  auto none = engine::load_async("prefab/absent");
  EXPECT_EQ(engine::load_async(""), nullptr);
  // The absent path is queued like the others, as the lookup waits for completion; the empty path
  // is not.
  EXPECT_EQ(engine::pending_load_count(), 3);
  EXPECT_FALSE(tmpl->is_done());

  app.step(FRAME);
  EXPECT_EQ(engine::pending_load_count(), 0);
  EXPECT_EQ(tmpl->result().kind, engine::asset_kind::object_template);
  EXPECT_EQ(clip->result().kind, engine::asset_kind::audio_clip);
  // An assertion, because the next check dereferences the clip.
  ASSERT_NE(clip->result().clip, nullptr);
  EXPECT_FLOAT_EQ(clip->result().clip->length, 0.5f);
  EXPECT_TRUE(none->is_done());
  EXPECT_EQ(none->result().kind, engine::asset_kind::none);
}

TEST(resource_load, requests_need_an_app_and_die_with_it) {
  // No app exists at this point, so the request is refused.
  EXPECT_EQ(engine::load_async("prefab/a"), nullptr);
  bool called = false;
  {
    engine::app app;
    // The app is destroyed at the end of this block without a step, while the request is still
    // queued.
    engine::load_async("prefab/a", [&called](const engine::load_request&) { called = true; });
  }
  engine::app next;
  EXPECT_EQ(engine::pending_load_count(), 0);
  // Brings the new app to frame 1, the frame in which the old request would have been due.
  next.step(FRAME);
  EXPECT_FALSE(called);
}

TEST(audio, packaged_clips_registrations_and_bad_lengths) {
  engine::app app;
  engine::audio_clip_ptr world = engine::load_audio_clip("sound/bgm/world1");
  ASSERT_NE(world, nullptr);
  EXPECT_GT(world->length, 0.0f);
  // Compares pointers: loading the same path again must give the same clip object, not an equal
  // copy.
  EXPECT_EQ(engine::load_audio_clip("sound/bgm/world1"), world);
  EXPECT_EQ(engine::load_audio_clip("sound/bgm/nothing"), nullptr);
  EXPECT_EQ(engine::register_audio_clip("sound/x", -1.0f), 0);
  // NaN compares false with every number, so a test for lengths of zero or less would not catch
  // it.
  EXPECT_EQ(engine::register_audio_clip("sound/x", std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(engine::register_audio_clip("", 1.0f), 0);
  EXPECT_EQ(engine::register_audio_clip("sound/x", 1.0f), 1);
  // The first registration of a path stands; a second one is refused even with another length.
  EXPECT_EQ(engine::register_audio_clip("sound/x", 2.0f), 0);
}

TEST(audio, source_records_plays_stops_and_one_shots) {
  engine::app app;
  auto* source = engine::create_object("audio")->add_component<engine::audio_source>();
  EXPECT_EQ(source->play(), 0);  // no clip
  source->set_clip(engine::load_audio_clip("sound/bgm/ingame"));
  source->set_volume(2.0f);
  EXPECT_EQ(source->play(), 1);
  EXPECT_TRUE(source->is_playing());
  // The entry must show the 0.5 passed here, although the source's volume was set to 2.0.
  EXPECT_EQ(source->play_one_shot(engine::load_audio_clip("sound/effect/bomb"), 0.5f), 1);
  EXPECT_EQ(source->play_one_shot(nullptr), 0);
  source->stop();
  EXPECT_FALSE(source->is_playing());
  // Play, one-shot and stop leave three entries; the play without a clip and the null one-shot
  // leave none.
  ASSERT_EQ(source->history().size(), 3u);
  EXPECT_EQ(source->history()[0].kind, engine::audio_play::PLAY);
  EXPECT_EQ(source->history()[1].path, "sound/effect/bomb");
  EXPECT_FLOAT_EQ(source->history()[1].volume, 0.5f);
  EXPECT_EQ(source->history()[2].kind, engine::audio_play::STOP);

  // A source plays for the whole game: the record keeps only the latest entries.
  for (size_t i = 0; i < engine::audio_source::MAX_HISTORY; ++i) source->play();
  // With the three entries from above, MAX_HISTORY plays and this stop make MAX_HISTORY + 4
  // records, so the four oldest must have gone.
  source->stop();
  ASSERT_EQ(source->history().size(), engine::audio_source::MAX_HISTORY);
  EXPECT_EQ(source->history().front().kind, engine::audio_play::PLAY);
  EXPECT_EQ(source->history().back().kind, engine::audio_play::STOP);
}

class sprite_sheet_test : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("sprite_sheet_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "atlas");
    // The null and the 7 are entries that name no sprite. Of the other two files, bad.json lacks
    // its closing brace and wrong.json is valid JSON with an array at the top instead of an
    // object.
    std::ofstream(dir_ / "atlas" / "ok.json") << R"({"sprites": ["a", null, 7, "b"]})";
    std::ofstream(dir_ / "atlas" / "bad.json") << R"({"sprites": "a")";
    std::ofstream(dir_ / "atlas" / "wrong.json") << R"(["a"])";
    engine::set_content_dir(dir_.string());
  }
  void TearDown() override {
    engine::set_content_dir("");
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(sprite_sheet_test, reads_names_in_order_with_empty_slots) {
  auto sprites = engine::load_all_sprites("atlas/ok");
  ASSERT_EQ(sprites.size(), 4u);
  EXPECT_EQ(sprites[0]->name, "a");
  EXPECT_EQ(sprites[0]->sheet, "atlas/ok");
  // Entries that are not strings keep their place as null, so "b" stays at index 3.
  EXPECT_EQ(sprites[1], nullptr);
  EXPECT_EQ(sprites[2], nullptr);
  EXPECT_EQ(sprites[3]->name, "b");
}

TEST_F(sprite_sheet_test, missing_malformed_or_unsafe_sheets_are_empty) {
  // In order: no such file, broken JSON, the wrong top-level type, an empty path, and a path that
  // climbs out of the content folder.
  for (const char* path : {"atlas/none", "atlas/bad", "atlas/wrong", "", "../atlas/ok"})
    EXPECT_TRUE(engine::load_all_sprites(path).empty()) << path;
}

}  // namespace
