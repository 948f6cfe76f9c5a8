#!/usr/bin/python3
"""Checks that the GeographicLib peer of the batch benchmark writes the rings
halomark-ring writes: on a file of 300 random centres (clear of the poles and
of +-180, where halomark-ring cuts its rings), the same features in the same
order, each with the same properties and every position within 1e-8 degree
of halomark-ring's, on one thread and on three.

    peer_points_check.py HALOMARK_RING GEOGRAPHICLIB_RINGS

Prints one line a fault and exits 1 when there is any.
"""
import json
import os
import random
import subprocess
import sys
import tempfile

TOLERANCE = 1e-8  # degrees
RADII = "1000,2000,5000"


def main(halomark_ring, peer):
    faults = []
    with tempfile.TemporaryDirectory(prefix="halomark-peer-") as scratch:
        centres = os.path.join(scratch, "centres.csv")
        generator = random.Random(29)
        with open(centres, "w") as file:
            file.write("latitude,longitude,name\n")
            for k in range(300):
                file.write(f"{generator.uniform(-84, 84):.7f},{generator.uniform(-179, 179):.7f},Centre {k + 1}\n")
        ours = os.path.join(scratch, "halomark.geojson")
        subprocess.run([halomark_ring, "--centres", centres, "--radius", RADII, "--to", "geojson", "--output", ours],
                       check=True, stdout=subprocess.DEVNULL)
        with open(ours) as file:
            expected = json.load(file)["features"]
        for threads in ("1", "3"):
            theirs = os.path.join(scratch, f"peer-{threads}.geojson")
            subprocess.run([peer, centres, RADII, threads, theirs], check=True)
            with open(theirs) as file:
                got = json.load(file)["features"]
            if len(got) != len(expected):
                faults.append(f"{threads} threads: {len(got)} features, halomark-ring {len(expected)}")
                continue
            for number, (mine, peers) in enumerate(zip(expected, got), start=1):
                if mine["properties"] != peers["properties"]:
                    faults.append(f"{threads} threads: feature {number}: properties {peers['properties']}")
                a, b = mine["geometry"]["coordinates"], peers["geometry"]["coordinates"]
                if len(a) != len(b):
                    faults.append(f"{threads} threads: feature {number}: {len(b)} positions, halomark-ring {len(a)}")
                    continue
                worst = max(max(abs(p[0] - q[0]), abs(p[1] - q[1])) for p, q in zip(a, b))
                if worst > TOLERANCE:
                    faults.append(f"{threads} threads: feature {number}: a position {worst} degrees apart")
    for fault in faults[:20]:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
