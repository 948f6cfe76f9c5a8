#!/usr/bin/env python3
"""Reference results of the direct geodesic solver, bit for bit.

Emulates the solver's evaluation rule with mpmath instead of the x87 unit:
every operation of a formula is rounded to a 64-bit significand (nearest,
ties to even), sin, cos, sqrt and atan2 are correctly rounded to 64 bits, and
each value is rounded to a double when it is assigned to a working quantity.
Writes a C++ table of inputs and expected 80-bit results as hexadecimal
floating-point literals, so that the test compares every bit.

    python3 direct_solver_reference.py > ../direct_solver_reference.inc
"""

import random
import sys

import mpmath
from mpmath import mp, mpf

mp.prec = 64  # the x87 extended significand

AXES = {  # code: (name, a, b) in metres, as decimal text
    1: ("Perfect Sphere", "6378137", "6378137"),
    2: ("Airy", "6377563.396", "6356256.909237"),
    6: ("Clarke_1866", "6378206.4", "6356583.799999"),
    7: ("Clarke_1880", "6378249.145", "6356514.86955"),
    15: ("International", "6378388", "6356911.946128"),
    22: ("Topex_Poseidon_Pathfinder_ITRF", "6378136.3", "6356751.6005629376"),
    26: ("WGS_84", "6378137", "6356752.3142451793"),
}


def ext(text):
    """The 80-bit value nearest to a decimal text."""
    return mpf(text)


def dbl(value):
    """Rounds to a double (53-bit significand, nearest, ties to even)."""
    with mp.workprec(53):
        return +value


with mp.workprec(300):
    _rad = mpmath.pi / 180
    _deg = 180 / mpmath.pi
RAD = +_rad  # pi/180 nearest 80-bit value
DEG = +_deg
EPS = mpf(5e-15)  # a Python float is the double nearest 5e-15
MAX_PASSES = 100


def solve(code, lat, lon, azimuth, distance):
    a_text, b_text = AXES[code if code in AXES else 26][1:]
    a, b = ext(a_text), ext(b_text)
    f = abs(a - b) / a

    faz = dbl(azimuth * RAD)
    r = dbl(1 - f)
    glat1 = dbl(lat * RAD)
    glon1 = dbl(lon * RAD)
    tu = dbl(mpmath.sin(glat1) * r / mpmath.cos(glat1))
    sf = dbl(mpmath.sin(faz))
    cf = dbl(mpmath.cos(faz))
    baz = mpf(0)
    if cf != 0:
        baz = dbl(mpmath.atan2(tu, cf) * 2)
    cu = dbl(1 / mpmath.sqrt(tu * tu + 1))
    su = dbl(tu * cu)
    sa = dbl(cu * sf)
    c2a = dbl(-sa * sa + 1)
    x = dbl(mpmath.sqrt((1 / r / r - 1) * c2a + 1) + 1)
    x = dbl((x - 2) / x)
    c = dbl(1 - x)
    c = dbl((x * x / 4 + 1) / c)
    d = dbl((x * x * mpf("0.375") - 1) * x)
    tu = dbl(distance / r / a / c)
    y = tu
    passes = 0
    while True:
        sy = dbl(mpmath.sin(y))
        cy = dbl(mpmath.cos(y))
        cz = dbl(mpmath.cos(baz + y))
        e = dbl(cz * cz * 2 - 1)
        c = y
        x = dbl(e * cy)
        y = dbl(e + e - 1)
        t1 = dbl(sy * sy * 4 - 3)
        t2 = dbl(t1 * y * cz * d / 6 + x)
        t3 = dbl(t2 * d / 4 - cz)
        y = dbl(t3 * sy * d + tu)
        passes += 1
        if not (abs(y - c) > EPS and passes < MAX_PASSES):
            break
    baz = dbl(cu * cy * cf - su * sy)
    c = dbl(mpmath.sqrt(sa * sa + baz * baz) * r)
    d = dbl(su * cy + cu * sy * cf)
    glat2 = dbl(mpmath.atan2(d, c))
    c = dbl(cu * cy - su * sy * cf)
    x = dbl(mpmath.atan2(sy * sf, c))
    c = dbl(((-3 * c2a + 4) * f + 4) * c2a * f / 16)
    d = dbl(((e * cy * c + cz) * sy * c + y) * sa)
    glon2 = dbl(glon1 + x - (1 - c) * d * f)
    return glat2 * DEG, glon2 * DEG


def hexfloat(value):
    """A C++ hexadecimal long double literal holding the 64-bit value exactly."""
    if value == 0:
        return "0.0L"
    negative, man, exp, _ = value._mpf_
    return f"{'-' if negative else ''}0x{man:x}p{exp}L"


def cases():
    # The table of worked examples first, then a fixed pseudo-random spread.
    fixed = [
        (0, "0", "0", "0", "1000"), (0, "0", "0", "45", "1000"), (0, "0", "0", "90", "1000"),
        (0, "-33.9", "18.4", "45", "10000"), (0, "-33.9", "18.4", "90", "10000"),
        (0, "-33.9", "18.4", "180", "10000"), (0, "51.5", "-0.1", "300", "50000"),
        (0, "10", "20", "30", "10000000"), (15, "-33.9", "18.4", "45", "10000"),
        (2, "-33.9", "18.4", "45", "10000"), (1, "0", "0", "0", "1000"),
        (0, "90", "0", "0", "1000"), (0, "-90", "0", "90", "1000"), (0, "0", "179.99", "90", "5000"),
        (0, "0", "0", "90", "20003931"), (0, "0", "0", "270", "1000"), (0, "-33.9248", "18.4241", "0", "0"),
    ]
    for case in fixed:
        yield case
    rng = random.Random(20261216)
    centres = ["0", "-33.9248", "51.4778", "89.9", "-89.99", "12.5", "-45", "67.123456"]
    distances = ["1", "1500", "25000", "100000", "1000000", "5000000", "10000000", "19000000"]
    for _ in range(1500):
        code = rng.choice([0, 1, 2, 6, 7, 15, 22, 26])
        lat = rng.choice(centres)
        lon = rng.choice(["0", "18.4241", "-179.5", "179.99", "-0.1", "123.456"])
        azimuth = str(rng.randint(0, 360)) if rng.random() < 0.7 else f"{rng.uniform(0, 360):.6f}"
        distance = rng.choice(distances) if rng.random() < 0.6 else str(rng.randint(1, 19000000))
        yield code, lat, lon, azimuth, distance


def main():
    out = sys.stdout
    out.write("// Generated by reference/direct_solver_reference.py; do not edit.\n")
    out.write("// {code, start lat, start lon, azimuth, distance, end lat, end lon}\n")
    for code, lat, lon, azimuth, distance in cases():
        end_lat, end_lon = solve(code, ext(lat), ext(lon), ext(azimuth), ext(distance))
        out.write(f"{{{code}, {hexfloat(ext(lat))}, {hexfloat(ext(lon))}, {hexfloat(ext(azimuth))}, "
                  f"{hexfloat(ext(distance))}, {hexfloat(end_lat)}, {hexfloat(end_lon)}}},"
                  f"  // {lat} {lon} {azimuth} {distance}\n")


if __name__ == "__main__":
    main()
