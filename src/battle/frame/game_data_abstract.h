#pragma once
// The data of one battle: the gold a clear gives, whether this battle's gold
// was already given (clear or fail, whichever comes first), and the rewards
// taken during the battle in taking order. Each mode derives its own data and
// recomputes what depends on the global buffs.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/encrypt_obj.h"
#include "goods/reward_data.h"

namespace ns_scene_ingame {

class game_data_abstract {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.game_data_abstract";
  // At most this much gold is given for one battle.
  static constexpr int32_t GOLD_MAX = 18000;

  using reward_ptr = std::shared_ptr<ns_reward::reward_full_data>;

  game_data_abstract() { game_data_abstract::init(); }
  virtual ~game_data_abstract() = default;
  game_data_abstract(const game_data_abstract&) = delete;
  game_data_abstract& operator=(const game_data_abstract&) = delete;

  // Clear gold 1, not taken, no rewards.
  virtual void init();
  // Clear gold 0, not taken, no rewards; false without holder.
  virtual bool reset();
  virtual bool refresh_after_global_buff_setting() { return true; }
  // The level or floor being played; -1 here.
  virtual int32_t current_lv() const { return -1; }

  int32_t clear_gold() const { return clear_gold_e_ ? clear_gold_e_->get_value() : 0; }
  bool is_take_gold() const { return is_take_gold_e_ ? is_take_gold_e_->get_value() : true; }
  void set_is_take_gold(bool in_value);
  const std::vector<reward_ptr>& take_reward_items() const { return take_reward_items_; }

  // round(v * r + v) with the scene's gold-add ratio r clamped to 0..2, at least 1.
  bool refresh_clear_gold(int32_t in_value);
  // The clear gold, or the fail share of it; the amount given or -1.
  int32_t take_gold();
  int32_t take_gold_when_fail();
  // Gold and the four ingredient kinds merge into an equal entry; others append.
  bool add_take_reward(const reward_ptr& in_reward_data);
  // First entry of that type and index; null without one.
  reward_ptr get_take_reward_item(int32_t in_type, int32_t in_index) const;
  void dispose();

 protected:
  std::unique_ptr<encrypt_obj_int> clear_gold_e_;
  std::unique_ptr<encrypt_obj_bool> is_take_gold_e_;
  std::vector<reward_ptr> take_reward_items_;

 private:
  int32_t take_gold_internal(int32_t in_gold, const std::string& in_reason);
  static bool is_merged_type(int32_t in_type);
};

}  // namespace ns_scene_ingame
