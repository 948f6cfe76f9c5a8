/*
 * Implements MaskField by reading the control's shown text and selection, passing them to a
 * MaskEditing built on the current mask, and applying the MaskEdited result back to the control.
 * Texts the program sets go through showProgramText and do not count as user edits. Typed, deleted
 * and pasted results go through showUserText, which is what mustRefuseLeaving and escapeTaken
 * test. textOnEntry_ holds the text Escape restores, refreshed on entry and whenever the program
 * sets the text.
 */
#include "forms/mask_field.h"

#include "rtl/degree_signs.h"
#include "rtl/text.h"

namespace forms {

void MaskField::setEditMask(std::string_view mask)
{
    // Read before the mask is replaced, so that the current text is refitted to the new mask
    // rather than lost.
    const std::string shown = control_.shownText();
    mask_ = geodesy::FieldMask(mask);
    control_.limitLength(mask_.positions());
    control_.showProgramText(mask_.displayText(shown));
}

std::string MaskField::fieldText() const
{
    return mask_.returnedText(control_.shownText());
}

void MaskField::setFieldText(std::string_view text)
{
    control_.showProgramText(mask_.displayText(text));
    // Taken after showing, so Escape restores the text as the control shows it after fitting, not
    // the text passed in.
    textOnEntry_ = control_.shownText();
}

void MaskField::entered()
{
    textOnEntry_ = control_.shownText();
}

void MaskField::apply(const MaskEdited& edited)
{
    // A result with no cursor leaves text and cursor alone. The text is reshown only when it
    // differs, so an edit that changes nothing does not mark the field as modified by the user.
    if (edited.cursor) {
        if (edited.shown != control_.shownText())
            control_.showUserText(edited.shown);
        control_.placeCursor(*edited.cursor);
    }
    if (edited.beep)
        control_.beep();
}

void MaskField::typeCharacter(std::string_view utf8Character)
{
    const auto c = typedMaskCharacter(rtl::withDegreeSigns(utf8Character));
    if (!c) {
        control_.beep();
        return;
    }
    std::size_t start = 0, end = 0;
    control_.selectionRange(start, end);
    apply(editing().typed(control_.shownText(), start, end, *c));
}

void MaskField::deleteBackward()
{
    std::size_t start = 0, end = 0;
    control_.selectionRange(start, end);
    apply(editing().deletedBackward(control_.shownText(), start, end));
}

void MaskField::deleteForward()
{
    std::size_t start = 0, end = 0;
    control_.selectionRange(start, end);
    apply(editing().deletedForward(control_.shownText(), start, end));
}

void MaskField::deleteSelection()
{
    std::size_t start = 0, end = 0;
    control_.selectionRange(start, end);
    apply(editing().deletedSelection(control_.shownText(), start, end));
}

void MaskField::paste(std::string_view utf8Text)
{
    std::size_t start = 0, end = 0;
    control_.selectionRange(start, end);
    // The degree sign's look-alikes first: Windows-1252 has no ˚.
    apply(editing().pasted(control_.shownText(), start, end, rtl::utf8ToCp1252(rtl::withDegreeSigns(utf8Text))));
}

bool MaskField::mustRefuseLeaving() const
{
    return control_.userModified() && editing().incomplete(control_.shownText());
}

void MaskField::refuseLeaving()
{
    control_.beep();
    // When no position is unfilled, the cursor goes to the start.
    control_.placeCursor(editing().firstUnfilled(control_.shownText()).value_or(0));
}

bool MaskField::enterRefused()
{
    if (!mustRefuseLeaving())
        return false;
    refuseLeaving();
    return true;
}

bool MaskField::escapeTaken()
{
    if (!control_.userModified())
        return false;
    control_.showProgramText(textOnEntry_);
    return true;
}

}  // namespace forms
