// The masked field's behaviour, for every toolkit: its mask, what each key
// and paste makes of its text (forms/mask_editing.h), and its policy for
// leaving, Enter and Escape. The toolkit's edit control is reached through
// forms::MaskFieldControl; its focus handling stays the toolkit's.
//
// A text the program sets counts as unchanged. Once the user has changed the
// text, the field refuses to be left, and refuses Enter, while a position is
// unfilled: it beeps, puts the cursor on the first unfilled position, and the
// toolkit shows InvalidInputText in the default error report. Escape gives
// back the text the field had when it was entered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "forms/mask_editing.h"
#include "geodesy/DS02GEO.h"

namespace forms {

// The edit control under a masked field. Texts are Windows-1252, positions
// 0-based.
class MaskFieldControl {
public:
    virtual ~MaskFieldControl() = default;

    // The text shown, placeholders included.
    virtual std::string shownText() const = 0;
    // Shows `shown` as the program's change: not modified by the user.
    virtual void showProgramText(std::string_view shown) = 0;
    // Shows `shown` as the user's change: modified.
    virtual void showUserText(std::string_view shown) = 0;
    // Whether the user changed the text since the program last set it.
    virtual bool userModified() const = 0;
    // The selection [start, end), or the cursor as an empty one.
    virtual void selectionRange(std::size_t& start, std::size_t& end) const = 0;
    // The cursor at `position`, nothing selected.
    virtual void placeCursor(std::size_t position) = 0;
    // The most characters the control takes.
    virtual void limitLength(std::size_t characters) = 0;
    virtual void beep() = 0;
};

class MaskField {
public:
    // `control` must outlive the field.
    explicit MaskField(MaskFieldControl& control) : control_(control), mask_("") {}

    // Changes the mask (Windows-1252); the text is refitted to it, and the
    // maximum length becomes its number of positions.
    void setEditMask(std::string_view mask);
    const geodesy::FieldMask& editMask() const { return mask_; }

    // The text as the program reads it: a blank in every unfilled position,
    // literals included unless the mask leaves them out.
    std::string fieldText() const;
    // Shows `text` fitted to the mask, as not changed by the user; Escape
    // gives it back while the field has the focus.
    void setFieldText(std::string_view text);

    // The field was entered, its enter handlers done: what Escape gives back.
    void entered();

    // One typed character (UTF-8): into the mask, or a beep for one that the
    // mask or Windows-1252 does not take.
    void typeCharacter(std::string_view utf8Character);
    void deleteBackward();
    void deleteForward();
    void deleteSelection();
    // `utf8Text` pasted at the selection.
    void paste(std::string_view utf8Text);

    // Whether leaving now must be refused: the user changed the text and a
    // position is unfilled.
    bool mustRefuseLeaving() const;
    // The refusal's beep and cursor; the toolkit then shows InvalidInputText.
    void refuseLeaving();
    // Enter: refused (refuseLeaving) when leaving would be; returns whether
    // it was, for the toolkit to show InvalidInputText.
    bool enterRefused();
    // Escape: when the user changed the text, the text on entry comes back
    // and the field takes the key (true); otherwise the key is not the
    // field's (false).
    bool escapeTaken();

private:
    void apply(const MaskEdited& edited);
    MaskEditing editing() const { return MaskEditing(mask_); }

    MaskFieldControl& control_;
    geodesy::FieldMask mask_;
    std::string textOnEntry_;  // shown text that Escape gives back
};

}  // namespace forms
