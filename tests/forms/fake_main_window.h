// A main window for the logic's tests: it keeps what the logic sets, gives
// back what a test typed, answers boxes and the directory chooser as told,
// and records, in order, everything the logic did to it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/main_window_view.h"

namespace forms_test {

struct ShownMessage {
    forms::MessageKind kind = forms::MessageKind::Information;
    std::string text;  // UTF-8
    bool operator==(const ShownMessage&) const = default;
};

// A box shown by a fake window: recorded in `shown`, a Confirmation answered
// by the next of `answers` (No once they run out), any other box Ok.
forms::MessageAnswer answeredMessage(std::vector<ShownMessage>& shown, std::deque<forms::MessageAnswer>& answers,
                                     forms::MessageKind kind, std::string_view text);
// The text of the exception being handled now; called inside a catch block.
std::string currentExceptionText();

class FakeMainWindow final : public forms::MainWindowView {
public:
    // The window as designed: format 1, radius 0, empty edits, unticked, the
    // coordinate fields with no text the logic set. Texts and masks are kept
    // as the user reads them (UTF-8); the coordinate fields and the masks
    // cross the view in Windows-1252, as the masked fields hold them.
    std::map<forms::MainField, std::string> texts;
    std::string latitudeMask;
    std::string longitudeMask;
    std::int32_t format = 1;
    std::int32_t radiusValue = 0;
    bool ticked = false;

    // Answers to Confirmation boxes, in order; No once they run out.
    std::deque<forms::MessageAnswer> confirmationAnswers;
    // The directory chooser's Accept with this directory, or Cancel.
    std::optional<std::string> chosenDirectory;

    std::vector<ShownMessage> shown;
    std::vector<std::string> reports;          // texts of the reported exceptions
    std::vector<forms::MainField> focusMoves;
    std::vector<std::string> log;              // "masks", "text Latitude", ...
    struct DirectoryRequest {
        std::int32_t filterIndex = 0;
        std::string directory;
        bool operator==(const DirectoryRequest&) const = default;
    };
    std::vector<DirectoryRequest> directoryRequests;
    int helpShown = 0;
    std::vector<forms::RingSetStart> ringSetsShown;
    int printerSetupShown = 0;
    int closeRequests = 0;

    std::string fieldText(forms::MainField field) const override;
    // A field's text as the user reads it (UTF-8).
    std::string shownText(forms::MainField field) const;
    void setFieldText(forms::MainField field, std::string_view text) override;
    void setCoordinateMasks(std::string_view latitude, std::string_view longitude) override;
    std::int32_t formatIndex() const override { return format; }
    void setFormatIndex(std::int32_t index) override;
    std::int32_t radius() const override { return radiusValue; }
    void setRadius(std::int32_t metres) override;
    bool autoLoadTicked() const override { return ticked; }
    void setAutoLoadTicked(bool tick) override;
    void focusField(forms::MainField field) override { focusMoves.push_back(field); }
    forms::MessageAnswer showMessage(forms::MessageKind kind, std::string_view text) override;
    void reportCurrentException() override;
    bool askForDirectory(std::int32_t filterIndex, std::string& directory) override;
    void showHelpWindow() override { ++helpShown; }
    void showRingSetWindow(const forms::RingSetStart& start) override { ringSetsShown.push_back(start); }
    void showPrinterSetup() override { ++printerSetupShown; }
    void closeWindow() override { ++closeRequests; }
};

const char* fieldName(forms::MainField field);

}  // namespace forms_test
