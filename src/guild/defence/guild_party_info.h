#pragma once
// The defence party of one region the player holds: the scene set rules of
// the guild battle scene (nine slots, seven heroes, five jokers), every
// changed slot recorded in the change lists, and the region it defends.
#include <cstdint>
#include <memory>

#include "frame/scene_enum.h"
#include "parties/party_info.h"

namespace ns_guild_party {

class guild_party_info final : public ns_party::party_info {
 public:
  static constexpr int32_t PARTY_SLOT_COUNT = 9;
  static constexpr int32_t MAX_PARTY_COUNT = 7;
  static constexpr int32_t JOKER_SLOT_COUNT = 5;

  explicit guild_party_info(int32_t in_stage_index)
      : party_info(ns_scene::scene_enum::GUILD_BATTLE, -1, PARTY_SLOT_COUNT, MAX_PARTY_COUNT, JOKER_SLOT_COUNT),
        stage_index_(in_stage_index) {}

  int32_t stage_index() const { return stage_index_; }

 private:
  int32_t stage_index_ = -1;
};

using guild_party_info_ptr = std::shared_ptr<guild_party_info>;

}  // namespace ns_guild_party
