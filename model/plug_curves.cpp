/*
 * Builds a plug's curves. SweepGrid turns the standard's sweep segments into a frequency for each
 * point. CurveDecoder rebuilds a measured curve from delta-coded section records: start with the
 * first record, proceed with each continuation, then finish, which resamples it onto the grid and
 * files it in its slot. addDerivedCurves computes further kinds from the measured ELFEXT, NEXT and
 * attenuation, and addLimitCurves puts the standard's limit at the front of each filled slot.
 * Decoded and derived points both give way to the tester's worst cases at the same frequency.
 */
#include "plug_curves.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "pair_names.h"
#include "plug_curve_math.h"
#include "quillet_strings.h"
#include "tester_reads.h"

namespace quillet::model {
namespace {

// The first record spends six bytes before its steps: byte 0 packs kind, side and pair, byte 1 is
// the verdict, bytes 2 and 3 the first value; bytes 4 and 5 are not read here.
constexpr std::size_t kSectionBody = 405;  // bytes after the common section header
// Every derived curve is given this verdict code.
constexpr std::int32_t kDerivedVerdict = 3;

const std::vector<CGrphMes> &slotOf(const CPrise &plug, int kind, Side side) {
    // A static empty vector lets a missing slot read as having no curves while the returned
    // reference stays valid.
    static const std::vector<CGrphMes> none;
    const auto *curves = plug.curvesOf(kind, side);
    return curves ? *curves : none;
}

bool hasCurves(const CPrise &plug, int kind, Side side) { return !slotOf(plug, kind, side).empty(); }

// Value i of the slot's curve of a pair code; 0 when missing or short.
double valueAt(const std::vector<CGrphMes> &slot, int code, int i) {
    // Only measured curves count: a limit curve, with limitFlag set, is skipped even at the slot's
    // front. The first curve with the code wins.
    for (const CGrphMes &curve : slot) {
        if (curve.limitFlag == 0 && curve.pairCode == code)
            return i < curve.values.GetSize() ? curve.values.GetAt(i) : 0.0;
    }
    return 0.0;
}

curves::PairValues attenuationAt(const CPrise &plug, int i) {
    // Attenuation comes from the tester side only, for pair codes 0 to 3.
    const auto &slot = slotOf(plug, kind::kAttenuation, Side::Tester);
    return {valueAt(slot, 0, i), valueAt(slot, 1, i), valueAt(slot, 2, i), valueAt(slot, 3, i)};
}

curves::CombinationValues combinationsAt(const CPrise &plug, int kind, Side side, int i) {
    const auto &slot = slotOf(plug, kind, side);
    curves::CombinationValues out{};
    for (int k = 0; k < 6; ++k) out[static_cast<std::size_t>(k)] = valueAt(slot, k, i);
    return out;
}

Side otherSide(Side side) { return side == Side::Tester ? Side::Remote : Side::Tester; }

// The tester's worst cases replace the curve point at their frequency.
void applyWorstCases(const CPrise &plug, const CurveContext &context, int kind, Side side, int code,
                     float mhz, double &value) {
    // Both entries are tried in turn, so when A and B fall on the same frequency and code, B's
    // value is the one kept.
    for (WorstEntry entry : {WorstEntry::A, WorstEntry::B}) {
        const auto worst = plug.worstCase(kind, side, entry);
        if (!worst || worst->pairCode != code) continue;
        // kHzOfIndex is used instead of kHz so that a worst-case index outside the grid still
        // gives a frequency, one that then matches no point.
        const auto entryMHz = static_cast<float>(context.grid.kHzOfIndex(worst->sweepIndex) / 1000.0);
        if (entryMHz == mhz) value = worst->valueDb();
    }
}

using DerivedValues = std::function<std::vector<double>(int sweepIndex)>;

// Derived curves of one kind and side, one per code, from values computed
// at every sweep point.
void buildDerived(CPrise &plug, const CurveContext &context, int kind, Side side, const std::vector<int> &codes,
                  const DerivedValues &valuesAt) {
    std::vector<CGrphMes> made(codes.size());
    for (std::size_t j = 0; j < codes.size(); ++j) {
        made[j].kind = kind;
        made[j].side = static_cast<std::int32_t>(side);
        made[j].pairCode = static_cast<std::uint8_t>(codes[j]);
        made[j].verdictCode = kDerivedVerdict;
        made[j].title = plugCurveTitle(context, kind, side, codes[j]);
    }
    // valuesAt must give at least one value per code, as values[j] is read for each of them.
    for (int i = 0; i < context.grid.size(); ++i) {
        const std::vector<double> values = valuesAt(i);
        const float mhz = context.grid.mhz(i);
        for (std::size_t j = 0; j < codes.size(); ++j) {
            double value = values[j];
            applyWorstCases(plug, context, kind, side, codes[j], mhz, value);
            made[j].frequencies.Add(mhz);
            made[j].values.Add(static_cast<float>(value));
        }
    }
    if (made.empty()) return;  // no slots for a plug without curves
    // The derived curves go after the curves already in the slot.
    auto *slot = plug.curvesOfSlot(curveSlot(kind, side));
    for (CGrphMes &curve : made) slot->push_back(std::move(curve));
}

template <std::size_t N>
std::vector<double> asVector(const std::array<double, N> &values) {
    return std::vector<double>(values.begin(), values.end());
}

// Combination codes 0 to 5, reverse codes 6 to 11 and pair codes 0 to 3 number the derived curves
// in their slots.
const std::vector<int> kCombinationCodes{0, 1, 2, 3, 4, 5};
const std::vector<int> kReverseCodes{6, 7, 8, 9, 10, 11};
const std::vector<int> kPairCodes{0, 1, 2, 3};

void addReverseElfext(CPrise &plug, const CurveContext &context) {
    for (Side side : {Side::Tester, Side::Remote}) {
        // Both ends' ELFEXT are needed: the other end's as the source, this
        // end's for the curves to stand beside.
        if (!hasCurves(plug, kind::kElfext, otherSide(side)) || !hasCurves(plug, kind::kElfext, side)) return;
        // The reverse curves of one side come from the other side's ELFEXT and are filed, as codes
        // 6 to 11, in this side's ELFEXT slot.
        buildDerived(plug, context, kind::kElfext, side, kReverseCodes, [&](int i) {
            return asVector(curves::reverseElfext(combinationsAt(plug, kind::kElfext, otherSide(side), i),
                                                  attenuationAt(plug, i)));
        });
    }
}

void addFromNext(CPrise &plug, const CurveContext &context, int kind, const std::vector<int> &codes,
                 const std::function<std::vector<double>(const curves::CombinationValues &,
                                                         const curves::PairValues &)> &derive) {
    for (Side side : {Side::Tester, Side::Remote}) {
        if (!hasCurves(plug, kind::kNext, side)) return;
        buildDerived(plug, context, kind, side, codes, [&](int i) {
            return derive(combinationsAt(plug, kind::kNext, side, i), attenuationAt(plug, i));
        });
    }
}

void addPowerSumElfext(CPrise &plug, const CurveContext &context) {
    if (!hasCurves(plug, kind::kElfext, Side::Tester) || !hasCurves(plug, kind::kElfext, Side::Remote)) return;
    for (Side side : {Side::Tester, Side::Remote}) {
        buildDerived(plug, context, kind::kPsElfext, side, kPairCodes, [&](int i) {
            const auto a = attenuationAt(plug, i);
            // The reverse values are computed again here rather than read from the curves
            // addReverseElfext stored.
            const auto reverse = curves::reverseElfext(combinationsAt(plug, kind::kElfext, otherSide(side), i), a);
            return asVector(curves::powerSumElfext(combinationsAt(plug, kind::kElfext, side, i), reverse));
        });
    }
}

}  // namespace

SweepGrid::SweepGrid(const CNorm &standard) {
    // At most four segments are copied; any further ones are ignored.
    for (std::size_t i = 0; i < standard.sweep.size() && i < 4; ++i)
        segments_[i] = {standard.sweep[i].start, standard.sweep[i].step, standard.sweep[i].lastIndex};
    const int n = standard.sweepPointCount();
    // A negative point count leaves an empty grid.
    kHz_.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) kHz_.push_back(TorvikSweepIdxToFrqKHz(segments_, i));
}

