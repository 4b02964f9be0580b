/*
 * Writes numbers as text in letter formats or custom placeholder formats, and fills patterns with
 * numbered arguments. Number arguments and AppendNumber meet in AppendAny, which tries
 * ParseStandard first and treats the rest as custom. Outside the shortest form, a number is
 * rounded once into a Decimal, and the append functions then only place its digits. A custom
 * format is walked first for its layout, since the decimals and scaling must be known before
 * rounding. A Decimal's digit views point into the caller's DigitBuffer, which must outlive it.
 */
#include "platform/ui/format.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"

namespace cw {

namespace {

constexpr int kMaxDecimals = 30;

// A number rounded to a fixed count of decimals, as digits.
struct Decimal {
  bool negative = false;
  // Kept empty for zero so that "#" can print nothing; the standard formats put the "0" back.
  std::string_view integer;   // without leading zeros; empty when the integer part is zero
  std::string_view fraction;  // exactly the requested count of digits
  std::string_view special;   // "NaN", "Infinity": shown as is
};

// Big enough for the integer digits of the largest double and kMaxDecimals decimals.
struct DigitBuffer {
  // The largest double has 309 integer digits; with the point and 30 decimals that makes 340.
  char text[360];
};

// True for an empty run too, which Round needs when no decimals were asked for.
bool AllZero(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }

Decimal Round(double value, int decimals, DigitBuffer& buffer) {
  Decimal d;
  if (std::isnan(value)) {
    d.special = "NaN";
    return d;
  }
  if (std::isinf(value)) {
    d.special = value < 0 ? "-Infinity" : "Infinity";
    return d;
  }
  // to_chars with a precision rounds the exact binary value, ties to even.
  auto r = std::to_chars(buffer.text, buffer.text + sizeof buffer.text, std::fabs(value), std::chars_format::fixed,
                         decimals);
  std::string_view all(buffer.text, static_cast<size_t>(r.ptr - buffer.text));
  // With zero decimals there is no point; substr(0, npos) then takes the whole text and the
  // fraction stays empty.
  size_t point = all.find('.');
  std::string_view integer = all.substr(0, point);
  d.fraction = point == std::string_view::npos ? std::string_view{} : all.substr(point + 1);
  size_t first = integer.find_first_not_of('0');
  d.integer = first == std::string_view::npos ? std::string_view{} : integer.substr(first);
  // The sign is judged after rounding: at two decimals -0.004 becomes 0.00 without a minus, while
  // -0.006 becomes -0.01.
  d.negative = std::signbit(value) && !(d.integer.empty() && AllZero(d.fraction));
  return d;
}

Decimal Round(int64_t value, int decimals, DigitBuffer& buffer) {
  Decimal d;
  // Negated as unsigned, because the smallest int64_t has no positive counterpart and negating it
  // as signed would overflow.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  auto r = std::to_chars(buffer.text, buffer.text + 24, magnitude);
  d.integer =
      magnitude == 0 ? std::string_view{} : std::string_view(buffer.text, static_cast<size_t>(r.ptr - buffer.text));
  // The digits take at most 20 characters, so the zeros at offset 32 cannot overlap them. Both
  // views share the one buffer.
  char* zeros = buffer.text + 32;
  std::memset(zeros, '0', static_cast<size_t>(decimals));
  d.fraction = std::string_view(zeros, static_cast<size_t>(decimals));
  d.negative = value < 0;
  return d;
}

void AppendGrouped(std::string& out, std::string_view digits, bool group) {
  if (digits.empty()) digits = "0";
  for (size_t i = 0; i < digits.size(); ++i) {
    out.push_back(digits[i]);
    // Counts the digits still to come: 1234567 gets a comma after the 1 (6 left) and after the 4
    // (3 left).
    size_t left = digits.size() - 1 - i;
    if (group && left > 0 && left % 3 == 0) out.push_back(',');
  }
}

// "n2", "F0", "d3", "g": a letter and an optional digit count; false if `format` is custom.
bool ParseStandard(std::string_view format, char& letter, int& digits) {
  if (format.empty()) {
    letter = 'g';
    // -1 means no count was given; each letter then applies its own default.
    digits = -1;
    return true;
  }
  // Setting this bit lowercases an ASCII letter and leaves '0' and '#' as they are, so those go on
  // to the custom path.
  char c = static_cast<char>(format[0] | 0x20);
  if (c < 'a' || c > 'z') return false;
  int n = -1;
  if (format.size() > 1) {
    auto r = std::from_chars(format.data() + 1, format.data() + format.size(), n);
    // The rest must be a plain count. "f2x" stops early, "f-2" parses as negative and a huge count
    // overflows, so all three are treated as custom.
    if (r.ec != std::errc{} || r.ptr != format.data() + format.size() || n < 0) return false;
  }
  letter = c;
  digits = n;
  return letter == 'n' || letter == 'f' || letter == 'd' || letter == 'g';
}

void AppendStandard(std::string& out, const Decimal& d, char letter) {
  if (!d.special.empty()) {
    out.append(d.special);
    return;
  }
  if (d.negative) out.push_back('-');
  AppendGrouped(out, d.integer, letter == 'n');
  if (!d.fraction.empty()) {
    out.push_back('.');
    out.append(d.fraction);
  }
}

// The sign is not counted in the width: -5 with "d3" is "-005". Callers round to no decimals
// first, so the fraction is not looked at.
void AppendPadded(std::string& out, const Decimal& d, int width) {
  if (d.negative) out.push_back('-');
  std::string_view digits = d.integer.empty() ? std::string_view("0") : d.integer;
  for (int i = static_cast<int>(digits.size()); i < width; ++i) out.push_back('0');
  out.append(digits);
}

// What a custom format asks for, found in one pass before any digit is written.
struct CustomLayout {
  int integerPlaceholders = 0;  // '0' and '#' before the point
  // "#,##0" needs 1 digit, "#00" needs 2 and "0##" needs 3, as each placeholder after the first
  // '0' counts.
  int minimumInteger = 0;       // placeholders from the first '0' before the point
  int decimals = 0;             // placeholders after the point
  bool group = false;
  int thousandsScale = 0;  // commas that divide by 1000
  bool percent = false;
};

// Calls `literal(text)` for literal runs and `symbol(char, inFraction)` for format characters.
template <typename Literal, typename Symbol>
bool WalkCustom(std::string_view format, Literal&& literal, Symbol&& symbol) {
  // A false result comes only after the callbacks have run for the earlier characters. ReadLayout
  // therefore checks the format first, and AppendCustom is reached only when that walk succeeded.
  bool fraction = false;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '\'' || c == '"') {
      size_t end = format.find(c, i + 1);
      if (end == std::string_view::npos) return false;
      literal(format.substr(i + 1, end - i - 1));
      i = end;
    } else if (c == '\\') {
      if (i + 1 >= format.size()) return false;
      literal(format.substr(++i, 1));
    } else if (c == '0' || c == '#' || c == ',' || c == '%' || (c == '.' && !fraction)) {
      // The point itself is reported as not in the fraction. A second point falls through to the
      // literals.
      symbol(c, fraction);
      if (c == '.') fraction = true;
    } else {
      literal(format.substr(i, 1));
    }
  }
  return true;
}

