/*
 * Reduces assembly-qualified names to the parts that count in binding, and builds one such
 * argument. The simple name is a view into the caller's text and lives no longer than it; the
 * other two functions return strings of their own.
 */
#include "engine/nrbf_type_name.h"

#include <array>

namespace engine::nrbf {
namespace {

bool is_blank(char in_c) { return in_c == ' ' || in_c == '\t'; }

// A part of a library's full name that does not take part in binding by name.
bool is_binding_detail(std::string_view in_part) {
  constexpr std::array<std::string_view, 3> details = {"Version=", "Culture=", "PublicKeyToken="};
  for (std::string_view d : details) {
    if (in_part.substr(0, d.size()) == d) return true;
  }
  return false;
}

}  // namespace

std::string_view library_simple_name(std::string_view in_library) {
  // Without a comma find gives npos, and the whole input is kept.
  std::string_view name = in_library.substr(0, in_library.find(','));
  while (!name.empty() && is_blank(name.back())) name.remove_suffix(1);
  while (!name.empty() && is_blank(name.front())) name.remove_prefix(1);
  return name;
}

std::string canonical_type_name(std::string_view in_name) {
  std::string out;
  out.reserve(in_name.size());
  size_t i = 0;
  while (i < in_name.size()) {
    const char c = in_name[i++];
    if (c != ',') {
      out.push_back(c);
      continue;
    }
    while (i < in_name.size() && is_blank(in_name[i])) ++i;
    const size_t end = in_name.find_first_of(",]", i);
    const std::string_view part = in_name.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
    // A skipped part takes its leading comma with it, as that was not copied yet, and i then
    // stands at the next ',' or ']': "[A, lib, Version=1.0]" gives "[A,lib]". A part that is kept
    // is copied by the rounds that follow.
    if (is_binding_detail(part)) {
      i += part.size();
      continue;
    }
    out.push_back(',');
  }
  return out;
}

std::string qualified_argument(std::string_view in_type, std::string_view in_library) {
  return "[" + std::string(in_type) + ", " + std::string(in_library) + "]";
}

}  // namespace engine::nrbf
