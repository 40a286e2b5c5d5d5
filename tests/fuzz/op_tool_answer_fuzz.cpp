// Any answer behind a selector byte, handed to one of the operator scene's
// fourteen answer handlers (one per request name) in the scene as built.
// Nothing is sent: the channel has no credential, so the reloads a handler
// asks for are refused. No handler may read outside the fields or crash;
// every list holds only rows of its answer's width, at most as many as the
// answer has room for, and never a blank reward type.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "answer_handlers.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "tools/op_tool/coupon_generate.h"
#include "tools/op_tool/coupon_reward.h"
#include "tools/op_tool/coupon_type.h"
#include "tools/op_tool/guild_basic_info.h"
#include "tools/op_tool/guild_grade_move.h"
#include "tools/op_tool/scene_op_tool.h"

namespace {

using namespace ns_op_tool;
using lib_network::packet;

struct panels {
  coupon::coupon_type::part_coupon_type* types = nullptr;
  coupon::reward::part_reward* rewards = nullptr;
  coupon::part_generate* generate = nullptr;
  guild::basic_info::part_basic_info* info = nullptr;
  guild::grade_move::part_grade_move* moves = nullptr;
};

template <class T>
T* panel(const char* in_path) {
  // The panels are hidden until their tabs are shown: looked up from the frame.
  engine::game_object* control = engine::find("op_tool/canvas/control");
  engine::game_object* obj = control ? control->find_child(in_path) : nullptr;
  T* found = obj ? obj->get_component<T>() : nullptr;
  if (found == nullptr) std::abort();
  return found;
}

const panels& scene() {
  static const panels built = [] {
    lang_mgr::instance().load(lang_enum::ENG);
    build_scene_op_tool();
    panels p;
    p.types = panel<coupon::coupon_type::part_coupon_type>("coupon/coupon_type");
    p.rewards = panel<coupon::reward::part_reward>("coupon/reward");
    p.generate = panel<coupon::part_generate>("coupon/generate");
    p.info = panel<guild::basic_info::part_basic_info>("guild/basic_info");
    p.moves = panel<guild::grade_move::part_grade_move>("guild/grade_move");
    return p;
  }();
  return built;
}

const std::vector<fuzz_support::answer_handler>& handlers() {
  const panels& p = scene();
  static const std::vector<fuzz_support::answer_handler> list = {
      [&p](const packet* f) {  // coupon_type_get_req, read by three panels
        p.types->onGetAns(f);
        p.rewards->onTypeGetAns(f);
        p.generate->onGetAns(f);
      },
      [&p](const packet* f) { p.types->onAddAns(f); },
      [&p](const packet* f) { p.types->onUpdateAns(f); },
      [&p](const packet* f) { p.types->onDeleteAns(f); },
      [&p](const packet* f) { p.rewards->onRewardGetAns(f); },
      [&p](const packet* f) { p.rewards->onAddAns(f); },
      [&p](const packet* f) { p.rewards->onUpdateAns(f); },
      [&p](const packet* f) { p.rewards->onDeleteAns(f); },
      [&p](const packet* f) { p.generate->onGenerateAns(f); },
      [&p](const packet* f) { p.info->onEnableGetAns(f); },
      [&p](const packet* f) { p.moves->grade_selector()->onGradeGetAns(f); },
      [&p](const packet* f) { p.moves->onRankingGetAns(f); },
      [&p](const packet* f) { p.moves->onNewGradeGetAns(f); },
      [&p](const packet* f) { p.moves->onNewGradeSetAns(f); },
  };
  return list;
}

// Every row shown took `in_width` fields of the answer.
void check_room(size_t in_rows, const packet* in_fields, size_t in_width) {
  const size_t fields = in_fields ? in_fields->size() : 0;
  if (in_rows * in_width > fields) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_answer_handlers();
  const panels& p = scene();
  const auto& list = handlers();
  // Each input starts from empty lists (the destroyed rows go with the frame).
  p.types->get_list()->dispose_items();
  p.rewards->reset_all();
  p.moves->get_list()->dispose_items();
  p.moves->grade_selector()->reset_list();
  engine::app::current()->step(1.0f / 60.0f);

  const fuzz_support::selected_answer input = fuzz_support::split_answer(data, size, list.size());
  list[input.which](input.answer());
  const packet* fields = input.answer();
  check_room(p.types->get_list()->items().size(), fields, 4);
  check_room(p.moves->get_list()->items().size(), fields, 7);
  check_room(p.moves->grade_selector()->grade_list().size(), fields, 1);
  if (p.moves->grade_selector()->grade_list().size() > 3) std::abort();
  for (const auto* row : p.rewards->get_list()->items())
    if (!row->coupon_reward_info() || row->coupon_reward_info()->reward_type() == -1) std::abort();
  for (const auto* row : p.moves->get_list()->items())
    if (!row->info()) std::abort();
  return 0;
}
