/*
 * Edits and queries links between two stages of the table. A link is stored twice, as a next entry
 * in the source and a previous entry in the destination, so both sides are changed together.
 */
#include "world_map/util_connect.h"

#include "frame/shared_enums.h"
#include "ui/notice_mgr.h"
#include "world_map/stage_data_mgr.h"

namespace map {

bool util_connect::connect(int32_t in_src, int32_t in_dest) const {
  const auto src = table_.get_item(in_src);
  const auto dest = table_.get_item(in_dest);
  // Unknown stages and a stage linked to itself are refused without a notice; only the two rules
  // below show one.
  if (in_src == in_dest || !src || !dest) return false;
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (in_dest == map_enum::START_STAGE_INDEX) {
    notices.show_notice("시작 스테이지는 타겟이 될 수 없습니다.");
    return false;
  }
  // Either direction counts: once 3 leads to 5, both 3 to 5 and 5 to 3 are refused.
  if (src->is_connected(in_dest) || dest->is_connected(in_src)) {
    notices.show_notice("서로 타겟이 될 수 없습니다.");
    return false;
  }
  src->add_stage_next(in_dest);
  dest->add_stage_prev(in_src);
  return true;
}

bool util_connect::disconnect_item(int32_t in_src, int32_t in_dest) const {
  const auto src = table_.get_item(in_src);
  const auto dest = table_.get_item(in_dest);
  if (in_src == in_dest || !src || !dest) return false;
  src->remove_stage_next(in_dest);
  dest->remove_stage_prev(in_src);
  return true;
}

bool util_connect::is_connected(int32_t in_src, int32_t in_dest) const {
  const auto src = in_dest < 0 ? nullptr : table_.get_item(in_src);
  return src && src->is_connected(in_dest);
}

bool util_connect::is_connected_next(int32_t in_src, int32_t in_dest) const {
  const auto src = in_dest < 0 ? nullptr : table_.get_item(in_src);
  return src && src->is_connected_next(in_dest);
}

}  // namespace map
