#pragma once

namespace qv {

/// The grades, from worst to best.
enum class TrackComboIndex { Miss, Bad, Cool, Great, Perfect };

constexpr bool AddsToCombo(TrackComboIndex grade) { return grade > TrackComboIndex::Cool; }

}  // namespace qv
