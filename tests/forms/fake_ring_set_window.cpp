/*
 * Implements the fake Ring Set window. The controls' texts, item indexes and ticks live in maps
 * that tests read and fill, and type copies a whole RingSetChoices into them. setTicked keeps each
 * radio pair exclusive. wakeFromWork counts the work's wakes under a mutex so that another thread
 * can signal. settle, on the test's thread, waits for new wakes and passes each to the logic's
 * workChange, as an event loop would. Boxes and choosers answer from the queued or chosen values.
 */
#include "fake_ring_set_window.h"

#include <gtest/gtest.h>

#include <chrono>

namespace forms_test {

namespace {

// The other button of a radio pair, or none.
std::optional<forms::RingSetControl> partner(forms::RingSetControl control)
{
    using C = forms::RingSetControl;
    switch (control) {
    case C::CentreOfMainWindow: return C::CentreFromFile;
    case C::CentreFromFile: return C::CentreOfMainWindow;
    case C::RingsByCount: return C::RingsByList;
    case C::RingsByList: return C::RingsByCount;
    default: return std::nullopt;
    }
}

}  // namespace

void FakeRingSetWindow::type(const forms::RingSetChoices& choices)
{
    using C = Control;
    // Goes through setTicked so that the other button of the pair is unticked.
    setTicked(choices.centreFromFile ? C::CentreFromFile : C::CentreOfMainWindow, true);
    setTicked(choices.ringsByList ? C::RingsByList : C::RingsByCount, true);
    texts[C::CentreFile] = choices.centreFile;
    texts[C::Interval] = choices.interval;
    texts[C::Radii] = choices.radii;
    texts[C::Directory] = choices.directory;
    texts[C::FileName] = choices.fileName;
    texts[C::RingCount] = choices.ringCount;
    texts[C::Points] = choices.points;
    texts[C::Radials] = choices.radials;
    // The Unit item is the unit's position in ring::lengthUnits(), found by subtracting the
    // table's start from the pointer lengthUnitNamed returns.
    items[C::Unit] = static_cast<int>(ring::lengthUnitNamed(choices.unit) - ring::lengthUnits().data());
    items[C::Format] = static_cast<int>(choices.format);
    ticks[C::OneFileEach] = choices.oneFileEach;
    ticks[C::AutoLoad] = choices.autoLoad;
}

std::string FakeRingSetWindow::text(Control control) const
{
    const auto found = texts.find(control);
    return found == texts.end() ? std::string() : found->second;
}

int FakeRingSetWindow::item(Control control) const
{
    const auto found = items.find(control);
    // A control never set reads as -1, no item chosen.
    return found == items.end() ? -1 : found->second;
}

bool FakeRingSetWindow::ticked(Control control) const
{
    const auto found = ticks.find(control);
    // A control never set reads as unticked.
    return found != ticks.end() && found->second;
}

void FakeRingSetWindow::setTicked(Control control, bool tick)
{
    ticks[control] = tick;
    // Only ticking clears the partner; unticking one button leaves the other as it was.
    if (const auto other = partner(control); other && tick)
        ticks[*other] = false;
}

void FakeRingSetWindow::showPreview(const forms::PreviewDrawing& drawing)
{
    preview = drawing;
    ++previewsShown;
}

void FakeRingSetWindow::wakeFromWork()
{
    {
        // The count changes under the lock, and the notify comes after the lock is released.
        const std::lock_guard lock(wakeMutex_);
        ++wakes_;
    }
    wakeSignal_.notify_all();
}

void FakeRingSetWindow::settle(forms::RingSetLogic& logic, const std::function<bool()>& until)
{
    using namespace std::chrono_literals;
    // One deadline covers the whole settle, not each wake.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (logic.working()) {
        {
            std::unique_lock lock(wakeMutex_);
            // The predicate compares counts, so a wake that came before the wait is not lost and a
            // spurious wakeup is ignored. On timeout the test fails and settle returns.
            if (!wakeSignal_.wait_until(lock, deadline, [this] { return wakes_ > wakesTaken_; })) {
                ADD_FAILURE() << "Create's work has not ended within a minute";
                return;
            }
            // Takes all pending wakes at once: three wakes since the last take lead to one
            // workChange.
            wakesTaken_ = wakes_;
        }
        // Called with the lock released, so the work can signal again while the logic handles this
        // change.
        logic.workChange();
        // `until` is checked only after a wake; otherwise the loop ends once the logic stops
        // working.
        if (until && until())
            return;
    }
}

forms::MessageAnswer FakeRingSetWindow::showMessage(forms::MessageKind kind, std::string_view text)
{
    return answeredMessage(shown, confirmationAnswers, kind, text);
}

void FakeRingSetWindow::reportCurrentException()
{
    reports.push_back(currentExceptionText());
}

bool FakeRingSetWindow::askForDirectory(std::int32_t filterIndex, std::string& directory)
{
    directoryFilters.push_back(filterIndex);
    if (!chosenDirectory)
        return false;
    directory = *chosenDirectory;
    return true;
}

bool FakeRingSetWindow::askForCentreFile(std::string& path)
{
    // Cancel leaves `path` as it was.
    if (!chosenCentreFile)
        return false;
    path = *chosenCentreFile;
    return true;
}

}  // namespace forms_test
