// The masked edit field of the coordinate fields: an EDIT control driven by a
// geodesy::FieldMask, with the typing rules of the Qt program's field. The
// field always shows as many characters as its mask has positions: the
// literals in their places (typing never replaces them) and the mask's
// placeholder in every unfilled position; letters after ">" become upper
// case. The text the program reads holds a blank in every unfilled position.
//
// A text the program sets counts as unchanged. Once the user has changed the
// text, the field refuses to be left, and refuses Enter, while a position is
// unfilled: it beeps, keeps the focus with the cursor on the first unfilled
// position and shows "Invalid input value.  Use escape key to abandon
// changes" in the default error report. Escape gives back the text the field
// had when it was entered.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "forms/mask_editing.h"
#include "geodesy/DS02GEO.h"
#include "winui/field_watch.h"
#include "winui/window.h"

namespace winui {

class MaskEdit {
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
    std::string shownText() const;
    void applyEdit(const std::string& shown, std::size_t cursor);
    void apply(const forms::MaskEdited& edited);
    void selection(std::size_t& start, std::size_t& end) const;
    void moveCursor(std::size_t position);

    void typeCharacter(char c);
    void deleteBackward();
    void deleteForward();
    void deleteSelection();
    void paste();
    bool modified() const;
    bool mustRefuseLeaving() const;
    void placeCursorOnFirstUnfilled();

    geodesy::FieldMask mask_;
    FieldWatch watch_;
    std::string textOnEntry_;  // shown text that Escape gives back
};

}  // namespace winui
