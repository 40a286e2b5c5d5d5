#pragma once
// engine::nrbf: a reader and a writer of the .NET Remoting Binary Format
// ([MS-NRBF]), the binary object serialisation the settings file and the
// stage data file are stored in.
//
// The in-memory model is small: a `value` is null, a primitive (its type and
// its bits), a string, a class object (its class layout: class name, library,
// ordered member names and declared types, shared by every object of the
// class a stream reads; and its own member values), an array, or a reference
// to an object id of the same stream. The reader never resolves references into
// the tree (streams may be cyclic); `document::resolve` follows one.
//
// Reader guarantees, for any input: no crash, no read past the end, nesting
// depth and element counts bounded by `read_limits`, and on any malformed
// byte the whole stream is refused (0) and the document left empty.
//
// Records read: SerializationHeader, BinaryLibrary, ClassWithMembersAndTypes,
// SystemClassWithMembersAndTypes, ClassWithId, BinaryObjectString,
// MemberPrimitiveTyped, MemberReference, ObjectNull, ObjectNullMultiple(256),
// ArraySinglePrimitive, ArraySingleObject, ArraySingleString, BinaryArray of
// rank 1 (single or jagged), MessageEnd. The member-type-less class records
// and the remoting method records are refused.
//
// Writer: every class object is written inline where it occurs, every string
// as its own BinaryObjectString, a class shape seen before (same name,
// library and members) as ClassWithId; libraries are declared before their
// first use; ids count up from 1 (the root). Main thread or not: no state.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

// PrimitiveTypeEnumeration.
enum class primitive_type : uint8_t {
  NONE = 0,
  BOOLEAN = 1,
  BYTE = 2,
  CHAR = 3,
  DECIMAL = 5,
  DOUBLE = 6,
  INT16 = 7,
  INT32 = 8,
  INT64 = 9,
  SBYTE = 10,
  SINGLE = 11,
  TIMESPAN = 12,
  DATETIME = 13,
  UINT16 = 14,
  UINT32 = 15,
  UINT64 = 16,
  NULL_VALUE = 17,
  STRING = 18,
};

// BinaryTypeEnumeration: how a member or an array element is declared.
enum class binary_type : uint8_t {
  PRIMITIVE = 0,
  STRING = 1,
  OBJECT = 2,
  SYSTEM_CLASS = 3,
  CLASS = 4,
  OBJECT_ARRAY = 5,
  STRING_ARRAY = 6,
  PRIMITIVE_ARRAY = 7,
};

// The declared type of a member or of an array's elements.
struct type_info {
  binary_type binary = binary_type::OBJECT;
  primitive_type primitive = primitive_type::NONE;  // PRIMITIVE, PRIMITIVE_ARRAY
  std::string class_name;                           // SYSTEM_CLASS, CLASS
  std::string library;                              // CLASS

  static type_info of_primitive(primitive_type in_type);
  static type_info of_string();
  static type_info of_class(std::string in_class_name, std::string in_library);
  bool operator==(const type_info&) const = default;
};

struct class_object;
struct array_object;

class value {
 public:
  enum class kind : uint8_t { NULL_VALUE, PRIMITIVE, STRING, OBJECT, ARRAY, REFERENCE };

  value() = default;
  static value null();
  static value boolean(bool in_value);
  static value byte(uint8_t in_value);
  static value int32(int32_t in_value);
  static value int64(int64_t in_value);
  static value single(float in_value);
  static value float64(double in_value);
  // Any fixed-size primitive from its little-endian bits (CHAR: a code point).
  static value primitive(primitive_type in_type, uint64_t in_bits);
  // DECIMAL keeps its text form.
  static value decimal(std::string in_text);
  static value string(std::string in_text);
  static value object(std::shared_ptr<class_object> in_object);
  static value array(std::shared_ptr<array_object> in_array);
  static value reference(int32_t in_id);

  kind get_kind() const { return kind_; }
  bool is_null() const { return kind_ == kind::NULL_VALUE; }
  primitive_type primitive_kind() const { return primitive_; }
  uint64_t bits() const { return bits_; }

  // Typed reads: true and the value when this is exactly that primitive.
  bool get_bool(bool& out_value) const;
  bool get_int32(int32_t& out_value) const;
  bool get_string(std::string& out_value) const;
  const std::string& text() const { return text_; }
  const class_object* get_object() const { return object_.get(); }
  const array_object* get_array() const { return array_.get(); }
  int32_t reference_id() const { return reference_id_; }

 private:
  kind kind_ = kind::NULL_VALUE;
  primitive_type primitive_ = primitive_type::NONE;
  uint64_t bits_ = 0;
  int32_t reference_id_ = 0;
  std::string text_;  // STRING, DECIMAL
  std::shared_ptr<class_object> object_;
  std::shared_ptr<array_object> array_;
};

