#pragma once
// Reads and writes the static table format: one JSON object whose member
// "infos" is an array of flat records ({"infos":[{"i":0,"n":"x"},...]}).
//
// A record class names its members once, in a static `visit_fields`, which
// both the reader and the writer walk, so the two cannot drift apart:
//
//   struct json_data : unit_json_data {
//     int32_t i = 0;
//     std::string n;
//     template <class Self, class Visitor>
//     static void visit_fields(Self& in_self, Visitor& in_visit) {
//       unit_json_data::visit_fields(in_self, in_visit);  // base members first
//       in_visit("i", in_self.i, json_required);
//       in_visit("n", in_self.n);
//     }
//   };
//
// Field kinds: int32_t, float, std::string. A field every record must carry
// (one whose default would file the record wrongly: the index a table's
// lookups read, the owner's key of an attachment table) is visited with
// `json_required` as a third argument:
//
//     in_visit("i", in_self.i, json_required);
//
// Reading: a member the record lacks (a misspelt key) is ignored, a field the
// record lacks keeps its default, and a value of the wrong kind (a text for an
// int, a fraction or an out-of-range number for an int, a non-finite float)
// keeps the default too. An integral number written as a decimal (3.0) is
// read into an int field. An array element that is not an object is a null
// record; null is a table's way to leave a gap. Everything else is said in
// the error text, while the records are still given: any other element that
// is not an object, every value of the wrong kind, each unknown member name
// once per text, and each missing required field once per text.
#include <charconv>
#include <cmath>
#include <concepts>
#include <iterator>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

// The mark of a field every record must carry (see above).
struct json_required_t {
  explicit json_required_t() = default;
};
inline constexpr json_required_t json_required{};

namespace json_detail {

// What a table text holds that its records cannot take: of the values of
// the wrong kind the first is said and the others counted; each unknown
// member name and each missing field is named once, with the first record
// it was found in.
class read_problems {
 public:
  void add(size_t in_record, std::string_view in_what);
  void add_unknown(size_t in_record, std::string_view in_key) { note(unknown_, in_record, in_key); }
  void add_missing(size_t in_record, std::string_view in_key) { note(missing_, in_record, in_key); }
  bool empty() const { return count_ == 0 && unknown_.empty() && missing_.empty(); }
  // "record 3: \"hp\" is a text, not a whole number (and 2 more); \"Cg\" is
  // no key of this table (record 0); \"cg\" is missing (record 0 and 14 more)".
  std::string text() const;

 private:
  struct key_note {
    std::string key;
    size_t first_record;
    size_t records;
  };
  static void note(std::vector<key_note>& io_notes, size_t in_record, std::string_view in_key);
  static std::string names(const std::vector<key_note>& in_notes);

  size_t count_ = 0;
  std::string first_;
  std::vector<key_note> unknown_;
  std::vector<key_note> missing_;
};

// Copies one record object's members into the record's fields. Members are
// usually in field order, so the next member is tried before a search. A
// value of the wrong kind keeps the default and is noted in `io_problems`,
// and so is a required field the object lacks; `finish` notes the members
// no field took.
class field_reader {
 public:
  field_reader(const rapidjson::Value& in_object, size_t in_record, read_problems& io_problems)
      : object_(in_object), cursor_(in_object.MemberBegin()), record_(in_record), problems_(io_problems),
        taken_(in_object.MemberCount(), false) {}

  void operator()(std::string_view in_key, int32_t& out_value) { read(in_key, out_value, false); }
  void operator()(std::string_view in_key, float& out_value) { read(in_key, out_value, false); }
  void operator()(std::string_view in_key, std::string& out_value) { read(in_key, out_value, false); }
  template <class T>
  void operator()(std::string_view in_key, T& out_value, json_required_t) {
    read(in_key, out_value, true);
  }
  // Names every member of the object that no field took.
  void finish();

 private:
  void read(std::string_view in_key, int32_t& out_value, bool in_required);
  void read(std::string_view in_key, float& out_value, bool in_required);
  void read(std::string_view in_key, std::string& out_value, bool in_required);
  const rapidjson::Value* find(std::string_view in_key, bool in_required);
  const rapidjson::Value* take(rapidjson::Value::ConstMemberIterator in_member);
  void wrong_kind(std::string_view in_key, const rapidjson::Value& in_value, std::string_view in_wanted);

  const rapidjson::Value& object_;
  rapidjson::Value::ConstMemberIterator cursor_;
  size_t record_;
  read_problems& problems_;
  std::vector<bool> taken_;
};

using json_writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Writes one record's fields as the members of an object.
class field_writer {
 public:
  explicit field_writer(json_writer& in_writer) : writer_(in_writer) {}

