#pragma once
// ns_sound::sound_helper: shortcuts for the button click, hit and skill
// sounds. A single instance made on first use (the function-local static is
// the creation lock). Random choices draw from the presentation source, so
// sounds never change what a battle draws.
#include <cstdint>
#include <functional>
#include <string_view>

#include "frame/sound_enum.h"

namespace ns_sound {

class sound_helper {
 public:
  using effect_type = sound_enum::effect_type::value;

  static constexpr std::string_view TAG = "ns_sound.sound_helper";
  static constexpr float ATTACK_VOLUME_MIN = 0.1f;
  static constexpr float ATTACK_VOLUME_MAX = 0.6f;

  // What the helper needs of the battle subsystems; each may stay empty.
  struct links {
    // Whether a bullet's damage type is a bomb type (empty: never).
    std::function<bool(int32_t in_damage_type)> is_bomb_attack;
    // A skill's effect type (empty: NONE for every skill).
    std::function<effect_type(int32_t in_skill_index)> skill_effect_type;
  };

  static sound_helper& instance();
  sound_helper(const sound_helper&) = delete;
  sound_helper& operator=(const sound_helper&) = delete;

  void set_links(links in_links) { links_ = std::move(in_links); }
  const links& current_links() const { return links_; }

  // BTN_CLICK at loudness 1, forced past both limits (not past sleep mode or
  // effects off); 0 when there is no player.
  int play_effect_btn_click();
  // A bullet's hit: BOMB for bomb damage types, else a random attack sound
  // (one draw in nine is silent, answering 0), at a loudness drawn between
  // ATTACK_VOLUME_MIN and ATTACK_VOLUME_MAX; not forced.
  int play_effect_attack(int32_t in_damage_type);
  // 0..8 drawn evenly: 0 is NONE, 1..8 the eight attack sounds in order.
  effect_type get_random_attack_type() const;
  // The skill's sound at loudness 1, not forced; NONE plays nothing (0).
  int play_effect_skill(int32_t in_skill_index);

 private:
  sound_helper() = default;

  links links_;
};

}  // namespace ns_sound
