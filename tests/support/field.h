// Reading a field of a packed byte block by value. The assertion macros bind their arguments to
// const references, and a reference to an unaligned field is undefined: pass Field(block.x).
#pragma once

namespace testsupport {

template <class T>
T Field(T value) {
  return value;
}

}  // namespace testsupport
