/*
 * Keeps the slots behind one pointer that stays null until a slot may change; copies copy the
 * slots deeply and keep a null as null, and const reads go through shown(), which never allocates.
 */
#include "curve_slots.h"

#include <algorithm>

namespace quillet::model {
namespace {

// One shared array of empty slots that const reads of unmade slots refer to.
const std::array<CurveSlots::Slot, kCurveSlotCount> &noSlots() {
    static const std::array<CurveSlots::Slot, kCurveSlotCount> none;
    return none;
}

}  // namespace

CurveSlots::CurveSlots(const CurveSlots &other)
    : slots_(other.slots_ ? std::make_unique<Slots>(*other.slots_) : nullptr) {}

CurveSlots &CurveSlots::operator=(const CurveSlots &other) {
    if (this != &other) slots_ = other.slots_ ? std::make_unique<Slots>(*other.slots_) : nullptr;
    return *this;
}

CurveSlots::Slots &CurveSlots::made() {
    if (!slots_) slots_ = std::make_unique<Slots>();
    return *slots_;
}

const CurveSlots::Slots &CurveSlots::shown() const { return slots_ ? *slots_ : noSlots(); }

bool CurveSlots::empty() const {
    return std::all_of(begin(), end(), [](const Slot &slot) { return slot.empty(); });
}

bool operator==(const CurveSlots &a, const CurveSlots &b) { return a.shown() == b.shown(); }

}  // namespace quillet::model