std::int32_t SweepGrid::kHz(int index) const {
    // Indexes outside the grid give 0, which append takes as the end of the sweep.
    return index >= 0 && index < size() ? kHz_[static_cast<std::size_t>(index)] : 0;
}

std::int32_t SweepGrid::kHzOfIndex(int index) const { return TorvikSweepIdxToFrqKHz(segments_, index); }

std::string plugCurveTitle(const CurveContext &context, int kind, Side side, int pairCode) {
    // A site named "Lab" and a pair named "P" give "Lab: :P" on the tester side and "Lab: :PR" on
    // the remote side.
    return context.siteName + ": " + ":" + pairNameOfCode(context.convention, kind, side, pairCode) +
           (side == Side::Remote ? "R" : "");
}

// The clamps, 0 to 399 first steps and 0 to 405 continuation steps, keep takeSteps inside a body
// of kSectionBody bytes.
CurveDecoder::CurveDecoder(const CurveContext &context, int firstCount, int stepCount)
    : context_(context),
      firstCount_(std::clamp(firstCount, 0, static_cast<int>(kSectionBody) - 6)),
      stepCount_(std::clamp(stepCount, 0, static_cast<int>(kSectionBody))) {}

void CurveDecoder::start(const SectionRecord &header) {
    // Any unfinished curve is dropped, so start with no finish in between loses the earlier one.
    discard();
    const std::uint8_t *body = header.body.raw;
    CGrphMes curve;
    // Byte 0x35 gives kind 1 from the top three bits, side 1 from bit 4 and pair code 5 from the
    // low four bits.
    curve.kind = body[0] >> 5;
    curve.side = (body[0] >> 4) & 1;
    curve.pairCode = body[0] & 0x0F;
    curve.verdictCode = body[1];
    curve.title = plugCurveTitle(context_, curve.kind, static_cast<Side>(curve.side), curve.pairCode);
    curve_ = std::move(curve);
    // One value per second point, rounded up: 201 points expect 101 values.
    remaining_ = (context_.grid.size() + 1) / 2;
    std::int16_t first = 0;
    // memcpy reads the unaligned value in the machine's byte order; it counts eighths, so 100
    // gives 12.5.
    std::memcpy(&first, body + 2, sizeof first);
    running_ = first / 8.0;
    append(running_);
    takeSteps(body + 6, firstCount_);
}

