// The file names Windows keeps for its devices, by Windows' own rule, on
// every platform: a file of such a name cannot be made or opened on Windows
// (every open reaches the device), so names made for files (the waypoints'
// own, a typed file name) are checked against it wherever the file may end
// up on Windows, as a track file for OziExplorer does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// The device that Windows takes the file name `fileName` (one part of a
// path, UTF-8, no separator) for, in capitals ("NUL" for "nul .a"), or
// nullopt for an ordinary name. The devices are CON, PRN, AUX, NUL, COM0 to
// COM9 and COM¹ to COM³, LPT0 to LPT9 and LPT¹ to LPT³ (the superscript
// digits count as digits), CONIN$ and CONOUT$, in any letter case. Windows
// compares the part before the first "." with its trailing blanks dropped,
// so a device name is one with any extension and with blanks or dots before
// the extension: "CON", "aux.plt", "nul.", "NUL .a", "COM1 .x", "con.tar.gz".
// A blank before the name keeps it ordinary (" CON" is a file).
std::optional<std::string> windowsDeviceOf(std::string_view fileName);

}  // namespace rtl
