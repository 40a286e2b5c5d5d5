/*
 * Turns a request's text fields into checked values. text() looks a field up, number() and
 * numbers() build on it and parse_number(), and their failures go through refuse(). A failed read
 * returns a fallback instead of stopping, so a caller must test ok() before using the values.
 */
#include "devserver/form_reader.h"

#include <charconv>

namespace devserver {

std::optional<std::string> field_value(const std::vector<form_field>& in_fields, std::string_view in_name) {
  for (const form_field& f : in_fields)
    if (f.name == in_name) return f.value;
  return std::nullopt;
}

std::vector<std::string> split_text(std::string_view in_text, char in_mark) {
  std::vector<std::string> out;
  if (in_text.empty()) return out;
  size_t from = 0;
  for (size_t at = in_text.find(in_mark); at != std::string_view::npos; at = in_text.find(in_mark, from)) {
    out.emplace_back(in_text.substr(from, at - from));
    from = at + 1;
  }
  // The rest after the last mark is a part even when empty: "a,,b," cut at ',' gives "a", "", "b",
  // "".
  out.emplace_back(in_text.substr(from));
  return out;
}

std::optional<int64_t> parse_number(std::string_view in_text) {
  int64_t value = 0;
  const char* end = in_text.data() + in_text.size();
  auto [at, error] = std::from_chars(in_text.data(), end, value);
  // Parsing stops at the first character that does not fit, so "12a" leaves at short of end; a
  // value beyond int64_t sets error.
  if (in_text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

bool is_decimal(std::string_view in_text) {
  double value = 0;
  const char* end = in_text.data() + in_text.size();
  auto [at, error] = std::from_chars(in_text.data(), end, value);
  return !in_text.empty() && error == std::errc() && at == end;
}

std::string form_reader::text(std::string_view in_name) {
  std::optional<std::string> value = field_value(fields_, in_name);
  if (!value || value->empty()) refuse("missing field \"" + std::string(in_name) + "\"");
  return value.value_or(std::string());
}

int64_t form_reader::number(std::string_view in_name, int64_t in_min, int64_t in_max) {
  const std::string value = text(in_name);
  // An earlier field's problem also ends here, so in_min can come back for a valid field.
  if (!ok()) return in_min;
  const std::optional<int64_t> parsed = parse_number(value);
  if (!parsed || *parsed < in_min || *parsed > in_max) {
    refuse("field \"" + std::string(in_name) + "\" out of range: " + value);
    return in_min;
  }
  return *parsed;
}

std::vector<int64_t> form_reader::numbers(std::string_view in_name, int64_t in_min, int64_t in_max) {
  std::vector<int64_t> out;
  const std::string value = text(in_name);
  for (const std::string& part : split_text(value, ',')) {
    const std::optional<int64_t> parsed = parse_number(part);
    if (!parsed || *parsed < in_min || *parsed > in_max) {
      refuse("field \"" + std::string(in_name) + "\" out of range: " + value);
      // One bad part drops the whole list: "1,,2" fails on its empty middle part.
      return {};
    }
    out.push_back(*parsed);
  }
  return out;
}

void form_reader::refuse(std::string in_problem) {
  if (problem_.empty()) problem_ = std::move(in_problem);
}

}  // namespace devserver
