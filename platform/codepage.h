// Code page conversion at the file boundaries: Windows-1251 (the dictionary) and 866 (dBase
// string fields) to and from the program's UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Bytes with no character in the code page become "?".
std::string Cp1251ToUtf8(std::string_view text);
std::string Cp866ToUtf8(std::string_view text);
// Characters the code page lacks, and bytes that are not UTF-8, become "?".
std::string Utf8ToCp1251(std::string_view text);
std::string Utf8ToCp866(std::string_view text);

}  // namespace platform
