/*
 * Turns rewards into drop objects in the battle. make_reward picks a template path and starts a
 * load; onLoadComplete then places the object, scales it and adds it to the shared drop list. That
 * list ties the two halves together: dispose releases it, after which new rewards are refused and
 * late loads do nothing.
 */
#include "battle/frame/util_reward_abstract.h"

#include <any>

#include "battle/frame/reward_ingame.h"
#include "combat/particle_mgr.h"
#include "engine/templates.h"
#include "ui/pic_enums.h"

namespace ns_scene_ingame {

using ns_reward::reward_enum;

util_reward_abstract::~util_reward_abstract() { destroy_items(); }

bool util_reward_abstract::reset() {
  did_take_clear_reward_ = false;
  destroy_items();
  return true;
}

void util_reward_abstract::destroy_items() {
  // The list is gone after dispose, and the destructor still calls this.
  if (!items_) return;
  for (const auto& each : *items_)
    if (engine::game_object* drop = each.get()) {
      drop->set_active(false);
      engine::destroy(drop);
    }
  items_->clear();
}

void util_reward_abstract::dispose() {
  destroy_items();
  items_.reset();
}

// True means the list was worked through; a single reward whose load did not start does not change
// the answer.
bool util_reward_abstract::make_reward(const std::vector<reward_ptr>* in_reward_items, float in_pos_x,
                                       float in_pos_y) {
  if (in_reward_items == nullptr || !items_ || in_reward_items->empty()) return false;
  for (const reward_ptr& each : *in_reward_items)
    if (each) make_reward(each, in_pos_x, in_pos_y);
  return true;
}

bool util_reward_abstract::make_reward(const reward_ptr& in_reward_item, float in_pos_x, float in_pos_y) {
  if (!in_reward_item) return false;
  const std::string path = get_path(in_reward_item.get());
  ns_factory::template_loader* loader = ns_factory::template_loader::current();
  if (path.empty() || loader == nullptr) return false;
  // onLoadComplete reads these by position and exact type: the reward pointer at 0, the
  // engine::vec2 at 1. Changing the order or a type here makes its casts fail.
  auto params = std::make_shared<std::vector<std::any>>();
  params->emplace_back(in_reward_item);
  params->emplace_back(engine::vec2{in_pos_x, in_pos_y});
  // The callback holds the list weakly, so a load that ends after dispose finds no list and spawns
  // nothing.
  std::weak_ptr<drop_list> items = items_;
  const auto on_complete = [items](const std::string&, const ns_factory::object_template& in_template,
                                   const logic::enums::obj_list& in_obj_list) {
    onLoadComplete(items, in_template, in_obj_list);
  };
  return loader->load(path, on_complete, {}, params) == 1;
}

// Types without a case share the normal template: CARD_FREE gives
// "prefab/reward/ingame/card_free", SOUL_STONE gives "prefab/reward/ingame/normal".
std::string util_reward_abstract::get_path(const ns_reward::reward_full_data* in_reward_data) {
  if (in_reward_data == nullptr) return {};
  const char* name = "normal";
  switch (in_reward_data->type()) {
    case reward_enum::HERO_FREE: name = "hero_free"; break;
    case reward_enum::EQUIPMENT_FREE: name = "equipment_free"; break;
    case reward_enum::EQUIPMENT_HIDDEN: name = "equipment_hidden"; break;
    case reward_enum::CARD_FREE: name = "card_free"; break;
    case reward_enum::EQUIPMENT_HIDDEN_RANDOM: name = "equipment_hidden_random"; break;
    default: break;
  }
  return std::string(PATH) + name;
}

float util_reward_abstract::get_reward_scale(int32_t in_reward_type) {
  return in_reward_type == reward_enum::CARD_FREE || in_reward_type == reward_enum::SOUL_STONE ? 1.0f : 0.7f;
}

void util_reward_abstract::onLoadComplete(const std::weak_ptr<drop_list>& in_items,
                                          const ns_factory::object_template& in_template,
                                          const logic::enums::obj_list& in_obj_list) {
  const std::shared_ptr<drop_list> items = in_items.lock();
  if (!items || in_template.path.empty() || !in_obj_list || in_obj_list->size() < 2) return;
  // The pointer form of any_cast yields null on a type mismatch instead of throwing.
  const auto* reward = std::any_cast<reward_ptr>(&(*in_obj_list)[0]);
  if (reward == nullptr || !*reward) return;
  const auto* pos_param = std::any_cast<engine::vec2>(&(*in_obj_list)[1]);
  // An unreadable position falls back to a default vec2, while an unreadable reward ends the
  // spawn.
  const engine::vec2 pos = pos_param != nullptr ? *pos_param : engine::vec2{};
  engine::game_object* drop = engine::instantiate(in_template.path);
  if (drop == nullptr) return;
  drop->set_position({pos.x, pos.y, 0.0f});
  const float scale = get_reward_scale((*reward)->type());
  drop->set_local_scale({scale, scale, scale});
  // Listed right after creation, so that destroy_items can find the drop.
  items->emplace_back(drop);
  // Templates without this component show their reward by themselves and need no type or index.
  if (auto* normal = drop->get_component<ns_reward::ingame::reward_normal>())
    normal->set_info((*reward)->type(), (*reward)->index());
  ns_particle::particle_mgr::instance().show_particle_appear(pos.x, pos.y - APPEAR_OFFSET_Y);
}

}  // namespace ns_scene_ingame
