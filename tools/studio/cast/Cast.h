#pragma once

#include "studio/Studio.h"

namespace qv::studio {

inline constexpr const char* kCastBookJob = "cast/book";

/// Joins the files of content/cast into the book that the game loads.
void MakeCastBook(Plan& plan);
/// Photographs every card's dancer, as the sprites card_<id>, avatar_<id> and figure_<id>.
void MakeCardPictures(Plan& plan);

void CheckCast(const Folders& folders, Findings& findings);

void DrawCardSheets(const Folders& folders, const Path& folder);
void DrawDanceSheets(const Folders& folders, const Path& folder);

}  // namespace qv::studio
