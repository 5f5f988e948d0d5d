#pragma once

namespace qv::cast {

/// Every model is built twice from the same shapes: cheaply for a stage full of dancers, finely for one seen close.
enum class Detail { Stage, CloseUp };

}  // namespace qv::cast
