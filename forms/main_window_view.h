// The main window as its logic sees it: the few things the logic reads from
// and does to the window, whatever toolkit draws it. The Qt window
// (ui/fMainMenu.h) and the Windows window implement it; the tests use a fake.
//
// Texts: the coordinate fields' texts and masks are Windows-1252, as the
// masked fields hold them (forms/mask_field.h: one byte a mask position, the
// degree sign the one byte B0). Every other text is UTF-8: the messages, and
// the directory and the file name, which stay UTF-8 end to end
// (settings/settings_text.h codes them for the settings file), so that a
// name Windows-1252 cannot hold is never lost on the way. A window converts
// only between UTF-8 and its toolkit's own coding.
//
// Handlers: the window calls the logic's handlers (forms/main_window_logic.h)
// on its events. Nothing the logic calls here runs a handler in turn: setting
// the format index or the auto-load tick changes the control only, and the
// logic runs the handler that follows itself, so both toolkits behave alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/message_kinds.h"
#include "forms/ring_set_logic.h"

namespace forms {

// The controls of the main window that the logic addresses, by their part of
// the window (the design's names in brackets).
enum class MainField {
    Latitude,       // the latitude masked field (MaskEdit1)
    Longitude,      // the longitude masked field (MaskEdit2)
    Radius,         // the radius spin edit (spndtRadius): focus only, see radius()
    TrackfileDir,   // the destination directory edit (edtTrackfileDir)
    TrackFileName,  // the track file name edit (edtTrackFileName)
};

class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    // The text of `field` (Latitude, Longitude, TrackfileDir or
    // TrackFileName; Radius has none, see radius()). A masked field
    // gives the text as the program reads it: exactly one character a mask
    // position, a blank in every unfilled one, literals included.
    virtual std::string fieldText(MainField field) const = 0;

    // Shows `text` in `field` as the program's, not the user's, change.
    // A masked field fits it to its mask (one character a position); an edit
    // shows it whole (the logic gives an edit no more than it takes).
    virtual void setFieldText(MainField field, std::string_view text) = 0;

    // Gives the latitude and the longitude field new masks (in the notation
    // of geodesy::FieldMask), both before either text is set again;
    // each field's maximum length becomes its mask's number of positions.
    virtual void setCoordinateMasks(std::string_view latitudeMask, std::string_view longitudeMask) = 0;

    // The selected position format of the format group: 0, 1 or 2 (the
    // indices of geodesy::positionFormats()), -1 when none is selected.
    virtual std::int32_t formatIndex() const = 0;

    // Selects format `index` (0, 1 or 2), or none for -1; runs no handler.
    virtual void setFormatIndex(std::int32_t index) = 0;

    // The radius spin edit's value, whole metres, any 32-bit value (a text
    // that is not a whole number reads 0).
    virtual std::int32_t radius() const = 0;

    // Shows `metres` (any 32-bit value) in the radius spin edit.
    virtual void setRadius(std::int32_t metres) = 0;

    // Whether "Load Trackfile in Ozi" is ticked.
    virtual bool autoLoadTicked() const = 0;

    // Ticks or clears "Load Trackfile in Ozi"; runs no handler.
    virtual void setAutoLoadTicked(bool ticked) = 0;

    // Moves the keyboard focus to `field`; a field given the focus so selects
    // its whole text.
    virtual void focusField(MainField field) = 0;

    // Shows a modal box of `kind` (forms/message_kinds.h) saying `text`
    // (UTF-8, shown as plain text)
    // and returns the answer: Ok for the one-button kinds; Yes or No for
    // Confirmation.
    virtual MessageAnswer showMessage(MessageKind kind, std::string_view text) = 0;

    // Shows the default report of unhandled errors for the exception being
    // handled now, as the window's error boundary reports one that ends a
    // handler. Called only inside a catch block.
    virtual void reportCurrentException() = 0;

    // The directory chooser, modal: starts with filter `filterIndex` (0..5;
    // 5 is "OziExplorer Track Files (*.plt)") at `directory` (UTF-8) when
    // that names an existing directory. Returns true with the chosen
    // directory's full path (UTF-8) in `directory` on Accept; false, with
    // `directory` unchanged, otherwise.
    virtual bool askForDirectory(std::int32_t filterIndex, std::string& directory) = 0;

    // Shows the help window.
    virtual void showHelpWindow() = 0;

    // Shows the Ring Set window, modal, opened from `start` (the main
    // window's centre, format and directory).
    virtual void showRingSetWindow(const RingSetStart& start) = 0;

    // Shows the printer set-up dialog, modal; the choice is kept for the run.
    virtual void showPrinterSetup() = 0;

    // Closes the main window as its close box does (the window then calls
    // the logic's FormClose once).
    virtual void closeWindow() = 0;
};

}  // namespace forms

// The declarations of MainWindowView's functions, for the class of each
// toolkit that implements the view (ui/fMainMenu.h, winui/fMainMenu.h): one
// list, so that a function the view gains is declared in both alike.
#define FORMS_MAIN_WINDOW_VIEW_FUNCTIONS \
    std::string fieldText(forms::MainField field) const override; \
    void setFieldText(forms::MainField field, std::string_view text) override; \
    void setCoordinateMasks(std::string_view latitudeMask, std::string_view longitudeMask) override; \
    std::int32_t formatIndex() const override; \
    void setFormatIndex(std::int32_t index) override; \
    std::int32_t radius() const override; \
    void setRadius(std::int32_t metres) override; \
    bool autoLoadTicked() const override; \
    void setAutoLoadTicked(bool ticked) override; \
    void focusField(forms::MainField field) override; \
    forms::MessageAnswer showMessage(forms::MessageKind kind, std::string_view text) override; \
    void reportCurrentException() override; \
    bool askForDirectory(std::int32_t filterIndex, std::string& directory) override; \
    void showHelpWindow() override; \
    void showRingSetWindow(const forms::RingSetStart& start) override; \
    void showPrinterSetup() override; \
    void closeWindow() override;
