# The readers are compiled once more into the fuzzer, with its coverage counters; the rest comes from the libraries.
# Only the sanitizer build has it, so that the release build's compile commands name each reader once, for clang-tidy.
if(NOT QUAVELO_SANITIZE)
  return()
endif()
file(GLOB_RECURSE readers CONFIGURE_DEPENDS src/engine/core/*.cpp src/game/data/chart/*.cpp src/game/data/clock/*.cpp
     src/game/data/remote/*.cpp src/game/data/save/*.cpp src/platform/remote/*.cpp)
add_executable(quavelo-fuzz EXCLUDE_FROM_ALL tools/fuzz/main.cpp ${readers})
target_link_libraries(quavelo-fuzz PRIVATE game nlohmann_json::nlohmann_json PkgConfig::Media PkgConfig::Network)
target_precompile_headers(quavelo-fuzz PRIVATE cmake/precompiled/Standard.h)
target_compile_options(quavelo-fuzz PRIVATE -fsanitize=fuzzer)
target_link_options(quavelo-fuzz PRIVATE -fsanitize=fuzzer)
add_dependencies(quavelo-fuzz content)
