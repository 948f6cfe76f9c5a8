// The program's message boxes, for every toolkit: the kinds of box, what each
// looks like, and the title of the default report of unhandled errors.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// The kinds of box the windows show. Warning, Error and Information have one
// button "OK", with the title and icon of their name; Confirmation is titled
// "Warning" with the warning icon and the buttons "&Yes" (the default) and
// "&No", Escape and the close box answering No.
enum class MessageKind { Warning, Error, Information, Confirmation };
enum class MessageAnswer { Ok, Yes, No };

enum class MessageIcon { Warning, Error, Information };
enum class MessageButtons { Ok, YesNo };

inline constexpr std::string_view OkCaption = "OK";
inline constexpr std::string_view YesCaption = "&Yes";
inline constexpr std::string_view NoCaption = "&No";

// A box's title (ASCII), icon and buttons.
struct MessageLook {
    std::string_view title;
    MessageIcon icon;
    MessageButtons buttons;
};

// The look of a box of `kind`; the default error report looks like an Error
// box under the title errorReportTitle() gives.
MessageLook messageLook(MessageKind kind);

// The default error report's title for the executable's file name `fileName`
// (UTF-8, without its folder): the name up to its first full stop, its first
// letter upper case and every letter after it lower case ("halomark.exe"
// gives "Halomark"). Letters beyond Latin-1 keep their case.
std::string errorReportTitle(std::string_view fileName);

}  // namespace forms
