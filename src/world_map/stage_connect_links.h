#pragma once
// What the stage requests need of later subsystems: the daily missions a
// confirmed clear counts toward and the mailbox count refreshed after the
// catch-up claim. Filled once at start-up (app/); an empty link is skipped.
#include <cstdint>
#include <functional>

namespace map {

struct stage_connect_links {
  // Adds confirmed clears to the daily missions STAGE_CLEAR and STAGE_CLEAR_2.
  std::function<void(int32_t in_count)> add_daily_stage_clear;
  // Asks the mail service to fetch its count again.
  std::function<void()> refresh_mail_count;

  static stage_connect_links& instance();
};

}  // namespace map
