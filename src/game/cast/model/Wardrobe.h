#pragma once

#include <string_view>

#include "engine/render/Mesh.h"
#include "game/cast/CastBook.h"
#include "game/cast/model/Detail.h"

namespace qv::cast {

/// The pieces that every face is built with, beside those that it names.
inline constexpr std::string_view kShutEye = "eye_shut";
inline constexpr std::string_view kRightGlint = "glint_right";
inline constexpr std::string_view kLeftGlint = "glint_left";

/// A piece with all those that it includes, bound to the book's joints. It is empty when the book lacks it.
Mesh BuildPiece(const CastBook& book, std::string_view name, Detail detail);
/// The head with its features. An unknown expression is the book's first.
Mesh BuildFace(const CastBook& book, std::string_view face, std::string_view expression, bool blinks, Detail detail);

/// The same from the packed book, built once and shared.
MeshPtr PieceMesh(std::string_view name, Detail detail);
MeshPtr FaceMesh(std::string_view face, std::string_view expression, bool blinks, Detail detail);

}  // namespace qv::cast
