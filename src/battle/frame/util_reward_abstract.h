#pragma once
// The reward maker of a battle: the mode decides what a clear or a fail gives
// (derived makers); this base spawns one drop per reward at the place it was
// won and keeps the drops until its next reset, which destroys them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "frame/logic_enums.h"
#include "frame/template_loader.h"
#include "goods/reward_data.h"

namespace ns_scene_ingame {

class game_data_abstract;

class util_reward_abstract {
 public:
  static constexpr std::string_view TAG = "ns_sceen_ingame.util_reward";
  static constexpr std::string_view PATH = "prefab/reward/ingame/";
  // The appear particle shows this far below the drop.
  static constexpr float APPEAR_OFFSET_Y = 0.2f;

  using reward_ptr = std::shared_ptr<ns_reward::reward_full_data>;
  using drop_list = std::vector<engine::ref<engine::game_object>>;

  util_reward_abstract() { init(); }
  virtual ~util_reward_abstract();
  util_reward_abstract(const util_reward_abstract&) = delete;
  util_reward_abstract& operator=(const util_reward_abstract&) = delete;

  // Forgets the clear reward and destroys every drop (the list stays).
  virtual bool reset();
  virtual bool take_clear_reward(float in_pos_x, float in_pos_y, game_data_abstract* in_game_data) = 0;
  virtual bool take_fail_reward(float in_pos_x, float in_pos_y) = 0;

  // One drop per reward, in list order, all at one spot; null entries skipped.
  bool make_reward(const std::vector<reward_ptr>* in_reward_items, float in_pos_x, float in_pos_y);
  // Starts the template's load; the loader's answer.
  bool make_reward(const reward_ptr& in_reward_item, float in_pos_x, float in_pos_y);
  static std::string get_path(const ns_reward::reward_full_data* in_reward_data);
  static float get_reward_scale(int32_t in_reward_type);
  void dispose();

  bool did_take_clear_reward() const { return did_take_clear_reward_; }
  const drop_list* items() const { return items_.get(); }

 protected:
  bool did_take_clear_reward_ = false;

 private:
  void init() { items_ = std::make_shared<drop_list>(); }
  void destroy_items();
  static void onLoadComplete(const std::weak_ptr<drop_list>& in_items, const ns_factory::object_template& in_template,
                             const logic::enums::obj_list& in_obj_list);

  std::shared_ptr<drop_list> items_;
};

}  // namespace ns_scene_ingame
