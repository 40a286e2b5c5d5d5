#pragma once
// How every host shows a reward picture: the held picture is destroyed, the
// template of the reward's type is loaded asynchronously, and on completion
// it is made under the host's anchor (a child of the host's object, or the
// object itself) and filled. A completion for a host or anchor that is gone
// does nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "goods/reward_data.h"

namespace ns_reward {

class pic_reward_abstract;

class pic_host {
 public:
  using after_made = std::function<void(pic_reward_abstract& in_pic)>;

  // in_anchor_path empty: the host's own object.
  pic_host() = default;
  pic_host(const pic_host&) = delete;
  pic_host& operator=(const pic_host&) = delete;
  ~pic_host() { clear(); }

  // False when nothing was asked to load (no host, no reward, no template path).
  bool show(engine::component* in_host, std::string in_anchor_path, const reward_data_ptr& in_reward,
            bool in_use_value, bool in_use_take_move_btn, after_made in_after = {});
  // Destroys the held picture.
  void clear();
  pic_reward_abstract* pic() const;

 private:
  void on_loaded(engine::component* in_host, const std::string& in_path, const reward_data_ptr& in_reward);

  // The held picture's component (a pic_reward_abstract).
  engine::ref<engine::component> pic_;
  std::string anchor_path_;
  bool use_value_ = false;
  bool use_take_move_btn_ = true;
  after_made after_;
  // The pending completions hold this weakly: a host that is gone ignores them.
  std::shared_ptr<pic_host*> alive_ = std::make_shared<pic_host*>(this);
};

}  // namespace ns_reward
