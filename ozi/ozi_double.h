// A stand-in for OziExplorer's API library in tests: OziExplorer found or
// not, double-clicks delivered through the callback that was registered, and
// every call recorded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ozi/DS04API.h"

namespace ozi {

class OziApiDouble final : public ozi::OziApi {
public:
    struct LoadCall {
        std::int32_t trackNumber = 0;
        std::string path;
        bool operator==(const LoadCall&) const = default;
    };

    explicit OziApiDouble(bool found = true) : found_(found) {}

    // What oziLoadTRKfile answers from now on (0: loaded).
    void setLoadResult(std::int32_t result) { loadResult_ = result; }

    // Delivers one map event the way the library does: to the callback
    // registered with oziMapDblClickON, if any. Returns whether it was
    // delivered.
    bool deliver(const ozi::MapDblClickArgs& args) const;
    bool doubleClick(double latitude, double longitude) const;

    std::int32_t oziFindOzi() override;
    void oziMapDblClickON(ozi::MapDblClickProc callback) override;
    std::int32_t oziLoadTRKfile(std::int32_t trackNumber, const std::string& path) override;
    void oziCloseApi() override;

    // The operations called, by name, in order ("oziFindOzi", ...).
    const std::vector<std::string>& calls() const { return calls_; }
    const std::vector<LoadCall>& loadCalls() const { return loadCalls_; }
    ozi::MapDblClickProc registeredCallback() const { return callback_; }

private:
    bool found_;
    std::int32_t loadResult_ = 0;
    ozi::MapDblClickProc callback_ = nullptr;
    std::vector<std::string> calls_;
    std::vector<LoadCall> loadCalls_;
};

}  // namespace ozi
