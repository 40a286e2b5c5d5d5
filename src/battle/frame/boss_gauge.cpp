/*
 * Turns a unit's HP into a step, a fill amount and a pair of pictures. A refresh event enters
 * through set_info, which binds the unit's id and maximum HP and passes the current HP to
 * set_gauge. From there show opens the bar and starts its hide timer, while HP below 1 hides it at
 * once.
 */
#include "battle/frame/boss_gauge.h"

#include <algorithm>
#include <string>

#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/log_mgr.h"
#include "frame/timer.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_mgr.h"

namespace ns_scene_ingame {

void boss_gauge::set_parts(const parts& in_parts) {
  img_gauge_bg_ = in_parts.img_gauge_bg;
  img_gauge_ = in_parts.img_gauge;
  txt_name_ = in_parts.txt_name;
  txt_hp_ = in_parts.txt_hp;
  tex_items_ = in_parts.tex_items;
}

void boss_gauge::awake() {
  init();
  add_event();
}

void boss_gauge::init() const {
  const log_mgr& log = log_mgr::instance();
  if (!img_gauge_bg_) log.log_error(TAG, "img_gauge_bg");
  if (!img_gauge_) log.log_error(TAG, "img_gauge");
  if (!txt_name_) log.log_error(TAG, "txt_name");
  if (!txt_hp_) log.log_error(TAG, "txt_hp");
  if (tex_items_.empty()) log.log_error(TAG, "tex_items");
}

bool boss_gauge::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(battle_mgr::instance().event_boss_gauge_refresh, this, &boss_gauge::onRefresh);
  return true;
}

bool boss_gauge::set_info(ns_unit::unit* in_unit) {
  if (in_unit == nullptr || in_unit->data() == nullptr) return false;
  // The id and maximum must be stored before set_gauge, which compares the one and divides by the
  // other.
  unit_id_ = in_unit->id();
  max_hp_ = in_unit->max_hp();
  if (engine::text* name = txt_name_.get()) {
    const ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
    name->set_text(ns_unit::unit_mgr::str_lv(in_unit->data()->lv()) + " " +
                   units.str_unit_name(in_unit->unit_type(), in_unit->index()));
  }
  return set_gauge(unit_id_, in_unit->hp());
}

bool boss_gauge::set_gauge(int32_t in_id, int32_t in_hp) {
  engine::image* gauge = img_gauge_.get();
  // max_hp_ is 0 until a unit is bound, so this also guards the division below. HP reported for
  // another unit's id is ignored.
  if (gauge == nullptr || max_hp_ < 1 || in_id != unit_id_) return false;
  if (in_hp < 1) {
    hide();
    return true;
  }
  show();
  const float ratio = static_cast<float>(in_hp) / static_cast<float>(max_hp_);
  // Whole thirds, counted in the same float steps as the fill below.
  int32_t step = 0;
  while (step < MAX_STEP && ratio >= static_cast<float>(step + 1) * STEP_BORDER_VALUE) ++step;
  if (step != step_) {
    // Set before the pictures are looked up, since both lookups read step_. It starts at -1, so
    // the first call always sets them. Step 2 uses entries 3 and 2 of tex_items_.
    step_ = step;
    set_picture(gauge, tex_current_gauge());
    set_picture(img_gauge_bg_.get(), tex_current_bg());
  }
  gauge->set_fill_amount(std::clamp((ratio - static_cast<float>(step) * STEP_BORDER_VALUE) * 3.0f, 0.0f, 1.0f));
  if (engine::text* hp = txt_hp_.get()) {
    const util_mgr& util = util_mgr::instance();
    hp->set_text(util.str_num(in_hp) + "/" + util.str_num(max_hp_));
  }
  return true;
}

engine::sprite_ptr boss_gauge::tex_item(int32_t in_index) const {
  if (in_index < 0 || in_index >= static_cast<int32_t>(tex_items_.size())) return nullptr;
  return tex_items_[static_cast<size_t>(in_index)];
}

// Without a sprite the image's object is switched off, so the picture of an earlier step does not
// stay in view.
void boss_gauge::set_picture(engine::image* in_image, const engine::sprite_ptr& in_sprite) {
  if (in_image == nullptr) return;
  in_image->owner()->set_active(in_sprite != nullptr);
  if (in_sprite) in_image->set_sprite(in_sprite);
}

void boss_gauge::show() {
  if (ns_timer::timer* timers = ns_timer::timer::instance()) {
    // The timer may fire after the gauge is gone; the ref then yields null and nothing happens.
    const engine::ref<boss_gauge> self = this;
    timers->start_using_sec(
        ns_timer::timer_enum::HP_GAUGE_HIDE, SHOW_TIME, false,
        [self](const logic::enums::obj_list&) {
          if (boss_gauge* gauge = self.get()) gauge->hide();
        },
        nullptr, true);
  }
  owner()->set_active(true);
}

void boss_gauge::hide() {
  // Drops the pending timer entry so that it cannot close a bar shown again later.
  if (ns_timer::timer* timers = ns_timer::timer::instance()) timers->remove_items(ns_timer::timer_enum::HP_GAUGE_HIDE);
  owner()->set_active(false);
}

}  // namespace ns_scene_ingame
