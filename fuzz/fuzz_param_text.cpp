// Fuzz target: parameter text and the number and text conversions on arbitrary bytes. Besides
// memory errors it checks that an accepted real is finite and is exactly what the C library's
// correctly rounded parser reads, and that no routine returns more than 255 characters.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/param_text.h"
#include "core/text.h"
#include "core/utf8.h"

namespace {

// Feeds one input as text to the parameter parser, the number conversions and the text routines in
// turn. Check aborts the process when a result breaks a rule, so the fuzzer records the input as a
// crash.
void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  for (const int limit : {core::kParamLimit, core::kNeighbourParamLimit, 2}) {
    const core::TParamValues values = core::ParseParamText(text, limit);
    for (size_t i = 0; i < values.size(); ++i) {
      const core::TParamValue& v = values[i];
      // Slots from the limit on must stay empty: with limit 2, values[2] and later ones.
      Check(i < static_cast<size_t>(limit) || v.IsEmpty());
      switch (v.GetType()) {
        case core::TParamValue::Type::Empty:
        case core::TParamValue::Type::Integer:
          Check(std::isfinite(v.AsReal()));
          break;
        case core::TParamValue::Type::Real:
          Check(std::isfinite(v.AsReal()));
          try {
            // A real may refuse to become an integer, but only with ConversionError; another
            // exception would escape and end the run.
            v.AsInteger();
          } catch (const core::ConversionError&) {
          }
          break;
        case core::TParamValue::Type::Text:
          try {
            v.AsReal();
            // Reached only if AsReal did not throw, which is a failure for text.
            Check(false);
          } catch (const core::ConversionError&) {
          }
          break;
      }
    }
  }

  double real;
  if (core::TextToFloatOk(text, real)) {
    Check(std::isfinite(real));
    std::string c_text(text);
    // The first comma becomes a point for strtod, so "1,5" is compared as "1.5".
    if (c_text.find(',') != std::string::npos) c_text[c_text.find(',')] = '.';
    // strtod stops at a NUL, so the comparison would cover only the front of such a text.
    Check(c_text.find('\0') == std::string::npos);
    Check(real == std::strtod(c_text.c_str(), nullptr));
  }
  int32_t integer;
  if (core::TextToIntOk(text, integer)) {
    // E is also a hexadecimal digit: "$1E" may be accepted, while accepting "1E" aborts.
    Check(text.find_first_of(".,eE") == std::string_view::npos || text.find('$') != text.npos ||
          text.find_first_of("xX") != text.npos);
  }

  for (const std::string& out :
       {core::TrimText(text), core::TrimTextLeft(text), core::TrimTextRight(text),
        core::CommaToPoint(text), core::FloatTextForDisplay(text), core::CutText(text)}) {
    Check(core::utf8::CountCodePoints(out) <= core::kTextBufferLength);
  }
  // The first eight bytes serve as a raw double, so NaN and infinities reach FloatToText too.
  if (size >= 8) {
    double value;
    std::memcpy(&value, data, sizeof value);
    Check(core::utf8::CountCodePoints(core::FloatToText(value)) <= core::kTextBufferLength);
  }
  // These results are not checked, the calls only have to run cleanly; the start position is 0 to
  // 6.
  core::CharPosFrom(text, U'#', static_cast<int32_t>(size % 7));
  core::SameTextNoCase(text, core::TrimText(text));
  return 0;
}
