// The masked edit field of the coordinate fields: a line edit driven by a
// geodesy::FieldMask. The field always shows as many characters as its mask
// has positions: the literals in their places (the cursor skips them and
// typing never replaces them) and the mask's placeholder in every unfilled
// position. Letters after ">" become upper case. The text that the program
// reads holds a blank in every unfilled position.
//
// A text the program sets counts as unchanged. Once the user has changed the
// text, the field refuses to be left, and refuses Enter, while a position is
// unfilled: it beeps, keeps the focus with the cursor on the first unfilled
// position and shows "Invalid input value.  Use escape key to abandon
// changes" in the default error report; exited() is not emitted. Escape
// gives back the text the field had when it was entered.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <string>
#include <string_view>

#include "geodesy/DS02GEO.h"

namespace forms {
struct MaskEdited;
}  // namespace forms

namespace ui {

class MaskEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit MaskEdit(QWidget* parent = nullptr);

    // Changes the mask; the text is refitted to it, and the maximum length
    // becomes its number of positions.
    void setEditMask(std::string_view mask);
    const geodesy::FieldMask& editMask() const { return mask_; }

    // The text as the program reads it (Windows-1252): a blank in every
    // unfilled position, literals included unless the mask leaves them out.
    std::string fieldText() const;

    // Shows `text` (Windows-1252) fitted to the mask, as not changed by the
    // user.
    void setFieldText(std::string_view text);

    // Leaves the field in place, as if the focus had moved on, when it has
    // the focus: a command commits it so before it runs. Returns false when
    // the field refused (its refusal shown at once) or a handler of exited()
    // raised; true otherwise, and when the field does not have the focus.
    bool commit();

signals:
    // The focus came from another control of the window. The text the field
    // has once the handlers have run is the one Escape gives back.
    void entered();
    // The focus went to another control of the window, or a command commits
    // the field, the text having passed the mask's check. Emitted plainly: a
    // handler's exception goes back to the sender (ui/error_boundary.h).
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The shown text (Windows-1252), placeholders included.
    std::string shownText() const;
    // Shows `shown` as the user's change, with the cursor at `cursor`.
    void applyEdit(const std::string& shown, std::size_t cursor);
    // The selection, or the cursor as an empty one: [start, end).
    void selectionRange(std::size_t& start, std::size_t& end) const;
    // Shows an edit of forms::MaskEditing as the user's change.
    void apply(const forms::MaskEdited& edited);

    void typeCharacter(char c);
    void deleteBackward();
    void deleteForward();
    void deleteSelection();
    void cutSelection();
    void pasteFrom(QClipboard::Mode mode);
    void abandonChanges();

    // Whether leaving now must be refused: the user changed the text and a
    // position is unfilled.
    bool mustRefuseLeaving() const;
    // The refusal: beep, cursor on the first unfilled position, the report
    // (shown at once, or once the current event is done).
    void refuseLeaving(bool reportAfterEvent);
    geodesy::FieldMask mask_;
    std::string textOnEntry_;   // shown text that Escape gives back
    bool inField_ = false;      // entered and not yet left
    bool refocusing_ = false;   // taking back the focus after a refused leave
};

}  // namespace ui
