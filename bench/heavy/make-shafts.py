#!/usr/bin/env python3
"""Writes the shafts and the drawing of the heavy benchmark job (run-heavy.sh) into this folder.

shaft.json: 39 stepped cylinders carrying metric threads, keyways, grooves and involute splines
in turn, then an external gear of 200 teeth at the right end; drawing.json: 10 section lines
across it, the last through the gear. gear-near-N.json and gear-far-N.json: N such cylinders
with the gear at the right end (nearest the right view) or at the left end (farthest from it).
widening-N.json: N plain cylinders, each wider than the one on its left.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
STEP = 10      # length of a cylinder
GEAR_WIDTH = 20


def gear(start):
    z, m = 200, 1.0
    d, da = z * m, z * m + 2 * m
    calc = ["[CalcData]", "Mn=1", "Betn=0", "Alfn=20", "Ha=1", "Rof=0,38", "C=0,25",
            "Z1=%d" % z, "X1=0", "Da1=%g" % da, "D1=%g" % d, "KindOfProcess_1=kpRack",
            "Z2=20", "X2=0", "Da2=22", "D2=20"]
    return {"kind": 3, "start": start, "end": start + GEAR_WIDTH, "params": [0, da] + [0] * 12,
            "calcLines": calc}


def cylinder(start, i):
    end, d, length = start + STEP, 30 + (i % 10) * 4, STEP
    feature = [
        {"kind": 803, "params": [length * 0.6, 1.5, 0, 2, 0, 0, 0, 0, 0, 0]},       # metric thread
        {"kind": 871, "params": [6, 0, length * 0.6, 2, 1, 0, 0, 0, 0, 0, 0, 1]},   # keyway
        {"kind": 601, "params": [1, 1, length * 0.3, 2, d - 3, 0.3, 0]},            # groove
        {"kind": 808, "params": [length * 0.5, 0, 2, 1]},                           # spline
    ][i % 4]
    feature.update({"start": start, "end": end})
    return {"kind": 1, "start": start, "end": end,
            "params": [0, d, 1, 45, 0, 0, 0, 1, 45, 0, 0, 0], "children": [feature]}


def shaft(cylinders, gear_at_right):
    outer, x = [], 0
    if not gear_at_right:
        outer.append(gear(x))
        x += GEAR_WIDTH
    for i in range(cylinders):
        outer.append(cylinder(x, i))
        x += STEP
    if gear_at_right:
        outer.append(gear(x))
        x += GEAR_WIDTH
    inner = [{"kind": 1, "start": 0, "end": 8, "params": [0, 10, 0.5, 45, 0, 0, 0, 0, 0, 0, 0, 0]},
             {"kind": 901, "text": "No", "start": 0, "end": 0},
             {"kind": 1, "start": x - 8, "end": x,
              "params": [0, 12, 0, 0, 0, 0, 0, 0.5, 45, 0, 0, 0]}]
    return {"shaft": {"id": 31, "x": 40, "y": 300, "axisAngle": 0, "length": x},
            "outer": outer, "inner": inner}


def widening(cylinders):
    """Plain cylinders that widen towards the right end: the left view sees every one of them, each
    a ring round the nearer ones that clear it."""
    outer = [{"kind": 1, "start": 5 * i, "end": 5 * i + 5,
              "params": [0, 20 + i, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]} for i in range(cylinders)]
    return {"shaft": {"id": 31, "x": 40, "y": 300, "axisAngle": 0, "length": 5 * cylinders},
            "outer": outer, "inner": []}


def drawing():
    lines = [{"points": [[40 + x, 180], [40 + x, 420]], "designation": [chr(ord("A") + i)]}
             for i, x in enumerate([5, 45, 85, 125, 165, 205, 245, 285, 335, 400])]
    return {"format": "shaftdraw-drawing", "type": 1,
            "views": [{"name": "Main view", "state": 3, "x": 0, "y": 0, "scale": 1, "angle": 0}],
            "sectionLines": lines}


def write(name, value):
    with open(os.path.join(HERE, name), "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


write("shaft.json", shaft(39, gear_at_right=True))
write("drawing.json", drawing())
for n in (40, 80, 160):
    write("gear-near-%d.json" % n, shaft(n, gear_at_right=True))
write("gear-far-40.json", shaft(40, gear_at_right=False))
for n in (160, 320):
    write("widening-%d.json" % n, widening(n))
