#pragma once
// The party load popup's source scene list: one row per scene of the
// player's party store (cinema battle scenes left out), the selected row
// checked and not pressable. Pressing another row selects it and raises the
// party manager's scene select.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "parties/record_view.h"

namespace ns_party::load::inven {

struct item_data {
  int32_t scene_index_ = -1;
  bool is_select_ = false;
};

// One row: its button ("btn", label "btn/txt") and check image ("img_check").
class item final : public record_view<item, item_data> {
 public:
  void refresh() override;
  void onClick();

 protected:
  void awake() override;

 private:
  engine::ref<engine::button> btn_;
  engine::ref<engine::text> txt_;
  engine::ref<engine::image> img_check_;
};

class list final : public engine::component {
 public:
  static constexpr std::string_view ROW_TEMPLATE = "prefab/party_load/scene_item";

  // Rows for the store's scenes with in_scene selected; -1 keeps the scene
  // selected before. The number of rows.
  int make_items(int32_t in_scene);
  const item_data* select_item_data() const { return select_item_data_.get(); }
  const std::vector<engine::ref<item>>& items() const { return items_; }

  void onItemClick(item* in_item);

 private:
  void clear_items();

  std::vector<engine::ref<item>> items_;
  std::shared_ptr<item_data> select_item_data_;
};

class inventory final : public engine::component {
 public:
  list* rows() const { return list_.get(); }
  int refresh(int32_t in_scene) { return list_.get() ? list_->make_items(in_scene) : 0; }
  void onHelpClick();

 protected:
  void awake() override;

 private:
  engine::ref<list> list_;
};

}  // namespace ns_party::load::inven