bool ReadLayout(std::string_view format, CustomLayout& layout) {
  bool seenZero = false;
  bool digitBeforeComma = false;
  int pendingCommas = 0;  // commas since the last integer placeholder
  bool ok = WalkCustom(
      format, [](std::string_view) {},
      [&](char c, bool inFraction) {
        if (c == '%') {
          layout.percent = true;
        } else if (c == ',') {
          // Whether a comma groups or scales depends on what follows, so it waits here. In
          // "#,##0,," the first meets another placeholder and turns grouping on, while the last
          // two reach the end and divide by 1000 twice: 12345678 is shown as "12".
          if (!inFraction && digitBeforeComma) ++pendingCommas;
        } else if (c == '.') {
          layout.thousandsScale += pendingCommas;
          pendingCommas = 0;
        } else if (inFraction) {
          ++layout.decimals;
        } else {
          if (pendingCommas > 0) layout.group = true;
          pendingCommas = 0;
          ++layout.integerPlaceholders;
          seenZero = seenZero || c == '0';
          if (seenZero) ++layout.minimumInteger;
          digitBeforeComma = true;
        }
      });
  layout.thousandsScale += pendingCommas;
  layout.decimals = std::min(layout.decimals, kMaxDecimals);
  return ok;
}

void AppendCustom(std::string& out, const Decimal& d, std::string_view format, const CustomLayout& layout) {
  if (!d.special.empty()) {
    out.append(d.special);
    return;
  }
  // Integer digits padded to the minimum; any extra ones go out at the first placeholder.
  std::string_view digits = d.integer;
  // "000" of 7 has one digit and two of padding, giving "007". "#" of 0 has neither, so nothing is
  // written.
  int padding = std::max(0, layout.minimumInteger - static_cast<int>(digits.size()));
  int total = static_cast<int>(digits.size()) + padding;
  auto digitAt = [&](int i) { return i < padding ? '0' : digits[static_cast<size_t>(i - padding)]; };
  auto emitDigit = [&](int i) {
    out.push_back(digitAt(i));
    // Padding zeros are grouped as well: "0,000" of 12 is "0,012".
    int left = total - 1 - i;
    if (layout.group && left > 0 && left % 3 == 0) out.push_back(',');
  };
  size_t lastSignificant = d.fraction.find_last_not_of('0');
  int significantDecimals = lastSignificant == std::string_view::npos ? 0 : static_cast<int>(lastSignificant) + 1;
  // A '#' before the last '0' still has to show, so "0.#0" requires two decimals.
  int requiredDecimals = 0;  // up to the last '0' after the point
  {
    int i = 0;
    WalkCustom(
        format, [](std::string_view) {},
        [&](char c, bool inFraction) {
          if (inFraction && (c == '0' || c == '#')) {
            ++i;
            if (c == '0') requiredDecimals = i;
          }
        });
  }
  // "0.0##" shows 1.5 as "1.5", 1.25 as "1.25" and 1 as "1.0": trailing zeros go, but not below
  // the required count.
  int shownDecimals = std::max(requiredDecimals, std::min(significantDecimals, layout.decimals));

  if (d.negative) out.push_back('-');
  int placeholder = 0;
  int fractionIndex = 0;
  WalkCustom(
      format, [&](std::string_view text) { out.append(text); },
      [&](char c, bool inFraction) {
        if (c == '%') {
          out.push_back('%');
        } else if (c == '.') {
          // With no placeholder before the point, the integer digits go out here: ".00" of 12.3 is
          // "12.30", and of 0.5 is ".50".
          if (layout.integerPlaceholders == 0)
            for (int i = 0; i < total; ++i) emitDigit(i);
          if (shownDecimals > 0) out.push_back('.');
        } else if (c == ',') {
          // grouping or scaling only
        } else if (!inFraction) {
          // Digits are aligned to the right. With "000-0000", 12345678 has 8 digits for 7
          // placeholders, so the first slot is 1 and digit 0 goes out ahead of it: "1234-5678". A
          // negative slot is a '#' with no digit to show.
          int slot = total - (layout.integerPlaceholders - placeholder);  // digit index of this placeholder
          if (placeholder == 0)
            for (int i = 0; i < slot; ++i) emitDigit(i);
          if (slot >= 0) emitDigit(slot);
          ++placeholder;
        } else {
          if (fractionIndex < shownDecimals) out.push_back(d.fraction[static_cast<size_t>(fractionIndex)]);
          ++fractionIndex;
        }
      });
}

