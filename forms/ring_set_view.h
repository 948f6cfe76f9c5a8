// The Ring Set window as its logic sees it, whatever toolkit draws it. The
// Qt window (ui/fRingSet.h) and the Windows window implement it; the tests
// use a fake. Every text crossing it is UTF-8.
//
// Handlers: the window calls the logic's handlers (forms/ring_set_logic.h)
// on its events. Nothing the logic calls here runs a handler in turn.
//
// Threads: every function is called on the window's thread, but for
// wakeFromWork, which Create's work calls on its own thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/message_kinds.h"
#include "forms/ring_set_preview.h"

namespace forms {

// The window's controls that the logic addresses (the design's names in
// brackets).
enum class RingSetControl {
    CentreOfMainWindow,  // radio button (rbtnCentreOfMainWindow)
    CentreFromFile,      // radio button (rbtnCentreFromFile)
    CentreFile,          // edit: the waypoint file's path (edtCentreFile)
    CentreFileLook,      // button "..." (btnCentreFileLook)
    RingsByCount,        // radio button (rbtnRingsByCount)
    RingCount,           // spin edit (spndtRingCount)
    Interval,            // edit: the distance between rings (edtInterval)
    RingsByList,         // radio button (rbtnRingsByList)
    Radii,               // edit: radii separated by commas (edtRadii)
    Unit,                // combo box of ring::lengthUnits() (cmbxUnit)
    Points,              // spin edit (spndtPoints)
    Radials,             // spin edit (spndtRadials)
    Format,              // combo box of formats::fileFormats() (cmbxFormat)
    Directory,           // edit (edtDirectory)
    DirLook,             // button "..." (btnDirLook)
    FileName,            // edit (edtFileName)
    OneFileEach,         // check box (chkbxOneFileEach)
    AutoLoad,            // check box (chkbxAutoLoad)
    Create,              // button (btnCreate)
    Cancel,              // button (btnCancel): stops Create's work
};

// The last control whose value is one of the window's choices.
inline constexpr RingSetControl LastChoiceControl = RingSetControl::AutoLoad;

class RingSetView {
public:
    virtual ~RingSetView() = default;

    // The text of an edit or a spin edit (CentreFile, RingCount, Interval,
    // Radii, Points, Radials, Directory, FileName), whole: the edits take
    // any length the toolkit can hold, so that no text is ever cut.
    virtual std::string text(RingSetControl control) const = 0;
    virtual void setText(RingSetControl control, std::string_view text) = 0;

    // A combo box's item (Unit, Format), from 0 in the order of its table;
    // -1 when none is chosen.
    virtual int item(RingSetControl control) const = 0;
    virtual void setItem(RingSetControl control, int index) = 0;

    // Whether a radio button or a check box is ticked; ticking a radio button
    // clears the other of its pair.
    virtual bool ticked(RingSetControl control) const = 0;
    virtual void setTicked(RingSetControl control, bool ticked) = 0;

    // Enables or greys out a control.
    virtual void setEnabled(RingSetControl control, bool enabled) = 0;
    // Moves the keyboard focus to `control`, selecting an edit's whole text.
    virtual void focus(RingSetControl control) = 0;

    // The label beside CentreOfMainWindow: the main window's centre.
    virtual void setCentreText(std::string_view text) = 0;

    // The preview's size in pixels, and the drawing it shows from now on.
    virtual int previewWidth() const = 0;
    virtual int previewHeight() const = 0;
    virtual void showPreview(const PreviewDrawing& drawing) = 0;
    // The line under the preview: what it leaves out or draws other than
    // plainly; empty for none.
    virtual void setPreviewNote(std::string_view text) = 0;

    // The progress bar: `done` rings written of `all`; all 0 empties it.
    virtual void setProgress(std::size_t done, std::size_t all) = 0;
    // Called on the thread of Create's work, at any time: the window calls
    // the logic's workChange on its own thread soon after. Calls that come
    // before that may be merged into one.
    virtual void wakeFromWork() = 0;

    // A modal box (forms/message_kinds.h); Ok, or Yes / No for Confirmation.
    virtual MessageAnswer showMessage(MessageKind kind, std::string_view text) = 0;
    // The default report of unhandled errors for the exception being handled
    // now. Called only inside a catch block.
    virtual void reportCurrentException() = 0;

    // The directory chooser, as the main window's (forms/main_window_view.h)
    // with the filter `filterIndex`. True with the chosen directory on Accept.
    virtual bool askForDirectory(std::int32_t filterIndex, std::string& directory) = 0;
    // The toolkit's file chooser for a waypoint file (.wpt, .gpx, .csv), from
    // `path`'s folder. True with the chosen file's full path in `path`.
    virtual bool askForCentreFile(std::string& path) = 0;

    // Closes the window (the window then calls the logic's FormClose once).
    virtual void closeWindow() = 0;
};

}  // namespace forms

// The declarations of RingSetView's functions, for the window of each
// toolkit that implements the view (ui/fRingSet.h, winui/fRingSet.cpp): one
// list, so that a function the view gains is declared in both alike.
#define FORMS_RING_SET_VIEW_FUNCTIONS \
    std::string text(forms::RingSetControl control) const override; \
    void setText(forms::RingSetControl control, std::string_view text) override; \
    int item(forms::RingSetControl control) const override; \
    void setItem(forms::RingSetControl control, int index) override; \
    bool ticked(forms::RingSetControl control) const override; \
    void setTicked(forms::RingSetControl control, bool ticked) override; \
    void setEnabled(forms::RingSetControl control, bool enabled) override; \
    void focus(forms::RingSetControl control) override; \
    void setCentreText(std::string_view text) override; \
    int previewWidth() const override; \
    int previewHeight() const override; \
    void showPreview(const forms::PreviewDrawing& drawing) override; \
    void setPreviewNote(std::string_view text) override; \
    void setProgress(std::size_t done, std::size_t all) override; \
    void wakeFromWork() override; \
    forms::MessageAnswer showMessage(forms::MessageKind kind, std::string_view text) override; \
    void reportCurrentException() override; \
    bool askForDirectory(std::int32_t filterIndex, std::string& directory) override; \
    bool askForCentreFile(std::string& path) override; \
    void closeWindow() override;
