// Code page conversion with iconv; a failed character is replaced, never the whole text lost.
#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace platform {
namespace {

std::string Convert(std::string_view text, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(std::string("no code page conversion from ") + from + " to " + to);
  }
  std::string out;
  out.reserve(text.size() * 2);
  char* in = const_cast<char*>(text.data());
  size_t in_left = text.size();
  char buffer[512];
  while (in_left > 0) {
    char* dst = buffer;
    size_t dst_left = sizeof buffer;
    const size_t rc = iconv(cd, &in, &in_left, &dst, &dst_left);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: one byte (or the rest of a cut sequence) has no character; skip the
    // byte, or the whole UTF-8 sequence it starts, and write "?".
    out.push_back('?');
    size_t skip = 1;
    const auto lead = static_cast<unsigned char>(*in);
    if (std::string_view(from) == "UTF-8") {
      if (lead >= 0xF0)
        skip = 4;
      else if (lead >= 0xE0)
        skip = 3;
      else if (lead >= 0xC0)
        skip = 2;
      // Do not swallow bytes that do not continue the sequence.
      for (size_t i = 1; i < skip; ++i) {
        if (i >= in_left || (static_cast<unsigned char>(in[i]) & 0xC0) != 0x80) {
          skip = i;
          break;
        }
      }
    }
    if (skip > in_left) skip = in_left;
    in += skip;
    in_left -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view text) {
  return Convert(text, "UTF-8", "CP1251");
}
std::string Cp866ToUtf8(std::string_view text) {
  return Convert(text, "UTF-8", "CP866");
}
std::string Utf8ToCp1251(std::string_view text) {
  return Convert(text, "CP1251", "UTF-8");
}
std::string Utf8ToCp866(std::string_view text) {
  return Convert(text, "CP866", "UTF-8");
}

}  // namespace platform
