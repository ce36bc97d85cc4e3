// Saving the stand-in document to JSON and loading it back, references kept.
#include "host/json.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/model.h"

namespace host {

using model::Kind;
using nlohmann::json;

namespace {

// Written under "format" and compared by Parse before it reads anything else. Raising it makes
// every document saved under the old number unloadable unless Parse learns to accept both.
constexpr int kFormat = 1;

// These strings are the saved form of a kind, so renaming one makes documents that hold it
// unloadable. A new kind needs a case here, an entry in KindFrom's list and a branch in ObjectJson
// for its own fields.
const char* KindName(Kind k) {
  switch (k) {
    case Kind::Segment:
      return "segment";
    case Kind::Circle:
      return "circle";
    case Kind::Arc:
      return "arc";
    case Kind::Bezier:
      return "bezier";
    case Kind::PointMark:
      return "point";
    case Kind::Polygon:
      return "polygon";
    case Kind::Text:
      return "text";
    case Kind::Paragraph:
      return "paragraph";
    case Kind::Hatch:
      return "hatch";
    case Kind::Contour:
      return "contour";
    case Kind::SectionLine:
      return "section-line";
    case Kind::Macro:
      return "macro";
    case Kind::View:
      return "view";
  }
  return "";
}

// Goes through the list and compares with KindName, so the spelling lives in one place only. A
// kind missing from the list would still be saved, but the document would then fail to load here.
Kind KindFrom(const std::string& name) {
  static const Kind all[] = {Kind::Segment,   Kind::Circle,  Kind::Arc,         Kind::Bezier,
                             Kind::PointMark, Kind::Polygon, Kind::Text,        Kind::Paragraph,
                             Kind::Hatch,     Kind::Contour, Kind::SectionLine, Kind::Macro,
                             Kind::View};
  for (Kind k : all)
    if (name == KindName(k)) return k;
  throw HostError("document: unknown object kind \"" + name + "\"");
}

const char* CurveKindName(geom::CurveKind k) {
  switch (k) {
    case geom::CurveKind::Segment:
      return "segment";
    case geom::CurveKind::Circle:
      return "circle";
    case geom::CurveKind::Arc:
      return "arc";
    case geom::CurveKind::Bezier:
      return "bezier";
    case geom::CurveKind::Polyline:
      return "polyline";
    case geom::CurveKind::BezierSpan:
      return "bezierSpan";
  }
  return "";
}

// Works as KindFrom does: a curve kind has to be in this list as well as in CurveKindName to
// survive a save and a load.
geom::CurveKind CurveKindFrom(const std::string& name) {
  static const geom::CurveKind all[] = {geom::CurveKind::Segment,  geom::CurveKind::Circle,
                                        geom::CurveKind::Arc,      geom::CurveKind::Bezier,
                                        geom::CurveKind::Polyline, geom::CurveKind::BezierSpan};
  for (geom::CurveKind k : all)
    if (name == CurveKindName(k)) return k;
  throw HostError("document: unknown curve kind \"" + name + "\"");
}

// The gate for floating-point input. A null or a string makes get throw a json exception, which
// DocumentFromJson turns into a HostError. The finite test matters for a json value built in
// memory, which can hold a NaN or an infinity that JSON text cannot express.
double Finite(const json& j) {
  const double v = j.get<double>();
  if (!std::isfinite(v)) throw HostError("document: a number is not finite");
  return v;
}

json PtJson(const geom::Pt& p) {
  return json::array({p.x, p.y});
}
// A point is a two-element array, x first. A shorter array makes at throw.
geom::Pt PtFrom(const json& j) {
  return {Finite(j.at(0)), Finite(j.at(1))};
}

// Writes only the fields that the curve's kind uses; CurveFrom leaves the others at their
// defaults. A field that starts to matter for a kind must be added to its case here, or it is lost
// on saving.
json CurveJson(const geom::Curve& c) {
  json j = {{"kind", CurveKindName(c.kind)}, {"style", c.style}};
  switch (c.kind) {
    case geom::CurveKind::Segment:
      j["p0"] = PtJson(c.p0);
      j["p1"] = PtJson(c.p1);
      break;
    case geom::CurveKind::Circle:
      j["c"] = PtJson(c.c);
      j["r"] = c.r;
      break;
    case geom::CurveKind::Arc:
      j["c"] = PtJson(c.c);
      j["r"] = c.r;
      j["a0"] = c.a0;
      j["a1"] = c.a1;
      j["dir"] = c.dir;
      break;
    case geom::CurveKind::Bezier:
    case geom::CurveKind::Polyline: {
      json pts = json::array();
      for (const geom::Pt& p : c.pts) pts.push_back(PtJson(p));
      j["pts"] = pts;
      j["closed"] = c.closed;
      break;
    }
    // A span keeps its two parameters in a0 and a1 and its tolerance in r. They are saved as "s"
    // and "tol", apart from the "a0", "a1" and "r" of arcs and circles. A closed span has no "p1",
    // because CurveFrom sets it equal to p0.
    case geom::CurveKind::BezierSpan: {
      json pts = json::array();
      for (const geom::Pt& p : c.pts) pts.push_back(PtJson(p));
      j["pts"] = pts;
      j["s"] = json::array({c.a0, c.a1});
      j["tol"] = c.r;
      j["p0"] = PtJson(c.p0);
      if (!c.closed) j["p1"] = PtJson(c.p1);
      j["closed"] = c.closed;
      break;
    }
  }
  return j;
}

geom::Curve CurveFrom(const json& j) {
  geom::Curve c;
  c.kind = CurveKindFrom(j.at("kind").get<std::string>());
  c.style = j.at("style").get<int>();
  // From here on the keys present decide what is read, not the kind: an absent key leaves the
  // field's default.
  if (j.contains("p0")) c.p0 = PtFrom(j["p0"]);
  if (j.contains("p1")) c.p1 = PtFrom(j["p1"]);
  if (j.contains("c")) c.c = PtFrom(j["c"]);
  if (j.contains("r")) c.r = Finite(j["r"]);
  if (j.contains("a0")) c.a0 = Finite(j["a0"]);
  if (j.contains("a1")) c.a1 = Finite(j["a1"]);
  // Reduces the direction to its sign: -5 becomes -1, while 0 and 3 become 1.
  if (j.contains("dir")) c.dir = j["dir"].get<int>() < 0 ? -1 : 1;
  if (j.contains("pts"))
    for (const json& p : j["pts"]) c.pts.push_back(PtFrom(p));
  if (j.contains("closed")) c.closed = j["closed"].get<bool>();
  // For a span these keys are required, so a missing one throws instead of leaving a default. This
  // block must follow the reading of "closed" and "p0", since both decide p1.
  if (c.kind == geom::CurveKind::BezierSpan) {
    c.a0 = Finite(j.at("s").at(0));
    c.a1 = Finite(j.at("s").at(1));
    c.r = Finite(j.at("tol"));
    c.p1 = c.closed ? c.p0 : PtFrom(j.at("p1"));
  }
  return c;
}

// Inverse of ToHex: "0aff" gives the bytes 10 and 255. Only lower-case digits are accepted, an odd
// length is refused, and an empty string gives no bytes.
std::vector<uint8_t> Unhex(const std::string& s) {
  auto nibble = [](char ch) -> int {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    throw HostError("document: bad byte string");
  };
  if (s.size() % 2 != 0) throw HostError("document: bad byte string");
  std::vector<uint8_t> out;
  for (size_t i = 0; i < s.size(); i += 2)
    out.push_back(static_cast<uint8_t>(nibble(s[i]) * 16 + nibble(s[i + 1])));
  return out;
}

// Attribute values are raw bytes, so they travel as hex text. The braces around the four keys make
// a JSON array, because their elements are numbers and not name-value pairs.
json AttrsJson(const std::vector<model::Attribute>& attrs) {
  json out = json::array();
  for (const model::Attribute& a : attrs) {
    out.push_back({{"ref", a.ref},
                   {"type", a.type},
                   {"keys", {a.keys[0], a.keys[1], a.keys[2], a.keys[3]}},
                   {"value", ToHex(a.value)}});
  }
  return out;
}

std::vector<model::Attribute> AttrsFrom(const json& j) {
  std::vector<model::Attribute> out;
  for (const json& a : j) {
    model::Attribute attr;
    attr.ref = a.at("ref").get<int32_t>();
    attr.type = Finite(a.at("type"));
    for (int k = 0; k < 4; ++k) attr.keys[k] = a.at("keys").at(k).get<int32_t>();
    attr.value = Unhex(a.at("value").get<std::string>());
    out.push_back(std::move(attr));
  }
  return out;
}

// Takes an object to the JSON that ObjectFrom reads back. Group membership is not written here: it
// is saved with the groups, and Parse rebuilds each object's set from them.
json ObjectJson(const model::Object& o) {
  json j = {{"ref", o.ref}, {"kind", KindName(o.kind)}, {"view", o.view}};
  // Left out when 0, which stands for no macro and is what Parse also falls back to.
  if (o.macro != 0) j["macro"] = o.macro;
  switch (o.kind) {
    case Kind::Segment:
    case Kind::Circle:
    case Kind::Arc:
    case Kind::Bezier:
    case Kind::Polygon:
      j["curve"] = CurveJson(o.curve);
      break;
    // The "flags" key carries textFlags for point marks as well as for texts, so ObjectFrom needs
    // just one line for both.
    case Kind::PointMark:
      j["curve"] = CurveJson(o.curve);
      j["flags"] = o.textFlags;
      break;
    case Kind::SectionLine:
      j["curve"] = CurveJson(o.curve);
      j["points"] = o.pointArray;
      j["texts"] = o.textArray;
      break;
    case Kind::Contour: {
      json pieces = json::array();
      for (const geom::Curve& c : o.pieces) pieces.push_back(CurveJson(c));
      j["pieces"] = pieces;
      j["hole"] = o.hole;
      break;
    }
    case Kind::Text:
    case Kind::Paragraph: {
      json runs = json::array();
      for (const model::TextRun& r : o.runs) runs.push_back({{"flags", r.flags}, {"text", r.text}});
      j["runs"] = runs;
      j["at"] = PtJson(o.at);
      j["angle"] = o.angle;
      j["height"] = o.height;
      j["widthFactor"] = o.widthFactor;
      j["flags"] = o.textFlags;
      break;
    }
    case Kind::Hatch: {
      json lines = json::array();
      for (const geom::Curve& c : o.hatch.lines) lines.push_back(CurveJson(c));
      j["hatch"] = {{"style", o.hatch.style},
                    {"angle", o.hatch.angle},
                    {"step", o.hatch.step},
                    {"width", o.hatch.width},
                    {"origin", PtJson(o.hatch.origin)},
                    {"boundary", o.hatch.boundary},
                    {"lines", lines}};
      break;
    }
    case Kind::Macro:
      j["members"] = o.members;
      break;
    case Kind::View: {
      const model::ViewData& v = o.viewData;
      j["viewData"] = {{"number", v.number}, {"state", v.state}, {"x", v.x},
                       {"y", v.y},           {"scale", v.scale}, {"angle", v.angle},
                       {"flag", v.flag},     {"name", v.name}};
      break;
    }
  }
  if (!o.attrs.empty()) j["attrs"] = AttrsJson(o.attrs);
  return j;
}

// Reads whatever keys are present, without checking that they suit the kind; only "ref", "kind"
// and "view" are required. References to a macro or to members are taken as they come, since the
// objects they name may not be loaded yet. Parse checks them once all objects are in.
model::Object ObjectFrom(const json& j) {
  model::Object o;
  o.ref = j.at("ref").get<int32_t>();
  o.kind = KindFrom(j.at("kind").get<std::string>());
  o.view = j.at("view").get<int32_t>();
  if (j.contains("macro")) o.macro = j["macro"].get<int32_t>();
  if (j.contains("curve")) o.curve = CurveFrom(j["curve"]);
  if (j.contains("points")) o.pointArray = j["points"].get<int32_t>();
  if (j.contains("texts")) o.textArray = j["texts"].get<int32_t>();
  if (j.contains("pieces"))
    for (const json& c : j["pieces"]) o.pieces.push_back(CurveFrom(c));
  if (j.contains("runs"))
    for (const json& r : j["runs"])
      o.runs.push_back({r.at("flags").get<int32_t>(), r.at("text").get<std::string>()});
  if (j.contains("hole")) o.hole = j["hole"].get<bool>();
  if (j.contains("at")) o.at = PtFrom(j["at"]);
  if (j.contains("angle")) o.angle = Finite(j["angle"]);
  if (j.contains("height")) o.height = Finite(j["height"]);
  if (j.contains("widthFactor")) o.widthFactor = Finite(j["widthFactor"]);
  if (j.contains("flags")) o.textFlags = j["flags"].get<int32_t>();
  if (j.contains("hatch")) {
    const json& h = j["hatch"];
    o.hatch.style = h.at("style").get<int16_t>();
    o.hatch.angle = Finite(h.at("angle"));
    o.hatch.step = Finite(h.at("step"));
    o.hatch.width = Finite(h.at("width"));
    o.hatch.origin = PtFrom(h.at("origin"));
    o.hatch.boundary = h.at("boundary").get<int32_t>();
    for (const json& c : h.at("lines")) o.hatch.lines.push_back(CurveFrom(c));
  }
  if (j.contains("members")) o.members = j["members"].get<std::vector<HostRef>>();
  if (j.contains("viewData")) {
    const json& v = j["viewData"];
    model::ViewData& d = o.viewData;
    d.number = v.at("number").get<int32_t>();
    d.state = v.at("state").get<int16_t>();
    d.x = Finite(v.at("x"));
    d.y = Finite(v.at("y"));
    d.scale = Finite(v.at("scale"));
    d.angle = Finite(v.at("angle"));
    d.flag = v.at("flag").get<int32_t>();
    d.name = v.at("name").get<std::string>();
    // Refuses 0 and negative scales.
    if (!(d.scale > 0)) throw HostError("document: a view scale is not above 0");
  }
  if (j.contains("attrs")) o.attrs = AttrsFrom(j["attrs"]);
  return o;
}

// Builds a separate document and never touches the live one, so a throw halfway leaves nothing
// half loaded. The order counts: nextRef before any reference is checked, objects before the
// groups that look them up, and the macro links last.
model::Document Parse(const json& j) {
  if (j.at("format").get<int>() != kFormat) throw HostError("document: unknown format");
  model::Document d;
  d.type = j.at("type").get<int32_t>();
  if (d.type < 1 || d.type > 3) throw HostError("document: the type is 1, 2 or 3");
  d.nextRef = j.at("nextRef").get<int32_t>();
  d.nextViewNumber = j.at("nextViewNumber").get<int32_t>();
  d.documentRef = j.at("documentRef").get<int32_t>();
  // Accepts references from 1 to nextRef - 1: with nextRef 10, 9 passes and 10 is refused. It
  // tests the range only; a repeated object reference is caught by the emplace below.
  auto fresh = [&](HostRef r) {
    if (r <= 0 || r >= d.nextRef) throw HostError("document: a reference is out of range");
  };
  for (const json& jo : j.at("objects")) {
    model::Object o = ObjectFrom(jo);
    fresh(o.ref);
    // This index is not saved but rebuilt from the views. If two views share a number, the later
    // one in the file takes the entry.
    if (o.kind == Kind::View) d.viewsByNumber[o.viewData.number] = o.ref;
    // The key is copied out before the object is moved into the map.
    const HostRef ref = o.ref;
    if (!d.objects.emplace(ref, std::move(o)).second)
      throw HostError("document: a reference is used twice");
  }
  for (const json& jg : j.at("groups")) {
    model::Group g;
    g.ref = jg.at("ref").get<int32_t>();
    fresh(g.ref);
    g.name = jg.value("name", std::string());
    for (HostRef m : jg.at("members").get<std::vector<HostRef>>()) {
      auto it = d.objects.find(m);
      // A member that is not among the loaded objects is dropped quietly. This happens in normal
      // use: floating objects are not saved, yet a group's member list is written whole.
      if (it == d.objects.end()) continue;
      // The set filters repeats while the vector keeps the first-seen order, so [5, 7, 5] loads as
      // 5, 7. The object's own set of groups is filled in the same step, which keeps both
      // directions in agreement.
      if (g.memberSet.insert(m).second) {
        g.members.push_back(m);
        it->second.groups.insert(g.ref);
      }
    }
    if (jg.contains("attrs")) g.attrs = AttrsFrom(jg["attrs"]);
    if (!g.name.empty()) d.names[g.name] = g.ref;
    d.groups.emplace(g.ref, std::move(g));
  }
  for (const json& ja : j.at("arrays")) {
    model::Array a;
    a.itemSize = ja.at("itemSize").get<int32_t>();
    if (a.itemSize <= 0) throw HostError("document: bad array item size");
    // The writer leaves out an owner of 0, so a missing key means 0.
    a.owner = ja.value("owner", 0);
    for (const json& item : ja.at("items")) {
      a.items.push_back(Unhex(item.get<std::string>()));
      // Each item must decode to exactly itemSize bytes: for a size of 8 its text has 16 hex
      // digits.
      if (a.items.back().size() != static_cast<size_t>(a.itemSize))
        throw HostError("document: an array item has the wrong size");
    }
    const ArrayRef ref = ja.at("ref").get<int32_t>();
    fresh(ref);
    d.arrays.emplace(ref, std::move(a));
  }
  // Macro membership must point at living macros.
  for (auto& [ref, o] : d.objects) {
    // Runs after all objects are loaded, because an object may name a macro that comes later in
    // the file. A link to an absent object becomes 0, and absent members are removed below with
    // the order of the rest kept.
    if (o.macro != 0 && d.objects.count(o.macro) == 0) o.macro = 0;
    std::vector<HostRef> members;
    for (HostRef m : o.members)
      if (d.objects.count(m) != 0) members.push_back(m);
    o.members = std::move(members);
  }
  return d;
}

// The place of the first number in j that is not finite ("hatch.lines[3].p0[1]"), empty when
// there is none.
std::string NonFinitePlace(const json& j, const std::string& place) {
  // Integers are always finite, so only floating-point values are tested.
  if (j.is_number_float()) return std::isfinite(j.get<double>()) ? std::string() : place;
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      // The search goes depth first and stops at the first hit. The top level adds no leading dot,
      // so a bad y of p0 in "curve" is reported as "curve.p0[1]".
      std::string found = NonFinitePlace(value, place.empty() ? key : place + "." + key);
      if (!found.empty()) return found;
    }
  } else if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) {
      std::string found = NonFinitePlace(j[i], place + "[" + std::to_string(i) + "]");
      if (!found.empty()) return found;
    }
  }
  return {};
}