// A class's shape as a stream states it once: every object of the class
// shares it and holds only its own values.
struct class_layout {
  std::string class_name;
  std::string library;     // empty for a system class
  bool is_system = false;  // declared by the class library itself
  // A structure or enumeration: written in place also in the platform's
  // layout (write_layout::platform).
  bool is_value_type = false;
  std::vector<std::string> names;
  std::vector<type_info> types;  // one per name

  bool operator==(const class_layout&) const = default;
};

// One member whole, to build an object from.
struct member {
  std::string name;
  type_info type;
  value data;
};

class class_object {
 public:
  // No class name and no members.
  class_object();
  // An object of a shared layout: one value per layout member (missing ones
  // are null, extra ones dropped); a null layout is the empty one.
  class_object(std::shared_ptr<const class_layout> in_layout, std::vector<value> in_values);
  // An object with a layout of its own.
  class_object(std::string in_class_name, std::string in_library, bool in_is_system, std::vector<member> in_members,
               bool in_is_value_type = false);

  const std::shared_ptr<const class_layout>& layout() const { return layout_; }
  const std::string& class_name() const { return layout_->class_name; }
  const std::string& library() const { return layout_->library; }
  bool is_system() const { return layout_->is_system; }
  bool is_value_type() const { return layout_->is_value_type; }

  size_t size() const { return values_.size(); }
  const std::string& name(size_t in_i) const { return layout_->names[in_i]; }
  const type_info& type(size_t in_i) const { return layout_->types[in_i]; }
  const value& data(size_t in_i) const { return values_[in_i]; }
  value& data(size_t in_i) { return values_[in_i]; }
  // The member's index by name; size() when absent.
  size_t index_of(std::string_view in_name) const;
  // The value of the member of that name; null when absent.
  const value* find(std::string_view in_name) const;
  // The members whole, copied (to build a changed object from).
  std::vector<member> members() const;

 private:
  std::shared_ptr<const class_layout> layout_;
  std::vector<value> values_;
};

struct array_object {
  type_info element;
  // PRIMITIVE elements of a fixed size: their bytes, packed as in the stream.
  std::vector<uint8_t> raw;
  // Any other element type: one value per element.
  std::vector<value> items;

  // Element count (raw arrays: raw bytes / element size).
  size_t size() const;
};

// Bytes per element of a fixed-size primitive; 0 for CHAR, DECIMAL, NULL, STRING.
size_t primitive_size(primitive_type in_type);

struct read_limits {
  int max_depth = 32;              // nested inline objects and arrays
  size_t max_elements = 1u << 20;  // object/string array elements in all
  size_t max_members = 4096;       // members of one class
  // What the tree model (`document`) may make of a stream: this many bytes
  // plus so many per input byte. A few bytes can still ask for many values
  // (a null run fills a long array).
  size_t tree_bytes_floor = 1u << 20;
  size_t tree_bytes_per_input_byte = 64;
};

class document {
 public:
  const value& root() const { return root_; }
  int32_t root_id() const { return root_id_; }
  // The object recorded under an id (every record carrying an object id); null when none.
  const value* find(int32_t in_id) const;
  // A reference's target (one hop); any other value as it is. Null for a dangling reference.
  const value* resolve(const value& in_value) const;

  // For the reader.
  void set_root(int32_t in_id) { root_id_ = in_id; }
  void add(int32_t in_id, value in_value);
  void finish();
  void clear();

 private:
  int32_t root_id_ = 0;
  value root_;
  std::map<int32_t, value> objects_;
};

// Reads one whole stream (header to MessageEnd) into `out_document`.
// 1 when read; 0 for any malformed, truncated or unsupported input, or one
// that would make a tree beyond `read_limits`' bound (the document is then
// empty); -1 for a null buffer with a non-zero size.
int read(const uint8_t* in_data, size_t in_size, document& out_document,
         const read_limits& in_limits = {});

// Where the writer puts a class object or array that is a member or an
// element. `inline_objects`: in place, so a tree read back has every object
// where it stood (the tree reader keeps references as ids). `platform`: as the
// platform's binary formatter lays out an object graph: strings and value
// types (`class_layout::is_value_type`) in place, every other object and
// array as a member reference whose record follows, in the order they were
// met; what the platform's own reader needs (Mono's refuses a dictionary
// whose pairs array stands in place).
enum class write_layout { inline_objects, platform };

// Writes `in_root` (a class object or an array) as one whole stream,
// replacing `out_bytes`. 1 when written; 0 when the tree cannot be written
// (a member value that does not fit its declared type, a null root, a
// reference root); out_bytes is then empty.
int write(const value& in_root, std::vector<uint8_t>& out_bytes,
          write_layout in_layout = write_layout::inline_objects);

// Convenience for the common "serialised byte array" layer: a stream whose
// root is a byte array.
int write_byte_array(const std::vector<uint8_t>& in_bytes, std::vector<uint8_t>& out_stream);
// 1 and the array's bytes when the stream's root is a byte array; 0 otherwise.
int read_byte_array(const uint8_t* in_data, size_t in_size, std::vector<uint8_t>& out_bytes);

}  // namespace engine::nrbf
