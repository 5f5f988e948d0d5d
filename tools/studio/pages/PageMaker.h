#pragma once

#include "studio/Studio.h"

namespace qv::studio {

/// Ships the game's own pages, such as its privacy page: installed with the game, and on the site that its host serves.
void MakePages(Plan& plan);

}  // namespace qv::studio
