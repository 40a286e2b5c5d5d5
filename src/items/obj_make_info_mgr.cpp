/*
 * Keeps the player's making jobs in one store keyed by recipe index and carries out the changes to
 * them. Server rows and newly added recipes put jobs in, the slot calls look a job up and let it
 * change its own slots, and the countdown steps the running ones. After a slot change the server
 * is told first, through obj_make_connect_mgr, and then the screens, through obj_make_mgr, each
 * when the caller's flag asks for it. A refused change returns 0 and sends nothing.
 */
#include "items/obj_make_info_mgr.h"

#include <algorithm>

#include "items/obj_make_connect_mgr.h"
#include "items/obj_make_mgr.h"
#include "ui/pic_enums.h"

namespace ns_obj_make {

namespace {
constexpr int32_t EQUIPMENT = ns_reward::reward_enum::EQUIPMENT;
}  // namespace

obj_make_info_mgr& obj_make_info_mgr::instance() {
  static obj_make_info_mgr mgr;
  return mgr;
}

obj_make_info_mgr::info_ptr obj_make_info_mgr::get_item(int32_t in_index) const {
  if (in_index < 0) return nullptr;
  return items_.get_item(in_index);
}

int obj_make_info_mgr::load_from_server(int32_t in_index, int32_t in_count, int32_t in_count_max,
                                        int32_t in_remain_sec, bool in_is_new) {
  if (in_index == -1 || items_.has_item(in_index)) return 0;
  auto job = std::make_shared<obj_make_info>(in_index);
  job->load_from_server(in_count, in_count_max, in_remain_sec, in_is_new);
  return items_.add(in_index, std::move(job));
}

int obj_make_info_mgr::add_item(int32_t in_index, bool in_is_send_server) {
  if (in_index == -1 || items_.has_item(in_index)) return 0;
  // Only the index is set here, so the new job reads as ended until a count and a period are
  // loaded into it. It is stored before the server is told.
  auto job = std::make_shared<obj_make_info>(in_index);
  if (items_.add(in_index, job) == 0) return 0;
  if (in_is_send_server) obj_make_connect_mgr::instance().obj_make_add(job.get());
  return 1;
}

bool obj_make_info_mgr::is_equipped(int32_t in_index, int32_t in_reward_type, int32_t in_inventory_index) const {
  const info_ptr job = get_item(in_index);
  return job && job->is_equipped_ingredient(in_reward_type, in_inventory_index);
}

int obj_make_info_mgr::add_ingredient_item(int32_t in_index, int32_t in_slot, int32_t in_reward_type,
                                           int32_t in_inventory_index, bool in_is_send_server, bool in_is_refresh) {
  if (in_index < 0 || in_slot < 0 || in_inventory_index < 0 || in_reward_type == -1) return 0;
  const info_ptr job = get_item(in_index);
  if (!job || job->add_ingredient_item(in_slot, in_reward_type, in_inventory_index) == 0) return 0;
  // Other reward types change the job here but are not sent: the server hears of EQUIPMENT alone.
  after_slot_change(in_index, in_slot, in_inventory_index, in_is_send_server && in_reward_type == EQUIPMENT,
                    in_is_refresh);
  return 1;
}

int obj_make_info_mgr::unequip_ingredient_item(int32_t in_index, int32_t in_slot, int32_t in_reward_type,
                                               bool in_is_send_server, bool in_is_refresh) {
  if (in_index < 0 || in_slot < 0 || in_reward_type != EQUIPMENT) return 0;
  const info_ptr job = get_item(in_index);
  if (!job || job->unequip_ingredient_item(in_slot, in_reward_type) == 0) return 0;
  // The -1 stands in for an inventory index and marks the slot as emptied.
  after_slot_change(in_index, in_slot, -1, in_is_send_server, in_is_refresh);
  return 1;
}

void obj_make_info_mgr::after_slot_change(int32_t in_index, int32_t in_slot, int32_t in_inventory_index,
                                          bool in_is_send_server, bool in_is_refresh) {
  if (in_is_send_server) obj_make_connect_mgr::instance().equipment_set(in_index, in_slot, in_inventory_index);
  if (in_is_refresh) obj_make_mgr::instance().dispatch_refresh(in_index);
}

int obj_make_info_mgr::reduce_cooltime(int32_t in_sec) {
  if (in_sec <= 0 || items_.count() == 0) return 0;
  for (int32_t key : items_.index_list()) {
    const info_ptr job = items_.get_item(key);
    // There is no floor at 0: 20 seconds left less 40 gives -20, which reads as ended.
    if (job && job->is_running()) job->set_remain_sec(job->remain_sec() - in_sec);
  }
  return 1;
}

int32_t obj_make_info_mgr::remain_sec_min() const {
  if (items_.count() == 0) return -1;
  // Here 0 also means that no running job was met yet, so the first one is taken whatever its
  // time. With 30 and 20 seconds running the result is 20.
  int32_t found = 0;
  for (int32_t key : items_.index_list()) {
    const info_ptr job = items_.get_item(key);
    if (job && job->is_running() && (found == 0 || job->remain_sec() < found)) found = job->remain_sec();
  }
  return found;
}

}  // namespace ns_obj_make
