// The centre-hole view: the detail circles of each form from the last matching table row, the
// threaded forms' arc and minor-diameter outline, the forms without a letter, and the table
// faults that end the call.
#include "views/centre_hole.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "host/document.h"
#include "platform/dbf_table.h"
#include "tests/support/dbf_fixture.h"
#include "tests/support/degenerate_curves.h"
#include "tests/support/shaft_builder.h"
#include "tests/support/view_fixture.h"

namespace views {
namespace {

using core::ViewSide;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testsupport::DbfColumn;
using testsupport::DbfRow;
using testsupport::Words;

constexpr double kTol = 1e-9;

std::vector<DbfColumn> CentreHoleColumns() {
  std::vector<DbfColumn> columns{{"D", DbfColumn::Type::Number}, {"TYPE", DbfColumn::Type::Text}};
  for (const char* name : {"D1", "D2", "D3", "L", "L1", "L2", "L3", "R", "P_TH_FH"}) {
    columns.push_back({name, DbfColumn::Type::Number});
  }
  return columns;
}

// D, TYPE, D1, D2, D3, then L to R as 1, and P_TH_FH.
DbfRow Row(double d, const char* type, double d1, double d2, double d3, double pitch = 0) {
  return DbfRow{d, std::string(type), d1, d2, d3, 1.0, 1.0, 1.0, 1.0, 1.0, pitch};
}

// What a view drew into the bore result: main-line circles, thin arcs (radii ascending).
using Figure = testsupport::CirclesAndArcs;

class CentreHoleView : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::WriteDbf(
        env.Folder() / "sh_bs016.dbf", CentreHoleColumns(),
        {Row(10, "A", 4, 0, 0), Row(10, "B", 4, 8.5, 0), Row(10, "T", 4, 0, 9),
         Row(10, "R", 3, 0, 0), Row(10, "F", 8, 10.5, 0, 1.5), Row(10, "H", 8, 10.5, 12, 1.5),
         Row(10, "C", 5, 0, 0), Row(10, "E", 4, 8, 0), Row(12, "A", 5, 0, 0),
         // The later of two equal keys wins.
         Row(12, "A", 6, 0, 0), Row(12, "a", 7, 0, 0)});
  }
  Figure Run(ViewSide side, const std::string& words, uint8_t boreVisibility = 1) {
    core::TViewContext context = testsupport::MakeViewContext(side);
    context.BoreVisibility = boreVisibility;
    core::TShaftElement element;
    element.Kind = 5;
    element.ParamText = words;
    TCentHoleView(context, core::TGenerateConfig{}, element);
    EXPECT_EQ(context.SkipFlag, 0);
    EXPECT_EQ(context.MaxDiameterLeft + context.MaxDiameterRight, 0.0);  // a bore keeps none
    EXPECT_THAT(host::CheckDocument(), ElementsAre());
    testsupport::ExpectNoDegenerateCurves();
    return testsupport::CirclesAndThreeQuarterArcs(testsupport::BoreResultOf(context, side));
  }

  testsupport::ViewRunEnvironment env;
};

struct FormCase {
  const char* name;
  std::string words;  // 1 D, 3 form code
  std::vector<double> circles;
  std::vector<double> arcs;
};
void PrintTo(const FormCase& c, std::ostream* os) {
  *os << c.name;
}

class CentreHoleForms : public CentreHoleView, public testing::WithParamInterface<FormCase> {};

TEST_P(CentreHoleForms, DetailCirclesAndOutline) {
  const FormCase& c = GetParam();
  for (const ViewSide side : {ViewSide::Left, ViewSide::Right}) {
    SCOPED_TRACE(side == ViewSide::Left ? "left" : "right");
    host::NewShaftDocument(/*type=*/1);
    const Figure f = Run(side, c.words);
    EXPECT_THAT(f.circles, Pointwise(DoubleNear(kTol), c.circles));
    EXPECT_THAT(f.arcs, Pointwise(DoubleNear(kTol), c.arcs));
  }
}

