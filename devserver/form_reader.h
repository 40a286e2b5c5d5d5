#pragma once
// Reads a request's form values for the player store: each read checks its
// field is there and, for numbers, within its range. The first problem is
// kept, so a handler reads everything it needs and refuses once.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/multipart_reader.h"

namespace devserver {

// The value of the first field named `in_name`; nothing when it is absent.
std::optional<std::string> field_value(const std::vector<form_field>& in_fields, std::string_view in_name);

// `in_text` cut at every `in_mark`; an empty text gives no parts.
std::vector<std::string> split_text(std::string_view in_text, char in_mark);

// A whole decimal number (optional sign, digits only); nothing otherwise.
std::optional<int64_t> parse_number(std::string_view in_text);
// A whole decimal real number as the client writes one ("0.15", "-1", "3").
bool is_decimal(std::string_view in_text);

class form_reader {
 public:
  explicit form_reader(const std::vector<form_field>& in_fields) : fields_(in_fields) {}

  // The field's text; a missing or empty field is a problem.
  std::string text(std::string_view in_name);
  // The field as a number in [in_min, in_max]; a problem (and in_min) otherwise.
  int64_t number(std::string_view in_name, int64_t in_min, int64_t in_max);
  // A list of numbers joined by ",", each in [in_min, in_max], at least one.
  std::vector<int64_t> numbers(std::string_view in_name, int64_t in_min, int64_t in_max);
  // The field's text, "" when it is absent (a field that may be left out).
  std::string optional_text(std::string_view in_name) const {
    return field_value(fields_, in_name).value_or(std::string());
  }
  // Records a problem a handler found itself (a row the player does not own).
  void refuse(std::string in_problem);

  bool ok() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

 private:
  const std::vector<form_field>& fields_;
  std::string problem_;
};

}  // namespace devserver
