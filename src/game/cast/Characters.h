#pragma once

#include <string_view>

namespace qv {

class Node;

/// A character stands on its origin and faces +z, so a camera that looks along +z wants it turned by 180 degrees.
/// This is its height without a hat.
inline constexpr float kCharacterHeight = 1.8f;

/// Registers "Character/<characterID>" for every character. The root carries an Animator (resting, in the default
/// medley) and a CharacterOutfit; its child "ellipse" is the shadow.
void RegisterCharacterTemplates();

/// The character of a card, dressed for it.
Node* CreateCharacter(std::string_view idCard, Node* parent = nullptr);

}  // namespace qv