void CurveDecoder::proceed(const SectionRecord &continuation) {
    // A continuation with no started curve, or after finish or discard, is ignored.
    if (curve_) takeSteps(continuation.body.raw, stepCount_);
}

void CurveDecoder::append(double value) {
    // Values past the expected count are dropped silently, and a failure stays until discard.
    if (failed_ || remaining_ <= 0) return;
    // A received value stands on every second sweep point; one beyond the
    // sweep means the curve does not belong to this standard.
    if (context_.grid.kHz(static_cast<int>(2 * received_.size())) == 0) {
        failed_ = true;
        return;
    }
    received_.push_back(value);
    --remaining_;
}

void CurveDecoder::takeSteps(const std::uint8_t *steps, int count) {
    for (int i = 0; i < count && remaining_ > 0 && !failed_; ++i) {
        // Each step is a signed byte of eighths: 0xF8 is -8, lowering the running value by 1.0.
        running_ += static_cast<std::int8_t>(steps[i]) / 8.0;
        append(running_);
    }
}

bool CurveDecoder::finish(CPrise &plug) {
    if (!curve_) return false;
    // A failed or empty curve is discarded and nothing is filed.
    if (failed_ || received_.empty()) {
        discard();
        return false;
    }
    std::vector<double> grid;
    for (int i = 0; i < context_.grid.size(); ++i) grid.push_back(context_.grid.mhz(i));
    // The received values, one per second point, are resampled onto every point of the grid in
    // MHz.
    std::vector<double> values = curves::resampleOntoGrid(received_, grid);
    CGrphMes &curve = *curve_;
    const auto side = static_cast<Side>(curve.side);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float mhz = context_.grid.mhz(static_cast<int>(i));
        applyWorstCases(plug, context_, curve.kind, side, curve.pairCode, mhz, values[i]);
        curve.frequencies.Add(mhz);
        curve.values.Add(static_cast<float>(values[i]));
    }
    // The slot is looked up by the decoded kind and side, and discard then resets the decoder for
    // the next start.
    plug.curvesOfSlot(curveSlot(curve.kind, side))->push_back(std::move(curve));
    discard();
    return true;
}

