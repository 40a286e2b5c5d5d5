#include "combat/skill_obj_list.h"

#include "combat/skill_mgr.h"
#include "combat/skill_obj_links.h"
#include "combat/skill_obj_mgr.h"
#include "frame/timer.h"

namespace ns_skill_obj {

namespace {
using object_type = ns_skill::skill_enum::object_type;
using show_type = ns_skill::skill_enum::show_type;
}  // namespace

bool skill_obj_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(skill_obj_mgr::instance().event_make, this, &skill_obj_list::onMake);
  return true;
}

bool skill_obj_list::make_item(const std::shared_ptr<skill_obj_data>& in_data) const {
  if (!in_data || !in_data->skill_effect_data || in_data->skill_index() == -1) return false;
  const auto row = ns_skill::skill_mgr::get_data(in_data->skill_index());
  if (!row) return false;
  const auto object = static_cast<object_type>(row->object_type());
  if (object == object_type::MONO && static_cast<show_type>(row->show_type()) == show_type::EACH)
    return make_item_each(in_data);
  if (object == object_type::NORMAL || object == object_type::MONO) return make_item_internal(in_data, -1);
  return skill_obj_mgr::instance().do_effect(in_data.get(), true);
}

bool skill_obj_list::make_item_each(const std::shared_ptr<skill_obj_data>& in_data) const {
  if (!in_data || in_data->target_list.empty()) return false;
  const engine::ref<const skill_obj_list> self(this);
  for (size_t i = 0; i < in_data->target_list.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    const int32_t delay = skill_obj_mgr::frame_delay(i);
    if (delay < 1) {
      make_item_internal(in_data, index);
    } else if (ns_timer::timer* timer = ns_timer::timer::instance()) {
      timer->start(ns_timer::timer_enum::SKILL_OBJ_EACH_MAKE, delay,
                   [self, in_data, index](const ns_timer::timer_obj_list&) {
                     if (const skill_obj_list* list = self.get()) list->make_item_internal(in_data, index);
                   },
                   {}, false);
    }
  }
  return true;
}

bool skill_obj_list::make_item_internal(const std::shared_ptr<skill_obj_data>& in_data,
                                        int32_t in_target_index) const {
  const skill_obj_links& links = skill_obj_links::instance();
  if (!in_data || !links.get_skill_obj_info) return false;
  const auto info = links.get_skill_obj_info(in_data->skill_index());
  if (!info || info->effect_time <= 0.0f || info->complete_time <= 0.0f) return false;
  return links.play_object && links.play_object(in_data, *info, in_target_index);
}

}  // namespace ns_skill_obj
