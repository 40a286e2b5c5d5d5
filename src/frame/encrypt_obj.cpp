/*
 * Implements the encoders and value-to-text conversions behind the protected holders. On the way
 * out, a value becomes text through encrypt_text, and the holder's helper encodes that text; on
 * the way in, the helper decodes and encrypt_text parses. The two helpers are stateless file-level
 * objects shared by the holders, which keep plain pointers to them and never free them. Restoring
 * stored texts sets the binary copies and the flags together, because the header's validity check
 * and lazy text writing depend on both.
 */
#include "frame/encrypt_obj.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "frame/encoding_helper.h"

namespace {

const encrypt_helper_base64 k_base64_helper;
const encrypt_helper_strong k_strong_helper;

// Any type other than STRONG, including an unknown number, gets the base64 helper, so the result
// is never null.
const encrypt_helper_interface* helper_for(encrypt_obj_enum::encrypt_type in_type) {
  if (in_type == encrypt_obj_enum::STRONG) return &k_strong_helper;
  return &k_base64_helper;
}

// The whole text must be the number; anything else reads as zero.
template <class T>
bool parse_whole(const std::string& in_str, T& out_value) {
  // from_chars leaves the output alone when it fails outright, so it is zeroed first. It must be
  // zeroed again below because a partial match does write: "12a" stores 12 but stops before the
  // end. Leading spaces and a leading '+' are not accepted, and a number too large for the type
  // also reads as zero.
  out_value = T{};
  const char* first = in_str.data();
  const char* last = first + in_str.size();
  auto [end, ec] = std::from_chars(first, last, out_value);
  if (ec == std::errc() && end == last && !in_str.empty()) return true;
  out_value = T{};
  return false;
}

template <class T>
T parse_whole(const std::string& in_str) {
  T value{};
  parse_whole(in_str, value);
  return value;
}

// The view points into the caller's buffer, has no terminating zero and lives only as long as that
// buffer. The result's error code needs no check: the longest 64-bit integer text is 20 characters
// and MAX_TEXT is 24.
template <class T>
std::string_view integer_write(T in_value, char* out_buffer) {
  auto res = std::to_chars(out_buffer, out_buffer + encrypt_text<T>::MAX_TEXT, in_value);
  return std::string_view(out_buffer, static_cast<size_t>(res.ptr - out_buffer));
}

template <class T>
std::string text_of(T in_value) {
  // The buffer dies with this call, so the text is copied into a string before returning.
  char buffer[encrypt_text<T>::MAX_TEXT];
  return std::string(encrypt_text<T>::write(in_value, buffer));
}

}  // namespace

std::string encrypt_helper_base64::encrypt(const std::string& in_str) const {
  return encoding_helper::base64_encoding(in_str + STR_ADD);
}

void encrypt_helper_base64::encrypt_into(std::string_view in_str, std::string& io_out) const {
  // Numbers' texts are short: the suffixed text is put together on the stack.
  char buffer[64];
  // Up to 56 characters fit beside the 8-character suffix; from 57 on, the text is joined on the
  // heap instead. Both paths produce the same output as encrypt.
  if (in_str.size() + STR_ADD_LENGTH > sizeof buffer) {
    encoding_helper::base64_encoding_into(std::string(in_str) + STR_ADD, io_out);
    return;
  }
  in_str.copy(buffer, in_str.size());
  std::char_traits<char>::copy(buffer + in_str.size(), STR_ADD, STR_ADD_LENGTH);
  encoding_helper::base64_encoding_into(std::string_view(buffer, in_str.size() + STR_ADD_LENGTH), io_out);
}

std::string encrypt_helper_base64::decrypt(const std::string& in_str) const {
  std::string decoded = encoding_helper::base64_decoding(in_str);
  // An encrypted empty text decodes to exactly the suffix, 8 characters, and so comes back empty.
  // The check also keeps the subtraction below from wrapping around on shorter input.
  if (decoded.size() <= STR_ADD_LENGTH) return std::string();
  decoded.resize(decoded.size() - STR_ADD_LENGTH);
  return decoded;
}

std::string encrypt_helper_strong::encrypt(const std::string& in_str) const {
  return encoding_helper::base64_encoding(in_str);
}

void encrypt_helper_strong::encrypt_into(std::string_view in_str, std::string& io_out) const {
  encoding_helper::base64_encoding_into(in_str, io_out);
}

std::string encrypt_helper_strong::decrypt(const std::string& in_str) const {
  return encoding_helper::base64_decoding(in_str);
}

template <class T>
int encrypt_obj_abstract<T>::init_helper() {
  if (enc_helper_ != nullptr) return 0;
  enc_helper_ = helper_for(helper_type_);
  return 1;
}

template <class T>
const encrypt_helper_interface* encrypt_obj_abstract<T>::helper_for_type() const {
  return helper_for(helper_type_);
}

template <class T>
std::string encrypt_obj_abstract<T>::encode_internal(const std::string& in_str) const {
  // The helper is looked up on first use when the pointer is null; the field is mutable so that
  // const reads can do this.
  if (enc_helper_ == nullptr) enc_helper_ = helper_for(helper_type_);
  return enc_helper_->encrypt(in_str);
}

