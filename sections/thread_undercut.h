// Thread undercuts: the relief groove of a metric, pipe or trapezoidal thread at its anchor end.
// The undercut tables in the "Shaft" folder of the host's system folder, and the undercut profile
// that gives a thread section's diameter where the cut lies in the groove.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sections {

// The thread forms of the thread sections; round threads have no undercut.
enum class ThreadForm : uint8_t { Metric, Pipe, Trapezoidal, Round };

// The undercut's dimensions, all 0 until a table supplies them.
struct TUndercutRecord {
  double UndercutDiameter = 0.0;  // outer threads: the thread's d, set after the scan
  double GrooveDiameter = 0.0;    // dg, the groove's bottom
  double UndercutWidth = 0.0;     // F (type 1 at the bottom line, type 2 at the thread surface)
  double ShoulderRadius = 0.0;    // R, bottom to shoulder face (type 1)
  double WallRadius = 0.0;        // R1, bottom to 45-degree wall (type 1)
  double BlendRadius = 0.0;       // R2, the one radius of type 2 (metric)
  double GrooveDepth = 0.0;       // outer threads: (d - dg) / 2, set after the scan
  double WallAngle = 0.0;         // degrees: -45 outer, 45 inner, set after the scan
};

// What selects an undercut row and its values.
struct TUndercutKey {
  ThreadForm Form = ThreadForm::Metric;
  bool Inner = false;
  double Pitch = 0.0;     // metric and trapezoidal key
  std::string DC;         // pipe key: the size designation
  int32_t Type = 1;       // 1 or 2 (metric); the other forms always 1
  int32_t Variant = 0;    // 0 normal, 1 narrow (metric type 1, pipe)
  double Diameter = 0.0;  // the thread's nominal diameter d
};

// The outcome of a table read.
enum class UndercutRead : uint8_t {
  NoFile,  // no table file: nothing set
  NoRow,   // no row taken (no match, a zero width, a type or variant without a case)
  Taken,   // a row's values are in the record
};

// Undercut types: 1 with a flat bottom and two fillets, 2 with one blend radius.
inline constexpr int32_t kUndercutType1 = 1;
inline constexpr int32_t kUndercutType2 = 2;
inline constexpr int32_t kVariantNormal = 0;
inline constexpr int32_t kVariantNarrow = 1;

// The table's file name for a thread form and contour; "" for round threads.
std::string_view UndercutTableName(ThreadForm form, bool inner);
// The folder of the undercut tables, with a trailing "/": the host's system folder and "Shaft".
std::string UndercutFolder();

// The pipe key rule: both texts trimmed of blanks and control characters at either end, the
// thread's text begins with the row's; an empty text on either side never matches.
bool PipeDesignationMatches(std::string_view rowText, std::string_view threadText);

// Scans the key's table from its first row; the first matching row decides. When the file
// exists the outer record gets UndercutDiameter := d and its GrooveDepth, and WallAngle is set,
// whether or not a row was taken. A file that exists but cannot be opened ends the call.
UndercutRead ReadUndercutTable(const TUndercutKey& key, TUndercutRecord& record);

// The zone coordinate of a cut: 0 at the anchor end (the shoulder face), negative into the
// thread (end code 1: cut - X2; end code 2: X1 - cut); nothing for another end code.
std::optional<double> UndercutZ(int32_t endCode, double x1, double x2, double cut);

// The profile's diameter at z for a record a row was taken into. Outer profiles run from the
// record's d down to its groove; inner ones from the bore's minor diameter d1 up to the groove.
// Nothing when z lies in no zone of the profile or the type has none.
std::optional<double> UndercutProfileDiameter(const TUndercutRecord& record, int32_t type,
                                              bool inner, double minorDiameter, double z);

}  // namespace sections
