/*
 * Checks the outer JSON of a table, moves single values between members and fields, and gathers
 * the complaints. On the way in, parse_infos yields the array, then one field_reader per record
 * looks up the visited keys, converts the values and reports to a read_problems shared by the
 * whole text. Its finish belongs after the last field, since it treats members not taken by then
 * as leftovers. On the way out, field_writer emits key and value pairs into an object the caller
 * has opened.
 */
#include "frame/json_helper.h"

#include <limits>

#include <rapidjson/error/en.h>

#include "engine/text_resource.h"

namespace json_detail {
namespace {

// Lengths are compared first, so a key that is a mere prefix of the other does not match, and
// neither side needs a terminator.
bool same_key(const rapidjson::Value& in_name, std::string_view in_key) {
  return in_name.GetStringLength() == in_key.size() &&
         std::char_traits<char>::compare(in_name.GetString(), in_key.data(), in_key.size()) == 0;
}

const char* kind_of(const rapidjson::Value& in_value) {
  if (in_value.IsString()) return "a text";
  if (in_value.IsNumber()) return "a number";
  if (in_value.IsBool()) return "true or false";
  if (in_value.IsNull()) return "null";
  return in_value.IsArray() ? "a list" : "an object";
}

}  // namespace

// The count goes up for each problem but the wording is kept for the first alone, so a table full
// of bad values does not pile up messages.
void read_problems::add(size_t in_record, std::string_view in_what) {
  if (count_++ == 0) first_ = "record " + std::to_string(in_record) + ": " + std::string(in_what);
}

// A key seen before just raises its count; first_record stays at the earliest call. Once 64
// different keys are held, new ones are dropped while known ones still count.
void read_problems::note(std::vector<key_note>& io_notes, size_t in_record, std::string_view in_key) {
  for (key_note& each : io_notes)
    if (each.key == in_key) {
      ++each.records;
      return;
    }
  // Past a few dozen keys the text is no table of ours; they need not all be kept.
  if (io_notes.size() < 64) io_notes.push_back({std::string(in_key), in_record, 1});
}

std::string read_problems::names(const std::vector<key_note>& in_notes) {
  // A text made of nothing but odd keys would otherwise make a line of any length.
  constexpr size_t NAMED = 8;
  std::string out;
  for (size_t i = 0; i < in_notes.size() && i < NAMED; ++i) {
    const key_note& each = in_notes[i];
    if (i > 0) out += ", ";
    out += "\"" + each.key + "\" (record " + std::to_string(each.first_record);
    // The record already named is left out of the rest: a key noted three times, first in record
    // 0, gives (record 0 and 2 more).
    if (each.records > 1) out += " and " + std::to_string(each.records - 1) + " more";
    out += ")";
  }
  if (in_notes.size() > NAMED) out += " and more keys";
  return out;
}

std::string read_problems::text() const {
  std::vector<std::string> parts;
  if (count_ == 1) parts.push_back(first_);
  if (count_ > 1) parts.push_back(first_ + " (and " + std::to_string(count_ - 1) + " more)");
  if (!unknown_.empty())
    parts.push_back(names(unknown_) +
                    (unknown_.size() == 1 ? " is no key of this table" : " are no keys of this table"));
  if (!missing_.empty()) parts.push_back(names(missing_) + (missing_.size() == 1 ? " is missing" : " are missing"));
  std::string out;
  for (const std::string& each : parts) out += (out.empty() ? "" : "; ") + each;
  return out;
}

void field_reader::wrong_kind(std::string_view in_key, const rapidjson::Value& in_value, std::string_view in_wanted) {
  problems_.add(record_, "\"" + std::string(in_key) + "\" is " + kind_of(in_value) + ", not " + std::string(in_wanted));
}

// in_member must not be the end. Its distance from the first member is the index into taken_,
// which has one flag per member.
const rapidjson::Value* field_reader::take(rapidjson::Value::ConstMemberIterator in_member) {
  taken_[static_cast<size_t>(in_member - object_.MemberBegin())] = true;
  cursor_ = in_member + 1;
  return &in_member->value;
}

// Looks where the last hit left off, then from the first member. Visiting i, n, hp on an object
// ordered hp, i, n: i is found by search, n straight at the cursor, and hp by a second search as
// the cursor is at the end. With a repeated key, the copy at the cursor wins over an earlier one.
const rapidjson::Value* field_reader::find(std::string_view in_key, bool in_required) {
  if (cursor_ != object_.MemberEnd() && same_key(cursor_->name, in_key)) return take(cursor_);
  for (auto it = object_.MemberBegin(); it != object_.MemberEnd(); ++it)
    if (same_key(it->name, in_key)) return take(it);
  if (in_required) problems_.add_missing(record_, in_key);
  return nullptr;
}

void field_reader::finish() {
  // Only as many members as the record has fields were taken.
  std::vector<const rapidjson::Value*> taken_names;
  size_t i = 0;
  for (auto it = object_.MemberBegin(); it != object_.MemberEnd(); ++it, ++i)
    if (taken_[i]) taken_names.push_back(&it->name);
  i = 0;
  for (auto it = object_.MemberBegin(); it != object_.MemberEnd(); ++it, ++i) {
    if (taken_[i]) continue;
    const std::string_view key(it->name.GetString(), it->name.GetStringLength());
    // A key written twice: one of them is read (a field took it), the other said.
    bool repeated = false;
    // For {"i":0,"i":1} member 0 was taken, so member 1 matches a taken name and is reported as
    // written twice instead of unknown.
    for (const rapidjson::Value* name : taken_names) repeated = repeated || same_key(*name, key);
    if (repeated)
      problems_.add(record_, "\"" + std::string(key) + "\" is written twice");
    else
      problems_.add_unknown(record_, key);
  }
}

void field_reader::read(std::string_view in_key, int32_t& out_value, bool in_required) {
  const rapidjson::Value* v = find(in_key, in_required);
  if (!v) return;
  if (v->IsInt()) {
    out_value = v->GetInt();
    return;
  }
  if (v->IsDouble()) {
    const double d = v->GetDouble();
    // Both limits are exact as doubles, and the test comes before the cast because converting an
    // out-of-range double to int is undefined. 3.0 passes, 1.5 fails on trunc and 1e10 on the
    // range.
    if (std::trunc(d) == d && d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()) {
      out_value = static_cast<int32_t>(d);
      return;
    }
    problems_.add(record_, "\"" + std::string(in_key) + "\" is " +
                               (std::trunc(d) != d ? "a fraction, not a whole number" : "out of the 32-bit range"));
    return;
  }
  // Whole numbers too wide for int32, such as 3000000000, are held by rapidjson as unsigned or
  // 64-bit integers, so they get past both tests above.
  if (v->IsNumber()) {
    problems_.add(record_, "\"" + std::string(in_key) + "\" is out of the 32-bit range");
    return;
  }
  wrong_kind(in_key, *v, "a whole number");
}

void field_reader::read(std::string_view in_key, float& out_value, bool in_required) {
  const rapidjson::Value* v = find(in_key, in_required);
  if (!v) return;
  // A non-finite float is written as null, so null reads back as the default unsaid.
  if (v->IsNull()) return;
  if (!v->IsNumber()) {
    wrong_kind(in_key, *v, "a number");
    return;
  }
  // Narrowing can overflow: 1e300 is a finite double but becomes infinity as a float, so
  // finiteness is tested after the cast.
  const float f = static_cast<float>(v->GetDouble());
  if (std::isfinite(f))
    out_value = f;
  else
    problems_.add(record_, "\"" + std::string(in_key) + "\" is out of a float's range");
}

void field_reader::read(std::string_view in_key, std::string& out_value, bool in_required) {
  const rapidjson::Value* v = find(in_key, in_required);
  if (!v) return;
  if (v->IsString())
    out_value.assign(v->GetString(), v->GetStringLength());
  else
    wrong_kind(in_key, *v, "a text");
}

void field_writer::operator()(std::string_view in_key, const int32_t& in_value) {
  writer_.Key(in_key.data(), static_cast<rapidjson::SizeType>(in_key.size()));
  writer_.Int(in_value);
}

void field_writer::operator()(std::string_view in_key, const float& in_value) {
  writer_.Key(in_key.data(), static_cast<rapidjson::SizeType>(in_key.size()));
  if (!std::isfinite(in_value)) {
    // JSON has no NaN or infinity; the reader gives such a field its default.
    writer_.Null();
    return;
  }
  // The shortest text that reads back as the same float ("0.1", not 0.10000000149).
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, in_value);
  if (ec != std::errc{}) {
    writer_.Double(static_cast<double>(in_value));
    return;
  }
  // RawValue copies the text unquoted and unchecked, which works because a finite float gives a
  // valid JSON number. to_chars writes no terminator, so the length comes from end.
  writer_.RawValue(text, static_cast<size_t>(end - text), rapidjson::kNumberType);
}

