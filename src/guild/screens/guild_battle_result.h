#pragma once
// The guild battle result popup (GUILD_BATTLE_RESULT): after the battle end
// answer, win or loss, a sentence naming the opponent and the region, the
// player's new rank, the new score with its change and the nickname. A click
// on the dark layer does not close it.
//
// Parameters: stage index, score after, score before, opponent's name (empty
// against the monsters of an unowned region), rank (0 when missing).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"

namespace ns_guild::battle_result {

class guild_battle_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.battle_result.guild_battle_result";
  static constexpr size_t PARAM_COUNT = 4;

  // Refused with fewer than four parameters.
  bool set_info(const obj_list& in_obj_list) override;
  void onConfirmClick();

  // The sentence under the result; empty for a negative stage index.
  static std::string str_desc(bool in_is_win, int32_t in_stage_index, const std::string& in_enemy_name);
  // "SCORE" with the score after, then "(+change)" in "#00FFFF" for a gain,
  // "(change)" in "#FF0000" otherwise.
  static std::string str_score(int32_t in_score, int32_t in_score_prev);

  engine::text* txt_result() const { return txt_result_.get(); }
  engine::text* txt_desc() const { return txt_desc_.get(); }
  engine::text* txt_rank() const { return txt_rank_.get(); }
  engine::text* txt_score() const { return txt_score_.get(); }
  engine::text* txt_name() const { return txt_name_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_result_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::text> txt_rank_;
  engine::ref<engine::text> txt_score_;
  engine::ref<engine::text> txt_name_;
};

}  // namespace ns_guild::battle_result
