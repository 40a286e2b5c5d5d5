/*
 * Decides whether to show the review prompt: every condition is tested first, then the mark is
 * set, the server told and the popup opened.
 */
#include "services/review_mgr.h"

#include "frame/game_info_mgr.h"
#include "network/game_connect_mgr.h"
#include "network/platform_mgr.h"
#include "ui/popup_mgr.h"
#include "world_map/stage_info_mgr.h"

namespace ns_review {

review_mgr& review_mgr::instance() {
  static review_mgr mgr;
  return mgr;
}

int review_mgr::check_show_review_request() const {
  game_info_mgr& info = game_info_mgr::instance();
  if (info.did_show_review_popup() || !ns_platform::platform_mgr::instance().is_mobile() || !did_proper_stage_clear())
    return 0;
  // From here on a later call stops at the first test and returns 0.
  info.set_did_show_review_popup(true);
  game_connect_mgr::instance().review_set(true);
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::REVIEW_REQUEST, nullptr) ? 1 : 0;
}

bool review_mgr::did_proper_stage_clear() const {
  map::stage_info_mgr& stages = map::stage_info_mgr::instance();
  // Level 2 on one stage is enough; level 1 doesn't count as cleared.
  for (int32_t stage : {STAGE_INDEX_FOR_REVIEW_1, STAGE_INDEX_FOR_REVIEW_2, STAGE_INDEX_FOR_REVIEW_3})
    if (stages.get_lv(stage, false, false) > 1) return true;
  return false;
}

}  // namespace ns_review
