/*
 * Picks an effect type and a loudness for clicks, hits and skills and hands them to the current
 * sound player. Battle knowledge comes in through two optional links; with them empty, hits get a
 * random attack sound and skills stay silent.
 */
#include "frame/sound_helper.h"

#include <array>

#include "engine/random.h"
#include "frame/sound_mgr.h"

namespace ns_sound {
namespace {

using effect = sound_enum::effect_type;

// What each draw of get_random_attack_type gives.
constexpr std::array<sound_helper::effect_type, 9> ATTACK_DRAWS = {
    effect::NONE,         effect::ATTACK_SWORD_2, effect::ATTACK_BOW_1,   effect::ATTACK_BOW_2,  effect::ATTACK_SWORD_3,
    effect::ATTACK_SWORD_4, effect::ATTACK_AXE_1, effect::ATTACK_KNIFE_1, effect::ATTACK_KNIFE_2,
};

}  // namespace

sound_helper& sound_helper::instance() {
  static sound_helper helper;
  return helper;
}

int sound_helper::play_effect_btn_click() {
  sound_mgr* player = sound_mgr::instance();
  return player ? player->play_effect(effect::BTN_CLICK, 1.0f, true) : 0;
}

sound_helper::effect_type sound_helper::get_random_attack_type() const {
  // The upper end is exclusive: a size of 9 gives 0..8, which are the valid indices of the table.
  const int draw = engine::presentation_random().range(0, static_cast<int32_t>(ATTACK_DRAWS.size()));
  return ATTACK_DRAWS[static_cast<size_t>(draw)];
}

int sound_helper::play_effect_attack(int32_t in_damage_type) {
  sound_mgr* player = sound_mgr::instance();
  if (!player) return 0;
  // The link is tested first because calling an empty std::function throws.
  const bool is_bomb = links_.is_bomb_attack && links_.is_bomb_attack(in_damage_type);
  const effect_type type = is_bomb ? effect::BOMB : get_random_attack_type();
  // A silent draw leaves before the loudness is drawn, so it takes one random number where an
  // audible attack sound takes two.
  if (type == effect::NONE) return 0;
  const float volume = engine::presentation_random().range(ATTACK_VOLUME_MIN, ATTACK_VOLUME_MAX);
  return player->play_effect(type, volume, false);
}

int sound_helper::play_effect_skill(int32_t in_skill_index) {
  sound_mgr* player = sound_mgr::instance();
  if (!player) return 0;
  const effect_type type = links_.skill_effect_type ? links_.skill_effect_type(in_skill_index) : effect::NONE;
  // Leaving here keeps a skill without a sound from being logged by play_effect as a missing clip.
  if (type == effect::NONE) return 0;
  return player->play_effect(type, 1.0f, false);
}

}  // namespace ns_sound