template <typename Number>
void AppendAny(std::string& out, Number value, std::string_view format, bool isFloat) {
  DigitBuffer buffer;
  char letter;
  int digits;
  if (ParseStandard(format, letter, digits)) {
    if (letter == 'g') {
      char text[64];
      std::to_chars_result r;
      if constexpr (std::is_floating_point_v<Number>) {
        if (std::isnan(value)) return out.append("NaN"), void();
        if (std::isinf(value)) return out.append(value < 0 ? "-Infinity" : "Infinity"), void();
        // The float was widened to double on its way here. Narrowing it back gives "0.1" for 0.1f,
        // where the double would print its longer digits.
        r = isFloat ? std::to_chars(text, text + sizeof text, static_cast<float>(value))
                    : std::to_chars(text, text + sizeof text, value);
      } else {
        r = std::to_chars(text, text + sizeof text, value);
      }
      // to_chars writes a small exponent letter; 1e+20 is shown as "1E+20".
      for (char* p = text; p < r.ptr; ++p) out.push_back(*p == 'e' ? 'E' : *p);
      return;
    }
    if (letter == 'd') {
      Decimal d;
      if constexpr (std::is_floating_point_v<Number>) {
        d = Round(static_cast<double>(value), 0, buffer);
      } else {
        d = Round(value, 0, buffer);
      }
      if (!d.special.empty()) return out.append(d.special), void();
      return AppendPadded(out, d, digits);
    }
    // Integers take this path too, with zeros for decimals: 5 with "n2" is "5.00".
    int decimals = std::min(digits < 0 ? 2 : digits, kMaxDecimals);
    return AppendStandard(out, Round(value, decimals, buffer), letter);
  }
  CustomLayout layout;
  if (!ReadLayout(format, layout)) {
    LogOnce(LogLevel::Warning, format, "malformed number format \"{}\" (an unclosed quote or a trailing \\)", format);
    out.append(format);
    return;
  }
  if (layout.percent || layout.thousandsScale > 0) {
    // Scaling goes through double and comes before rounding: 0.125 with "0.0%" becomes 12.5, then
    // "12.5%". Without scaling, an integer keeps all its digits through the int64_t Round below.
    double scaled = static_cast<double>(value);
    if (layout.percent) scaled *= 100;
    for (int i = 0; i < layout.thousandsScale; ++i) scaled /= 1000;
    return AppendCustom(out, Round(scaled, layout.decimals, buffer), format, layout);
  }
  AppendCustom(out, Round(value, layout.decimals, buffer), format, layout);
}

}  // namespace

