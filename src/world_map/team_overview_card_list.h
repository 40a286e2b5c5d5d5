#pragma once
// The card row beside the team overview: one item per slot of the player's
// card set of the scene, each showing the card's face through the card
// screens' face widget, or a card back while no face can be shown. The
// face widget belongs to the card screens; they register its maker.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/tutorial_enum.h"

namespace ns_card {
class card_info;
}

namespace map::stage_select::stage::mid {

// The face of one card, drawn by the card screens' widget.
class card_face {
 public:
  virtual ~card_face() = default;
  // The card's front for the player's side; false when it cannot be drawn.
  virtual bool show_front(const ns_card::card_info& in_card) = 0;
};

// Puts (or finds) the face widget on an item's contents; null when it cannot.
using card_face_maker = std::function<card_face*(engine::game_object& in_contents)>;
// The card screens register their face widget here; until then every card shows its back.
void register_card_face(card_face_maker in_maker);

class card_item_abstract : public engine::component {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.mid.card_item_abstract";
  using card_ptr = std::shared_ptr<ns_card::card_info>;
  // The slot of the monster card, which has its own back.
  static constexpr int32_t SLOT_MONSTER = 4;
  static constexpr float BACK_ALPHA = 0.5f;

  virtual engine::game_object* game_obj() const { return owner(); }
  virtual void onClick() = 0;

  bool set_info(int32_t in_slot_index, int32_t in_scene_index, card_ptr in_card);
  // The front when the face widget can draw the card, else the slot's back.
  bool set_contents(int32_t in_slot_index, const ns_card::card_info* in_card);

  int32_t scene_index() const { return scene_index_; }
  const card_ptr& card_info() const { return card_info_; }
  bool is_back_shown() const;

 protected:
  void awake() override;

 private:
  bool show_back(int32_t in_slot_index);

  engine::ref<engine::game_object> contents_;
  engine::ref<engine::image> img_back_;
  int32_t scene_index_ = -1;
  card_ptr card_info_;
};

// The stage select's item: opens the card screen of the scene's party, or
// the owned card's overview while the party load popup shows.
class card_item final : public card_item_abstract {
 public:
  void onClick() override;
};

class card_list_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.mid.card_list";
  using card_ptr = card_item_abstract::card_ptr;

  void set_prefab_item(std::string in_path) { prefab_item_ = std::move(in_path); }
  bool add_event() override;
  bool init();
  // The items of the scene's set (-1: its current set; the arena's falls
  // back to set 0). False without template or set.
  bool refresh(int32_t in_scene_index, int32_t in_set_index);
  card_item_abstract* get_item(int32_t in_position) const;
  bool dispose_items();
  size_t item_count() const { return items_.size(); }
  int32_t set_index() const { return set_index_; }

  // A deck of the scene changed (-1: any scene).
  virtual void onRefresh(int32_t in_scene_index);
  virtual bool make_item(int32_t in_slot_index, int32_t in_scene_index, const card_ptr& in_card) = 0;

 protected:
  void awake() override;
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);
  const std::string& prefab_item() const { return prefab_item_; }
  void add_item(card_item_abstract* in_item) { items_.emplace_back(in_item); }
  // Places the made items side by side along the row, once it is filled.
  void lay_out_items();

 private:
  std::string prefab_item_;
  std::vector<engine::ref<card_item_abstract>> items_;
  int32_t scene_index_ = -1;
  int32_t set_index_ = -1;
  bool did_init_ = false;
};

class card_list final : public card_list_abstract {
 public:
  static constexpr std::string_view PREFAB_ITEM = "prefab/ui/stage_select/card_item";

  bool make_item(int32_t in_slot_index, int32_t in_scene_index, const card_ptr& in_card) override;
};

}  // namespace map::stage_select::stage::mid
