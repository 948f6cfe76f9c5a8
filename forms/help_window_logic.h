// The help window's logic, for every toolkit: the user guide it shows, its
// contact line naming the project's home page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forms {

// The project's home page (an https URL, ASCII), the one the package's
// metadata names.
std::string_view homePage();

// The user guide, line by line (ASCII), the contact line included.
std::vector<std::string> userGuideLines();

// The user guide as one text, its lines joined by `lineBreak` ("\n" for a
// toolkit that breaks lines so, "\r\n" for a Windows edit control).
std::string userGuideText(std::string_view lineBreak);

}  // namespace forms
