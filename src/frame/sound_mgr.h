#pragma once
// ns_sound::sound_mgr: plays one music track at a time and short effects on
// top of it, through the one audio source of its object.
//
// Music is chosen by group and index ("sound/bgm/{0}"), loaded
// asynchronously through the resource loader and swapped in when it
// arrives; the previous track is remembered so that switching music back on
// restores it. Effects are clips registered under an effect type; at most
// MAX_SAME_EFFECT_COUNT plays of one type and MAX_TOTAL_EFFECT_COUNT plays in
// all are counted as running (a forced play passes both), and none plays
// while effects are off or the battle is in sleep mode; switching effects
// off also cuts the ones still sounding. A play stays counted
// for the clip's length plus RELEASE_DELAY seconds of scaled game time.
//
// The two volume numbers are kept for the server only; they do not change
// playback loudness. A component that survives scene switches: the first one
// made becomes `instance`, a later one destroys its own object.
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "frame/data_struct.h"
#include "frame/multicast_event.h"
#include "frame/sound_enum.h"

namespace ns_sound {

class sound_mgr : public engine::component {
 public:
  using effect_type = sound_enum::effect_type::value;
  using group_type = sound_enum::group_type::value;

  static constexpr std::string_view TAG = "ns_sound.sound_mgr";
  static constexpr int MAX_SAME_EFFECT_COUNT = 2;
  static constexpr int MAX_TOTAL_EFFECT_COUNT = 20;
  static constexpr float RELEASE_DELAY = 0.1f;
  static constexpr std::string_view BGM_PATH_FORMAT = "sound/bgm/{0}";

  // What the sound service needs of higher subsystems; each may stay empty.
  struct links {
    // The session's sound_set request with both volumes; its answer is not used.
    std::function<bool(float in_bgm, float in_effect)> send_sound_set;
    // The settings: store both switches without sending (they call bgm_set /
    // effect_set back when a value changes). Empty: the switches are set here.
    std::function<void(bool in_use_bgm, bool in_use_effect)> apply_server_switches;
  };
  static void set_links(links in_links);
  static const links& current_links();

  // The live player; null before one woke and after it was destroyed.
  static sound_mgr* instance();

  // The source to play on; when none is set, the object's own is taken at wake.
  void set_audio(engine::audio_source* in_audio) { audio_ = in_audio; }
  engine::audio_source* audio() const { return audio_.get(); }

  // --- music ---
  // Begins loading the track and plays it when it arrives. 0 without a
  // source or a resource loader, when unforced and in_type is the current
  // group (whatever the index), or when the group and index name no track.
  int play_bgm(group_type in_type, int in_index, bool in_is_force);
  // Stops and empties the source, remembers the current track as the
  // previous one and forgets the current one. 0 only without a source.
  int stop_bgm();
  // The current group and index become the previous ones. Returns 1.
  int save_prev_bgm();
  // The track's resource path, empty when there is none. A negative index
  // picks one: WORLD evenly between its two tracks, GAME its only one.
  std::string get_bgm_path(group_type in_type, int in_index) const;
  std::string get_bgm_path_world(int in_index) const;
  std::string get_bgm_path_game(int in_index) const;

  group_type current_bgm_type() const { return current_bgm_type_; }
  int current_bgm_index() const { return current_bgm_index_; }
  group_type prev_bgm_type() const { return prev_bgm_type_; }
  int prev_bgm_index() const { return prev_bgm_index_; }
  const engine::audio_clip_ptr& current_bgm() const { return current_bgm_; }

  // --- effects ---
  // Plays a registered effect once at loudness factor in_volume. 0 without a
  // source, with effects off, in sleep mode (forced or not), for a type
  // without a clip, and unless forced when MAX_TOTAL_EFFECT_COUNT plays are
  // counted or the type already counts MAX_SAME_EFFECT_COUNT.
  int play_effect(effect_type in_type, float in_volume, bool in_is_force);
  // Registers a clip and has the source get it ready; 0 without a source, for NONE (or any type outside
  // 0..END-1), a null clip, or a type that has one (the first one stays).
  int add_effect(effect_type in_type, engine::audio_clip_ptr in_clip);
  engine::audio_clip_ptr get_effect(effect_type in_type) const;
  // Forgets every running play (pending releases and counts); sounds already
  // playing are not cut. Returns 1.
  int stop_effect();
  // The plays of one type, and of all types, counted as running.
  int effect_use_count(effect_type in_type) const { return effect_use_items_.get_item(in_type); }
  int total_playing_effect_count() const;

  // --- switches and volumes ---
  // Change a switch; 0 (no event, nothing sent) when it already has the value.
  int bgm_set(bool in_is_use, bool in_is_send_server);
  int effect_set(bool in_is_use, bool in_is_send_server);
  // The server's two volumes (0..1): switches from whether each is above 0,
  // without sending, then both volumes stored clamped. Returns 1.
  int load_from_server(float in_bgm, float in_effect);
  bool use_bgm() const { return use_bgm_; }
  bool use_effect() const { return use_effect_; }
  float volume_bgm() const { return volume_bgm_; }
  void set_volume_bgm(float in_volume);
  float volume_effect() const { return volume_effect_; }
  void set_volume_effect(float in_volume);

  // Stop and restart the source; 0 without one.
  int pause();
  int resume();
  // Drops the current music clip.
  void dispose();

  multicast_event<void()> event_bgm_refresh;
  multicast_event<void()> event_effect_refresh;
  // 1 when somebody listened, else 0.
  int dispatch_bgm_refresh() { return event_bgm_refresh.dispatch() ? 1 : 0; }
  int dispatch_effect_refresh() { return event_effect_refresh.dispatch() ? 1 : 0; }

 protected:
  void awake() override;

 private:
  void on_bgm_loaded(const engine::audio_clip_ptr& in_clip, int in_serial);
  // Forgets the current clip; with one held, runs the memory clean-up.
  void drop_current_bgm();
  // Restarts the source on its clip; 0 with music off or no clip.
  int play_source();
  void send_server() const;
  engine::routine release_after(effect_type in_type, float in_seconds);
  void release(effect_type in_type);

  engine::ref<engine::audio_source> audio_;
  data_struct<effect_type, engine::audio_clip_ptr> effect_items_;
  data_struct<effect_type, int> effect_use_items_;
  float volume_bgm_ = 1.0f;
  float volume_effect_ = 1.0f;
  bool use_bgm_ = true;
  bool use_effect_ = true;
  engine::audio_clip_ptr current_bgm_;
  group_type current_bgm_type_ = sound_enum::group_type::NONE;
  int current_bgm_index_ = -1;
  group_type prev_bgm_type_ = sound_enum::group_type::NONE;
  int prev_bgm_index_ = -1;
  // Numbers each music load, so a track that arrives after a newer one was
  // asked for is not swapped in over it.
  int bgm_load_serial_ = 0;
};

}  // namespace ns_sound
