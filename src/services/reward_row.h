#pragma once
// The reward row of the mission and mail lists: the reward's picture under
// "pic_obj_transform", its text in "txt_reward" and a description in
// "txt_desc". A picture that arrives after its row is gone touches nothing.
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "goods/reward_data.h"
#include "goods/reward_pic_host.h"

namespace ns_services {

class reward_row {
 public:
  // Finds the texts under the row's object; missing ones are reported once.
  void init(engine::component* in_row, std::string_view in_tag);
  // The picture and the text of the reward, then the description.
  void show(const ns_reward::reward_data_ptr& in_reward, const std::string& in_reward_text,
            const std::string& in_desc);
  void clear() { pic_.clear(); }
  const ns_reward::pic_host& pic() const { return pic_; }
  engine::text* txt_reward() const { return txt_reward_.get(); }
  engine::text* txt_desc() const { return txt_desc_.get(); }

 private:
  engine::component* row_ = nullptr;
  engine::ref<engine::text> txt_reward_;
  engine::ref<engine::text> txt_desc_;
  ns_reward::pic_host pic_;
};

// A row's button "in_name" with its label "txt"; both null when missing.
struct row_button {
  engine::ref<engine::button> btn;
  engine::ref<engine::text> txt;
  void find(const engine::game_object* in_row, std::string_view in_name, std::string_view in_tag);
  // Shows or hides the button; when shown, its label and whether it takes clicks.
  void set(bool in_is_visible, const std::string& in_text, bool in_is_interactable);
};

// "{0} / {1}" with thousands separators.
std::string str_progress(int64_t in_progress, int64_t in_complete);

}  // namespace ns_services
