#pragma once
// PARTY_WARNING (136), [scene, stage]: the problems found before a battle,
// one line each, with start (battle anyway), confirm (close; the only way
// out for an empty party) and auto all (every fix, then the battle). With no
// line left at opening the battle starts at once.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "parties/party_warning_items.h"
#include "ui/popup.h"

namespace ns_party {

class party_warning final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_party.party_warning";

  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_obj_list) override;

  // 0 when no line applies (then the popup is marked busy and, when asked,
  // the battle starts).
  int refresh(bool in_dispatch_if_possible);
  bool check_items();
  void auto_set_all();

  void onStartClick();
  void onConfirmClick();
  void onAutoAllClick();
  void onAutoSetComplete();

  const std::vector<engine::ref<item_abstract>>& items() const { return items_; }
  int32_t scene_index() const { return scene_index_; }
  int32_t stage_index() const { return stage_index_; }
  bool is_busy() const { return did_click() || is_closed_; }

 protected:
  void init() override;

 private:
  std::vector<engine::ref<item_abstract>> items_;
  engine::ref<engine::button> btn_start_;
  engine::ref<engine::button> btn_confirm_;
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
  // Set when no line is left: the popup answers no button any more.
  bool is_closed_ = false;
};

}  // namespace ns_party
