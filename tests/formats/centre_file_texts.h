// The opening lines of the centre files the tests write: an OziExplorer
// waypoint file's four header lines (WGS 84) and a GPX 1.1 document's start.
#pragma once

namespace format_test {

constexpr const char* OziHeader = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\ngarmin\r\n";
constexpr const char* GpxStart =
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"t\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";

}  // namespace format_test
