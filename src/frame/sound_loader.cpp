/*
 * Reads the packaged effect list into two parallel vectors and later registers them with the sound
 * player. The lists must be filled before load: a successful load sets a flag that turns later
 * calls away, even if the lists were empty. A load without a player leaves the flag unset and can
 * be tried again.
 */
#include "frame/sound_loader.h"

#include <rapidjson/document.h>

#include <optional>
#include <string>

#include "engine/game_object.h"
#include "engine/text_resource.h"
#include "frame/log_mgr.h"
#include "frame/sound_mgr.h"

namespace ns_sound {
namespace {

engine::ref<sound_loader>& live_instance() {
  static engine::ref<sound_loader> instance;
  return instance;
}

}  // namespace

sound_loader* sound_loader::instance() { return live_instance().get(); }

void sound_loader::awake() {
  sound_loader* first = instance();
  if (first && first != this) {
    engine::destroy(owner());
    return;
  }
  live_instance() = this;
  owner()->keep_across_loads();
}

void sound_loader::set_items(std::vector<effect_type> in_types, std::vector<engine::audio_clip_ptr> in_clips) {
  effect_type_items_ = std::move(in_types);
  effect_items_ = std::move(in_clips);
}

int sound_loader::set_items_from_content(std::string_view in_path) {
  std::optional<std::string> text = engine::load_text_resource(in_path);
  rapidjson::Document doc;
  if (text) doc.Parse(text->data(), text->size());
  // The order matters: HasMember needs an object, and operator[] needs the member to exist.
  if (!text || doc.HasParseError() || !doc.IsObject() || !doc.HasMember("effects") || !doc["effects"].IsArray()) {
    log_mgr::instance().log_error(TAG, "no effect list at " + std::string(in_path));
    return 0;
  }
  std::vector<effect_type> types;
  std::vector<engine::audio_clip_ptr> clips;
  for (const auto& row : doc["effects"].GetArray()) {
    if (!row.IsObject()) continue;
    auto type = row.FindMember("type");
    auto clip = row.FindMember("clip");
    // A row without a whole-number type is left out of both lists, so the pairs stay aligned.
    if (type == row.MemberEnd() || !type->value.IsInt()) continue;
    // The number is not range-checked here; add_effect refuses types outside its range.
    types.push_back(static_cast<effect_type>(type->value.GetInt()));
    // A null is pushed for a missing clip, because skipping it would shift each later clip to the
    // wrong type.
    clips.push_back(clip != row.MemberEnd() && clip->value.IsString()
                        ? engine::load_audio_clip(std::string_view(clip->value.GetString(), clip->value.GetStringLength()))
                        : nullptr);
  }
  // The new lists replace the old ones only now, so the failure return above leaves the old ones
  // untouched.
  set_items(std::move(types), std::move(clips));
  return 1;
}

int sound_loader::load() {
  sound_mgr* player = sound_mgr::instance();
  if (did_load_ || !player) return 0;
  for (size_t i = 0; i < effect_type_items_.size(); ++i) {
    const effect_type type = effect_type_items_[i];
    // The index check covers set_items calls with lists of unequal length: with three types and
    // two clips, the third type is skipped.
    if (type == sound_enum::effect_type::NONE || i >= effect_items_.size() || !effect_items_[i]) continue;
    player->add_effect(type, effect_items_[i]);
  }
  did_load_ = true;
  return 1;
}

}  // namespace ns_sound
