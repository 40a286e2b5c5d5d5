#pragma once
// The team overview's background and field pictures: one loaded picture
// each, reloaded only when the stage's picture index (or the mode scene)
// changes. The formation editor and the party screens use them too.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace map {
class stage_data;
}

namespace map::stage_select::stage::mid {

class backdrop : public engine::component {
 public:
  enum class kind { BG, FIELD };

  // False for a negative index or the one already loaded.
  bool set_info(const stage_data* in_stage);
  // False for the scene already shown or a scene without a picture (then none shows).
  bool set_info(int32_t in_scene_index);
  int32_t index() const { return index_; }
  int32_t scene_index() const { return scene_index_; }
  engine::game_object* obj() const { return obj_.get(); }

  // The picture's path for a stage index or a mode scene ("" for none).
  static std::string path_of_index(kind in_kind, int32_t in_index);
  static std::string path_of_scene(kind in_kind, int32_t in_scene_index);

 protected:
  explicit backdrop(kind in_kind) : kind_(in_kind) {}
  void on_destroy() override;

 private:
  void load(const std::string& in_path);

  kind kind_;
  engine::ref<engine::game_object> obj_;
  int32_t index_ = -1;
  int32_t scene_index_ = -1;
  int32_t load_serial_ = 0;  // the last load asked for
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class bg final : public backdrop {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.mid.bg";
  bg() : backdrop(kind::BG) {}
};

class field final : public backdrop {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.mid.field";
  field() : backdrop(kind::FIELD) {}
};

}  // namespace map::stage_select::stage::mid
