#include "stage_play.h"

#include "engine/app.h"
#include "engine/random.h"
#include "goods/reward_gacha.h"
#include "ui/popup_mgr.h"
#include "world_map/map_mgr.h"

namespace client {

namespace {

using index = ns_popup::popup_enum::index;

bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }

}  // namespace

stage_play::stage_play(engine::app& io_app, int32_t in_stage_index, uint64_t in_seed, bool in_keep_lines)
    : scripted_play(io_app, in_keep_lines), stage_index_(in_stage_index), seed_(in_seed) {}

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

void stage_play::start_battle() {
  engine::logic_random().seed(seed_);
  // Refused while the popup still appears: the next frame clicks again.
  click_popup_button(index::STAGE_SELECT, "btn_start");
}

void stage_play::look() {
  const std::string& scene = app_.scene_name();
  // Rewards handed out on the way (the lobby's reserved rewards) are tapped away.
  if (step_ < step::BATTLE) close_reward_results();
  switch (step_) {
    case step::TO_MAP:
      if (reach_map({index::GAME_RESULT_CLEAR, index::GAME_RESULT_FAIL}, "btn_world")) step_ = step::CLICK_NODE;
      break;
    case step::CLICK_NODE:
      // A locked stage's node opens no stage select: waiting for one would never end.
      if (map::map_mgr::instance().check_play_enable(stage_index_) != map::map_enum::start_result::OK)
        step_ = step::LOCKED;
      else if (click_node(stage_index_))
        step_ = step::CLICK_START;
      break;
    case step::CLICK_START:
      if (scene != "map") step_ = step::BATTLE;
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
          step_ = step::CARD;
        }
      }
      if (is_show(index::GAME_RESULT_CLEAR)) step_ = step::RESULT_CLEAR;
      if (is_show(index::GAME_RESULT_FAIL)) step_ = step::RESULT_FAIL;
      if (is_done()) end_recording();
      break;
    case step::RESULT_CLEAR:
    case step::RESULT_FAIL:
    case step::LOCKED:
      break;
  }
}

}  // namespace client
