/*
 * Builds the help window's user guide: the design's fixed lines are copied, the empty contact line
 * is filled with a text naming the home page, and userGuideText joins the result with the caller's
 * line break.
 */
#include "forms/help_window_logic.h"

#include "forms/help_window_design.h"

namespace forms {

namespace {

// Given by the build from the package's metadata, so that it is named once.
constexpr std::string_view HomePage = HALOMARK_HOME_PAGE;
constexpr std::string_view ContactText = "the Halomark project, through its home page ";

}  // namespace

std::string_view homePage()
{
    return HomePage;
}

std::vector<std::string> userGuideLines()
{
    std::vector<std::string> lines(help_window_design::UserGuide.begin(), help_window_design::UserGuide.end());
    // ContactLine (29) lies inside the 34-line guide, so this index is in range.
    lines[help_window_design::ContactLine] = std::string(ContactText) + std::string(HomePage);
    return lines;
}

std::string userGuideText(std::string_view lineBreak)
{
    std::string text;
    const std::vector<std::string> lines = userGuideLines();
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // Breaks go only between lines, so the 34 lines get 33 breaks and no trailing one.
        if (line > 0)
            text += lineBreak;
        text += lines[line];
    }
    return text;
}

}  // namespace forms
