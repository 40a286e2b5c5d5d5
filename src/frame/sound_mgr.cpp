/*
 * Plays one music track at a time and overlapping one-shot effects through a single audio source.
 * A music request turns a group and index into a path and loads it; the callback starts the clip
 * only if no newer request or stop has overtaken it. Each effect played takes a slot for its type,
 * which a timed routine gives back. The two switches turn music and effects on or off, tell
 * listeners and can send the volumes to the server through a link.
 */
#include "frame/sound_mgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/game_object.h"
#include "engine/random.h"
#include "frame/battle_mgr.h"
#include "frame/game_mgr.h"
#include "frame/log_mgr.h"
#include "frame/resource_loader.h"

namespace ns_sound {
namespace {

using group = sound_enum::group_type;
using effect = sound_enum::effect_type;

// The named tracks: (group, index) -> the name put into BGM_PATH_FORMAT.
struct bgm_row {
  sound_mgr::group_type type;
  int index;
  std::string_view name;
};
constexpr std::array<bgm_row, 3> BGM_TABLE = {{
    {group::WORLD, sound_enum::bgm_world_type::TYPE_1, "world1"},
    {group::WORLD, sound_enum::bgm_world_type::TYPE_2, "world2"},
    {group::GAME, sound_enum::bgm_game_type::TYPE_1, "ingame"},
}};

std::string bgm_path(sound_mgr::group_type in_type, int in_index) {
  for (const bgm_row& row : BGM_TABLE)
    if (row.type == in_type && row.index == in_index) {
      std::string path(sound_mgr::BGM_PATH_FORMAT);
      // The format must contain "{0}": without it find gives npos and replace throws.
      path.replace(path.find("{0}"), 3, row.name);
      return path;
    }
  // An empty path means the table has no such track; play_bgm logs that and changes nothing.
  return {};
}

// std::clamp would let NaN through, so non-finite input becomes 0, infinity included. Otherwise
// 1.7 gives 1 and -0.2 gives 0.
float clamp01(float in_value) { return std::isfinite(in_value) ? std::clamp(in_value, 0.0f, 1.0f) : 0.0f; }

engine::ref<sound_mgr>& live_instance() {
  static engine::ref<sound_mgr> instance;
  return instance;
}

// The links live outside the component, so they can be set before a player exists.
sound_mgr::links& stored_links() {
  static sound_mgr::links links;
  return links;
}

}  // namespace

void sound_mgr::set_links(links in_links) { stored_links() = std::move(in_links); }

const sound_mgr::links& sound_mgr::current_links() { return stored_links(); }

sound_mgr* sound_mgr::instance() { return live_instance().get(); }

void sound_mgr::awake() {
  sound_mgr* first = instance();
  if (first && first != this) {
    engine::destroy(owner());
    return;
  }
  live_instance() = this;
  owner()->keep_across_loads();
  if (!audio_) audio_ = get_component<engine::audio_source>();
}

// --- music ---------------------------------------------------------------

std::string sound_mgr::get_bgm_path_world(int in_index) const {
  // A negative index asks for a random world track; END is 2 and exclusive, so the draw is 0 or 1.
  if (in_index < 0) in_index = engine::presentation_random().range(0, sound_enum::bgm_world_type::END);
  return bgm_path(group::WORLD, in_index);
}

std::string sound_mgr::get_bgm_path_game(int in_index) const {
  if (in_index < 0) in_index = sound_enum::bgm_game_type::TYPE_1;
  return bgm_path(group::GAME, in_index);
}

std::string sound_mgr::get_bgm_path(group_type in_type, int in_index) const {
  switch (in_type) {
    case group::WORLD: return get_bgm_path_world(in_index);
    case group::GAME: return get_bgm_path_game(in_index);
    default: return {};
  }
}

int sound_mgr::play_bgm(group_type in_type, int in_index, bool in_is_force) {
  ns_loader::resource_loader* loader = ns_loader::resource_loader::instance();
  if (!audio_ || !loader) return 0;
  // Only the group is compared: another index of the current group is also turned away unless
  // forced.
  if (!in_is_force && in_type == current_bgm_type_) return 0;
  const std::string path = get_bgm_path(in_type, in_index);
  if (path.empty()) {
    log_mgr::instance().log_error(TAG, "play_bgm: no track for group " + std::to_string(in_type) + " index " +
                                           std::to_string(in_index));
    return 0;
  }
  // Must run before the current fields are overwritten, or the track being left could not be
  // remembered.
  save_prev_bgm();
  drop_current_bgm();
  current_bgm_type_ = in_type;
  // The index is kept as requested: a random world request stays negative, so playing it again
  // later draws afresh.
  current_bgm_index_ = in_index;
  // Each request gets its own number. If request 4 finishes loading after request 5 was made, 4 no
  // longer matches and its clip is dropped.
  const int serial = ++bgm_load_serial_;
  // The callback holds a ref and asks it again on arrival, since the player may be gone by then.
  engine::ref<sound_mgr> self(this);
  return loader->load_sound(
      path,
      [self, serial](const std::string&, const engine::audio_clip_ptr& in_clip, const logic::enums::obj_list&) {
        if (sound_mgr* mgr = self.get()) mgr->on_bgm_loaded(in_clip, serial);
      },
      nullptr);
}

void sound_mgr::on_bgm_loaded(const engine::audio_clip_ptr& in_clip, int in_serial) {
  if (!in_clip || in_serial != bgm_load_serial_) return;
  drop_current_bgm();
  // Stopped (or the source gone) while it loaded: the clip is not used.
  if (current_bgm_type_ == group::NONE || !audio_) return;
  current_bgm_ = in_clip;
  audio_->set_clip(in_clip);
  // With music switched off play_source answers 0. stop_bgm then clears the track but remembers
  // its group and index, so bgm_set can start it once music is switched on.
  if (!play_source()) stop_bgm();
}

int sound_mgr::play_source() {
  if (!audio_ || !use_bgm_ || !audio_->clip()) return 0;
  audio_->stop();
  return audio_->play();
}

int sound_mgr::stop_bgm() {
  if (!audio_) return 0;
  audio_->stop();
  audio_->set_clip(nullptr);
  // Saved before the fields are cleared, so bgm_set can find the track again.
  save_prev_bgm();
  // NONE also tells on_bgm_loaded to discard a clip that is still loading, as stopping does not
  // change the serial.
  current_bgm_type_ = group::NONE;
  current_bgm_index_ = -1;
  current_bgm_ = nullptr;
  return 1;
}

int sound_mgr::save_prev_bgm() {
  prev_bgm_type_ = current_bgm_type_;
  prev_bgm_index_ = current_bgm_index_;
  return 1;
}

void sound_mgr::drop_current_bgm() {
  // A collection is asked for only when a clip was really let go.
  if (!current_bgm_) return;
  current_bgm_ = nullptr;
  game_mgr::instance().gc_collect();
}

void sound_mgr::dispose() { current_bgm_ = nullptr; }

// Unlike stop_bgm this leaves the clip and the current group in place, so resume needs no new
// load.
int sound_mgr::pause() { return audio_ ? audio_->stop() : 0; }

int sound_mgr::resume() {
  if (!audio_) return 0;
  audio_->play();
  return 1;
}

// --- effects -------------------------------------------------------------

int sound_mgr::add_effect(effect_type in_type, engine::audio_clip_ptr in_clip) {
  // Accepts 0 up to END - 1, which is 0..18; NONE and END are marks, not sounds.
  if (!audio_ || in_type <= effect::NONE || in_type >= effect::END || !in_clip) return 0;
  // A type already registered leaves before its new clip is prepared, and the first clip stays.
  if (effect_items_.has_item(in_type)) return 0;
  audio_->prepare_one_shot(in_clip);
  return effect_items_.add(in_type, std::move(in_clip));
}

engine::audio_clip_ptr sound_mgr::get_effect(effect_type in_type) const { return effect_items_.get_item(in_type); }

int sound_mgr::total_playing_effect_count() const {
  int total = 0;
  for (effect_type t : effect_use_items_.index_list()) total += effect_use_items_.get_item(t);
  return total;
}

int sound_mgr::play_effect(effect_type in_type, float in_volume, bool in_is_force) {
  if (!audio_ || !use_effect_ || battle_mgr::instance().is_sleep_mode()) return 0;
  engine::audio_clip_ptr clip = get_effect(in_type);
  if (!clip) {
    log_mgr::instance().log_error(TAG, "play_effect: no clip for type " + std::to_string(in_type));
    return 0;
  }
  // Forced plays pass both limits but still take a slot below, so they count against later
  // unforced ones.
  if (!in_is_force && total_playing_effect_count() >= MAX_TOTAL_EFFECT_COUNT) return 0;
  const int count = effect_use_items_.get_item(in_type) + 1;
  // This count already includes the new play, hence ">", while the total above does not, hence
  // ">=". Both let exactly the maximum sound together.
  if (!in_is_force && count > MAX_SAME_EFFECT_COUNT) return 0;
  effect_use_items_.add(in_type, count);
  audio_->play_one_shot(clip, in_volume);
  // Without a routine (the player disabled) the slot is given back at once
  // rather than held for ever.
  if (!start_routine(release_after(in_type, clip->length + RELEASE_DELAY))) release(in_type);
  return 1;
}

// The arguments are taken by value because the routine runs on after play_effect has returned.
engine::routine sound_mgr::release_after(effect_type in_type, float in_seconds) {
  co_await engine::wait_seconds(in_seconds);
  release(in_type);
}

void sound_mgr::release(effect_type in_type) {
  // The floor at 0 matters: a negative count would let more plays through than the limits allow.
  effect_use_items_.add(in_type, std::max(0, effect_use_items_.get_item(in_type) - 1));
}

int sound_mgr::stop_effect() {
  // The pending releases must go together with the counts; one that ran after the reset would give
  // back a slot taken by a newer play.
  stop_all_routines();
  effect_use_items_.reset();
  return 1;
}

// --- switches and volumes ------------------------------------------------

void sound_mgr::set_volume_bgm(float in_volume) { volume_bgm_ = clamp01(in_volume); }
void sound_mgr::set_volume_effect(float in_volume) { volume_effect_ = clamp01(in_volume); }

void sound_mgr::send_server() const {
  if (current_links().send_sound_set) current_links().send_sound_set(volume_bgm_, volume_effect_);
}

int sound_mgr::bgm_set(bool in_is_use, bool in_is_send_server) {
  // A call that changes nothing leaves here, so it neither raises the refresh event nor sends to
  // the server.
  if (use_bgm_ == in_is_use) return 0;
  use_bgm_ = in_is_use;
  if (in_is_use) {
    volume_bgm_ = 1.0f;
    // Switching off goes through stop_bgm, which empties the source, so switching on usually loads
    // the remembered track: world index 1 playing, then off, then on, requests world index 1
    // again.
    if (audio_ && audio_->clip())
      play_source();
    else
      play_bgm(prev_bgm_type_, prev_bgm_index_, false);
  } else {
    volume_bgm_ = 0.0f;
    stop_bgm();
  }
  dispatch_bgm_refresh();
  if (in_is_send_server) send_server();
  return 1;
}

int sound_mgr::effect_set(bool in_is_use, bool in_is_send_server) {
  if (use_effect_ == in_is_use) return 0;
  use_effect_ = in_is_use;
  // The switch sets full or zero volume; a finer value has to be set after it.
  volume_effect_ = in_is_use ? 1.0f : 0.0f;
  // Off silences at once: what still sounds is cut, not only the next plays.
  if (!in_is_use && audio_) audio_->stop_one_shots();
  dispatch_effect_refresh();
  if (in_is_send_server) send_server();
  return 1;
}

int sound_mgr::load_from_server(float in_bgm, float in_effect) {
  // Zero, negative and NaN volumes all count as switched off.
  const bool use_bgm = in_bgm > 0.0f;
  const bool use_effect = in_effect > 0.0f;
  // A link that is set takes over both switches; otherwise they are set here without sending the
  // values back to the server.
  if (current_links().apply_server_switches) {
    current_links().apply_server_switches(use_bgm, use_effect);
  } else {
    bgm_set(use_bgm, false);
    effect_set(use_effect, false);
  }
  // The volumes come last because the switches write 1 or 0 themselves: a server value of 0.4
  // first switches music on at 1, then becomes 0.4 here.
  set_volume_bgm(in_bgm);
  set_volume_effect(in_effect);
  return 1;
}

}  // namespace ns_sound
