/*
 * Runs sound_mgr inside a simulated app and checks effect limits, release timing, music loading,
 * the two switches and the calls an audio output receives. Fixture tests start with the effect
 * clips registered and a recording send_sound_set installed, so server traffic ends up in sent_
 * and playback is read back from the source's history. A requested track arrives, and a counted
 * play expires, while step() advances the app, so the tests ask first, step, then look. The links
 * and sleep mode live outside the fixture and are put back after each fixture test.
 */
#include "frame/sound_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/app.h"
#include "engine/audio_output.h"
#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/resource_objects.h"
#include "frame/sound_helper.h"
#include "frame/sound_loader.h"

namespace {

// Seconds per simulated frame. The release test depends on it: a 0.28 s hold outlasts two frames
// (0.2 s) and is over within four (0.4 s).
constexpr float FRAME = 0.1f;
using ns_sound::sound_enum;
using ns_sound::sound_mgr;
using effect = sound_enum::effect_type;
using group = sound_enum::group_type;

class sound_test : public ::testing::Test {
 protected:
  // The order matters: the resource objects must exist before instance() is non-null, and load()
  // must return 1, which it does on the first load only, so the effects are registered before a
  // test plays one.
  void SetUp() override {
    ns_loader::create_resource_objects();
    mgr_ = sound_mgr::instance();
    ASSERT_NE(mgr_, nullptr);
    audio_ = mgr_->audio();
    ASSERT_EQ(ns_sound::sound_loader::instance()->load(), 1);
    // The lambda captures this fixture, so it must not stay installed after the test; TearDown
    // replaces it. With apply_server_switches empty, load_from_server sets the switches on the
    // manager itself.
    sound_mgr::set_links({.send_sound_set = [this](float b, float e) {
                            sent_.push_back({b, e});
                            return true;
                          },
                          .apply_server_switches = {}});
  }
  // These three settings are reached through static accessors, so without the reset a sleeping
  // battle or a link into a finished fixture would carry over to the next test.
  void TearDown() override {
    battle_mgr::instance().set_is_sleep_mode(false);
    sound_mgr::set_links({});
    ns_sound::sound_helper::instance().set_links({});
  }

  // Paths of the source's record of one kind, in order.
  std::vector<std::string> heard(engine::audio_play::kind_type in_kind) const {
    std::vector<std::string> paths;
    for (const auto& p : audio_->history())
      if (p.kind == in_kind) paths.push_back(p.path);
    return paths;
  }
  // Advances 0.1 s per frame before time scaling, so step(10) at scale 0 runs ten frames in which
  // no game time passes.
  void step(int in_frames = 1) {
    for (int i = 0; i < in_frames; ++i) app_.step(FRAME);
  }

