#pragma once
// The draws and takes of one stage-clear card flip, apart from the cards:
// the candidates of the stage, how many cards may be turned (two with a
// one-more ticket), and each pick's take, stage record and ticket use.
#include <cstdint>
#include <memory>
#include <vector>

#include "goods/reward_data.h"
#include "goods/reward_gacha_links.h"

namespace ns_reward {

class reward_gacha_pick {
 public:
  enum class outcome { IGNORED, TURNED, TAKEN, FAILED };
  struct result {
    outcome state = outcome::IGNORED;
    std::shared_ptr<reward_full_data> taken;  // the result form, for the card
  };

  // Builds the candidates; a failed build takes the server-error path "reward_gacha".
  bool open(int32_t in_stage_index);
  // 1 without a one-more ticket, else 2; only before the first pick.
  void refresh_pick_enable_count();
  // One drawn card. A second pick needs a ticket still held: without one it
  // fails like a failed take (error notice), and nothing is taken for free.
  result take(bool in_need_take_reward);

  int pick_count() const { return pick_count_; }
  int pick_enable_count() const { return pick_enable_count_; }
  const std::vector<stage_reward_prob_entry>& candidates() const { return data_items_; }

 private:
  result fail() const;

  std::vector<stage_reward_prob_entry> data_items_;
  int pick_enable_count_ = 1;
  int pick_count_ = 0;
  int32_t stage_index_ = -1;
  int32_t stage_lv_ = -1;
};

}  // namespace ns_reward
