# A library of every source below `folder` except main.cpp. Its include path holds nothing but a link to that folder,
# so an include that points the wrong way does not compile.
function(quavelo_library name folder)
  cmake_parse_arguments(ARG "" PRECOMPILE "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})

  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/${ARG_PRECOMPILE})
endfunction()

# tools/<name> as the library <name> and the program quavelo-<name>. Further arguments are libraries that it needs.
function(quavelo_tool name)
  quavelo_library(${name} tools/${name} PRECOMPILE cmake/precompiled/Standard.h)
  target_link_libraries(${name} PUBLIC game nlohmann_json::nlohmann_json PkgConfig::Media PkgConfig::Network ${ARGN})
  add_executable(quavelo-${name} tools/${name}/main.cpp)
  target_link_libraries(quavelo-${name} PRIVATE ${name} CLI11::CLI11)
endfunction()

# For libraries whose files register themselves: nothing refers to those files, so the linker would leave them out.
function(quavelo_link_whole)
  foreach(name ${ARGN})
    target_link_options(${name} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
  endforeach()
endfunction()
