// Shared set-up of the stand-in host tests: a fresh document per test and sheet-geometry helpers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "host/api.h"
#include "host/document.h"

namespace host_test {

// A fresh sheet with the shaft's view (state 3, scale 1 at the sheet origin) current.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetSettings();
    host::NewShaftDocument(/*type=*/1);
  }
  void TearDown() override { host::RestoreMatrixDepth(0); }
};

inline double Dist(host::geom::Pt a, host::geom::Pt b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A private scratch folder for files a test writes, removed with the object.
class ScratchDir {
 public:
  ScratchDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("shaft-host-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::string str() const { return path_.string(); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};

}  // namespace host_test
