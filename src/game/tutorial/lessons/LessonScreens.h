#pragma once

namespace qv {

void RegisterLessonScreens();

}  // namespace qv
