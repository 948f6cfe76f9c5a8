#!/usr/bin/python3
"""Reads a GeoJSON file of ring polygons with shapely, as an independent
reader, and checks what a reader draws of each feature: a valid geometry that
covers the ring's centre, and each pole inside, outside or on the ring as
expected.

    geojson_shapely_check.py FILE LON LAT NORTH SOUTH

LON, LAT  the centre, degrees
NORTH     in:    the polygon covers the whole north edge of the plane (the pole)
SOUTH     out:   the polygon keeps clear of that edge
          touch: the polygon reaches that edge (within 1e-8 degree) without
                 covering all of it

Prints one line a fault and exits 1 when there is any; 0 when none.
"""
import json
import sys

from shapely.geometry import LineString, Point, shape
from shapely.validation import explain_validity

TOUCH_TOLERANCE = 1e-8  # degrees, about 1 mm


def pole_faults(geometry, edge, expected, name):
    if expected == "in":
        return [] if geometry.covers(edge) else [f"does not cover the {name} pole"]
    distance = geometry.distance(edge)
    if expected == "out":
        return [] if distance > 0 else [f"reaches the {name} pole"]
    if expected == "touch":
        faults = []
        if distance > TOUCH_TOLERANCE:
            faults.append(f"stays {distance} degrees from the {name} pole it touches")
        if geometry.covers(edge):
            faults.append(f"covers the {name} pole it only touches")
        return faults
    raise ValueError(f"unknown expectation {expected!r}")


def main(path, lon, lat, north, south):
    with open(path, encoding="utf-8") as stream:
        collection = json.load(stream)
    faults = []
    centre = Point(float(lon), float(lat))
    north_edge = LineString([(-180, 90), (180, 90)])
    south_edge = LineString([(-180, -90), (180, -90)])
    for number, feature in enumerate(collection["features"], start=1):
        geometry = shape(feature["geometry"])
        found = []
        if geometry.geom_type not in ("Polygon", "MultiPolygon"):
            found.append(f"is a {geometry.geom_type}, not a polygon")
        if not geometry.is_valid:
            found.append(f"is not valid: {explain_validity(geometry)}")
        if not geometry.covers(centre):
            found.append("does not cover its centre")
        found += pole_faults(geometry, north_edge, north, "north")
        found += pole_faults(geometry, south_edge, south, "south")
        faults += [f"feature {number} {fault}" for fault in found]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 6:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
