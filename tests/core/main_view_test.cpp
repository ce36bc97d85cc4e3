// The main view: the first view in the shaft's view state of a sheet document, none in a
// fragment.
#include "core/main_view.h"

#include <gtest/gtest.h>

#include "host/document.h"

namespace {

TEST(MainView, FirstViewInTheShaftsStateOfASheet) {
  for (const int32_t type : {1, 2}) {
    SCOPED_TRACE(type);
    host::ResetDocument(type);
    host::AddView({/*state=*/0, 0, 0, 1, 0, "Other"});
    const host::ViewRef shaftView = host::AddView({/*state=*/3, 0, 0, 0.5, 0, "Shaft"});
    host::AddView({/*state=*/3, 0, 0, 1, 0, "Later"});
    const core::TMainView found = core::FindMainView();
    EXPECT_EQ(found.View, shaftView);
    EXPECT_FALSE(found.Fragment);
  }
}

TEST(MainView, NoneInAFragmentOrWithoutAShaftView) {
  host::NewShaftDocument(/*type=*/3);
  EXPECT_EQ(core::FindMainView().View, 0);
  EXPECT_TRUE(core::FindMainView().Fragment);
  host::ResetDocument(1);
  host::AddView({/*state=*/0, 0, 0, 1, 0, "Other"});
  EXPECT_EQ(core::FindMainView().View, 0);
  EXPECT_FALSE(core::FindMainView().Fragment);
}

}  // namespace
