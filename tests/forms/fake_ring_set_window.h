// A Ring Set window for the logic's tests: it keeps what the logic sets,
// gives back what a test typed, answers boxes and the choosers as told, and
// records the boxes, the focus moves and the last preview.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fake_main_window.h"
#include "forms/ring_set_choices.h"
#include "forms/ring_set_view.h"

namespace forms_test {

inline void PrintTo(const ShownMessage& message, std::ostream* out)
{
    *out << static_cast<int>(message.kind) << " \"" << message.text << "\"";
}

class FakeRingSetWindow final : public forms::RingSetView {
public:
    using Control = forms::RingSetControl;

    std::map<Control, std::string> texts;
    std::map<Control, std::int32_t> numbers;
    std::map<Control, int> items;
    std::map<Control, bool> ticks;
    std::map<Control, bool> enabled;
    std::string centreText;
    int width = 200;
    int height = 200;
    std::optional<forms::PreviewDrawing> preview;
    int previewsShown = 0;

    std::deque<forms::MessageAnswer> confirmationAnswers;  // No once they run out
    std::optional<std::string> chosenDirectory;            // Accept with it, or Cancel
    std::optional<std::string> chosenCentreFile;
    std::vector<ShownMessage> shown;
    std::vector<std::string> reports;
    std::vector<Control> focusMoves;
    int closeRequests = 0;

    std::string text(Control control) const override;
    void setText(Control control, std::string_view text) override { texts[control] = std::string(text); }
    std::int32_t number(Control control) const override;
    void setNumber(Control control, std::int32_t value) override { numbers[control] = value; }
    int item(Control control) const override;
    void setItem(Control control, int index) override { items[control] = index; }
    bool ticked(Control control) const override;
    void setTicked(Control control, bool tick) override;
    void setEnabled(Control control, bool on) override { enabled[control] = on; }
    void focus(Control control) override { focusMoves.push_back(control); }
    void setCentreText(std::string_view text) override { centreText = std::string(text); }
    int previewWidth() const override { return width; }
    int previewHeight() const override { return height; }
    void showPreview(const forms::PreviewDrawing& drawing) override;
    forms::MessageAnswer showMessage(forms::MessageKind kind, std::string_view text) override;
    void reportCurrentException() override;
    bool askForDirectory(std::int32_t filterIndex, std::string& directory) override;
    bool askForCentreFile(std::string& path) override;
    void closeWindow() override { ++closeRequests; }

    // Sets every control to `choices`, as a user would set each; the logic
    // is not told (call its ValuesChange).
    void type(const forms::RingSetChoices& choices);
};

}  // namespace forms_test