  // Declared first, so it is built before the other members and destroyed after them; SetUp needs
  // it to exist.
  engine::app app_;
  sound_mgr* mgr_ = nullptr;
  engine::audio_source* audio_ = nullptr;
  // One pair per request: music volume first, effect volume second.
  std::vector<std::pair<float, float>> sent_;
};

// --- effect limits -----------------------------------------------------------

struct limit_case {
  // Used as the suffix of the generated test name, so it must be unique among the cases and hold
  // only letters, digits and underscores.
  const char* name;
  int same_before;   // unforced plays of BTN_CLICK first
  // Uses type values 1 to other_before, so 10 gives 20 counted plays. BTN_CLICK must lie outside
  // that range, or its expected count of 0 could not hold.
  int other_before;  // then two unforced plays each of this many other types
  bool sleep;
  bool effects_off;
  bool force;
  int expected;
  int expected_count;  // BTN_CLICK's count afterwards
};

class sound_limit_test : public sound_test, public ::testing::WithParamInterface<limit_case> {};

TEST_P(sound_limit_test, play_effect_limits) {
  const limit_case& c = GetParam();
  // Setup plays run before sleep mode or the effect switch is applied, because either would refuse
  // them and fail the assertion.
  for (int i = 0; i < c.same_before; ++i) ASSERT_EQ(mgr_->play_effect(effect::BTN_CLICK, 1.0f, false), 1);
  // Two plays per type is exactly the per-type limit, so the total can be filled without forcing
  // anything.
  for (int t = 0; t < c.other_before; ++t)
    for (int i = 0; i < 2; ++i) ASSERT_EQ(mgr_->play_effect(static_cast<effect::value>(1 + t), 1.0f, false), 1);
  battle_mgr::instance().set_is_sleep_mode(c.sleep);
  if (c.effects_off) mgr_->effect_set(false, false);
  EXPECT_EQ(mgr_->play_effect(effect::BTN_CLICK, 1.0f, c.force), c.expected);
  EXPECT_EQ(mgr_->effect_use_count(effect::BTN_CLICK), c.expected_count);
}

// Both limits are tested at their edge. One click plus 9 types twice is 19, so one more play is
// accepted and makes 20; 10 types twice is already 20, so an unforced play is refused. Forcing
// passes the limits but is still counted, which is why the third click leaves 3. Sleep mode and
// switched-off effects refuse even a forced play.
INSTANTIATE_TEST_SUITE_P(
    cases, sound_limit_test,
    ::testing::Values(limit_case{"second_same_plays", 1, 0, false, false, false, 1, 2},
                      limit_case{"third_same_refused", 2, 0, false, false, false, 0, 2},
                      limit_case{"third_same_forced_counts", 2, 0, false, false, true, 1, 3},
                      limit_case{"19_counted_still_plays", 1, 9, false, false, false, 1, 2},
                      limit_case{"20_counted_refuses_unforced", 0, 10, false, false, false, 0, 0},
                      limit_case{"20_counted_forced_plays", 0, 10, false, false, true, 1, 1},
                      limit_case{"sleep_refuses_forced", 0, 0, true, false, true, 0, 0},
                      limit_case{"effects_off_refuses_forced", 0, 0, false, true, true, 0, 0}),
    [](const auto& in_info) { return std::string(in_info.param.name); });

TEST_F(sound_test, counts_release_after_clip_length_in_scaled_time) {
  // btn_click is 0.18 s long: counted until 0.28 s of game time have passed.
  mgr_->play_effect(effect::BTN_CLICK, 1.0f, false);
  // Started in the same frame as the first play, so both slots are due for release together.
  mgr_->play_effect(effect::BTN_CLICK, 1.0f, false);
  EXPECT_EQ(mgr_->total_playing_effect_count(), 2);
  // 0.2 s of game time, still short of the 0.28 s hold (0.18 clip plus 0.1 delay).
  step(2);
  EXPECT_EQ(mgr_->total_playing_effect_count(), 2);
  app_.set_time_scale(0.0f);
  step(10);
  EXPECT_EQ(mgr_->total_playing_effect_count(), 2);  // paused game time holds the slots
  app_.set_time_scale(1.0f);
  // Brings game time to 0.4 s, past 0.28 s. The ten frames at scale 0 added nothing.
  step(2);
  EXPECT_EQ(mgr_->total_playing_effect_count(), 0);
  EXPECT_EQ(heard(engine::audio_play::ONE_SHOT).size(), 2u);
}

TEST_F(sound_test, stop_effect_forgets_running_plays) {
  mgr_->play_effect(effect::BOMB, 1.0f, false);
  mgr_->play_effect(effect::BOMB, 1.0f, false);
  // Two plays fill the per-type limit, so the unforced play below can succeed only if this call
  // really cleared the count.
  EXPECT_EQ(mgr_->stop_effect(), 1);
  EXPECT_EQ(mgr_->total_playing_effect_count(), 0);
  EXPECT_EQ(mgr_->play_effect(effect::BOMB, 1.0f, false), 1);
  // Twenty frames are 2 s, enough for the third play's own release. The releases of the two
  // forgotten plays must not run as well, or they would take slots they no longer own.
  step(20);
  EXPECT_EQ(mgr_->effect_use_count(effect::BOMB), 0);  // only the live release ran
}

TEST_F(sound_test, effect_registration_keeps_the_first_clip) {
  EXPECT_EQ(mgr_->get_effect(effect::PICK)->path, "sound/effect/pick");
  // Offers a clip with a different path, so a replacement would show up in the lookup that
  // follows.
  EXPECT_EQ(mgr_->add_effect(effect::PICK, engine::load_audio_clip("sound/effect/bomb")), 0);
  EXPECT_EQ(mgr_->get_effect(effect::PICK)->path, "sound/effect/pick");
  EXPECT_EQ(mgr_->add_effect(effect::NONE, engine::load_audio_clip("sound/effect/bomb")), 0);
  EXPECT_EQ(ns_sound::sound_loader::instance()->load(), 0);  // once only
}

TEST_F(sound_test, helper_click_passes_the_limits_and_attacks_pick_their_sound) {
  // Fills all 20 slots, so the helper's click can return 1 only by forcing its play.
  for (int t = 1; t <= 10; ++t)
    for (int i = 0; i < 2; ++i) mgr_->play_effect(static_cast<effect::value>(t), 1.0f, false);
  auto& helper = ns_sound::sound_helper::instance();
  EXPECT_EQ(helper.play_effect_btn_click(), 1);

  // Stub rules: id 4 is the one bomb attack, skill 1 maps to a sound and every other skill to
  // NONE, which must play nothing and return 0.
  helper.set_links({.is_bomb_attack = [](int32_t d) { return d == 4; },
                    .skill_effect_type = [](int32_t s) { return s == 1 ? effect::SKILL_THUNDER : effect::NONE; }});
  // Frees the 20 counted plays so the results below do not depend on the total limit; the history
  // is then cleared so that entry 0 is the attack.
  mgr_->stop_effect();
  audio_->clear_history();
  EXPECT_EQ(helper.play_effect_attack(4), 1);
  EXPECT_EQ(helper.play_effect_skill(1), 1);
  EXPECT_EQ(helper.play_effect_skill(2), 0);
  // An assertion rather than an expectation, because the next line reads history()[0] and needs at
  // least one entry.
  ASSERT_EQ(heard(engine::audio_play::ONE_SHOT),
            (std::vector<std::string>{"sound/effect/bomb", "sound/effect/skill_thunder"}));
  const float attack_volume = audio_->history()[0].volume;
  EXPECT_GE(attack_volume, 0.1f);
  EXPECT_LE(attack_volume, 0.6f);
}

// The draw has nine equally likely results, eight sounds and silence, so each is expected 1000
// times in 9000 draws. The standard deviation is about 30, so the tolerance of 150 is roughly five
// of them and a chance failure is very unlikely.
TEST(sound_helper, random_attack_type_is_silent_one_draw_in_nine) {
  engine::app app;
  // Sized by END so that a type's value can be used directly as its index; NONE is counted
  // separately.
  std::vector<int> seen(sound_enum::effect_type::END, 0);
  int silent = 0;
  constexpr int DRAWS = 9000;
  for (int i = 0; i < DRAWS; ++i) {
    const auto t = ns_sound::sound_helper::instance().get_random_attack_type();
    if (t == effect::NONE)
      ++silent;
    else
      ++seen[static_cast<size_t>(t)];
  }
  EXPECT_NEAR(silent, DRAWS / 9, 150);
  for (auto t : {effect::ATTACK_SWORD_2, effect::ATTACK_BOW_1, effect::ATTACK_BOW_2, effect::ATTACK_SWORD_3,
                 effect::ATTACK_SWORD_4, effect::ATTACK_AXE_1, effect::ATTACK_KNIFE_1, effect::ATTACK_KNIFE_2})
    EXPECT_NEAR(seen[static_cast<size_t>(t)], DRAWS / 9, 150) << t;
  EXPECT_EQ(seen[effect::ATTACK_SWORD_1], 0);
}

// --- music -------------------------------------------------------------------

TEST_F(sound_test, music_loads_one_frame_later_and_switches_only_when_forced) {
  EXPECT_EQ(mgr_->play_bgm(group::WORLD, 0, true), 1);
  // The request returns 1 before the clip is there; playback starts in the frame that delivers it.
  EXPECT_FALSE(audio_->is_playing());
  step();
  EXPECT_TRUE(audio_->is_playing());
  EXPECT_EQ(audio_->clip()->path, "sound/bgm/world1");

  EXPECT_EQ(mgr_->play_bgm(group::WORLD, 1, false), 0);  // same group, unforced
  EXPECT_EQ(mgr_->play_bgm(group::GAME, 1, true), 0);    // no such track
  // Neither refused request may disturb the state: the current track stays and nothing moves to
  // previous.
  EXPECT_EQ(mgr_->current_bgm_index(), 0);
  EXPECT_EQ(mgr_->prev_bgm_type(), group::NONE);

  EXPECT_EQ(mgr_->play_bgm(group::WORLD, 1, true), 1);
  step();
  EXPECT_EQ(audio_->clip()->path, "sound/bgm/world2");
  EXPECT_EQ(mgr_->prev_bgm_type(), group::WORLD);
  EXPECT_EQ(mgr_->prev_bgm_index(), 0);
  EXPECT_EQ(heard(engine::audio_play::PLAY), (std::vector<std::string>{"sound/bgm/world1", "sound/bgm/world2"}));
}

TEST_F(sound_test, bgm_paths_by_group_and_index) {
  EXPECT_EQ(mgr_->get_bgm_path(group::WORLD, 0), "sound/bgm/world1");
  EXPECT_EQ(mgr_->get_bgm_path(group::WORLD, 1), "sound/bgm/world2");
  EXPECT_EQ(mgr_->get_bgm_path(group::GAME, 0), "sound/bgm/ingame");
  EXPECT_EQ(mgr_->get_bgm_path(group::GAME, -1), "sound/bgm/ingame");
  // Covers an index past the last track, groups without tracks, and NONE with a negative index,
  // which must not be treated as a random pick.
  for (auto [type, index] : std::vector<std::pair<group::value, int>>{
           {group::WORLD, 2}, {group::GAME, 1}, {group::DUNGEON, 0}, {group::PVP, 0}, {group::NONE, -1}})
    EXPECT_EQ(mgr_->get_bgm_path(type, index), "") << type << "/" << index;
  bool saw[2] = {false, false};
  // With an even pick between two tracks, the chance that 64 draws miss one of them is 2 to the
  // power of -63.
  for (int i = 0; i < 64; ++i) {
    const std::string p = mgr_->get_bgm_path(group::WORLD, -1);
    saw[0] = saw[0] || p == "sound/bgm/world1";
    saw[1] = saw[1] || p == "sound/bgm/world2";
  }
  EXPECT_TRUE(saw[0] && saw[1]);
}

TEST_F(sound_test, a_track_superseded_while_loading_is_never_played) {
  mgr_->play_bgm(group::WORLD, 0, true);
  // Asked for before any step, so both loads are pending together; the newer load number makes the
  // WORLD clip stale when it arrives.
  mgr_->play_bgm(group::GAME, 0, true);
  step();
  EXPECT_EQ(heard(engine::audio_play::PLAY), std::vector<std::string>{"sound/bgm/ingame"});
}

TEST_F(sound_test, music_off_while_loading_drops_the_clip) {
  mgr_->play_bgm(group::WORLD, 0, true);
  // The switch goes off while the load is pending, so the later arrival must neither start the
  // source nor leave a clip on it.
  EXPECT_EQ(mgr_->bgm_set(false, false), 1);
  step();
  EXPECT_FALSE(audio_->is_playing());
  EXPECT_EQ(audio_->clip(), nullptr);
  EXPECT_EQ(mgr_->current_bgm_type(), group::NONE);
}

TEST_F(sound_test, music_off_then_on_restores_the_previous_track) {
  int refreshed = 0;
  auto sub = mgr_->event_bgm_refresh.connect([&refreshed] { ++refreshed; });
  mgr_->play_bgm(group::GAME, 0, true);
  step();
  EXPECT_EQ(mgr_->bgm_set(false, true), 1);
  EXPECT_FALSE(audio_->is_playing());
  EXPECT_FLOAT_EQ(mgr_->volume_bgm(), 0.0f);
  // Restoring goes through a normal load of the remembered track, so it needs a frame before it
  // can be heard.
  EXPECT_EQ(mgr_->bgm_set(true, true), 1);
  step();
  EXPECT_TRUE(audio_->is_playing());
  EXPECT_EQ(audio_->clip()->path, "sound/bgm/ingame");
  EXPECT_EQ(refreshed, 2);
  // Switching music off sends volume 0 and switching it on sends 1, with the effect volume
  // unchanged at 1 both times.
  EXPECT_EQ(sent_, (std::vector<std::pair<float, float>>{{0.0f, 1.0f}, {1.0f, 1.0f}}));

  EXPECT_EQ(mgr_->bgm_set(true, true), 0);  // already on: no event, nothing sent
  EXPECT_EQ(refreshed, 2);
  EXPECT_EQ(sent_.size(), 2u);
}

TEST_F(sound_test, music_on_without_a_previous_track_plays_nothing) {
  // With no current track, switching off leaves NONE as the previous one, so switching on has
  // nothing to load.
  mgr_->bgm_set(false, false);
  mgr_->bgm_set(true, false);
  step();
  EXPECT_TRUE(heard(engine::audio_play::PLAY).empty());
}

TEST_F(sound_test, track_arriving_with_music_off_moves_to_previous) {
  mgr_->bgm_set(false, false);
  // Accepted although music is off: the track is loaded, and on arrival it becomes the previous
  // one, which the later switch-on plays.
  EXPECT_EQ(mgr_->play_bgm(group::WORLD, 1, true), 1);
  step();
  EXPECT_FALSE(audio_->is_playing());
  EXPECT_EQ(mgr_->current_bgm_type(), group::NONE);
  EXPECT_EQ(mgr_->prev_bgm_index(), 1);
  mgr_->bgm_set(true, false);
  step();
  EXPECT_EQ(audio_->clip()->path, "sound/bgm/world2");
}

TEST_F(sound_test, server_volumes_set_switches_without_sending) {
  EXPECT_EQ(mgr_->load_from_server(0.0f, 1.7f), 1);
  EXPECT_FALSE(mgr_->use_bgm());
  EXPECT_TRUE(mgr_->use_effect());
  EXPECT_FLOAT_EQ(mgr_->volume_bgm(), 0.0f);
  EXPECT_FLOAT_EQ(mgr_->volume_effect(), 1.0f);
  // Both switches flip here. Since a switch change sets its volume to 0 or 1, the 0.4 survives
  // only because the volumes are stored after the switches.
  mgr_->load_from_server(0.4f, 0.0f);
  EXPECT_TRUE(mgr_->use_bgm());
  EXPECT_FALSE(mgr_->use_effect());
  EXPECT_FLOAT_EQ(mgr_->volume_bgm(), 0.4f);
  EXPECT_TRUE(sent_.empty());
}

// --- what the output is asked -------------------------------------------------

struct output_calls final : engine::audio_output {
  // One list for every kind of call, so the order between effects and music can be checked too.
  std::vector<std::string> calls;
  void play_track(std::string_view in_clip, bool, float) override { calls.push_back("track " + std::string(in_clip)); }
  void stop_track() override { calls.emplace_back("stop track"); }
  void play_effect(std::string_view in_clip, float) override { calls.push_back("effect " + std::string(in_clip)); }
  void stop_effects() override { calls.emplace_back("stop effects"); }
  void prepare_effect(std::string_view in_clip) override { calls.push_back("prepare " + std::string(in_clip)); }
};

TEST_F(sound_test, the_switches_silence_the_output_at_once) {
  output_calls out;
  // Installed after SetUp registered the clips, so no prepare calls are recorded. The output is a
  // local object and must be unset before the test returns.
  engine::set_audio_output(&out);
  ASSERT_EQ(mgr_->play_effect(effect::BTN_CLICK, 1.0f, false), 1);
  mgr_->effect_set(false, false);
  mgr_->effect_set(true, false);  // on again cuts nothing
  ASSERT_EQ(mgr_->play_bgm(group::WORLD, 0, true), 1);
  step(2);  // the track loads
  mgr_->bgm_set(false, false);
  engine::set_audio_output(nullptr);
  // The first "stop track" comes before the new track starts, the last one from switching music
  // off. Switching effects back on adds no entry.
  EXPECT_EQ(out.calls, (std::vector<std::string>{"effect sound/effect/btn_click", "stop effects", "stop track",
                                                 "track sound/bgm/world1", "stop track"}));
}

}  // namespace
