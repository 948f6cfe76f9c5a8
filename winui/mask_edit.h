// The masked edit field of the coordinate fields: an EDIT control under a
// forms::MaskField, which holds the mask and the rules for typing, leaving,
// Enter and Escape. This class turns the control's messages, focus changes
// and clipboard into the field's calls; a refused leave keeps the focus and
// shows the refusal in the default error report.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "forms/mask_field.h"
#include "geodesy/DS02GEO.h"
#include "winui/field_watch.h"
#include "winui/window.h"

namespace winui {

class MaskEdit final : private forms::MaskFieldControl {
public:
    MaskEdit(HWND parent, const Place& place, int id);

    HWND handle() const { return watch_.handle(); }
    // Enter and leave handlers: `onEnter` here, the leave handler as
    // watch().onLeave, run only once the text has passed the mask's check.
    FieldWatch& watch() { return watch_; }
    std::function<void()> onEnter;

    // Changes the mask (Windows-1252); the text is refitted to it, and the
    // maximum length becomes its number of positions.
    void setEditMask(std::string_view mask);

    // The most characters the field takes (the designed fields' initial
    // value; a new mask sets it again).
    void setMaxLength(int characters);

    // The text as the program reads it (Windows-1252): a blank in every
    // unfilled position, literals included unless the mask leaves them out.
    std::string fieldText() const;

    // Shows `text` (Windows-1252) fitted to the mask, as not changed by the user.
    void setFieldText(std::string_view text);

private:
    bool key(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void paste();

    // ---------------------------------------- forms::MaskFieldControl
    std::string shownText() const override;
    void showProgramText(std::string_view shown) override;
    void showUserText(std::string_view shown) override;
    bool userModified() const override;
    void selectionRange(std::size_t& start, std::size_t& end) const override;
    void placeCursor(std::size_t position) override;
    void limitLength(std::size_t characters) override;
    void beep() override;

    FieldWatch watch_;
    forms::MaskField field_{*this};
};

}  // namespace winui