// The same test as NonFinitePlace without building path strings. It runs on each saved group and
// object, and the costlier search runs only once this one has failed.
bool AllFinite(const json& j) {
  if (j.is_number_float()) return std::isfinite(j.get<double>());
  if (j.is_structured())
    for (const json& value : j)
      if (!AllFinite(value)) return false;
  return true;
}

// JSON writes a number that is not finite as null, which no reader takes back as the number:
// such a document is refused whole rather than saved damaged.
[[noreturn]] void RefuseNonFinite(const json& j, const std::string& what) {
  // Gives for instance "document: object 12 (arc) holds a number that is not finite at curve.r".
  throw HostError("document: " + what + " holds a number that is not finite at " +
                  NonFinitePlace(j, {}));
}

}  // namespace

// High half of the byte first, in lower case, as Unhex expects: 10 and 255 give "0aff".
std::string ToHex(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (uint8_t b : bytes) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

namespace {

// Appends the text of a value written at the given depth of a dump with indent 1: its lines after
// the first move in by the depth (a newline lies between values only: texts have theirs escaped).
void AppendAtDepth(std::string& out, std::string_view text, int depth) {
  for (const char c : text) {
    out += c;
    if (c == '\n') out.append(static_cast<size_t>(depth), ' ');
  }
}

}  // namespace

// Hands the text to the sink in pieces, in order; a piece is a view into a buffer that is cleared
// afterwards, so the sink must use or copy it during the call. Groups are checked before the first
// piece, but objects one by one, so a throw can come after some pieces are out. The caller must
// then discard what it has received.
void WriteDocumentJson(const std::function<void(std::string_view)>& sink, int depth) {
  const model::Document& d = model::Doc();
  json groups = json::array();
  for (const auto& [ref, g] : d.groups) {
    if (g.temporary) continue;
    // An unnamed group left with nothing in it can be found by no later call: it is not kept.
    if (g.name.empty() && g.members.empty() && g.attrs.empty()) continue;
    json jg = {{"ref", ref}, {"members", g.members}};
    if (!g.name.empty()) jg["name"] = g.name;
    if (!g.attrs.empty()) jg["attrs"] = AttrsJson(g.attrs);
    if (!AllFinite(jg)) RefuseNonFinite(jg, "group " + std::to_string(ref));
    groups.push_back(std::move(jg));
  }
  json arrays = json::array();
  for (const auto& [ref, a] : d.arrays) {
    json items = json::array();
    for (const auto& item : a.items) items.push_back(ToHex(item));
    json ja = {{"ref", ref}, {"itemSize", a.itemSize}, {"items", items}};
    if (a.owner != 0) ja["owner"] = a.owner;
    arrays.push_back(std::move(ja));
  }
  // As json::dump(1) of the whole document would write it, keys in its order, but with every
  // object written on its own: a tree of values for all of them would take some ten times the
  // text.
  const json j = {{"arrays", arrays},     {"documentRef", d.documentRef},
                  {"format", kFormat},    {"groups", groups},
                  {"nextRef", d.nextRef}, {"nextViewNumber", d.nextViewNumber},
                  {"objects", nullptr},   {"type", d.type}};
  std::string out = "{";
  bool firstKey = true;
  // json keeps its keys sorted, so "objects" comes between "nextViewNumber" and "type". Its null
  // value is only a placeholder that marks where the objects are streamed in.
  for (const auto& [key, value] : j.items()) {
    AppendAtDepth(out, firstKey ? "\n \"" : ",\n \"", depth);
    firstKey = false;
    out += key + "\": ";
    if (key != "objects") {
      // dump indents as if the value stood at the top level; one extra level puts its inner lines
      // under the key.
      AppendAtDepth(out, value.dump(1), depth + 1);
      continue;
    }
    bool firstObject = true;
    for (const auto& [ref, o] : d.objects) {
      // Floating objects are not saved. Links to them from groups and macros fall away when Parse
      // finds no such object.
      if (o.floating) continue;
      // The separator goes before an object rather than after it, since floating objects may
      // follow and the last written one is not known in advance. Objects sit two spaces in, hence
      // depth + 2 for their inner lines.
      AppendAtDepth(out, firstObject ? "[\n  " : ",\n  ", depth);
      firstObject = false;
      const json jo = ObjectJson(o);
      if (!AllFinite(jo))
        RefuseNonFinite(jo, "object " + std::to_string(ref) + " (" + KindName(o.kind) + ")");
      AppendAtDepth(out, jo.dump(1), depth + 2);
      // Passing each object on at once keeps the buffer down to about one object's text. The first
      // piece also carries the opening brace and all the keys before "objects".
      sink(out);
      out.clear();
    }
    // With no object written this gives "[]", the form dump uses for an empty array.
    AppendAtDepth(out, firstObject ? "[]" : "\n ]", depth);
  }
  AppendAtDepth(out, "\n}", depth);
  sink(out);
}

std::string DocumentToJson() {
  std::string text;
  WriteDocumentJson([&text](std::string_view piece) { text += piece; });
  return text;
}

// Text that does not parse also goes through ResetDocument(1) before the throw, so after any
// failure the caller must not count on the previous document.
void DocumentFromJson(const std::string& text) {
  json parsed;
  try {
    parsed = json::parse(text);
  } catch (const json::exception& e) {
    ResetDocument(1);
    throw HostError(std::string("document: ") + e.what());
  }
  DocumentFromJson(parsed);
}

// The live document is replaced only after Parse has succeeded. A missing key or a wrong type
// arrives as a json exception and is turned into a HostError; a HostError from Parse is passed on
// unchanged. Both ways reset the document first.
void DocumentFromJson(const json& value) {
  model::Document loaded;
  try {
    loaded = Parse(value);
  } catch (const json::exception& e) {
    ResetDocument(1);
    throw HostError(std::string("document: ") + e.what());
  } catch (const HostError&) {
    ResetDocument(1);
    throw;
  }
  model::Doc() = std::move(loaded);
}

void SaveDocument(const std::string& path) {
  // The text first: a document that cannot be written leaves the file as it was.
  const std::string text = DocumentToJson();
  // Opening with trunc empties an existing file at once. Binary mode keeps the line ends exactly
  // as written on every platform.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so the single test after it catches a failed open, write or flush.
  out.close();
  if (!out) throw HostError("cannot write the document " + path);
}

void LoadDocument(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An unreadable file throws before the live document is touched, unlike bad contents, which
  // reset it. An empty file counts as bad contents, since empty text does not parse.
  if (!in) throw HostError("cannot read the document " + path);
  std::ostringstream text;
  text << in.rdbuf();
  DocumentFromJson(text.str());
}

}  // namespace host
