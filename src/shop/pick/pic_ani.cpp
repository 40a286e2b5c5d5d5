/*
 * Runs a two-picture crossfade as a chain of callbacks: set_info loads the candidate rows and
 * starts the first fade, the end of a fade starts a hold timer, and the end of the hold starts the
 * fade of the other picture. Each callback carries the generation it was started in and a
 * reference to the component, so a reset or a destroyed component breaks the chain. The chain also
 * ends when the next picture is inactive.
 */
#include "shop/pick/pic_ani.h"

#include "engine/game_object.h"
#include "engine/random.h"
#include "frame/timer.h"
#include "items/equipment_data.h"
#include "items/equipment_tables.h"
#include "ui/pic_items.h"
#include "ui/tween_alpha_ui_image.h"

namespace ns_pick_shop::pick_equipment {

void pic_ani::awake() {
  for (auto [name, pic, tween] : {std::tuple{"pic1", &pic1_, &tween_pic1_}, std::tuple{"pic2", &pic2_, &tween_pic2_}})
    if (engine::game_object* obj = owner()->find_child(name)) {
      *pic = obj->get_component<ns_pic::pic_equipment>();
      *tween = obj->get_component<tween_alpha_ui_image>();
    }
  reset();
}

void pic_ani::on_destroy() { reset(); }

void pic_ani::reset() {
  for (ns_pic::pic_equipment* pic : {pic1_.get(), pic2_.get()})
    if (pic) pic->reset();
  // Raised before the tweens are stopped, so a completion that still arrives, from a tween or a
  // pending hold, carries an old number and is ignored.
  ++generation_;
  ani_ing_pic_ = nullptr;
  equipment_data_list_.clear();
  for (tween_alpha_ui_image* tween : {tween_pic1_.get(), tween_pic2_.get()})
    if (tween) tween->stop();
}

bool pic_ani::set_info(int32_t in_type, int32_t in_grade) {
  reset();
  const std::vector<int32_t> grades{in_grade};
  auto rows = ns_equipment::local_data::instance().get_pick_enable_data_list_using_type_and_grade(in_type, &grades);
  if (!rows || rows->empty()) return false;
  equipment_data_list_ = std::move(*rows);
  // The second picture gets its item first and stands still underneath while the first one fades
  // in over it.
  set_pic(pic2_.get());
  start_ani(pic1_.get());
  return true;
}

bool pic_ani::set_pic(ns_pic::pic_equipment* in_pic) {
  if (!in_pic || equipment_data_list_.empty()) return false;
  const int32_t size = static_cast<int32_t>(equipment_data_list_.size());
  // Picks are independent, so both pictures can show the same item.
  const auto& row = equipment_data_list_[static_cast<size_t>(engine::presentation_random().range(0, size))];
  return row && in_pic->set_info(row->index());
}

tween_alpha_ui_image* pic_ani::tween_of(const ns_pic::pic_equipment* in_pic) const {
  return in_pic == pic1_.get() ? tween_pic1_.get() : tween_pic2_.get();
}

void pic_ani::start_ani(ns_pic::pic_equipment* in_pic) {
  // Nothing is scheduled for an inactive picture, so the show stays stopped until set_info is
  // called again.
  if (!in_pic || !in_pic->owner()->active_in_hierarchy()) return;
  // Drawn over the other picture.
  in_pic->owner()->set_as_last_sibling();
  set_pic(in_pic);
  ani_ing_pic_ = in_pic;
  tween_alpha_ui_image* tween = tween_of(in_pic);
  if (!tween) return;
  const engine::ref<pic_ani> self(this);
  tween->start([self, generation = generation_] {
    pic_ani* show = self.get();
    if (show && show->generation_ == generation) show->onAniComplete();
  });
}

void pic_ani::onAniComplete() {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!ani_ing_pic_ || !timers) return;
  const engine::ref<pic_ani> self(this);
  timers->start_using_sec(
      ns_timer::timer_enum::EQUIPMENT_PIC_ANI_DELAY, PIC_HOLD_SEC, true,
      [self, generation = generation_](const ns_timer::timer_obj_list&) {
        // The entry or its pictures went, or the show restarted, meanwhile: nothing to show.
        pic_ani* show = self.get();
        if (show && show->generation_ == generation) show->onAniDelayComplete();
      },
      nullptr, false);
}

void pic_ani::onAniDelayComplete() {
  ns_pic::pic_equipment* shown = ani_ing_pic_.get();
  if (!shown) return;
  // Alternates: after pic1 comes pic2, after pic2 comes pic1, each with a newly drawn item.
  start_ani(shown == pic1_.get() ? pic2_.get() : pic1_.get());
}

}  // namespace ns_pick_shop::pick_equipment