void field_writer::operator()(std::string_view in_key, const std::string& in_value) {
  writer_.Key(in_key.data(), static_cast<rapidjson::SizeType>(in_key.size()));
  writer_.String(in_value.data(), static_cast<rapidjson::SizeType>(in_value.size()));
}

// The returned pointer refers into io_doc, so the document has to outlive its use. in_json need
// not, as this parse copies the strings.
const rapidjson::Value* parse_infos(rapidjson::Document& io_doc, std::string_view in_json,
                                    std::string* out_error) {
  auto fail = [&](std::string in_why) -> const rapidjson::Value* {
    if (out_error) *out_error = std::move(in_why);
    return nullptr;
  };
  if (in_json.empty()) return fail("the file is empty");
  // Iterative parsing: deep nesting in a damaged file cannot exhaust the stack.
  io_doc.Parse<rapidjson::kParseIterativeFlag>(in_json.data(), in_json.size());
  if (io_doc.HasParseError()) {
    return fail(std::string("not valid JSON at offset ") + std::to_string(io_doc.GetErrorOffset()) +
                ": " + rapidjson::GetParseError_En(io_doc.GetParseError()));
  }
  if (!io_doc.IsObject()) return fail("the text is not a JSON object");
  auto infos = io_doc.FindMember("infos");
  if (infos == io_doc.MemberEnd()) return fail("no \"infos\" member");
  if (!infos->value.IsArray()) return fail("\"infos\" is not an array");
  return &infos->value;
}

}  // namespace json_detail

json_helper& json_helper::instance() {
  static json_helper helper;
  return helper;
}

std::optional<std::string> json_helper::read_resource(std::string_view in_file_name) {
  return engine::load_text_resource(in_file_name);
}
