/*
 * Each reader checks that the member exists before it checks the type, and falls back quietly on
 * either failure. The value passed in must be a JSON object, as FindMember requires.
 */
#pragma once
// Reading a member of a JSON object with a default when it is missing or of
// another type.
#include <rapidjson/document.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace engine::json_read {

inline std::string read_string(const rapidjson::Value& in_obj, const char* in_key) {
  auto it = in_obj.FindMember(in_key);
  if (it == in_obj.MemberEnd() || !it->value.IsString()) return {};
  // Passing the length keeps text that contains a zero byte whole.
  return std::string(it->value.GetString(), it->value.GetStringLength());
}

inline float read_float(const rapidjson::Value& in_obj, const char* in_key, float in_default) {
  auto it = in_obj.FindMember(in_key);
  if (it == in_obj.MemberEnd() || !it->value.IsNumber()) return in_default;
  const float v = static_cast<float>(it->value.GetDouble());
  // A number too large for a float, such as 1e300, ends up infinite and gives the default.
  return std::isfinite(v) ? v : in_default;
}

inline int32_t read_int(const rapidjson::Value& in_obj, const char* in_key, int32_t in_default) {
  auto it = in_obj.FindMember(in_key);
  // IsInt rejects 3.0 and 3000000000, so both give the default.
  if (it == in_obj.MemberEnd() || !it->value.IsInt()) return in_default;
  return it->value.GetInt();
}

inline bool read_bool(const rapidjson::Value& in_obj, const char* in_key, bool in_default) {
  auto it = in_obj.FindMember(in_key);
  if (it == in_obj.MemberEnd() || !it->value.IsBool()) return in_default;
  return it->value.GetBool();
}

// The result points into in_obj, so it must not be used after the document changes or goes away.
inline const rapidjson::Value* read_array(const rapidjson::Value& in_obj, const char* in_key) {
  auto it = in_obj.FindMember(in_key);
  if (it == in_obj.MemberEnd() || !it->value.IsArray()) return nullptr;
  return &it->value;
}

}  // namespace engine::json_read
