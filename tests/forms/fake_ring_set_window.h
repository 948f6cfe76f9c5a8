// A Ring Set window for the logic's tests: it keeps what the logic sets,
// gives back what a test typed, answers boxes and the choosers as told, and
// records the boxes, the focus moves, the last preview and its note, and the
// progress; the wakes of Create's work are taken as a window's event loop
// takes them (settle).
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fake_main_window.h"
#include "forms/ring_set_choices.h"
#include "forms/ring_set_logic.h"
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
    std::map<Control, int> items;
    std::map<Control, bool> ticks;
    std::map<Control, bool> enabled;
    std::string centreText;
    int width = 200;
    int height = 200;
    std::optional<forms::PreviewDrawing> preview;
    int previewsShown = 0;
    std::string previewNote;
    // Each setProgress: rings done, and of all.
    std::vector<std::pair<std::size_t, std::size_t>> progress;

    std::deque<forms::MessageAnswer> confirmationAnswers;  // No once they run out
    std::optional<std::string> chosenDirectory;            // Accept with it, or Cancel
    std::optional<std::string> chosenCentreFile;
    std::vector<std::int32_t> directoryFilters;             // of each askForDirectory
    std::vector<ShownMessage> shown;
    std::vector<std::string> reports;
    std::vector<Control> focusMoves;
    int closeRequests = 0;

    std::string text(Control control) const override;
    void setText(Control control, std::string_view text) override { texts[control] = std::string(text); }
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
    void setPreviewNote(std::string_view text) override { previewNote = std::string(text); }
    void setProgress(std::size_t done, std::size_t all) override { progress.emplace_back(done, all); }
    void wakeFromWork() override;
    forms::MessageAnswer showMessage(forms::MessageKind kind, std::string_view text) override;
    void reportCurrentException() override;
    bool askForDirectory(std::int32_t filterIndex, std::string& directory) override;
    bool askForCentreFile(std::string& path) override;
    void closeWindow() override { ++closeRequests; }

    // Sets every control to `choices`, as a user would set each; the logic
    // is not told (call its ValuesChange).
    void type(const forms::RingSetChoices& choices);

    // Takes the wakes of Create's work as they come, calling the logic's
    // workChange on this thread, until the work has ended or `until` holds
    // after a wake (at most a minute: a test fails past it).
    void settle(forms::RingSetLogic& logic, const std::function<bool()>& until = {});
    // The wakes taken so far.
    int wakesTaken() const { return wakesTaken_; }

private:
    std::mutex wakeMutex_;
    std::condition_variable wakeSignal_;
    int wakes_ = 0;       // under wakeMutex_
    int wakesTaken_ = 0;  // this thread's
};

}  // namespace forms_test
