#!/usr/bin/env python3
"""Compares two folders of saved drawings (scripts/draw-examples.sh writes them) object for object.

Usage: scripts/compare-drawings.py [--digits N] [--show N] A_DIR B_DIR

Every *.json of A_DIR is compared with the file of the same name in B_DIR. Object references and
the order of objects, groups and hatch lines mean nothing to a drawing and are left out; what is
compared is each object's content (kind, view, geometry, style, texts, attributes, its arrays'
items, a hatch's boundary by the objects in it), the named groups (17_0, 171, ...) by the objects
they hold, each contour as a loop (where the loop starts means nothing either), the objects outside them, the unnamed groups by theirs, and the document's type.
Numbers are compared rounded to --digits decimals (default 6). Prints the first --show differences of each file (default 8).
Exit code 0: no differences; 1: differences; 2: a folder or file could not be read.
"""
import argparse
import collections
import json
import os
import sys


def rounded(value, digits):
    """The value with every number rounded, so that noise below the last digit compares equal."""
    if isinstance(value, float):
        r = round(value, digits)
        return 0.0 if r == 0 else r
    if isinstance(value, int) and not isinstance(value, bool):
        return float(value)
    if isinstance(value, list):
        return [rounded(v, digits) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v, digits) for k, v in value.items()}
    return value


def text(value):
    return json.dumps(value, sort_keys=True, ensure_ascii=False, separators=(",", ":"))


def least_rotation(items):
    """The rotation of the list whose texts come first in order: one form for every start."""
    if not items:
        return items
    keys = [text(i) for i in items]
    best = min(range(len(items)), key=lambda k: keys[k:] + keys[:k])
    return items[best:] + items[:best]


def loop_form(pieces, digits):
    """A contour's pieces in one form whatever piece the loop starts at: a loop that is one closed
    polyline from its least point, a loop of pieces from its least piece."""
    pieces = rounded(pieces, digits)
    if len(pieces) == 1 and pieces[0].get("kind") == "polyline" and pieces[0].get("closed"):
        p = dict(pieces[0])
        p["pts"] = least_rotation(p.get("pts", []))
        return [p]
    return least_rotation(pieces)


class Drawing:
    """A saved document with every object described without references."""

    def __init__(self, path, digits):
        with open(path, encoding="utf-8") as f:
            whole = json.load(f)
        doc = whole.get("document")
        if doc is None:
            raise ValueError("not a saved drawing (no \"document\")")
        self.digits = digits
        self.type = doc.get("type")
        self.objects = {o["ref"]: o for o in doc.get("objects", [])}
        self.groups = {g["ref"]: g for g in doc.get("groups", [])}
        self.arrays = {a["ref"]: a for a in doc.get("arrays", [])}
        self._described = {}

    def describe(self, ref):
        """The object's content as a canonical text; references replaced by what they point at."""
        if ref in self._described:
            return self._described[ref]
        o = dict(self.objects[ref])
        o.pop("ref", None)
        o.pop("macro", None)  # membership is told by the macro's own members
        for key in ("points", "texts"):
            if key in o:
                a = self.arrays.get(o[key])
                o[key] = a["items"] if a is not None else None
        if "hatch" in o:
            h = dict(o["hatch"])
            h["boundary"] = self.group_content(h.get("boundary"))
            h["lines"] = sorted(text(rounded(line, self.digits)) for line in h.get("lines", []))
            o["hatch"] = h
        if "members" in o:
            o["members"] = sorted(self.describe(m) for m in o["members"] if m in self.objects)
        if o.get("kind") == "contour" and "pieces" in o:
            o["pieces"] = loop_form(o["pieces"], self.digits)
        if "attrs" in o:
            o["attrs"] = sorted(text({k: v for k, v in a.items() if k != "ref"}) for a in o["attrs"])
        self._described[ref] = text(rounded(o, self.digits))
        return self._described[ref]

    def group_content(self, ref):
        g = self.groups.get(ref)
        if g is None:
            return None
        return sorted(self.describe(m) for m in g["members"] if m in self.objects)

    def named_groups(self):
        return {g["name"]: self.group_content(ref) for ref, g in self.groups.items() if "name" in g}

    def unnamed_groups(self):
        return collections.Counter(
            text(self.group_content(ref)) for ref, g in self.groups.items() if "name" not in g)

    def loose_objects(self):
        """The objects that no named group holds (the shaft's view, section lines, ...)."""
        grouped = {m for g in self.groups.values() if "name" in g for m in g["members"]}
        return collections.Counter(self.describe(r) for r in self.objects if r not in grouped)


def short(description, limit=220):
    return description if len(description) <= limit else description[:limit] + " ..."


def counter_differences(label, a, b):
    out = []
    for key in sorted(set(a) | set(b)):
        if a[key] != b[key]:
            out.append(f"{label}: A has {a[key]}, B has {b[key]}: {short(key)}")
    return out


def differences(a, b):
    out = []
    if a.type != b.type:
        out.append(f"document type: A {a.type}, B {b.type}")
    ga, gb = a.named_groups(), b.named_groups()
    for name in sorted(set(ga) | set(gb)):
        if name not in gb:
            out.append(f"group {name}: only in A ({len(ga[name])} objects)")
        elif name not in ga:
            out.append(f"group {name}: only in B ({len(gb[name])} objects)")
        elif ga[name] != gb[name]:
            out += counter_differences(f"group {name}", collections.Counter(ga[name]),
                                       collections.Counter(gb[name]))
    out += counter_differences("object outside the named groups", a.loose_objects(),
                               b.loose_objects())
    out += counter_differences("unnamed group", a.unnamed_groups(), b.unnamed_groups())
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("a_dir")
    parser.add_argument("b_dir")
    parser.add_argument("--digits", type=int, default=6, help="decimals compared (default 6)")
    parser.add_argument("--show", type=int, default=8, help="differences shown per file")
    args = parser.parse_args()
    for d in (args.a_dir, args.b_dir):
        if not os.path.isdir(d):
            print(f"compare-drawings: {d}: not a folder", file=sys.stderr)
            return 2
    names_a = sorted(n for n in os.listdir(args.a_dir) if n.endswith(".json"))
    names_b = sorted(n for n in os.listdir(args.b_dir) if n.endswith(".json"))
    if not names_a:
        print(f"compare-drawings: {args.a_dir}: no drawings", file=sys.stderr)
        return 2
    status = 0
    for name in sorted(set(names_a) | set(names_b)):
        if name not in names_b or name not in names_a:
            print(f"{name}: only in {'A' if name in names_a else 'B'}")
            status = max(status, 1)
            continue
        try:
            a = Drawing(os.path.join(args.a_dir, name), args.digits)
            b = Drawing(os.path.join(args.b_dir, name), args.digits)
        except (OSError, ValueError, KeyError) as e:
            print(f"compare-drawings: {name}: {e}", file=sys.stderr)
            return 2
        found = differences(a, b)
        if not found:
            print(f"{name}: same ({len(a.objects)} objects)")
            continue
        status = 1
        print(f"{name}: {len(found)} differences")
        for line in found[: args.show]:
            print("  " + line)
        if len(found) > args.show:
            print(f"  ... and {len(found) - args.show} more")
    return status


if __name__ == "__main__":
    sys.exit(main())
