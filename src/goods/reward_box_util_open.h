#pragma once
// ns_reward_box::util_open: one box opening. Before the request, the key
// check; after the server's confirmation, the prize pick on the client,
// its take, the box's removal and the result popup.
#include <cstdint>
#include <memory>
#include <vector>

#include "goods/reward_box_data.h"
#include "goods/reward_data.h"

namespace ns_reward_box {

class reward_box_info;

class util_open {
 public:
  static constexpr const char* TAG = "reward_box.util_open";

  enum error_type : int32_t {
    NOT_EXIST = 0,
    ALREADY_COMPLETE = 1,
    NOT_COMPLETE = 2,
    KEY_SHORTAGE = 3,
    NOT_EXIST_REWARD = 4,
    END = 5
  };

  // The key opening: 0 after an error toast when a check fails, else the
  // open request's result (is_direct 1; no key is taken here).
  int open_using_key(const reward_box_info* in_box);
  // After the server confirmed the opening: 1 when the box was opened, 0
  // after an error toast. A prize whose take fails (a note or recipe
  // already held) still removes the box, since the server opened it, but
  // shows "ERROR_NOT_EXIST" instead of the result and reports the prize.
  int open_after_packet_receive(const reward_box_info* in_box, bool in_is_force);
  // A prize drawn uniformly among those that may be taken now and that the
  // client can give; null when none may.
  std::shared_ptr<ns_reward::reward_data> get_random_reward_data(const reward_minmax_list* in_list) const;
  // The positions of the prizes `get_random_reward_data` draws from. A box
  // without one is not sent to be opened.
  static std::vector<size_t> givable_prizes(const reward_minmax_list* in_list);
  // The red toast of the error.
  void notice_error(int32_t in_error) const;

 private:
  // The held box's row; null (and the toast) when the box or row is gone.
  std::shared_ptr<reward_box_data> held_row(const reward_box_info* in_box) const;
  static void show_result(int32_t in_grade, const std::shared_ptr<ns_reward::reward_data>& in_prize);
};

}  // namespace ns_reward_box
