#pragma once
// The registration popup (GUILD_REGISTER): a player without a guild team
// picks one of the three teams, each shown with its symbol, name, the two
// counts the server sent and the join reward. The register answer closes it.
// The battle tab only tells that it is coming.
//
// Parameters: six whole numbers, a first and a second count for team 1, 2
// and 3 in turn. (The namespace is spelled `register_` because `register`
// is a keyword.)
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_guild::register_ {

// The six counts in the popup's order.
using counts = std::array<int32_t, 6>;

class guild_register : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.register.guild_register";
  static constexpr size_t PARAM_COUNT = 6;
  enum type : int32_t { REGISTER = 0, BATTLE = 1 };

  // Refused with fewer than six parameters.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  void onClickTab(type in_type);
  void onHelpClick();
  // Selects the tab (its part's refreshed flag kept) and refreshes the part.
  bool set_part(type in_type);
  bool refresh_current_part();
  type current_type() const { return part_base_ ? part_base_->current_type() : REGISTER; }

 protected:
  void init() override;

 private:
  void run_tutorial_hook();

  std::unique_ptr<part_base<type>> part_base_;
  int32_t guild_count_0_ = -1;
  int32_t guild_count_0_to_ = -1;
  int32_t guild_count_1_ = -1;
  int32_t guild_count_1_to_ = -1;
  int32_t guild_count_2_ = -1;
  int32_t guild_count_2_to_ = -1;
};

}  // namespace ns_guild::register_

namespace ns_guild::register_::part_battle {

// The battle tab's part: nothing to show yet.
class part_battle : public part_abstract {
 public:
  void init() override {}
  bool refresh(const logic::enums::obj_list&) override { return true; }
};

}  // namespace ns_guild::register_::part_battle

namespace ns_guild::register_::select {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(int32_t in_type, int32_t in_guild_count, int32_t in_guild_count_to)
      : type_(in_type), guild_count_(in_guild_count), guild_count_to_(in_guild_count_to) {}
  int32_t type() const { return type_; }
  int32_t guild_count() const { return guild_count_; }
  int32_t guild_count_to() const { return guild_count_to_; }

 private:
  int32_t type_ = -1;
  int32_t guild_count_ = -1;
  int32_t guild_count_to_ = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_guild.register.select.item";
  bool init() override;
  bool refresh() override;
  void onRegisterClick();
  void onInfoClick() {}
  bool register_confirm();
  void onRegister();

  engine::image* img_symbol() const { return img_symbol_.get(); }
  engine::text* txt_title() const { return txt_title_.get(); }
  engine::text* txt_count() const { return txt_count_.get(); }
  engine::text* txt_reward() const { return txt_reward_.get(); }
  engine::text* txt_register() const { return txt_register_.get(); }
  engine::game_object* btn_register() const { return btn_register_.get(); }
  const ns_reward::pic_host& pic_reward() const { return pic_reward_; }
  // The two count lines: "GUILD_REGISTER_COUNT" and, for a second count of
  // 1 or more, "GUILD_REGISTER_COUNT_TO", joined by a line break.
  static std::string str_count(int32_t in_count, int32_t in_count_to);

 protected:
  void awake() override { init(); }

 private:
  bool set_symbol();
  bool set_reward();
  bool set_register_button();

  engine::ref<engine::image> img_symbol_;
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_count_;
  engine::ref<engine::text> txt_reward_;
  engine::ref<engine::game_object> btn_register_;
  engine::ref<engine::text> txt_register_;
  ns_reward::pic_host pic_reward_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_guild.register.select.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/guild_register/register_item";
  // One item per team, in team order; false before the list could start.
  bool make_items(const counts& in_counts);
  bool make_item(int32_t in_type, int32_t in_count, int32_t in_count_to);
};

class part_register : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.register.select.part_register";
  void init() override;
  // Six counts; refused with fewer or without the list.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  list* view() const { return list_.get(); }

 private:
  engine::ref<list> list_;
};

int register_item_template();

}  // namespace ns_guild::register_::select