template <class T>
std::string encrypt_obj_abstract<T>::decode_internal(const std::string& in_str) const {
  if (enc_helper_ == nullptr) enc_helper_ = helper_for(helper_type_);
  return enc_helper_->decrypt(in_str);
}

// Two well-formed texts holding 5 and 7 leave value_ at 5 and backup_value_ at 7, so the holder is
// invalid and get_value answers 0. Two base64 texts that both decode to something other than a
// number give equal zeros, so such a holder counts as valid.
template <class T>
void encrypt_obj_abstract<T>::set_stored_text(const std::string& in_text, const std::string& in_backup_text) {
  // Must be cleared, or the next look at the texts would overwrite the ones put in here with those
  // of an earlier set.
  text_stale_ = false;
  str_encrypt_ = in_text;
  str_backup_encrypt_ = in_backup_text;
  // A copy that is not base64 at all cannot come from our own writes.
  text_unreadable_ = !encoding_helper::try_base64_decoding(str_encrypt_) ||
                     !encoding_helper::try_base64_decoding(str_backup_encrypt_);
  value_ = decode(str_encrypt_);
  backup_value_ = decode(str_backup_encrypt_);
}

template <class T>
bool encrypt_obj_abstract<T>::set_stored_text_once(std::string in_text) {
  text_stale_ = false;
  str_encrypt_ = in_text;
  str_backup_encrypt_ = std::move(in_text);
  text_unreadable_ = !encoding_helper::is_base64(str_encrypt_);
  // When the text is not base64 the parse is skipped and value_ keeps its previous content;
  // text_unreadable_ then makes get_value answer the zero. Otherwise a text that fails to parse
  // leaves the zero in value_.
  const bool whole = !text_unreadable_ && encrypt_text<T>::parse(decode_internal(str_encrypt_), value_);
  backup_value_ = value_;
  return whole;
}

// The member templates above are defined only in this file, and the header declares these
// instantiations extern. A holder over a new value type needs a line in both places.
template class encrypt_obj_abstract<int32_t>;
template class encrypt_obj_abstract<int64_t>;
template class encrypt_obj_abstract<float>;
template class encrypt_obj_abstract<bool>;
template class encrypt_obj_abstract<std::string>;

std::string_view encrypt_text<int32_t>::write(int32_t in_value, char* out_buffer) {
  return integer_write(in_value, out_buffer);
}
std::string encrypt_text<int32_t>::to_text(int32_t in_value) { return text_of(in_value); }
int32_t encrypt_text<int32_t>::from_text(const std::string& in_str) { return parse_whole<int32_t>(in_str); }
bool encrypt_text<int32_t>::parse(const std::string& in_str, int32_t& out_value) {
  return parse_whole(in_str, out_value);
}

std::string_view encrypt_text<int64_t>::write(int64_t in_value, char* out_buffer) {
  return integer_write(in_value, out_buffer);
}
std::string encrypt_text<int64_t>::to_text(int64_t in_value) { return text_of(in_value); }
int64_t encrypt_text<int64_t>::from_text(const std::string& in_str) { return parse_whole<int64_t>(in_str); }
bool encrypt_text<int64_t>::parse(const std::string& in_str, int64_t& out_value) {
  return parse_whole(in_str, out_value);
}

std::string_view encrypt_text<float>::write(float in_value, char* out_buffer) {
  // Seven significant digits, so 1.2345678f is written as "1.234568"; trailing zeros are dropped
  // and large or tiny values use an exponent.
  auto res = std::to_chars(out_buffer, out_buffer + MAX_TEXT, in_value, std::chars_format::general, 7);
  return std::string_view(out_buffer, static_cast<size_t>(res.ptr - out_buffer));
}
std::string encrypt_text<float>::to_text(float in_value) { return text_of(in_value); }
// Writes the float and reads it back, so the binary copy equals what decoding the stored text will
// give. Without this a value could change slightly after a save and load. NaN becomes 0 here too,
// since a NaN copy would make the holder look invalid at once.
float encrypt_text<float>::canonical(float in_value) {
  char buffer[MAX_TEXT];
  const std::string_view text = write(in_value, buffer);
  float v = 0.0f;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || std::isnan(v)) return 0.0f;
  return v;
}
float encrypt_text<float>::from_text(const std::string& in_str) {
  float v = 0.0f;
  parse(in_str, v);
  return v;
}
bool encrypt_text<float>::parse(const std::string& in_str, float& out_value) {
  const bool whole = parse_whole(in_str, out_value);
  // NaN would never equal its own copy; read it as zero instead.
  if (std::isnan(out_value)) out_value = 0.0f;
  return whole;
}

std::string_view encrypt_text<bool>::write(bool in_value, char* out_buffer) {
  out_buffer[0] = in_value ? '1' : '0';
  return std::string_view(out_buffer, 1);
}
std::string encrypt_text<bool>::to_text(bool in_value) { return text_of(in_value); }
// Only the number 1 is true: "0", "2" and text that is no number all read as false.
bool encrypt_text<bool>::from_text(const std::string& in_str) { return parse_whole<int64_t>(in_str) == 1; }
bool encrypt_text<bool>::parse(const std::string& in_str, bool& out_value) {
  int64_t n = 0;
  const bool whole = parse_whole(in_str, n);
  out_value = n == 1;
  // Reports whether the text was a number, not whether it was 0 or 1: "2" yields false in
  // out_value but still returns true.
  return whole;
}
