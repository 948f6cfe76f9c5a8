/*
 * Implements the fake main window. Field texts live in a map in UTF-8, and the coordinate fields
 * are converted to and from Windows-1252 as they cross the view. Each value setter appends a short
 * entry to the log, so tests can check the order of calls. Message boxes go through
 * answeredMessage, which records every box and gives Confirmation boxes the queued answers.
 * Exceptions are reported by rethrowing the one being handled.
 */
#include "fake_main_window.h"

#include <exception>

#include "rtl/text.h"

namespace forms_test {

// Names used in the log entries, as in "text Latitude"; a value outside the five cases gives "?".
const char* fieldName(forms::MainField field)
{
    switch (field) {
    case forms::MainField::Latitude: return "Latitude";
    case forms::MainField::Longitude: return "Longitude";
    case forms::MainField::Radius: return "Radius";
    case forms::MainField::TrackfileDir: return "TrackfileDir";
    case forms::MainField::TrackFileName: return "TrackFileName";
    }
    return "?";
}

namespace {

// The coordinate fields hold Windows-1252; the tests write them in UTF-8.
bool isCoordinate(forms::MainField field)
{
    return field == forms::MainField::Latitude || field == forms::MainField::Longitude;
}

}  // namespace

std::string FakeMainWindow::fieldText(forms::MainField field) const
{
    const auto found = texts.find(field);
    // find rather than operator[], so reading a field never set gives an empty text and adds no
    // map entry.
    const std::string text = found == texts.end() ? std::string() : found->second;
    // Tests write UTF-8, but the logic gets Windows-1252 for the coordinate fields.
    return isCoordinate(field) ? rtl::utf8ToCp1252(text) : text;
}

std::string FakeMainWindow::shownText(forms::MainField field) const
{
    const auto found = texts.find(field);
    // Unlike fieldText, no conversion: this is the stored UTF-8.
    return found == texts.end() ? std::string() : found->second;
}

void FakeMainWindow::setFieldText(forms::MainField field, std::string_view text)
{
    // Stored as UTF-8 so that shownText and the tests compare what the user reads.
    texts[field] = isCoordinate(field) ? rtl::cp1252ToUtf8(text) : std::string(text);
    log.push_back(std::string("text ") + fieldName(field));
}

void FakeMainWindow::setCoordinateMasks(std::string_view latitude, std::string_view longitude)
{
    latitudeMask = rtl::cp1252ToUtf8(latitude);
    longitudeMask = rtl::cp1252ToUtf8(longitude);
    log.push_back("masks");
}

void FakeMainWindow::setFormatIndex(std::int32_t index)
{
    format = index;
    log.push_back("format " + std::to_string(index));
}

void FakeMainWindow::setRadius(std::int32_t metres)
{
    radiusValue = metres;
    log.push_back("radius");
}

void FakeMainWindow::setAutoLoadTicked(bool tick)
{
    ticked = tick;
    log.push_back("tick");
}

forms::MessageAnswer answeredMessage(std::vector<ShownMessage>& shown, std::deque<forms::MessageAnswer>& answers,
                                     forms::MessageKind kind, std::string_view text)
{
    shown.push_back({kind, std::string(text)});
    // Only a Confirmation takes an answer from the queue; any other kind gives Ok.
    if (kind != forms::MessageKind::Confirmation)
        return forms::MessageAnswer::Ok;
    if (answers.empty())
        return forms::MessageAnswer::No;
    const forms::MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::string currentExceptionText()
{
    try {
        // Rethrows the exception being handled so its type can be matched; one not derived from
        // std::exception gives a fixed text.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "(no text)";
    }
}

forms::MessageAnswer FakeMainWindow::showMessage(forms::MessageKind kind, std::string_view text)
{
    return answeredMessage(shown, confirmationAnswers, kind, text);
}

void FakeMainWindow::reportCurrentException()
{
    reports.push_back(currentExceptionText());
}

bool FakeMainWindow::askForDirectory(std::int32_t filterIndex, std::string& directory)
{
    // Records the directory passed in before it is overwritten, so tests see where the chooser
    // started.
    directoryRequests.push_back({filterIndex, directory});
    // Cancel leaves `directory` as it was.
    if (!chosenDirectory)
        return false;
    directory = *chosenDirectory;
    return true;
}

}  // namespace forms_test
