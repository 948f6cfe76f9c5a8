// The masked fields' typing rules, for every toolkit: what one typed
// character, one deletion or one paste makes of the shown text of a field
// driven by a geodesy::FieldMask. The shown text (Windows-1252) holds the
// mask's placeholder in every unfilled position; a selection is [start, end)
// (0-based, start == end for none).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "geodesy/DS02GEO.h"
#include "rtl/text.h"

namespace forms {

// What the default report says when a masked field refuses to be left or
// Enter (Windows-1252; two blanks after the first full stop).
inline constexpr std::string_view InvalidInputText = "Invalid input value.  Use escape key to abandon changes";

// The character one typed character (UTF-8) puts into a masked field: its
// Windows-1252 byte, or none (a beep) for one that Windows-1252 cannot hold
// and would turn into "?".
inline std::optional<char> typedMaskCharacter(std::string_view utf8Character)
{
    const std::string c = rtl::utf8ToCp1252(utf8Character);
    if (c.size() != 1 || (c[0] == '?' && utf8Character != "?"))
        return std::nullopt;
    return c[0];
}

// What the field does after an edit: show `shown` (the user's change when it
// differs from before) with the cursor at `cursor` and no selection; with no
// cursor, leave text and cursor alone. `beep`: something did not fit.
struct MaskEdited {
    std::string shown;
    std::optional<std::size_t> cursor;
    bool beep = false;
};

class MaskEditing {
public:
    // `mask` must outlive the object.
    explicit MaskEditing(const geodesy::FieldMask& mask) : mask_(mask) {}

    // `c` typed: it fills the first input position at or after `start` that
    // takes it (the selection cleared first); a literal typed where it
    // stands, or ahead of its place, moves the cursor past it; anything else
    // beeps.
    MaskEdited typed(std::string_view shown, std::size_t start, std::size_t end, char c) const
    {
        const std::size_t positions = mask_.positions();
        if (start < positions && mask_.isLiteral(start) && mask_.literalAt(start) == c)
            return {std::string(shown), cursorAfter(start + 1)};
        const auto target = mask_.nextEditable(start);
        if (target && mask_.accepts(*target, c)) {
            std::string edited = start != end ? cleared(shown, start, end) : std::string(shown);
            edited[*target] = mask_.normalised(*target, c);
            return {edited, cursorAfter(*target + 1)};
        }
        // A literal typed ahead of its place moves the cursor past it, so that
        // typing the point goes on with the decimals.
        for (std::size_t i = start; i < positions; ++i)
            if (mask_.isLiteral(i) && mask_.literalAt(i) == c)
                return {std::string(shown), cursorAfter(i + 1)};
        return {std::string(shown), std::nullopt, true};
    }

    // Delete or Backspace with a selection: its input positions unfilled.
    MaskEdited deletedSelection(std::string_view shown, std::size_t start, std::size_t end) const
    {
        return {cleared(shown, start, end), start};
    }

    // Backspace: the selection, or the input position before the cursor.
    MaskEdited deletedBackward(std::string_view shown, std::size_t start, std::size_t end) const
    {
        if (start != end)
            return deletedSelection(shown, start, end);
        if (const auto target = mask_.previousEditable(start))
            return {cleared(shown, *target, *target + 1), *target};
        return {std::string(shown), std::nullopt};
    }

    // Delete: the selection, or the input position at or after the cursor.
    MaskEdited deletedForward(std::string_view shown, std::size_t start, std::size_t end) const
    {
        if (start != end)
            return deletedSelection(shown, start, end);
        if (const auto target = mask_.nextEditable(start))
            return {cleared(shown, *target, *target + 1), *target};
        return {std::string(shown), std::nullopt};
    }

    // `pasted` (Windows-1252) goes in as if typed one by one from `start`
    // (the selection cleared first): a literal of the mask in its place is
    // taken as that literal, a blank or placeholder in an input position
    // leaves it unfilled, a control character is skipped, and a character
    // that fits nowhere is left out with a beep. Nothing happens for an
    // empty paste.
    MaskEdited pasted(std::string_view shown, std::size_t start, std::size_t end, std::string_view pasted) const
    {
        if (pasted.empty())
            return {std::string(shown), std::nullopt};
        const std::size_t positions = mask_.positions();
        std::size_t at = start;
        std::string edited = start != end ? cleared(shown, start, end) : std::string(shown);
        bool leftOut = false;
        for (const char c : pasted) {
            if (at >= positions)
                break;
            if (static_cast<unsigned char>(c) < ' ')
                continue;
            const bool unfilled = c == Unfilled || c == mask_.placeholder();
            if (mask_.isLiteral(at)) {
                if (c == mask_.literalAt(at)) {
                    ++at;
                    continue;
                }
                const auto next = mask_.nextEditable(at);
                if (!next || unfilled || !mask_.accepts(*next, c)) {
                    leftOut = leftOut || !unfilled;
                    continue;
                }
                at = *next;
            }
            if (unfilled) {
                edited[at] = Unfilled;
                ++at;
            } else if (mask_.accepts(at, c)) {
                edited[at] = mask_.normalised(at, c);
                ++at;
            } else {
                leftOut = true;
            }
        }
        return {mask_.displayText(edited), cursorAfter(at), leftOut};
    }

    // Whether leaving must be refused for a text the user changed: a "0" or
    // "L" position unfilled; and where the cursor then goes (0-based).
    bool incomplete(std::string_view shown) const { return firstUnfilled(shown).has_value(); }
    std::optional<std::size_t> firstUnfilled(std::string_view shown) const
    {
        return mask_.firstUnfilled(mask_.conform(shown));
    }

private:
    static constexpr char Unfilled = ' ';

    // `shown` with every input position in [from, to) unfilled.
    std::string cleared(std::string_view shown, std::size_t from, std::size_t to) const
    {
        std::string edited(shown);
        for (std::size_t i = from; i < to && i < edited.size(); ++i)
            if (!mask_.isLiteral(i))
                edited[i] = Unfilled;
        return mask_.displayText(edited);
    }

    std::size_t cursorAfter(std::size_t index) const
    {
        return mask_.nextEditable(index).value_or(mask_.positions());
    }

    const geodesy::FieldMask& mask_;
};

}  // namespace forms
