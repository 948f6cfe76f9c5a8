// The list of temporaries: entries linked from one head, each published
// whole (its path written before it is marked live) so that a handler that
// interrupts at any moment reads either a complete path or none. Entries
// are never freed, only reused: a handler may be walking them.
#include "rtl/temporary_files.h"

#include <atomic>
#include <utility>
#include <vector>

#include "rtl/temporary_files_platform.h"

namespace rtl {

struct TemporaryEntry {
    std::atomic<bool> live{false};
    temporary_files::NativePath path;
    TemporaryEntry* next = nullptr;  // set before the entry is published, never changed
};

namespace {

std::atomic<TemporaryEntry*> listHead{nullptr};

// Entries not in use, for the next list(), with room for every entry, so
// that unlist() never allocates; only touched while termination is held.
struct SpareEntries {
    std::vector<TemporaryEntry*> entries;
    std::size_t inAll = 0;
};

SpareEntries& spareEntries()
{
    static SpareEntries spare;
    return spare;
}

}  // namespace

ListedTemporary::ListedTemporary(ListedTemporary&& other) noexcept : entry_(std::exchange(other.entry_, nullptr)) {}

ListedTemporary& ListedTemporary::operator=(ListedTemporary&& other) noexcept
{
    if (this != &other) {
        unlist();
        entry_ = std::exchange(other.entry_, nullptr);
    }
    return *this;
}

void ListedTemporary::list(const std::string& path)
{
    unlist();
    temporary_files::NativePath native = temporary_files::nativePath(path);
    const TerminationHeld held;
    SpareEntries& spare = spareEntries();
    TemporaryEntry* entry = nullptr;
    if (!spare.entries.empty()) {
        entry = spare.entries.back();
        spare.entries.pop_back();
    } else {
        spare.entries.reserve(spare.inAll + 1);
        ++spare.inAll;
        entry = new TemporaryEntry;
        entry->next = listHead.load(std::memory_order_relaxed);
        listHead.store(entry, std::memory_order_release);
    }
    entry->path = std::move(native);
    entry->live.store(true, std::memory_order_release);
    entry_ = entry;
}

void ListedTemporary::unlist() noexcept
{
    if (entry_ == nullptr)
        return;
    const TerminationHeld held;
    entry_->live.store(false, std::memory_order_release);
    spareEntries().entries.push_back(entry_);  // within the room reserved
    entry_ = nullptr;
}

void removeListedTemporaries() noexcept
{
    for (TemporaryEntry* entry = listHead.load(std::memory_order_acquire); entry != nullptr; entry = entry->next)
        if (entry->live.load(std::memory_order_acquire))
            temporary_files::removeNative(entry->path.c_str());
}

}  // namespace rtl
