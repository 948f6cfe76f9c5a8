// The Ring Set window's logic, once for every toolkit: rings by count and
// interval or by a list of radii, in a unit, around the main window's centre
// or every waypoint of a file (each with its own values from the file), with
// radials, written in any ring-file format through formats::writeRingFile,
// read by the reader halomark-ring reads its options with, so that a request
// gives the bytes that halomark-ring gives for it. Its choices persist in "Halomark.ini"
// (forms/ring_set_choices.h). It talks to its window through
// forms::RingSetView.
//
// Errors: user errors of Create are shown in error boxes and end it with
// nothing written; so is a file that cannot be written, named in the box.
// Any other failure of the work reaches the window's error boundary from
// workChange.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/formats.h"
#include "forms/ring_set_choices.h"
#include "forms/ring_set_preview.h"
#include "forms/ring_set_view.h"
#include "ring/DS04RING.h"
#include "rtl/file_identity.h"

namespace ozi {
class OziApi;
}  // namespace ozi

namespace forms {

// What the main window hands the Ring Set window when it opens it.
struct RingSetStart {
    TGeoPosition centre;            // the main window's Centre
    std::int32_t formatIndex = 1;   // its position format, 0..2; -1 shows decimal degrees
    std::string directory;          // its directory (UTF-8), for a first use
};

// `fileName` (UTF-8) with the extension of `format`: an extension of any
// ring-file format (".json" included, in any case) is replaced, any other
// name gets the format's extension appended ("rings" gives "rings.gpx",
// "rings.PLT" gives "rings.gpx", "rings.v2" gives "rings.v2.gpx"). Empty
// stays empty.
std::string fileNameForFormat(std::string_view fileName, formats::FileFormat format);

// The ring request the window's values make, without its centres: the
// rings (RingCount rings Interval apart, or the list of Radii, each a number
// of the chosen Unit), the points a ring and the radials, each read from the
// text its field shows by the one reader halomark-ring reads its options
// with (ring::setRingValue), so that the same texts give the same request
// and the same reasons; or the error box's text (UTF-8: "Error: Radials:
// REASON. Please correct the radials."), the control to correct, and the
// preview's line for it.
struct RingSetRequest {
    std::optional<formats::RingSet> set;
    std::string fault;
    RingSetControl faultControl{};
    std::string previewNote;
};
RingSetRequest requestOf(const RingSetChoices& choices);

class RingSetWork;

class RingSetLogic {
public:
    // The logic of `view`, loading into OziExplorer through `ozi`, with
    // "Halomark.ini" in `settingsDirectory` (ending in the path separator).
    // All must outlive the logic. Nothing is read or shown until FormShow.
    RingSetLogic(RingSetView& view, ozi::OziApi& ozi, std::string settingsDirectory, RingSetStart start);
    // Stops Create's work, if any, and waits for it (nothing is reported).
    ~RingSetLogic();

    // The window is about to be shown: the remembered choices (or the
    // defaults, for what "Halomark.ini" lacks) into the controls, the centre
    // shown, the controls enabled as the choices allow, the preview drawn.
    void FormShow();
    // The window closes: Create's work stopped (its files as they were),
    // then the choices into "Halomark.ini"; a file that cannot be read or
    // written is named in an error box, and the window closes all the same.
    void FormClose();
    // Any control's value changed (a click, a key, a choice): the controls
    // enabled as the choices allow, the preview drawn again.
    void ValuesChange();
    // The format chosen: the file name's extension kept to it, then
    // ValuesChange.
    void cmbxFormatChange();
    // "..." of the waypoint file: the file chooser, from the file's path.
    void btnCentreFileLookClick();
    // "..." of the directory: the directory chooser with the filter of the
    // format chosen, from the directory field's text.
    void btnDirLookClick();
    // Create: the values checked in the order of the window (a box and the
    // focus moved for the first that fails), the directory and the file
    // name, each file's path and the room on the disk checked, the zero
    // centre asked about, a question before an existing file is replaced;
    // then the work started (RingSetWork) with every other control greyed
    // out and Cancel enabled. When it ends (workChange): the track loaded
    // into OziExplorer as track 50 when asked, and one Information box
    // naming what was written, or an error box naming the file it met.
    void btnCreateClick();
    // Cancel: Create's work stops after the ring being written; no file is
    // replaced and no temporary stays.
    void btnCancelClick();
    void btnCloseClick();
    // The window's answer to wakeFromWork, on its thread: the progress
    // shown, and once the work has ended, its end as btnCreateClick says.
    void workChange();
    // Whether Create's work is under way (until workChange has taken its end).
    bool working() const { return work_ != nullptr; }

    // The choices as the controls show them now.
    RingSetChoices shownChoices() const;

private:
    void showChoices(const RingSetChoices& choices);
    void enableControls(const RingSetChoices& choices);
    void drawPreview(const RingSetChoices& choices);
    // The centres of Create: the main window's, or the file's read now; a
    // refusal is shown and gives nothing.
    std::optional<std::vector<formats::Centre>> centres(const RingSetChoices& choices);
    // The file's centres as the preview shows them: read again only when the
    // path or the file has changed since; the fault's text when it cannot
    // be read.
    struct CentreFileRead {
        std::string path;
        std::optional<rtl::FileVersion> version;
        std::vector<formats::Centre> centres;
        std::string fault;
    };
    const CentreFileRead& previewCentres(const std::string& path);
    void fail(RingSetControl control, const std::string& text);
    // The end of Create's work: what it wrote, or why it did not.
    void workEnded();

    RingSetView& view_;
    ozi::OziApi& ozi_;
    std::string settingsDirectory_;
    RingSetStart start_;
    std::optional<CentreFileRead> previewFile_;
    // Create's work while it is under way, and what its end reports.
    std::unique_ptr<RingSetWork> work_;
    struct WorkReport {
        std::vector<std::string> paths;
        std::string directory;
        bool oneFileEach = false;
        bool load = false;  // into OziExplorer
    } report_;
};

}  // namespace forms
