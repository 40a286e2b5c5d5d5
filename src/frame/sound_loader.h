#pragma once
// ns_sound::sound_loader: holds the effect clips with their types and
// registers them with the player once, during start-up. Two parallel lists:
// entry i of the clips belongs to entry i of the types. A component that
// survives scene switches: the first one made becomes `instance`, a later
// one destroys its own object.
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "frame/sound_enum.h"

namespace ns_sound {

class sound_loader : public engine::component {
 public:
  using effect_type = sound_enum::effect_type::value;

  static constexpr std::string_view TAG = "ns_sound.sound_loader";
  // The packaged list of effects: {"effects": [{"type": 0, "clip": "sound/effect/..."}, ...]}.
  static constexpr std::string_view EFFECT_LIST = "sound/effects";

  static sound_loader* instance();

  // The two lists, as the object is set up.
  void set_items(std::vector<effect_type> in_types, std::vector<engine::audio_clip_ptr> in_clips);
  // Fills the lists from a packaged effect list; a row whose clip is unknown
  // keeps its type with a null clip. 0 (lists unchanged) when the list is
  // missing or malformed, else 1.
  int set_items_from_content(std::string_view in_path = EFFECT_LIST);

  // Registers, in list order, each type other than NONE that has a clip at
  // the same index (the player keeps the first clip of a type). 0 when it
  // loaded before or there is no player; the first successful call returns 1.
  int load();
  bool did_load() const { return did_load_; }

 protected:
  void awake() override;

 private:
  std::vector<effect_type> effect_type_items_;
  std::vector<engine::audio_clip_ptr> effect_items_;
  bool did_load_ = false;
};

}  // namespace ns_sound
