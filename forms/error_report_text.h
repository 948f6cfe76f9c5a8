// What the default report of unhandled errors says, for every toolkit: the
// exception's text, with a full stop added where the text does not end in
// one. The title (the executable's name) is the toolkit's, which knows the
// program's file name and the letter cases of its characters.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace forms {

// What the report says for an exception that carries no text of its own.
inline constexpr std::string_view UnknownErrorText = "Unknown error";

// `message` (Windows-1252) with a full stop added when its last character
// sorts after the full stop, compared as the unsigned byte it is (so that
// "\xB0" does); an empty message stays empty.
inline std::string errorReportText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

// The text of the exception being handled (UnknownErrorText for one without
// a text); call it only inside a catch block.
inline std::string currentExceptionText()
{
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return std::string(UnknownErrorText);
    }
}

// Runs `handler`; the text of an exception that leaves it goes to `report`
// (a toolkit's default report, now or once its current event is done).
// Returns whether the handler ended normally.
template <typename Report>
bool runReporting(const std::function<void()>& handler, Report&& report)
{
    try {
        handler();
        return true;
    } catch (...) {
        report(currentExceptionText());
        return false;
    }
}

}  // namespace forms
