/*
 * Routes each report to one shared sink, built on first use so that a call during static
 * initialisation works too, or to standard error while that sink is empty.
 */
#include "engine/diagnostics.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

diagnostic_sink& sink() {
  static diagnostic_sink current;
  return current;
}

}  // namespace

void set_diagnostic_sink(diagnostic_sink in_sink) { sink() = std::move(in_sink); }

void report(std::string_view in_tag, std::string_view in_text) {
  if (const diagnostic_sink& s = sink()) {
    s(in_tag, in_text);
    return;
  }
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(in_tag.size()), in_tag.data(),
               static_cast<int>(in_text.size()), in_text.data());
}

}  // namespace engine