void CurveDecoder::discard() {
    curve_.reset();
    received_.clear();
    remaining_ = 0;
    running_ = 0;
    failed_ = false;
}

void addDerivedCurves(CPrise &plug, const CurveContext &context) {
    // Reverse ELFEXT needs the ELFEXT of both ends; ACR, PSNEXT and PSACR come from each side's
    // NEXT with the tester's attenuation.
    addReverseElfext(plug, context);
    addFromNext(plug, context, kind::kAcr, kCombinationCodes,
                [](const curves::CombinationValues &next, const curves::PairValues &a) {
                    return asVector(curves::acr(next, a));
                });
    addFromNext(plug, context, kind::kPsNext, kPairCodes,
                [](const curves::CombinationValues &next, const curves::PairValues &) {
                    return asVector(curves::powerSumNext(next));
                });
    addPowerSumElfext(plug, context);
    addFromNext(plug, context, kind::kPsAcr, kPairCodes,
                [](const curves::CombinationValues &next, const curves::PairValues &a) {
                    return asVector(curves::powerSumAcr(curves::powerSumNext(next), a));
                });
}

std::optional<CGrphMes> limitCurveAt(const CNorm &standard, int kind, std::span<const float> frequencies) {
    const auto *records = standard.limitCurve(kind);
    // A limit needs at least two points.
    if (!records || records->size() < 2) return std::nullopt;  // the standard sets no limit for this kind
    const LimitCurve linkCurve = toLinkCurve(*records);
    CGrphMes limit;
    limit.kind = kind;
    limit.limitFlag = 1;
    limit.title = standard.displayName() + ":" + resourceString(ids::kLimit) + ": ";
    for (float mhz : frequencies) {
        // The MHz value is truncated to whole kHz: 1.5 MHz becomes 1500.
        const auto kHz = static_cast<std::int32_t>(static_cast<double>(mhz) * 1000.0);
        // Evaluation stops at the first frequency above the standard's maximum.
        if (kHz > static_cast<std::int64_t>(standard.maxFrequency)) break;
        std::int16_t auxiliary = 0;
        std::int32_t clamped = 0;
        const std::int32_t value = TorvikGetGabValAtFrq(kHz, &linkCurve, &auxiliary, &clamped);
        // A clamped point is skipped, not ended on, so later points are still tried; values are
        // eighths, divided by 8.
        if (clamped != 0) continue;  // beyond the limit curve's last point
        limit.frequencies.Add(mhz);
        limit.values.Add(static_cast<float>(value / 8.0));
    }
    return limit;
}

void addLimitCurves(CPrise &plug, const CurveContext &context) {
    if (!plug.hasAnyCurve()) return;  // no slots for a plug without curves
    for (int slot = 0; slot < kCurveSlotCount; ++slot) {
        auto *curves = plug.curvesOfSlot(slot);
        const auto use = slotUse(slot);
        if (!curves || curves->empty() || !use) continue;
        // The limit is taken at the frequencies of the slot's first curve, and one with no points
        // is not inserted.
        auto limit = limitCurveAt(context.standard, use->kind, curves->front().frequencies.values());
        if (limit && limit->values.GetSize() > 0) curves->insert(curves->begin(), std::move(*limit));
    }
}

}  // namespace quillet::model
