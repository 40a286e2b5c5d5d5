#include "stage_play.h"

#include "battle/stage_battle/brain.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui_button.h"
#include "engine/world.h"
#include "goods/reward_gacha.h"
#include "network/http_connect.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_node.h"
#include "world_map/stage_select.h"

namespace client {

namespace {

using index = ns_popup::popup_enum::index;

bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }

// The node of the stage among the map's objects, in creation order.
ns_scene_map::stage::item_abstract* find_node(int32_t in_stage_index) {
  engine::app* running = engine::app::current();
  if (running == nullptr) return nullptr;
  for (const auto& obj : running->world().objects()) {
    if (!obj->active_in_hierarchy()) continue;
    auto* node = obj->template get_component<ns_scene_map::stage::item_abstract>();
    if (node != nullptr && node->stage_index() == in_stage_index) return node;
  }
  return nullptr;
}

}  // namespace

bool stage_play::click_scene_button(std::string_view in_name) {
  engine::app* running = engine::app::current();
  if (running == nullptr) return false;
  for (const auto& obj : running->world().objects()) {
    if (obj->name() != in_name || !obj->active_in_hierarchy()) continue;
    if (auto* btn = obj->template get_component<engine::button>()) return btn->click() == 1;
  }
  return false;
}

stage_play::stage_play(engine::app& io_app, int32_t in_stage_index, uint64_t in_seed, bool in_keep_lines)
    : app_(io_app), stage_index_(in_stage_index), seed_(in_seed), trace_(in_keep_lines) {
  feed_ = std::make_unique<ns_battle_trace::battle_trace_feed>(app_, trace_, &lib_network::http_connect::instance());
  // The trace opens with the battle's first state, after the start click.
  ns_scene_game::brain::set_enter_listener([this](int in_type) {
    if (step_ == step::BATTLE && !feed_->is_recording()) {
      trace_.reset();
      feed_->set_recording(true);
    }
    feed_->state_entered(in_type);
  });
  hook_ = app_.add_tick_hook(engine::tick_phase::input, [this] { look(); });
}

stage_play::~stage_play() {
  app_.remove_tick_hook(hook_);
  ns_scene_game::brain::set_enter_listener(nullptr);
}

const char* stage_play::step_name(step in_step) {
  switch (in_step) {
    case step::TO_MAP: return "TO_MAP";
    case step::CLICK_NODE: return "CLICK_NODE";
    case step::CLICK_START: return "CLICK_START";
    case step::BATTLE: return "BATTLE";
    case step::CARD: return "CARD";
    case step::RESULT_CLEAR: return "RESULT_CLEAR";
    case step::RESULT_FAIL: return "RESULT_FAIL";
    case step::LOCKED: return "LOCKED";
  }
  return "";
}

engine::game_object* stage_play::find_descendant(engine::game_object* in_root, std::string_view in_name) {
  if (in_root == nullptr) return nullptr;
  for (engine::game_object* each : in_root->children()) {
    if (each->name() == in_name) return each;
    if (engine::game_object* found = find_descendant(each, in_name)) return found;
  }
  return nullptr;
}

bool stage_play::click_popup_button(index in_index, std::string_view in_name) {
  if (!is_show(in_index)) return false;
  ns_popup::popup* shown = ns_popup::popup_mgr::instance().get_item(in_index);
  engine::game_object* obj = shown != nullptr ? find_descendant(shown->owner(), in_name) : nullptr;
  engine::button* btn = obj != nullptr ? obj->get_component<engine::button>() : nullptr;
  return btn != nullptr && btn->click() == 1;
}

int64_t stage_play::run_unpaced(int64_t in_frame_limit) {
  lib_network::http_connect& transport = lib_network::http_connect::instance();
  return app_.run({.frames = in_frame_limit, .fixed_step = true, .after_frame = [this, &transport] {
                     transport.wait_for_answers();
                     return !is_stopped();
                   }});
}

void stage_play::set_step(step in_step) { step_ = in_step; }

bool stage_play::click_stage_node() const { return click_node(stage_index_); }

bool stage_play::click_node(int32_t in_stage_index) {
  ns_scene_map::stage::item_abstract* node = find_node(in_stage_index);
  if (node == nullptr) return false;
  engine::button* btn = node->get_component<engine::button>();
  if (btn != nullptr) return btn->click() == 1;
  node->onClick();
  return true;
}

void stage_play::start_battle() {
  engine::logic_random().seed(seed_);
  // Refused while the popup still appears: the next frame clicks again.
  click_popup_button(index::STAGE_SELECT, "btn_start");
}

void stage_play::close_reward_results() {
  for (const index shown : {index::REWARD_TAKE_RESULT, index::REWARD_TAKE_RESULT_SINGLE})
    if (ns_popup::popup* result = is_show(shown) ? ns_popup::popup_mgr::instance().get_item(shown) : nullptr)
      result->onCloseClick();
}

void stage_play::look() {
  const std::string& scene = app_.scene_name();
  // Rewards handed out on the way (the lobby's reserved rewards) are tapped away.
  if (step_ < step::BATTLE) close_reward_results();
  switch (step_) {
    case step::TO_MAP:
      // After a battle its result popup's world map button leads back.
      for (const index result : {index::GAME_RESULT_CLEAR, index::GAME_RESULT_FAIL})
        click_popup_button(result, "btn_world");
      // A returning player lands in the lobby; its story mode button leads to the map.
      if (scene == "lobby") click_scene_button("btn_single_mode");
      if (scene == "map") set_step(step::CLICK_NODE);
      break;
    case step::CLICK_NODE:
      // A locked stage's node opens no stage select: waiting for one would never end.
      if (map::map_mgr::instance().check_play_enable(stage_index_) != map::map_enum::start_result::OK)
        set_step(step::LOCKED);
      else if (click_stage_node())
        set_step(step::CLICK_START);
      break;
    case step::CLICK_START:
      if (scene != "map") set_step(step::BATTLE);
      else if (is_show(index::STAGE_SELECT)) start_battle();
      break;
    case step::BATTLE:
    case step::CARD:
      if (is_show(index::REWARD_GACHA)) {
        auto* flip = dynamic_cast<ns_reward::reward_gacha*>(ns_popup::popup_mgr::instance().get_item(index::REWARD_GACHA));
        // The first card, then the second: a second pick turns it, a tap
        // once every pick is shown closes the popup.
        if (ns_reward::reward_item* card = flip ? flip->card(step_ == step::BATTLE ? 0 : 1) : nullptr) {
          card->onClick();
          set_step(step::CARD);
        }
      }
      if (is_show(index::GAME_RESULT_CLEAR)) set_step(step::RESULT_CLEAR);
      if (is_show(index::GAME_RESULT_FAIL)) set_step(step::RESULT_FAIL);
      if (is_done()) feed_->set_recording(false);
      break;
    case step::RESULT_CLEAR:
    case step::RESULT_FAIL:
    case step::LOCKED:
      break;
  }
}

}  // namespace client
