/*
 * Turns the settings record into a binary object stream and back, with one table of fields serving
 * both directions. Writing builds an object value from the table's rows and serialises it; reading
 * parses the bytes into a document, then checks the root object against the same rows in the same
 * order. Reading is all or nothing: the caller's record changes only after every field has been
 * accepted.
 */
#include "frame/game_info_saved_data.h"

#include <array>
#include <memory>

namespace {

using engine::nrbf::class_object;
using engine::nrbf::document;
using engine::nrbf::primitive_type;
using engine::nrbf::type_info;
using engine::nrbf::value;
using record = game_info_saved_data;

// An enumeration is stored as an object of its own class with one int32 member, not as a bare
// number; read_enum expects exactly this shape.
value enum_object(const char* in_class, int32_t in_number) {
  return value::object(std::make_shared<class_object>(
      in_class, record::LIBRARY, false,
      std::vector<engine::nrbf::member>{
          {record::ENUM_VALUE_MEMBER, type_info::of_primitive(primitive_type::INT32), value::int32(in_number)}},
      true));
}

// The value may refer to an object held elsewhere in the document, so it is resolved first; one
// that does not resolve counts as a failure.
bool read_text(const document& in_doc, const value& in_value, std::string& out) {
  const value* v = in_doc.resolve(in_value);
  return v && v->get_string(out);
}

// An enumeration object of the expected class holding its int32.
bool read_enum(const document& in_doc, const value& in_value, const char* in_class, int32_t& out) {
  const value* v = in_doc.resolve(in_value);
  const class_object* object = v ? v->get_object() : nullptr;
  // The size test comes before the member is touched, so index 0 exists below.
  if (!object || object->class_name() != in_class || object->size() != 1) return false;
  return object->name(0) == record::ENUM_VALUE_MEMBER && object->data(0).get_int32(out);
}

// One row per member of the record, in file order: its name, declared type,
// how to write it and how to take it back.
struct field_row {
  const char* name;
  type_info (*type)();
  value (*get)(const record&);
  // False when the value is not of the expected kind. Fields set by earlier rows stay set, so
  // callers pass a temporary record.
  bool (*set)(record&, const document&, const value&);
};

type_info text_type() { return type_info::of_string(); }
type_info bool_type() { return type_info::of_primitive(primitive_type::BOOLEAN); }
type_info int_type() { return type_info::of_primitive(primitive_type::INT32); }
type_info result_type() { return type_info::of_class(record::BATTLE_RESULT_CLASS, record::LIBRARY); }
type_info lang_type() { return type_info::of_class(record::LANG_TYPE_CLASS, record::LIBRARY); }

// Shared by both reserved results; out keeps its value when the object is refused.
bool set_result(const document& d, const value& v, ns_pvp::pvp_enum::battle_result& out) {
  int32_t n = 0;
  if (!read_enum(d, v, record::BATTLE_RESULT_CLASS, n)) return false;
  out = static_cast<ns_pvp::pvp_enum::battle_result>(n);
  return true;
}

// The row order is the file layout. Reading compares names by position and the number of members,
// so adding, renaming or moving a row makes files written before unreadable. The array size must
// match the rows: a missing one would leave null function pointers that to_value calls. Texts and
// enumerations are resolved through the document, while booleans and the integer are read straight
// from the value.
const std::array<field_row, 9> FIELDS = {{
    {"uid", text_type, [](const record& r) { return value::string(r.uid); },
     [](record& r, const document& d, const value& v) { return read_text(d, v, r.uid); }},
    {"platform_id", text_type, [](const record& r) { return value::string(r.platform_id); },
     [](record& r, const document& d, const value& v) { return read_text(d, v, r.platform_id); }},
    {"nickname", text_type, [](const record& r) { return value::string(r.nickname); },
     [](record& r, const document& d, const value& v) { return read_text(d, v, r.nickname); }},
    {"use_sound_bgm", bool_type, [](const record& r) { return value::boolean(r.use_sound_bgm); },
     [](record& r, const document&, const value& v) { return v.get_bool(r.use_sound_bgm); }},
    {"use_sound_effect", bool_type, [](const record& r) { return value::boolean(r.use_sound_effect); },
     [](record& r, const document&, const value& v) { return v.get_bool(r.use_sound_effect); }},
    {"pvp_basic_result_reserved", result_type,
     [](const record& r) { return enum_object(record::BATTLE_RESULT_CLASS, r.pvp_basic_result_reserved); },
     [](record& r, const document& d, const value& v) { return set_result(d, v, r.pvp_basic_result_reserved); }},
    {"guild_battle_result_reserved", result_type,
     [](const record& r) { return enum_object(record::BATTLE_RESULT_CLASS, r.guild_battle_result_reserved); },
     [](record& r, const document& d, const value& v) { return set_result(d, v, r.guild_battle_result_reserved); }},
    {"lang_type", lang_type, [](const record& r) { return enum_object(record::LANG_TYPE_CLASS, r.lang_type); },
     [](record& r, const document& d, const value& v) {
       int32_t n = 0;
       if (!read_enum(d, v, record::LANG_TYPE_CLASS, n)) return false;
       r.lang_type = static_cast<lang_enum::lang_type>(n);
       return true;
     }},
    {"guild_board_count", int_type, [](const record& r) { return value::int32(r.guild_board_count); },
     [](record& r, const document&, const value& v) { return v.get_int32(r.guild_board_count); }},
}};

}  // namespace

engine::nrbf::value game_info_saved_data::to_value() const {
  std::vector<engine::nrbf::member> members;
  for (const field_row& row : FIELDS) members.push_back({row.name, row.type(), row.get(*this)});
  return value::object(std::make_shared<class_object>(CLASS_NAME, LIBRARY, false, std::move(members)));
}

// Gives 1 when the record was taken and 0 otherwise.
int game_info_saved_data::from_value(const document& in_doc, const value& in_value,
                                     game_info_saved_data& out_record) {
  const value* v = in_doc.resolve(in_value);
  const class_object* object = v ? v->get_object() : nullptr;
  // The equal member count also keeps the index loop below within the object.
  if (!object || object->class_name() != CLASS_NAME || object->size() != FIELDS.size()) return 0;
  // Filled in place of out_record, so a failure at the last row does not leave the caller with a
  // half-read record.
  game_info_saved_data read;
  for (size_t i = 0; i < FIELDS.size(); ++i) {
    // Compares only the kind of type, not the class it names; for the enumeration rows read_enum
    // checks the class name.
    if (object->name(i) != FIELDS[i].name || object->type(i).binary != FIELDS[i].type().binary) return 0;
    if (!FIELDS[i].set(read, in_doc, object->data(i))) return 0;
  }
  out_record = std::move(read);
  return 1;
}

int game_info_saved_data::to_bytes(std::vector<uint8_t>& out_bytes) const {
  return engine::nrbf::write(to_value(), out_bytes);
}

// Fails in two stages, each with its own text in out_why: bytes that cannot be parsed, and a valid
// stream holding something else. out_why is not touched on success.
int game_info_saved_data::from_bytes(const std::vector<uint8_t>& in_bytes, game_info_saved_data& out_record,
                                     std::string& out_why) {
  document doc;
  if (engine::nrbf::read(in_bytes.data(), in_bytes.size(), doc) != 1) {
    out_why = "not a readable binary object stream";
    return 0;
  }
  // The fields are resolved through doc, so it has to live until this call returns.
  if (from_value(doc, doc.root(), out_record) != 1) {
    out_why = "the stream does not hold a game_info_mgr+saved_data record";
    return 0;
  }
  return 1;
}