  void operator()(std::string_view in_key, const int32_t& in_value);
  void operator()(std::string_view in_key, const float& in_value);
  void operator()(std::string_view in_key, const std::string& in_value);
  template <class T>
  void operator()(std::string_view in_key, const T& in_value, json_required_t) {
    (*this)(in_key, in_value);
  }

 private:
  json_writer& writer_;
};

// Parses a whole table text. Returns the "infos" array, or null when the text
// is empty, has no "infos" member, or is malformed (not JSON, root not an
// object, "infos" not an array); each of these says why in `out_error`.
const rapidjson::Value* parse_infos(rapidjson::Document& io_doc, std::string_view in_json,
                                    std::string* out_error);

}  // namespace json_detail

// What a record class offers the reader and writer.
template <class T>
concept json_record = std::default_initializable<T> &&
    requires(T& t, const T& ct, json_detail::field_reader& r, json_detail::field_writer& w) {
      T::visit_fields(t, r);
      T::visit_fields(ct, w);
    };

class json_helper {
 public:
  // The whole file in memory: the records in file order; a null entry is an
  // array element that was not an object.
  template <class T>
  struct data_collection {
    std::vector<std::optional<T>> infos;
  };
  template <class T>
  using record_list = std::vector<std::optional<T>>;

  static json_helper& instance();

  // The records of the text resource at `in_file_name` ("data/hero"); null for
  // an empty name, a missing resource, or as `from_json` says.
  template <json_record T>
  std::optional<record_list<T>> from_file(std::string_view in_file_name,
                                          std::string* out_error = nullptr) const;

  // The "infos" records of a table text; null for an empty text, a text without
  // "infos", or a malformed text. `out_error`, when given, says what is wrong
  // in one line: why there are no records, or what the records could not take.
  template <json_record T>
  std::optional<record_list<T>> from_json(std::string_view in_json,
                                          std::string* out_error = nullptr) const;

  // The table text {"infos":[...]} of the records (plain records or optional
  // ones, a null one written as null); the empty text for an empty list.
  template <class Range>
  std::string to_json(const Range& in_array) const;

 private:
  json_helper() = default;
  static std::optional<std::string> read_resource(std::string_view in_file_name);
};

template <json_record T>
std::optional<json_helper::record_list<T>> json_helper::from_file(std::string_view in_file_name,
                                                                  std::string* out_error) const {
  if (in_file_name.empty()) return std::nullopt;
  std::optional<std::string> text = read_resource(in_file_name);
  if (!text) return std::nullopt;
  return from_json<T>(*text, out_error);
}

template <json_record T>
std::optional<json_helper::record_list<T>> json_helper::from_json(std::string_view in_json,
                                                                  std::string* out_error) const {
  rapidjson::Document doc;
  const rapidjson::Value* infos = json_detail::parse_infos(doc, in_json, out_error);
  if (!infos) return std::nullopt;
  record_list<T> records;
  records.reserve(infos->Size());
  json_detail::read_problems problems;
  for (const rapidjson::Value& item : infos->GetArray()) {
    if (!item.IsObject()) {
      if (!item.IsNull()) problems.add(records.size(), "not an object");
      records.emplace_back(std::nullopt);
      continue;
    }
    T& record = records.emplace_back(std::in_place).value();
    json_detail::field_reader reader(item, records.size() - 1, problems);
    T::visit_fields(record, reader);
    reader.finish();
  }
  if (out_error && !problems.empty()) *out_error = problems.text();
  return records;
}

template <class Range>
std::string json_helper::to_json(const Range& in_array) const {
  if (std::begin(in_array) == std::end(in_array)) return {};
  rapidjson::StringBuffer buffer;
  json_detail::json_writer writer(buffer);
  json_detail::field_writer fields(writer);
  writer.StartObject();
  writer.Key("infos");
  writer.StartArray();
  for (const auto& item : in_array) {
    using item_type = std::remove_cvref_t<decltype(item)>;
    const auto* record = [&] {
      if constexpr (requires { item.has_value(); }) {
        return item ? &*item : nullptr;
      } else {
        return static_cast<const item_type*>(&item);
      }
    }();
    if (!record) {
      writer.Null();
      continue;
    }
    writer.StartObject();
    std::remove_cvref_t<decltype(*record)>::visit_fields(*record, fields);
    writer.EndObject();
  }
  writer.EndArray();
  writer.EndObject();
  return std::string(buffer.GetString(), buffer.GetSize());
}
