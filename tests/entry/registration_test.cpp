// The shared object registers a drawing class for every section and view class of the kind
// table, so no element kind that has a class silently draws nothing.
#include <gtest/gtest.h>

#include "core/kinds.h"
#include "entry/guard.h"

namespace {

TEST(RegistrationTest, EverySectionClassHasItsDrawingClass) {
  entry::RegisterClassesOnce();
  for (size_t i = 1; i < core::kSectionClassCount; ++i) {
    EXPECT_TRUE(core::SectionClassRegistered(static_cast<core::SectionClass>(i)))
        << "section class " << i << " is not registered";
  }
}

TEST(RegistrationTest, EveryViewClassHasItsDrawingClass) {
  entry::RegisterClassesOnce();
  for (size_t i = 1; i < core::kViewClassCount; ++i) {
    EXPECT_TRUE(core::ViewClassRegistered(static_cast<core::ViewClass>(i)))
        << "view class " << i << " is not registered";
  }
}

}  // namespace
