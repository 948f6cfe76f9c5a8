// The floating-point control state of the calling thread: the x87 control
// word (precision, rounding, exception masks; the 80-bit arithmetic of the
// solver depends on its 64-bit precision) and, on x86-64, the SSE control and
// status register MXCSR (the doubles' rounding and masks). A foreign library
// may change either: Delphi-built ones load 0x1332 (53-bit precision, three
// exceptions unmasked), others 0x027F (53-bit precision); and a thread may
// start with another state than the one that started it (a Windows thread
// starts with the system's default, 53-bit precision on x86-64).
#pragma once

#include <cstdint>

namespace rtl {

struct FloatingPointState {
    std::uint16_t x87ControlWord = 0;
    // Its control bits (rounding, masks, flush to zero), without the six
    // exception flags, which record what happened rather than rule what
    // happens. 0 and untouched on 32-bit x86, whose build uses no SSE.
    std::uint32_t mxcsr = 0;

    bool operator==(const FloatingPointState&) const = default;
};

#if defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__))

inline constexpr std::uint32_t MxcsrExceptionFlags = 0x3F;

inline FloatingPointState currentFloatingPointState() noexcept
{
    FloatingPointState state;
    __asm__ volatile("fnstcw %0" : "=m"(state.x87ControlWord));
#if defined(__x86_64__)
    __asm__ volatile("stmxcsr %0" : "=m"(state.mxcsr));
    state.mxcsr &= ~MxcsrExceptionFlags;
#endif
    return state;
}

// Puts `state` in force. The x87 exception flags are cleared first: a flag
// left set by the other code under an unmasked exception would otherwise
// trap at our next x87 instruction. MXCSR's flags are cleared with them.
inline void setFloatingPointState(const FloatingPointState& state) noexcept
{
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(state.x87ControlWord));
#if defined(__x86_64__)
    __asm__ volatile("ldmxcsr %0" : : "m"(state.mxcsr));
#endif
}

#else
#error "The floating-point state is read and set on x86 only"
#endif

// Keeps the state found at construction and puts it back at destruction:
// around every call into a foreign library.
class FloatingPointStateKeeper {
public:
    FloatingPointStateKeeper() noexcept : saved_(currentFloatingPointState()) {}
    ~FloatingPointStateKeeper() { setFloatingPointState(saved_); }
    FloatingPointStateKeeper(const FloatingPointStateKeeper&) = delete;
    FloatingPointStateKeeper& operator=(const FloatingPointStateKeeper&) = delete;

private:
    FloatingPointState saved_;
};

}  // namespace rtl
