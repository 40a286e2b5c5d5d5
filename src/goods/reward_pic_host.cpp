/*
 * Keeps one reward picture under a host's anchor and swaps it by asynchronous load. show drops the
 * held picture, stores the anchor path, flags and callback in members and requests the template.
 * The completion passes to on_loaded, which makes and fills the picture, while the reward itself
 * travels with the request as user data.
 */
#include "goods/reward_pic_host.h"

#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/resource_loader.h"
#include "goods/reward_pic.h"
#include "goods/reward_util_pic.h"

namespace ns_reward {
namespace {

constexpr std::string_view TAG = "reward.pic_host";

engine::game_object* anchor_of(engine::component* in_host, const std::string& in_path) {
  if (!in_host) return nullptr;
  return in_path.empty() ? in_host->owner() : in_host->owner()->find_child(in_path);
}

}  // namespace

pic_reward_abstract* pic_host::pic() const { return dynamic_cast<pic_reward_abstract*>(pic_.get()); }

void pic_host::clear() {
  if (engine::component* held = pic_.get()) engine::destroy(held->owner());
  pic_ = nullptr;
}

bool pic_host::show(engine::component* in_host, std::string in_anchor_path, const reward_data_ptr& in_reward,
                    bool in_use_value, bool in_use_take_move_btn, after_made in_after) {
  // Runs ahead of the checks, so a null reward returns false but still removes the old picture.
  clear();
  if (!in_host || !in_reward) return false;
  const std::string path = util_pic().get_pic_path(in_reward->type());
  ns_loader::resource_loader* loader = ns_loader::resource_loader::instance();
  if (path.empty() || !loader) return false;
  anchor_path_ = std::move(in_anchor_path);
  use_value_ = in_use_value;
  use_take_move_btn_ = in_use_take_move_btn;
  after_ = std::move(in_after);
  // Expires with this pic_host, so a late completion fails its lock instead of reaching a
  // destroyed object.
  const std::weak_ptr<pic_host*> alive = alive_;
  const engine::ref<engine::component> host = in_host;
  auto user_data = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_reward});
  return loader->load(
             path,
             [alive, host](const std::string& in_path, const ns_factory::object_template&,
                           const logic::enums::obj_list& in_list) {
               const std::shared_ptr<pic_host*> self = alive.lock();
               // The pointer form of any_cast gives null on a type mismatch rather than throwing.
               const reward_data_ptr* reward =
                   in_list && !in_list->empty() ? std::any_cast<reward_data_ptr>(&in_list->front()) : nullptr;
               if (self && host && reward && *reward) (*self)->on_loaded(host.get(), in_path, *reward);
             },
             user_data) == 1;
}

void pic_host::on_loaded(engine::component* in_host, const std::string& in_path, const reward_data_ptr& in_reward) {
  engine::game_object* anchor = anchor_of(in_host, anchor_path_);
  if (!anchor) return;
  // Two requests can be pending at once; the later completion replaces the earlier one's picture
  // instead of stacking on it.
  clear();
  engine::game_object* made = engine::instantiate(in_path, anchor);
  pic_reward_abstract* pic = made ? made->get_component<pic_reward_abstract>() : nullptr;
  if (!pic) {
    engine::report(TAG, "no picture component in " + in_path);
    if (made) engine::destroy(made);
    return;
  }
  // Held and filled before after_ runs, so the callback can also reach it through pic().
  pic_ = pic;
  pic->set_info(in_reward.get(), use_value_, use_take_move_btn_);
  if (after_) after_(*pic);
}

}  // namespace ns_reward
