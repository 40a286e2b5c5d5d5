/*
 * Sends error lines to a replaceable sink, or to stderr while none is set.
 */
#include "frame/local_data_abstract.h"

#include <cstdio>

namespace local_json_data {
namespace {

std::function<void(std::string_view)>& sink() {
  static std::function<void(std::string_view)> s;
  return s;
}

}  // namespace

void set_log_sink(std::function<void(std::string_view)> in_sink) { sink() = std::move(in_sink); }

void log_error(std::string_view in_message) {
  if (sink()) {
    sink()(in_message);
    return;
  }
  // The view need not end in a zero byte, so its length is passed.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(in_message.size()), in_message.data());
}

}  // namespace local_json_data
