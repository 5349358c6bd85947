// The fifteen curve slots of a plug. Most plugs of a site hold no curve, and
// fifteen empty lists would take more memory than the plug's whole record in
// the file, so the slots take memory only once a curve goes into one: until
// then every slot reads as an empty list. Access that may change a slot (the
// non-const subscript and iteration) makes the slots; reading never does.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "grph_mes.h"
#include "measure_kind.h"

namespace quillet::model {

class CurveSlots {
public:
    using Slot = std::vector<CGrphMes>;

    CurveSlots() = default;
    CurveSlots(const CurveSlots &other);
    CurveSlots &operator=(const CurveSlots &other);
    CurveSlots(CurveSlots &&) noexcept = default;
    CurveSlots &operator=(CurveSlots &&) noexcept = default;
    ~CurveSlots() = default;

    static constexpr std::size_t size() { return kCurveSlotCount; }
    Slot &operator[](std::size_t slot) { return made()[slot]; }
    const Slot &operator[](std::size_t slot) const { return shown()[slot]; }
    Slot *begin() { return made().data(); }
    Slot *end() { return made().data() + size(); }
    const Slot *begin() const { return shown().data(); }
    const Slot *end() const { return shown().data() + size(); }

    // True when no slot holds a curve.
    bool empty() const;
    // Every slot empty, and the memory of the slots given back.
    void clear() { slots_.reset(); }

    // Slots compare by their curves: no slots equal fifteen empty ones.
    friend bool operator==(const CurveSlots &a, const CurveSlots &b);

private:
    using Slots = std::array<Slot, kCurveSlotCount>;
    Slots &made();
    const Slots &shown() const;

    std::unique_ptr<Slots> slots_;
};

}  // namespace quillet::model
