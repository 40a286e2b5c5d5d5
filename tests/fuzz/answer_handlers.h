#pragma once
// For targets that feed one answer to one of several handlers: the first
// byte picks the handler, the rest is the answer body, split as the
// transport splits it (an unsplittable body reaches the handler as null, as
// a failed transfer does).
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "frame/scene_mgr.h"
#include "fuzz_support.h"
#include "network/http_connect.h"

namespace fuzz_support {

// An engine with a scene manager, whose handlers' diagnostics go nowhere
// (a line per input would slow the run). Made once per process.
inline void prepare_answer_handlers() {
  static engine::app app;
  static const bool ready = [] {
    engine::set_diagnostic_sink([](std::string_view, std::string_view) {});
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    return true;
  }();
  (void)ready;
}

using answer_handler = std::function<void(const lib_network::packet*)>;

// The input as the handler it picks and the answer the rest makes.
struct selected_answer {
  size_t which = 0;
  std::optional<lib_network::packet> fields;
  const lib_network::packet* answer() const { return fields ? &*fields : nullptr; }
};

inline selected_answer split_answer(const uint8_t* in_data, size_t in_size, size_t in_count) {
  const selected pick = select(as_text(in_data, in_size), in_count);
  return {pick.which, lib_network::http_connect::retrieve_packet(pick.rest)};
}

// The handler the input picks, run on the rest. Returns the handler's number.
inline size_t run_selected_answer(const uint8_t* in_data, size_t in_size,
                                  const std::vector<answer_handler>& in_handlers) {
  const selected_answer input = split_answer(in_data, in_size, in_handlers.size());
  in_handlers[input.which](input.answer());
  return input.which;
}

}  // namespace fuzz_support
