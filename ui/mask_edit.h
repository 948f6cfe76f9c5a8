// The masked edit field of the coordinate fields: a line edit under a
// forms::MaskField, which holds the mask and the rules for typing, leaving,
// Enter and Escape. This widget turns the toolkit's keys, focus changes and
// clipboard into the field's calls: a refused leave keeps the focus, shows
// the refusal in the default error report, and exited() is not emitted.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <string>
#include <string_view>

#include "forms/mask_field.h"
#include "geodesy/DS02GEO.h"

namespace ui {

class MaskEdit : public QLineEdit, private forms::MaskFieldControl {
    Q_OBJECT

public:
    explicit MaskEdit(QWidget* parent = nullptr);

    // Changes the mask; the text is refitted to it, and the maximum length
    // becomes its number of positions.
    void setEditMask(std::string_view mask);
    const geodesy::FieldMask& editMask() const { return field_.editMask(); }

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
    // ---------------------------------------- forms::MaskFieldControl
    std::string shownText() const override;
    void showProgramText(std::string_view shown) override;
    void showUserText(std::string_view shown) override;
    bool userModified() const override { return isModified(); }
    void selectionRange(std::size_t& start, std::size_t& end) const override;
    void placeCursor(std::size_t position) override;
    void limitLength(std::size_t characters) override { setMaxLength(static_cast<int>(characters)); }
    void beep() override;

    void cutSelection();
    void pasteFrom(QClipboard::Mode mode);

    // The refusal: the field's beep and cursor, the report (shown at once,
    // or once the current event is done).
    void refuseLeaving(bool reportAfterEvent);
    forms::MaskField field_{*this};
    bool inField_ = false;      // entered and not yet left
    bool refocusing_ = false;   // taking back the focus after a refused leave
};

}  // namespace ui
