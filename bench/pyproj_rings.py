#!/usr/bin/python3
# The peer of halomark-ring's batch benchmark: what a GIS user would write
# with pyproj instead. Reads a centre file "latitude,longitude,name" (a
# header line first) and computes, with pyproj's vectorised Geod.fwd on
# WGS 84, the points of a ring of each radius around every centre at the
# whole-degree azimuths 0..360, as halomark-ring does; it writes nothing.
# With PROCESSES above 1 the centres are shared out among that many
# processes (multiprocessing), one a core, as a user would spread the work.
#   pyproj_rings.py CENTRES.csv RADIUS[,RADIUS...] [PROCESSES]     (radii in metres)
import csv
import multiprocessing
import sys

import numpy
from pyproj import Geod


def ring_points(task):
    """The points of every ring around the centres of `task`: their count."""
    latitudes, longitudes, radii = task
    azimuths = numpy.arange(361, dtype=float)
    # One value a point: centre by centre, radius by radius, azimuth by azimuth.
    shape = (len(latitudes), len(radii), len(azimuths))
    lon2, lat2, _ = Geod(ellps="WGS84").fwd(
        numpy.broadcast_to(longitudes[:, None, None], shape).ravel(),
        numpy.broadcast_to(latitudes[:, None, None], shape).ravel(),
        numpy.broadcast_to(azimuths[None, None, :], shape).ravel(),
        numpy.broadcast_to(radii[None, :, None], shape).ravel(),
    )
    if lon2.size != numpy.prod(shape) or not numpy.isfinite(lat2).all():
        sys.exit("pyproj_rings.py: the points are not all there")
    return lon2.size


def main(path, radii_text, processes):
    with open(path, newline="") as file:
        rows = list(csv.reader(file))[1:]
    latitudes = numpy.array([float(row[0]) for row in rows])
    longitudes = numpy.array([float(row[1]) for row in rows])
    radii = numpy.array([float(radius) for radius in radii_text.split(",")])
    if processes <= 1:
        ring_points((latitudes, longitudes, radii))
        return
    tasks = [(lat, lon, radii) for lat, lon in
             zip(numpy.array_split(latitudes, processes), numpy.array_split(longitudes, processes))]
    with multiprocessing.Pool(processes) as pool:
        points = sum(pool.map(ring_points, tasks))
    if points != len(rows) * len(radii) * 361:
        sys.exit("pyproj_rings.py: the points are not all there")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 1)
