#pragma once

#include <string>
#include <string_view>

namespace qv {

class Node;

/// A node with a camera of its own, which sees only that layer and frames a character standing on the node's origin.
/// From a greater `distance`, a group fits.
Node* CreateBooth(std::string name, Node* parent, int layer, float distance = 5);

/// The card's character in a booth, on its layer, facing its camera and dancing the medley with no trail.
Node* CreateDancer(std::string_view idCard, Node& booth, std::string_view medley);

/// The dancer who presents the subscription.
inline constexpr auto kSubscriptionCard = "Ovy_25_SR1";

}  // namespace qv
