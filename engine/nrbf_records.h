#pragma once
// The record and array kinds of the binary object stream, shared by the
// reader and the writer (engine/nrbf.h has the public model).
#include <cstdint>

#include "engine/nrbf.h"

namespace engine::nrbf::detail {

// RecordTypeEnumeration.
enum class record_type : uint8_t {
  SERIALIZED_STREAM_HEADER = 0,
  CLASS_WITH_ID = 1,
  SYSTEM_CLASS_WITH_MEMBERS = 2,
  CLASS_WITH_MEMBERS = 3,
  SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
  CLASS_WITH_MEMBERS_AND_TYPES = 5,
  BINARY_OBJECT_STRING = 6,
  BINARY_ARRAY = 7,
  MEMBER_PRIMITIVE_TYPED = 8,
  MEMBER_REFERENCE = 9,
  OBJECT_NULL = 10,
  MESSAGE_END = 11,
  BINARY_LIBRARY = 12,
  OBJECT_NULL_MULTIPLE_256 = 13,
  OBJECT_NULL_MULTIPLE = 14,
  ARRAY_SINGLE_PRIMITIVE = 15,
  ARRAY_SINGLE_OBJECT = 16,
  ARRAY_SINGLE_STRING = 17,
};

// BinaryArrayTypeEnumeration.
enum class binary_array_type : uint8_t {
  SINGLE = 0,
  JAGGED = 1,
  RECTANGULAR = 2,
  SINGLE_OFFSET = 3,
  JAGGED_OFFSET = 4,
  RECTANGULAR_OFFSET = 5,
};

// The header's version fields.
constexpr int32_t MAJOR_VERSION = 1;
constexpr int32_t MINOR_VERSION = 0;
// The header id the writer puts in every stream (no remoting headers).
constexpr int32_t NO_HEADER_ID = -1;
// A LengthPrefixedString carries at most this many bytes.
constexpr uint32_t MAX_STRING_LENGTH = 0x7FFFFFFF;

// Whether a value of that kind fits its declared type (null and references
// fit every type). A class type may name an array type ("...KeyValuePair`2[...][]",
// as the platform's serializer declares a dictionary's pairs).
inline bool fits(binary_type in_binary, value::kind in_kind) {
  if (in_kind == value::kind::NULL_VALUE || in_kind == value::kind::REFERENCE) return true;
  switch (in_binary) {
    case binary_type::STRING: return in_kind == value::kind::STRING;
    case binary_type::SYSTEM_CLASS:
    case binary_type::CLASS: return in_kind == value::kind::OBJECT || in_kind == value::kind::ARRAY;
    case binary_type::OBJECT_ARRAY:
    case binary_type::STRING_ARRAY:
    case binary_type::PRIMITIVE_ARRAY: return in_kind == value::kind::ARRAY;
    default: return true;
  }
}

inline bool fits(const type_info& in_type, const value& in_value) {
  return fits(in_type.binary, in_value.get_kind());
}

}  // namespace engine::nrbf::detail
