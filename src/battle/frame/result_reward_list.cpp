/*
 * Turns a battle's rewards into cards and answers clicks and tutorial steps on them.
 * list::set_info instantiates the card template under the list's own object and keeps a card only
 * when item::set_info accepted its reward, so later lookups meet filled cards. A card writes its
 * text at once, while its picture follows through a load callback. Listening starts from awake,
 * and dispose destroys the cards.
 */
#include "battle/frame/result_reward_list.h"

#include "battle/frame/owned_objects.h"
#include "engine/templates.h"
#include "frame/sound_helper.h"
#include "frame/template_loader.h"
#include "goods/reward_mgr.h"
#include "goods/reward_util_pic.h"
#include "goods/reward_util_str.h"
#include "goods/util_overview.h"
#include "ui/tutorial_mgr.h"

namespace ns_scene_ingame::result::reward {

namespace {

using tuto = ns_tutorial::tutorial_enum;

}  // namespace

bool item::set_info(const reward_ptr& in_reward_data) {
  if (!in_reward_data || !in_reward_data->is_valid()) return false;
  // The card works on this result form from here on, not on the reward passed in; if none can be
  // made, the card ends up with no reward and ignores clicks.
  reward_data_ = ns_reward::reward_mgr::instance().make_reward_result_data(in_reward_data);
  if (!reward_data_) return false;
  const std::string path = ns_reward::util_pic().get_pic_path(reward_data_->type());
  // Without a loader or a picture path the card still counts as filled and shows its text alone.
  if (ns_factory::template_loader* loader = ns_factory::template_loader::current(); loader != nullptr && !path.empty()) {
    const engine::ref<item> self = this;
    const reward_ptr asked = reward_data_;
    loader->load(
        path,
        [self, asked](const std::string&, const ns_factory::object_template& in_template,
                      const logic::enums::obj_list&) {
          // A load that completes after the card or its reward changed is dropped.
          if (item* card = self.get(); card != nullptr && card->reward_data_ == asked)
            card->onPicLoadComplete(in_template.path);
        },
        {}, nullptr);
  }
  if (engine::text* text = txt_.get()) {
    text->owner()->set_active(true);
    text->set_text(ns_reward::util_str().str_reward(reward_data_->get_reward_data().get(), true));
  }
  return true;
}

// The old picture is destroyed before the new one is made, so a card set twice does not stack two
// pictures.
void item::onPicLoadComplete(const std::string& in_path) {
  engine::game_object* parent = pic_obj_transform_.get();
  if (parent == nullptr || in_path.empty()) return;
  if (ns_reward::pic_reward_abstract* old = pic_.get()) engine::destroy(old->owner());
  engine::game_object* made = engine::instantiate(in_path, parent);
  if (made == nullptr) return;
  made->set_local_scale({PIC_SCALE, PIC_SCALE, PIC_SCALE});
  pic_ = made->get_component<ns_reward::pic_reward_abstract>();
  if (ns_reward::pic_reward_abstract* picture = pic_.get()) {
    picture->set_info(reward_data_, true, true);
    picture->set_interactable(false);  // the card takes the tap
  }
}

void item::onClick() {
  if (!reward_data_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing(
      {tuto::HERO_FREE, tuto::CARD_FREE, tuto::EQUIPMENT_FREE, tuto::EQUIPMENT_HIDDEN, tuto::REWARD_BOX});
  ns_reward::util_overview().show_overview(reward_data_.get(), true);
}

void list::awake() { add_event(); }

bool list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &list::onTutoStateChange);
  return true;
}

void list::dispose() {
  ComponentCustomCallback::dispose();
  destroy_items();
}

void list::destroy_items() { destroy_owners(items_); }

bool list::set_info(const std::vector<item::reward_ptr>& in_reward_items) {
  // Both checks come before destroy_items, so a refused call leaves the cards of an earlier one in
  // place.
  if (prefab_item_.empty() || in_reward_items.empty()) return false;
  destroy_items();
  for (const item::reward_ptr& each : in_reward_items) {
    // Skipped entries do not make the call fail: a flag, a null and another flag give true with an
    // empty items().
    if (!each || ns_reward::reward_mgr::is_collection_flag(each->get_reward_data().get())) continue;
    engine::game_object* made = engine::instantiate(prefab_item_, owner());
    if (made == nullptr) continue;
    item* card = made->get_component<item>();
    if (card != nullptr && card->set_info(each)) items_.emplace_back(card);
    else engine::destroy(made);
  }
  return true;
}

void list::onTutoStateChange(tuto::state::value in_state, const std::any& in_info) {
  if (in_state != tuto::state::FIND_RESULT_REWARD_PIC || !is_active_and_enabled()) return;
  ns_tutorial::tutorial_mgr& tutorial = ns_tutorial::tutorial_mgr::instance();
  // The pointer form of any_cast yields null unless the value is exactly an int32_t. -1 is also
  // what reward_type() returns for a card without a reward, so it is turned away before the
  // search.
  const auto* type = std::any_cast<int32_t>(&in_info);
  if (type == nullptr || *type == -1 || items_.empty()) {
    tutorial.end(false);
    return;
  }
  for (const engine::ref<item>& each : items_) {
    const item* card = each.get();
    if (card == nullptr || card->reward_type() != *type) continue;
    // The first matching card decides: if the tutorial cannot use it, the tutorial ends and no
    // further card is tried.
    if (!tutorial.next_step_using_obj(card, 0.0f)) tutorial.end(false);
    return;
  }
}

}  // namespace ns_scene_ingame::result::reward
