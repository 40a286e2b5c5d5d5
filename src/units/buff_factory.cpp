/*
 * Turns a buff index into an icon on a unit in two steps joined by a template load. make packs
 * row, unit and ratio into a list, and onLoadComplete reads them back by position and type, so
 * both must change together. The icon is then filled, named and placed before completion is
 * dispatched.
 */
#include "units/buff_factory.h"

#include <any>
#include <memory>
#include <vector>

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/battle_enums.h"
#include "frame/util_mgr.h"
#include "frame/util_transform.h"
#include "units/unit.h"

namespace ns_buff {

namespace {

// Names go by position, so inserting one shifts those after it. Index 16 gives "STUN"; 25 is past
// the end and gives "25". The result is used for the object's name.
std::string buff_name(int32_t in_index) {
  static constexpr const char* NAMES[] = {
      "POISON", "DAZZLE", "SHOCK", "SHIELD", "ATK_SPEED_ADD", "ATK_ADD", "CRITICAL_PROB_UP", "DEF_ADD",
      "CLOCKING", "HEAL", "CURSE", "BERSERKER", "BLEEDING", "SLOW", "TIME_STOP", "GRAVITY", "STUN",
      "HEAL_STATUS", "WIND_PRESSURE", "ATK_UP_USING_SKILL_ATK", "PUMPKIN_BLOOD", "RESISTANCE_ALL_ADD", "FLAT",
      "CURSE_HEAL", "DAZZLE_ATTACK"};
  constexpr int32_t count = static_cast<int32_t>(std::size(NAMES));
  return in_index >= 0 && in_index < count ? NAMES[in_index] : std::to_string(in_index);
}

}  // namespace

bool buff_factory::make(int32_t in_buff_index, ns_unit::unit* in_unit, float in_ratio) {
  if (in_buff_index < 0 || in_unit == nullptr) return false;
  const auto& row_of = ns_unit::unit_view_links::instance().buff_row;
  const std::optional<buff_abstract::row> found = row_of ? row_of(in_buff_index) : std::nullopt;
  if (!found || found->filename.empty()) return false;
  auto values = std::make_shared<std::vector<std::any>>();
  values->emplace_back(*found);
  // Packed as an engine::ref and read back as the same type; the unit is checked for null again
  // when the load completes.
  values->emplace_back(engine::ref<ns_unit::unit>(in_unit));
  values->emplace_back(in_ratio);
  return make_internal(get_path(found->filename), values, false, true) == 1;
}

int buff_factory::onLoadComplete(const std::string& in_path, const ns_factory::object_template& in_item,
                                 const logic::enums::obj_list& in_obj_list) {
  factory_abstract::onLoadComplete(in_path, in_item, in_obj_list);
  if (!in_obj_list || in_obj_list->size() < 3) return 0;
  const util_mgr& util = util_mgr::instance();
  const auto found = util.convert_to_type<buff_abstract::row>(in_obj_list, 0, buff_abstract::row{});
  const auto who = util.convert_to_type<engine::ref<ns_unit::unit>>(in_obj_list, 1, {});
  const float ratio = util.convert_to_type<float>(in_obj_list, 2, 0.0f);
  ns_unit::unit* target = who.get();
  if (found.index < 0 || target == nullptr) return 0;
  engine::game_object* made = engine::instantiate(in_item.path, target->owner());
  if (made == nullptr) return 0;
  auto* icon = made->get_component<buff_abstract>();
  // The instance already hangs under the unit here, so it is destroyed rather than left there
  // without an icon component.
  if (icon == nullptr) {
    engine::report(TAG, "no buff icon on " + in_path);
    engine::destroy(made);
    return 0;
  }
  // Two placings follow: set_info moves the picture within the icon by the row's anchor, and
  // set_pos moves the whole icon on the unit by show_pos.
  icon->set_info(&found);
  icon->set_ratio(ratio);
  made->set_name("buff_" + buff_name(found.index));
  set_pos(icon, target, found.show_pos);
  return dispatch_complete(icon);
}

// The position is local, so it fits an icon whose parent is the unit's object, as onLoadComplete
// makes it. The unit's half sizes are read once per call; a later change of size needs another
// call.
bool buff_factory::set_pos(buff_abstract* in_icon, const ns_unit::unit* in_unit, int32_t in_show_pos) {
  if (in_icon == nullptr || in_unit == nullptr) return false;
  const float half_w = in_unit->width_half();
  const float half_h = in_unit->height_half();
  const engine::vec2 p = util_transform::instance().calc_pos(static_cast<util_transform::anchor>(in_show_pos), 0.0f,
                                                             half_h, half_w, half_h);
  in_icon->owner()->set_local_position({p.x, p.y, 0.0f});
  return true;
}

}  // namespace ns_buff
