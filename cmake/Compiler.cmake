if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "Quavelo builds with clang 19: use scripts/run or 'cmake --preset release'.")
endif()

# Leaving a member out of a designated initialiser is how records take their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# The standard library's own stable sort trips this warning.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold)
# Each segment starts on a page of its own. Packed tight, mold 1.10 may put a thread's variables just before the page
# that starts the writable part, and the loader then fails to protect it ("cannot apply additional memory protection").
add_link_options(LINKER:-z,separate-loadable-segments)

find_program(CCACHE ccache)
if(CCACHE)
  # Both settings let ccache keep what is compiled with a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

option(QUAVELO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(QUAVELO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
