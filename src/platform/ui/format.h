#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace cw {

// The one formatter of every number shown to the player.
//
// Number formats (case-insensitive letter, optional digit count):
//   "n0", "n2"  thousands separators, that many decimals (default 2)
//   "f0", "f2"  no separators, that many decimals (default 2)
//   "d", "d3"   whole number, zero-padded to that many digits
//   "" or "g"   shortest text that reads back as the same number
// Custom formats: '0' digit or zero, '#' digit if significant ("#" of 0 is empty), '.' decimal
// point (left out when no decimals follow: "0." of 59.7 is "60"), ',' between integer digits for
// thousands separators (or before the point / at the end: divide by 1000), '%' percent,
// 'quoted' or \escaped literals; anything else is copied.
// Composite patterns: "{0:0.0} ms ({1:0.} fps)", "{0:00}:{1:00}:{2:000}", "{0,6:n0}" (width;
// negative aligns left), "{{" and "}}" for braces.
//
// Rounding: to nearest with halves to even, on the exact value of the number passed (a float
// stays the float it is: "n2" of 1.005f is "1.00", since 1.005f is 1.00499999...). 12.5 -> "12",
// 13.5 -> "14", -2.5 -> "-2". A result that rounds to zero has no minus sign.
// A malformed pattern or a missing argument is logged once and shown as written.
class FormatArg {
 public:
  enum class Kind { Integer, Double, Float, Text };
  FormatArg(int v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(long v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(long long v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(unsigned v) : kind_(Kind::Integer), integer_(v) {}
  FormatArg(unsigned long v) : kind_(Kind::Integer), integer_(static_cast<int64_t>(v)) {}
  FormatArg(unsigned long long v) : kind_(Kind::Integer), integer_(static_cast<int64_t>(v)) {}
  FormatArg(float v) : kind_(Kind::Float), real_(v) {}
  FormatArg(double v) : kind_(Kind::Double), real_(v) {}
  FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
  FormatArg(const char* v) : kind_(Kind::Text), text_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}

  // Appends this argument in `format`.
  void AppendTo(std::string& out, std::string_view format) const;

 private:
  Kind kind_;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string_view text_;
};

void AppendNumber(std::string& out, double value, std::string_view format);
void AppendNumber(std::string& out, float value, std::string_view format);
void AppendNumber(std::string& out, int64_t value, std::string_view format);
void AppendFormat(std::string& out, std::string_view pattern, std::initializer_list<FormatArg> args);

inline std::string FormatNumber(double value, std::string_view format) {
  std::string s;
  AppendNumber(s, value, format);
  return s;
}
inline std::string FormatNumber(float value, std::string_view format) {
  std::string s;
  AppendNumber(s, value, format);
  return s;
}
inline std::string FormatNumber(int64_t value, std::string_view format) {
  std::string s;
  AppendNumber(s, value, format);
  return s;
}
inline std::string FormatNumber(int value, std::string_view format) {
  return FormatNumber(static_cast<int64_t>(value), format);
}

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  std::string s;
  AppendFormat(s, pattern, {FormatArg(args)...});
  return s;
}
// Reuses `out`'s storage: labels rewritten every frame need not allocate.
template <typename... Args>
void FormatTo(std::string& out, std::string_view pattern, const Args&... args) {
  out.clear();
  AppendFormat(out, pattern, {FormatArg(args)...});
}

}  // namespace cw
