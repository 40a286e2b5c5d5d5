/*
 * Resolves clip paths to shared clip objects and passes what a source plays on to the installed
 * output. A lookup tries the clips registered in the current app, then a table parsed from the
 * packaged resource and cached. A source asks for the output anew on every call, so one installed
 * or removed later takes effect at the next call, and without one the source's own state and
 * record still change.
 */
#include "engine/audio.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio_output.h"
#include "engine/resource_state.h"
#include "engine/text_resource.h"
#include "engine/time.h"

namespace engine {
namespace {

constexpr std::string_view CLIP_TABLE = "sound/clips";

using clip_map = std::map<std::string, audio_clip_ptr, std::less<>>;

// Zero passes; NaN and infinities fail the finite test.
bool valid_length(double in_length) { return std::isfinite(in_length) && in_length >= 0.0; }

// Rows without a text path or a valid length are skipped; the first row of a path wins.
clip_map read_clip_table() {
  clip_map clips;
  std::optional<std::string> text = load_text_resource(CLIP_TABLE);
  if (!text) return clips;
  rapidjson::Document doc;
  doc.Parse(text->data(), text->size());
  if (doc.HasParseError() || !doc.IsObject()) return clips;
  auto rows = doc.FindMember("clips");
  if (rows == doc.MemberEnd() || !rows->value.IsArray()) return clips;
  for (const auto& row : rows->value.GetArray()) {
    if (!row.IsObject()) continue;
    auto path = row.FindMember("path");
    auto length = row.FindMember("length");
    if (path == row.MemberEnd() || !path->value.IsString() || path->value.GetStringLength() == 0) continue;
    if (length == row.MemberEnd() || !length->value.IsNumber() || !valid_length(length->value.GetDouble()))
      continue;
    std::string p(path->value.GetString(), path->value.GetStringLength());
    if (clips.count(p)) continue;
    clips.emplace(p, std::make_shared<const audio_clip>(audio_clip{p, static_cast<float>(length->value.GetDouble())}));
  }
  return clips;
}

// The packaged table, read once per content folder.
const clip_map& packaged_clips() {
  static std::string read_from;
  static clip_map clips;
  static bool read = false;
  // A failed read is cached as well: a missing or malformed table leaves an empty map, not tried
  // again until the content folder changes. A reload replaces the map, but clips handed out
  // earlier live on through their shared pointers.
  if (!read || read_from != content_dir()) {
    clips = read_clip_table();
    read_from = content_dir();
    read = true;
  }
  return clips;
}

}  // namespace

audio_clip_ptr load_audio_clip(std::string_view in_path) {
  if (in_path.empty()) return nullptr;
  if (detail::resource_state* state = detail::current_resources()) {
    auto it = state->registered_clips.find(in_path);
    if (it != state->registered_clips.end()) return it->second;
  }
  const clip_map& clips = packaged_clips();
  auto it = clips.find(in_path);
  return it == clips.end() ? nullptr : it->second;
}

int register_audio_clip(std::string_view in_path, float in_length) {
  detail::resource_state* state = detail::current_resources();
  if (!state) return -1;
  if (in_path.empty() || !valid_length(in_length)) return 0;
  std::string path(in_path);
  // Only registrations count as duplicates here, so a path of the packaged table can still be
  // registered and then hides the packaged clip.
  if (state->registered_clips.count(path)) return 0;
  state->registered_clips.emplace(path, std::make_shared<const audio_clip>(audio_clip{path, in_length}));
  return 1;
}

void audio_source::set_volume(float in_volume) noexcept {
  // The finite test comes first because clamp sets no bound on NaN; it also sends infinity to 0,
  // not 1, while 1.5 becomes 1.
  volume_ = std::isfinite(in_volume) ? std::clamp(in_volume, 0.0f, 1.0f) : 0.0f;
}

int audio_source::play() {
  if (!clip_) return 0;
  playing_ = true;
  if (audio_output* out = current_audio_output()) out->play_track(clip_->path, loop_, volume_);
  record(audio_play::PLAY, clip_, volume_);
  return 1;
}

int audio_source::stop() {
  playing_ = false;
  if (audio_output* out = current_audio_output()) out->stop_track();
  record(audio_play::STOP, clip_, volume_);
  return 1;
}

int audio_source::play_one_shot(const audio_clip_ptr& in_clip, float in_volume_scale) {
  if (!in_clip) return 0;
  // The product is not clamped again: base 0.5 with scale 0.5 gives 0.25, and base 0.5 with scale
  // 3 gives 1.5.
  record(audio_play::ONE_SHOT, in_clip, volume_ * in_volume_scale);
  if (audio_output* out = current_audio_output()) out->play_effect(in_clip->path, volume_ * in_volume_scale);
  return 1;
}

void audio_source::stop_one_shots() {
  if (audio_output* out = current_audio_output()) out->stop_effects();
}

void audio_source::prepare_one_shot(const audio_clip_ptr& in_clip) {
  audio_output* out = current_audio_output();
  if (out && in_clip) out->prepare_effect(in_clip->path);
}

void audio_source::record(audio_play::kind_type in_kind, const audio_clip_ptr& in_clip, float in_volume) {
  // Dropping the oldest entry before adding keeps the size at 256 at most; the erase shifts the
  // other 255 entries down.
  if (history_.size() >= MAX_HISTORY) history_.erase(history_.begin());
  history_.push_back({in_kind, frame_count(), in_clip ? in_clip->path : std::string(), in_volume});
}

}  // namespace engine