void AppendNumber(std::string& out, double value, std::string_view format) { AppendAny(out, value, format, false); }
// Widening to double is exact, so rounding still sees the float's own value; the flag matters only
// to the shortest form.
void AppendNumber(std::string& out, float value, std::string_view format) {
  AppendAny(out, static_cast<double>(value), format, true);
}
void AppendNumber(std::string& out, int64_t value, std::string_view format) { AppendAny(out, value, format, false); }

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
  switch (kind_) {
    case Kind::Integer:
      return AppendAny(out, integer_, format, false);
    case Kind::Double:
      return AppendAny(out, real_, format, false);
    case Kind::Float:
      return AppendAny(out, real_, format, true);
    case Kind::Text:
      // Text ignores the format; only the width in the pattern applies to it.
      out.append(text_);
      return;
  }
}

void AppendFormat(std::string& out, std::string_view pattern, std::initializer_list<FormatArg> args) {
  auto fail = [&](std::string_view why) {
    LogOnce(LogLevel::Warning, pattern, "text pattern \"{}\": {}", pattern, why);
  };
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '}') {
      // "}}" gives one brace, and so does a lone one.
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
      out.push_back('}');
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    size_t end = pattern.find('}', i);
    if (end == std::string_view::npos) {
      fail("an unclosed {");
      out.append(pattern.substr(i));
      return;
    }
    std::string_view item = pattern.substr(i + 1, end - i - 1);
    std::string_view format;
    // The format is split off before the comma is looked for, so the comma in "{0:#,##0}" is not
    // taken for a width.
    if (size_t colon = item.find(':'); colon != std::string_view::npos) {
      format = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int width = 0;
    if (size_t comma = item.find(','); comma != std::string_view::npos) {
      std::string_view w = item.substr(comma + 1);
      while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
      auto r = std::from_chars(w.data(), w.data() + w.size(), width);
      // An unreadable width means no padding; the argument is still shown.
      if (r.ec != std::errc{} || r.ptr != w.data() + w.size()) width = 0;
      item = item.substr(0, comma);
    }
    int index = -1;
    auto r = std::from_chars(item.data(), item.data() + item.size(), index);
    if (r.ec != std::errc{} || r.ptr != item.data() + item.size() || index < 0 ||
        index >= static_cast<int>(args.size())) {
      fail("an argument it was not given");
      out.append(pattern.substr(i, end - i + 1));
      i = end;
      continue;
    }
    // The argument is written straight into `out` and its length measured afterwards, in bytes.
    // "{0,6:n0}" of 1234 writes the five of "1,234", then inserts one space at `start`; a negative
    // width adds the spaces behind.
    size_t start = out.size();
    args.begin()[index].AppendTo(out, format);
    size_t written = out.size() - start;
    size_t want = static_cast<size_t>(std::abs(width));
    if (written < want) {
      if (width > 0) {
        out.insert(start, want - written, ' ');
      } else {
        out.append(want - written, ' ');
      }
    }
    i = end;
  }
}

}  // namespace cw
