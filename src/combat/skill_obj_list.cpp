/*
 * Takes skill objects through their life in the scene. The skill's row decides whether a use gets
 * one object, one per target or none, and an object comes from the pool if one of that skill waits
 * there, else from the factory. Either way it is reset before it plays. On completion it loses its
 * use and returns to the pool.
 */
#include "combat/skill_obj_list.h"

#include "combat/skill_mgr.h"
#include "combat/skill_obj_mgr.h"
#include "frame/timer.h"

namespace ns_skill_obj {

namespace {
using object_type = ns_skill::skill_enum::object_type;
using show_type = ns_skill::skill_enum::show_type;
}  // namespace

skill_obj_list::skill_obj_list() : factory_([this](skill_obj_base* in_item) { onMakeComplete(in_item); }) {}

bool skill_obj_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(skill_obj_mgr::instance().event_make, this, &skill_obj_list::onMake);
  listen(skill_obj_mgr::instance().event_skill_obj_complete, this, &skill_obj_list::onItemComplete);
  return true;
}

void skill_obj_list::dispose() {
  ComponentCustomCallback::dispose();
  pool_.dispose();
  factory_.dispose();
  util_skill_obj_info_.dispose();
}

bool skill_obj_list::make_item(const std::shared_ptr<skill_obj_data>& in_data) {
  if (!in_data || !in_data->skill_effect_data || in_data->skill_index() == -1) return false;
  const auto row = ns_skill::skill_mgr::get_data(in_data->skill_index());
  if (!row) return false;
  const auto object = static_cast<object_type>(row->object_type());
  // Only template skills split by target here. A NORMAL skill shown per target still gets a single
  // object, with target index -1.
  if (object == object_type::MONO && static_cast<show_type>(row->show_type()) == show_type::EACH)
    return make_item_each(in_data);
  if (object == object_type::NORMAL || object == object_type::MONO) return make_item_internal(in_data, -1);
  // Other object types go straight to the manager, without an object.
  return skill_obj_mgr::instance().do_effect(in_data.get(), true);
}

bool skill_obj_list::make_item_each(const std::shared_ptr<skill_obj_data>& in_data) {
  if (!in_data || in_data->target_list.empty()) return false;
  // A delayed make may run after the list is gone, so the callback holds it weakly and then does
  // nothing. The use is shared and stays alive until the callback is released.
  const engine::ref<skill_obj_list> self(this);
  for (size_t i = 0; i < in_data->target_list.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    const int32_t delay = skill_obj_mgr::frame_delay(i);
    if (delay < 1) {
      make_item_internal(in_data, index);
    } else if (ns_timer::timer* timer = ns_timer::timer::instance()) {
      timer->start(ns_timer::timer_enum::SKILL_OBJ_EACH_MAKE, delay,
                   [self, in_data, index](const ns_timer::timer_obj_list&) {
                     if (skill_obj_list* list = self.get()) list->make_item_internal(in_data, index);
                   },
                   {}, false);
    }
  }
  return true;
}

bool skill_obj_list::make_item_internal(const std::shared_ptr<skill_obj_data>& in_data, int32_t in_target_index) {
  if (!in_data) return false;
  // A pooled object skips init and keeps its row and settings, so it may serve only the same skill
  // index.
  if (skill_obj_base* pooled = pop_item(in_data->skill_index())) return replay(pooled, in_data, in_target_index);
  const auto info = get_skill_obj_info(in_data->skill_index());
  const auto row = ns_skill::skill_mgr::get_data(in_data->skill_index());
  return info && row && factory_.make(row, in_data, *info, in_target_index);
}

skill_obj_base* skill_obj_list::pop_item(int32_t in_skill_index) {
  return dynamic_cast<skill_obj_base*>(pool_.pop(in_skill_index));
}

bool skill_obj_list::push_item(skill_obj_base* in_item) { return in_item != nullptr && pool_.push(in_item) == 1; }

bool skill_obj_list::replay(skill_obj_base* in_item, const std::shared_ptr<skill_obj_data>& in_data,
                            int32_t in_target_index) {
  if (in_item == nullptr) return false;
  // Completion cleared the use and the index, so both go back in before play. show() undoes the
  // hide() of completion, a step that a newly made object does not need.
  in_item->set_skill_obj_data(in_data);
  in_item->set_target_index(in_target_index);
  in_item->reset();
  in_item->show();
  in_item->play();
  return true;
}

void skill_obj_list::onMakeComplete(skill_obj_base* in_item) {
  in_item->reset();
  in_item->play();
}

void skill_obj_list::onItemComplete(skill_obj_base* in_item) {
  if (in_item == nullptr) return;
  // Dropping the use keeps a waiting object from holding its data alive. The row stays, since
  // is_same_index() needs it, and the push comes last so that the pool receives an object already
  // cleared and hidden.
  in_item->set_skill_obj_data(nullptr);
  in_item->set_target_index(-1);
  in_item->hide();
  push_item(in_item);
}

}  // namespace ns_skill_obj
