// The main window's logic, once for every toolkit: the working state the
// window owns for the run (the settings record, the ring's centre, whether
// the OziExplorer link is up) and the window's handlers, under the names the
// window gives them. It talks to its window through forms::MainWindowView
// (forms/main_window_view.h, which also fixes the coding of the texts).
//
// Errors: user errors of the Create command are shown in the window's boxes;
// a settings file that cannot be read or written is reported in the default
// report and the handler goes on. Every other exception (a coordinate that
// does not convert, a track file that cannot be written) leaves the handler
// for the window's error boundary to report.
#pragma once

#include <cstdint>
#include <string>

#include "ring/DS04RING.h"
#include "settings/settings_file.h"

namespace ozi {
class OziApi;
}  // namespace ozi

namespace forms {

class MainWindowView;

class MainWindowLogic {
public:
    // The logic of `view`, linked to OziExplorer through `ozi`, with the
    // settings file in `settingsDirectory` (ending in the path separator).
    // Both must outlive the logic. Nothing is read or shown until FormCreate.
    MainWindowLogic(MainWindowView& view, ozi::OziApi& ozi, std::string settingsDirectory);

    // -------------------------------------------------------- working state
    TConfigRecord Config{};  // the settings record; all zeros at start
    TGeoPosition Centre;     // degrees, north and east positive; 0, 0 at start
    bool OziLinked = false;  // set by FormCreate only

    // ------------------------------------------------------------ handlers
    // Start-up, once, before the window is shown: the settings file into the
    // controls (a file that cannot be read is reported and the controls keep
    // their designed values), then OziExplorer looked for (a warning box when
    // it is not found). OziExplorer is looked for after a failed read too.
    void FormCreate();
    // Closing, once: the controls into the settings record, the settings file
    // written (a failure is reported), the OziExplorer link closed when up.
    void FormClose();
    // The format group's selection changed (by a click): ShowPositionInFormat.
    void RadioGroup1Click();
    // Both masks for the selected format, then Centre shown in it in both
    // fields; LatLonFormat := the selected index. With none selected only
    // LatLonFormat changes (to -1).
    void ShowPositionInFormat();
    // The latitude field entered: a captured OziExplorer position (latitude
    // not 0) becomes Centre and is shown, when the link is up.
    void MaskEdit1Enter();
    // The latitude / longitude field left: its text read in the selected
    // format becomes Centre's latitude / longitude. Throws the conversion
    // error of the format's parser, and rtl::Exception naming the limit for a
    // latitude beyond 90 degrees or a longitude beyond 180 (Centre unchanged
    // either way, so the field refuses to be left, and Create reads it again
    // before it writes); with no format selected nothing happens.
    void MaskEdit1Exit();
    void MaskEdit2Exit();
    // The directory / file name field left: its text into TrackfileDir /
    // TrackFileName, coded as settings/settings_text.h codes it. A text that
    // would take more than the field's 128 / 64 bytes is refused with
    // rtl::Exception (nothing stored), never cut.
    void edtTrackfileDirExit();
    void edtTrackFileNameExit();
    // The radius spin edit left: RingRadius := its value.
    void spndtRadiusExit();
    // The auto-load box clicked (or set at start-up): AutoLoad := its tick.
    void chkbxAutoLoadClick();
    // "...": the directory chooser with the track files' filter, from the
    // directory field's text; an accepted directory goes into the field and
    // into TrackfileDir. One longer than TrackfileDir keeps is refused with
    // rtl::Exception, and nothing changes.
    void btnDirLookClick();
    // Create: a coordinate field whose text was refused read again (the
    // focus moved to it, and its error thrown, while it still is: the ring
    // is never written round a centre other than the one the fields show);
    // then the radius, the directory, the file name and a zero centre
    // checked in that order (a box, and the focus moved, for the first that
    // fails); then the ring written, loaded into OziExplorer when ticked, and
    // the Information box. Throws rtl::InOutError when the file cannot be
    // written (no box shown, nothing loaded).
    void btnExecuteClick();
    // File > Ring Set...: the Ring Set window around Centre, shown in the
    // selected format, with TrackfileDir as its first directory.
    void RingSet1Click();
    // File > Printer Setup, File > Exit and Help.
    void PrinterSetup1Click();
    void Exit1Click();
    void Help1Click();

private:
    // The field's text read into Centre, or its error thrown; the field
    // counts as refused until it is read.
    void readCoordinate(std::int32_t kind);

    MainWindowView& view_;
    ozi::OziApi& ozi_;
    std::string settingsDirectory_;
    // Whether the latitude and the longitude field show a text that was
    // refused, and so other than Centre's.
    bool latitudeRefused_ = false;
    bool longitudeRefused_ = false;
};

}  // namespace forms
