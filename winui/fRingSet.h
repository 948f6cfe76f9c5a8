// Unit fRingSet on the Windows API: the Ring Set window, opened modally from
// the main window's File menu. It holds the widgets and their design; the
// logic (forms::RingSetLogic) holds the handlers, and talks to the window
// through forms::RingSetView.
#pragma once

#include <windows.h>

#include <string>

#include "forms/ring_set_logic.h"

namespace ozi {
class OziApi;
}  // namespace ozi

// RingSet1Click's work: shows the Ring Set window modally, owned by `owner`
// (the main window), opened from `start`, with "Halomark.ini" in
// `settingsDirectory`; the window is destroyed once it is closed.
void ShowRingSetWindow(HWND owner, ozi::OziApi& ozi, const std::string& settingsDirectory,
                       const forms::RingSetStart& start);