// The threaded forms' hole: 10 - 2 x 1.5 x 0.54126 = 8.37622.
constexpr double kThreadHole = (10 - 2 * 1.5 * 0.54126) / 2;
INSTANTIATE_TEST_SUITE_P(
    Views, CentreHoleForms,
    testing::Values(FormCase{"A", Words({0, 10, 0, 1}), {2, 5}, {}},
                    FormCase{"B", Words({0, 10, 0, 2}), {2, 4.25, 5}, {}},
                    FormCase{"T", Words({0, 10, 0, 3}), {2, 4.5, 5}, {}},
                    FormCase{"R", Words({0, 10, 0, 4}), {1.5, 5}, {}},
                    FormCase{"F", Words({0, 10, 0, 5}), {4, kThreadHole, 5.25}, {5}},
                    FormCase{"H", Words({0, 10, 0, 6}), {4, kThreadHole, 5.25, 6}, {5}},
                    FormCase{"C", Words({0, 10, 0, 7}), {2.5, 5}, {}},
                    FormCase{"E", Words({0, 10, 0, 8}), {2, 4, 5}, {}},
                    // Letters compare case-sensitively: the lower-case row after them is no match.
                    FormCase{"LastOfEqualRows", Words({0, 12, 0, 1}), {3, 6}, {}},
                    FormCase{"NoForm", Words({0, 10, 0, 0}), {5}, {}},
                    FormCase{"FormBeyondTheLetters", Words({0, 10, 0, 9}), {5}, {}},
                    // A size with no row of its form makes no figure: the end face shows
                    // nothing of the hole, in both views (the section draws none either).
                    FormCase{"NoRow", Words({0, 14, 0, 1}), {}, {}},
                    FormCase{"NoRowOfTheForm", Words({0, 12, 0, 2}), {}, {}},
                    FormCase{"NoRowThreaded", Words({0, 14, 0, 5}), {}, {}},
                    FormCase{"NoRowThreadedH", Words({0, 14, 0, 6}), {}, {}},
                    // No form and no diameter: no outline of radius 0.
                    FormCase{"NoFormNoDiameter", Words({0, 0, 0, 0}), {}, {}}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST_F(CentreHoleView, RightViewAfterTheMarkerNoDrawsNothing) {
  const Figure f = Run(ViewSide::Right, Words({0, 10, 0, 2}), /*boreVisibility=*/2);
  EXPECT_THAT(f.circles, IsEmpty());
  EXPECT_THAT(host::Objects(host::objtype::kCircle), IsEmpty());
  // The left view has no such test.
  host::NewShaftDocument(/*type=*/1);
  EXPECT_THAT(Run(ViewSide::Left, Words({0, 10, 0, 2}), /*boreVisibility=*/2).circles,
              Pointwise(DoubleNear(kTol), {2.0, 4.25, 5.0}));
}

// Every one of the nine fields is read from a matching row; a table without one ends the call,
// as does a table that cannot be opened.
TEST_F(CentreHoleView, TableFaultsEndTheCall) {
  core::TShaftElement element;
  element.Kind = 5;
  element.ParamText = Words({0, 10, 0, 1});
  std::vector<DbfColumn> columns = CentreHoleColumns();
  columns.pop_back();
  DbfRow row = Row(10, "A", 4, 0, 0);
  row.pop_back();
  testsupport::WriteDbf(env.Folder() / "sh_bs016.dbf", columns, {row});
  core::TViewContext context = testsupport::MakeViewContext(ViewSide::Left);
  EXPECT_THROW(TCentHoleView(context, core::TGenerateConfig{}, element), platform::TableError);
  std::filesystem::remove(env.Folder() / "sh_bs016.dbf");
  EXPECT_THROW(TCentHoleView(context, core::TGenerateConfig{}, element), platform::TableError);
}

TEST_F(CentreHoleView, BuiltTable) {
  std::filesystem::copy_file(std::filesystem::path(SHAFT_BUILD_DATA_DIR) / "sh_bs016.dbf",
                             env.Folder() / "sh_bs016.dbf",
                             std::filesystem::copy_options::overwrite_existing);
  // ГОСТ 14034 form B for 10 mm: D1 21.2, D2 28.
  EXPECT_THAT(Run(ViewSide::Left, Words({0, 10, 0, 2})).circles,
              Pointwise(DoubleNear(kTol), {5.0, 10.6, 14.0}));
}

}  // namespace
}  // namespace views
