#pragma once
// The notice and guide tabs of ATTENDANCE and the notice popup
// GAME_NOTICE_MANAGE (87, notice and diary tabs): vertical lists of rows
// with title, description and a detail button that opens the row's address.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "services/game_notice_info.h"
#include "services/reward_row.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_attendance::game_notice {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(ns_game_notice::game_notice_info_ptr in_info, std::string in_str_btn)
      : info_(std::move(in_info)), str_btn_(std::move(in_str_btn)) {}
  const ns_game_notice::game_notice_info_ptr& info() const { return info_; }
  const std::string& str_btn() const { return str_btn_; }

 private:
  ns_game_notice::game_notice_info_ptr info_;
  std::string str_btn_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_attendance.game_notice.item";
  bool init() override;
  bool refresh() override;
  void onDetailClick();
  std::string str_title() const;
  std::string str_desc() const;
  std::string url() const;
  const ns_services::row_button& btn_detail() const { return btn_detail_; }

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
  ns_services::row_button btn_detail_;
};

// Which store a list shows, and the label of its detail buttons.
struct list_source {
  ns_game_notice::notice_store* (*store)() = nullptr;
  const char* btn_key = "";
  bool filter_empty = true;  // rows empty in the player's language are left out
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/attendance/game_notice_item";
  void set_source(list_source in_source) { source_ = in_source; }
  void make_items();

 private:
  list_source source_;
};

// One tab over one list, built on its first refresh: at once when its
// store has rows, else after its request's answer.
class part_list_base : public part_abstract {
 public:
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  list* get_list() const { return list_.get(); }

 protected:
  virtual list_source source() const = 0;
  virtual bool request() const = 0;
  void rebuild();

 private:
  engine::ref<list> list_;
  bool did_refresh_once_ = false;
};

class part_game_notice final : public part_list_base {
 public:
  bool add_event() override;

 protected:
  list_source source() const override;
  bool request() const override;
};

class part_game_guide final : public part_list_base {
 public:
  bool add_event() override;

 protected:
  list_source source() const override;
  bool request() const override;
};

}  // namespace ns_attendance::game_notice

namespace ns_game_notice {

// Its notice tab asks once for the notices; the diary tab stays empty.
class party_notice final : public ns_attendance::game_notice::part_list_base {
 public:
  bool add_event() override;

 protected:
  ns_attendance::game_notice::list_source source() const override;
  bool request() const override;
};

class party_diary final : public ns_attendance::game_notice::part_list_base {
 public:
  bool add_event() override;

 protected:
  ns_attendance::game_notice::list_source source() const override;
  bool request() const override { return false; }
};

class game_notice_manage final : public ns_popup::popup {
 public:
  enum type : int32_t { NOTICE = 0, DIARY = 1 };
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  void set_part(type in_type);
  void onClickTab(type in_type);

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
};

}  // namespace ns_game_notice
