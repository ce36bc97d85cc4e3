// Thread undercuts: the folder and key rules of the undercut tables, the values a matching row
// gives each thread form, and the outer and inner profiles of undercut types 1 and 2.
#include "sections/thread_undercut.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "core/standard_table.h"
#include "host/api.h"
#include "sections/section_frame.h"

namespace sections {
namespace {

// The pitch key matches within this distance, strictly.
constexpr double kPitchTolerance = 0.00001;
// The undercut wall stands at 45 degrees to the axis, falling into an outer groove and rising
// into an inner one.
constexpr double kOuterWallAngle = -45.0;
constexpr double kInnerWallAngle = 45.0;
// The kind argument of tvSystemPath for the system folder.
constexpr int32_t kSystemFolderKind = 1;

const double kSqrt2 = std::sqrt(2.0);

// The lower end of a circle of radius r about (xc, yc) above z; nothing where the vertical line
// misses the circle.
std::optional<double> LowerArc(double xc, double yc, double r, double z) {
  const double h = r * r - (z - xc) * (z - xc);
  if (h < 0) return std::nullopt;
  return yc - std::sqrt(h);
}
std::optional<double> UpperArc(double xc, double yc, double r, double z) {
  const double h = r * r - (z - xc) * (z - xc);
  if (h < 0) return std::nullopt;
  return yc + std::sqrt(h);
}

// A zone that holds overrides what an earlier zone gave; an arc the cut misses gives nothing.
void Override(std::optional<double>& y, std::optional<double> zone) {
  if (zone) y = zone;
}

std::string_view Trimmed(std::string_view s) {
  // Blanks and control characters (everything up to the space) go at both ends.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// A row's width, radii and groove: (F, R, R1) of one variant of type 1.
void TakeType1(TUndercutRecord& r, double F, double R, double R1, double dg) {
  r.UndercutWidth = F;
  r.ShoulderRadius = R;
  r.WallRadius = R1;
  r.GrooveDiameter = dg;
}

// The values of the matching row for the key; false when the row gives none.
bool TakeRow(const core::TTableRow& row, const TUndercutKey& key, TUndercutRecord& r) {
  const auto f = [&row](std::string_view name) { return row.FieldAsFloat(name); };
  switch (key.Form) {
    case ThreadForm::Metric: {
      const double dg = key.Inner ? key.Diameter + f("DF") : key.Diameter - f("DF");
      if (key.Type == kUndercutType1 && key.Variant == kVariantNormal) {
        if (f("NF") == 0) return false;
        TakeType1(r, f("NF"), f("NR"), f("NR1"), dg);
        return true;
      }
      if (key.Type == kUndercutType1 && key.Variant == kVariantNarrow) {
        if (f("UF") == 0) return false;
        TakeType1(r, f("UF"), f("UR"), f("UR1"), dg);
        return true;
      }
      if (key.Type == kUndercutType2) {
        if (f("F_2") == 0) return false;
        r.UndercutWidth = f("F_2");
        r.BlendRadius = f("R2_2");
        r.GrooveDiameter = dg;
        return true;
      }
      return false;
    }
    case ThreadForm::Pipe: {
      // The pipe tables hold the groove diameter itself.
      if (key.Variant == kVariantNormal) {
        if (f("NF") == 0) return false;
        TakeType1(r, f("NF"), f("NR"), f("NR1"), f("DF"));
        return true;
      }
      if (key.Variant == kVariantNarrow) {
        if (f("UF") == 0) return false;
        TakeType1(r, f("UF"), f("UR"), f("UR1"), f("DF"));
        return true;
      }
      return false;
    }
    case ThreadForm::Trapezoidal: {
      // Taken as it stands, a zero width included.
      const double dg = key.Inner ? key.Diameter + f("DF") : key.Diameter - f("DF");
      TakeType1(r, f("NF"), f("NR"), f("NR1"), dg);
      return true;
    }
    case ThreadForm::Round:
      return false;
  }
  return false;
}

bool RowMatches(const core::TTableRow& row, const TUndercutKey& key) {
  switch (key.Form) {
    case ThreadForm::Metric:
    case ThreadForm::Trapezoidal:
      return std::fabs(key.Pitch - row.FieldAsFloat("STEP")) < kPitchTolerance;
    case ThreadForm::Pipe:
      return PipeDesignationMatches(row.FieldAsString("DC"), key.DC);
    case ThreadForm::Round:
      return false;
  }
  return false;
}

// ---- profiles -----------------------------------------------------------------------------------
// In the (z, y) plane of the anchor end: z = 0 the shoulder face, z < 0 into the thread, y the
// distance from the axis. Zones are tested in order; a later one that holds overrides.

std::optional<double> OuterType1(double d2, double g2, const TUndercutRecord& u, double z) {
  const double F = u.UndercutWidth, R = u.ShoulderRadius, R1 = u.WallRadius;
  // The wall fillet inside the groove, tangent to the bottom and to the wall y = g2 - (z + F).
  const double xc = -F + R1 * (kSqrt2 - 1), yc = g2 + R1;
  const double xt = xc - R1 / kSqrt2;
  const double xw = -F - (d2 - g2);  // where the wall leaves the thread surface
  std::optional<double> y;
  if (Inside(xw, z, xt)) y = g2 - (z + F);
  if (xt <= z && z < xc) Override(y, LowerArc(xc, yc, R1, z));
  if (xc <= z && z < -R) y = g2;
  if (-R <= z && z < 0) Override(y, LowerArc(-R, g2 + R, R, z));
  return y;
}

std::optional<double> InnerType1(double d12, double g2, const TUndercutRecord& u, double z) {
  const double F = u.UndercutWidth, R = u.ShoulderRadius, R1 = u.WallRadius;
  const double xc = -F + R1 * (kSqrt2 - 1), yc = g2 - R1;
  const double xt = xc - R1 / kSqrt2;
  const double xw = -F - (g2 - d12);
  std::optional<double> y;
  if (Inside(xw, z, xt)) y = g2 + (z + F);
  if (xt <= z && z < xc) Override(y, UpperArc(xc, yc, R1, z));
  if (xc <= z && z < -R) y = g2;
  if (-R <= z && z < 0) Override(y, UpperArc(-R, g2 - R, R, z));
  return y;
}

// Type 2: the wall from the thread surface at -F, blended by R2 into the bottom; the arc runs on
// to the shoulder face. Where a short arc ends before the face (xc + R2 < 0) no diameter is
// defined and the cut lies in no zone.
std::optional<double> OuterType2(double d2, double g2, const TUndercutRecord& u, double z) {
  const double F = u.UndercutWidth, R2 = u.BlendRadius;
  const double xc = R2 * (kSqrt2 - 1) + (d2 - g2) - F, yc = g2 + R2;
  const double xt = xc - R2 / kSqrt2;
  std::optional<double> y;
  if (Inside(-F, z, xt)) y = d2 - (z + F);
  if (xt <= z && z < 0) Override(y, LowerArc(xc, yc, R2, z));
  return y;
}

std::optional<double> InnerType2(double d12, double g2, const TUndercutRecord& u, double z) {
  const double F = u.UndercutWidth, R2 = u.BlendRadius;
  const double xc = R2 * (kSqrt2 - 1) + (g2 - d12) - F, yc = g2 - R2;
  const double xt = xc - R2 / kSqrt2;
  std::optional<double> y;
  if (Inside(-F, z, xt)) y = d12 + (z + F);
  if (xt <= z && z < 0) Override(y, UpperArc(xc, yc, R2, z));
  return y;
}

}  // namespace

std::string_view UndercutTableName(ThreadForm form, bool inner) {
  namespace t = core::stdtable;
  switch (form) {
    case ThreadForm::Metric:
      return inner ? t::kUndercutsMetricInner : t::kUndercutsMetricOuter;
    case ThreadForm::Pipe:
      return inner ? t::kUndercutsPipeInner : t::kUndercutsPipeOuter;
    case ThreadForm::Trapezoidal:
      return inner ? t::kUndercutsTrapInner : t::kUndercutsTrapOuter;
    case ThreadForm::Round:
      return {};
  }
  return {};
}

std::string UndercutFolder() {
  // The first call asks for the size the folder needs (NUL included); the buffer is made that
  // large, so a long folder is neither cut nor written past.
  const int32_t size = host::tvSystemPath(nullptr, 0, kSystemFolderKind);
  std::vector<char> buffer(static_cast<size_t>(std::max(size, host::kHostPathBuffer)), '\0');
  host::tvSystemPath(buffer.data(), static_cast<int32_t>(buffer.size()), kSystemFolderKind);
  buffer.back() = '\0';
  return std::string(buffer.data()) + "/Shaft/";
}

bool PipeDesignationMatches(std::string_view rowText, std::string_view threadText) {
  const std::string_view row = Trimmed(rowText), thread = Trimmed(threadText);
  if (row.empty() || thread.empty()) return false;
  return thread.substr(0, row.size()) == row;
}

UndercutRead ReadUndercutTable(const TUndercutKey& key, TUndercutRecord& record) {
  const std::string_view name = UndercutTableName(key.Form, key.Inner);
  if (name.empty()) return UndercutRead::NoFile;
  const std::string path = UndercutFolder() + std::string(name);
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return UndercutRead::NoFile;

  bool taken = false;
  core::TStandardLookup lookup;
  lookup.Matches = [&key](const core::TTableRow& row) { return RowMatches(row, key); };
  lookup.Read = [&](const core::TTableRow& row) { taken = TakeRow(row, key, record); };
  core::ReadTableFile(path, lookup);

  if (!key.Inner) {
    record.UndercutDiameter = key.Diameter;
    record.GrooveDepth = (record.UndercutDiameter - record.GrooveDiameter) / 2;
  }
  record.WallAngle = key.Inner ? kInnerWallAngle : kOuterWallAngle;
  return taken ? UndercutRead::Taken : UndercutRead::NoRow;
}

std::optional<double> UndercutZ(int32_t endCode, double x1, double x2, double cut) {
  if (endCode == 1) return cut - x2;
  if (endCode == 2) return x1 - cut;
  return std::nullopt;
}

std::optional<double> UndercutProfileDiameter(const TUndercutRecord& record, int32_t type,
                                              bool inner, double minorDiameter, double z) {
  std::optional<double> y;
  if (inner) {
    const double d12 = minorDiameter / 2, g2 = record.GrooveDiameter / 2;
    if (type == kUndercutType1) y = InnerType1(d12, g2, record, z);
    if (type == kUndercutType2) y = InnerType2(d12, g2, record, z);
  } else {
    const double d2 = record.UndercutDiameter / 2, g2 = d2 - record.GrooveDepth;
    if (type == kUndercutType1) y = OuterType1(d2, g2, record, z);
    if (type == kUndercutType2) y = OuterType2(d2, g2, record, z);
  }
  if (!y) return std::nullopt;
  return 2 * *y;
}

}  // namespace sections
