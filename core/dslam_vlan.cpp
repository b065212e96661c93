// SPDX-FileCopyrightText: 2026 The vlan-tools developers
// SPDX-License-Identifier: MIT

#include "dslam_vlan.h"

#include "built_in_network.h"
#include "checked_arithmetic.h"
#include "conversions.h"
#include "notices.h"

namespace core {
namespace {

std::int16_t InnerOffsetFromText6(const FormFields& fields) {
    return RoundToInt16((CheckedDouble(LeadingNumber(fields.Read("Text6"))) - 127).Value());
}

// 48 ports to a slot, slots from 1; no check of the inner VLAN at all.
void Ports48(FormFields& fields, std::int16_t& innerOffset) {
    innerOffset = InnerOffsetFromText6(fields);
    const double slotIndex = TruncateTowardZero((CheckedDouble(innerOffset) / 48).Value());
    fields.Write("Text11", NumberText((CheckedDouble(slotIndex) + 1).Value()));
    fields.Write("Text13", Int16Text(NarrowToInt16(TruncatedRemainder(innerOffset, 48))));
}

// 24 ports to a slot, slots from 1 across both frames. Unlike the 24-port
// frame calculator the count does not restart at the second frame and
// ports 0 and slot 0 are shown as they come.
void Ports24(FormFields& fields, ShowNotice& notice, std::int16_t& innerOffset) {
    if (LeadingNumber(fields.Read("Text6")) == 0.0) {
        notice(kVerifyInputNotice);
        return;
    }
    if (StrictNumber(fields.Read("Text6")) >= 511) {
        notice(kSecondFrameNotice);
    }
    innerOffset = InnerOffsetFromText6(fields);
    const double slotIndex = TruncateTowardZero((CheckedDouble(innerOffset) / 24).Value());
    fields.Write("Text11", NumberText((CheckedDouble(slotIndex) + 1).Value()));
    fields.Write("Text13", Int16Text(NarrowToInt16(TruncatedRemainder(innerOffset, 24))));
}

std::int16_t PortOf(const Band& band, std::int16_t innerOffset) {
    switch (band.rule) {
    case PortRule::Mod48Less1: return CheckedSub16(NarrowToInt16(TruncatedRemainder(innerOffset, 48)), 1);
    case PortRule::Mod48: return NarrowToInt16(TruncatedRemainder(innerOffset, 48));
    case PortRule::Mod24Less1: return CheckedSub16(NarrowToInt16(TruncatedRemainder(innerOffset, 24)), 1);
    case PortRule::Mod24: return NarrowToInt16(TruncatedRemainder(innerOffset, 24));
    }
    return 0;
}

// Each DSLAM has its own bands of inner VLANs; those outside them are refused.
void Bands(const Network& network, const Dslam& dslam, FormFields& fields, ShowNotice& notice,
           std::int16_t& innerOffset) {
    innerOffset = InnerOffsetFromText6(fields);
    const Band* const band = network.FindBand(dslam, innerOffset);
    if (band == nullptr) {
        notice(kInvalidInnerVlanNotice);
        return;
    }
    fields.Write("Text11", Int16Text(band->slot));
    fields.Write("Text13", Int16Text(PortOf(*band, innerOffset)));
}

}  // namespace

void CalculateFromDslamVlan(const Network& network, FormFields& fields, ShowNotice& notice, std::int16_t& dslamVlan,
                            std::int16_t& innerOffset) {
    if (!network.Usable()) {
        notice(network.Refusal());
        return;
    }
    dslamVlan = RoundToInt16(LeadingNumber(fields.Read("Text1")));
    const Dslam* const dslam = network.Find(dslamVlan);
    if (dslam == nullptr) {
        notice(kInvalidDslamVlanNotice);
        return;
    }
    switch (dslam->layout) {
    case Layout::Ports48: Ports48(fields, innerOffset); break;
    case Layout::Ports24: Ports24(fields, notice, innerOffset); break;
    case Layout::Bands: Bands(network, *dslam, fields, notice, innerOffset); break;
    }
}

void CalculateFromDslamVlan(FormFields& fields, ShowNotice& notice, std::int16_t& dslamVlan,
                            std::int16_t& innerOffset) {
    CalculateFromDslamVlan(BuiltInNetwork(), fields, notice, dslamVlan, innerOffset);
}

}  // namespace core
