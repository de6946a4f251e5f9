# How a layer and a program are declared. Sources are found by folder.

file(CONFIGURE OUTPUT empty.cpp CONTENT "")

# Every target compiles with the same flags, so that one precompiled header serves them all.
function(tavo_precompiled_header name)
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/core.h> ${ARGN})
endfunction()

function(tavo_sources target)
  cmake_parse_arguments(ARG "" "EXCEPT;PCH;KEEP" "FOLDERS;FILES;USES" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
  if(ARG_FOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${ARG_FOLDERS})
  endif()
  if(ARG_KEEP)
    set(kept ${sources})
    list(FILTER kept INCLUDE REGEX "${ARG_KEEP}")
  endif()
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "^(${ARG_EXCEPT})")
  endif()
  if(NOT ARG_PCH)
    set(ARG_PCH tavo_pch)
  endif()
  list(APPEND sources ${kept})
  list(REMOVE_DUPLICATES sources)
  target_sources(${target} PRIVATE ${sources} ${ARG_FILES})
  target_link_libraries(${target} PUBLIC ${ARG_USES})
  target_precompile_headers(${target} REUSE_FROM ${ARG_PCH})
endfunction()

# tavo_library(NAME FOLDERS folder... [EXCEPT regex [KEEP regex]] USES target...)
function(tavo_library name)
  add_library(${name} STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
  tavo_sources(${name} ${ARGN})
endfunction()

# tavo_program(NAME FILES file... | FOLDERS folder... USES target...)
function(tavo_program name)
  add_executable(${name})
  tavo_sources(${name} ${ARGN})
endfunction()

# Adds to a test program one generated source for each header of messages.
function(tavo_message_catalog target)
  set(script ${PROJECT_SOURCE_DIR}/cmake/message_catalog.cmake)
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/protocolcommon/protocol/*.h)
  foreach(header ${headers})
    cmake_path(GET header STEM name)
    set(source ${PROJECT_BINARY_DIR}/message_catalog/${name}.cpp)
    add_custom_command(OUTPUT ${source} DEPENDS ${header} ${script}
      COMMAND ${CMAKE_COMMAND} -DHEADER=${header} -DOUTPUT=${source} -P ${script})
    target_sources(${target} PRIVATE ${source})
  endforeach()
endfunction()
