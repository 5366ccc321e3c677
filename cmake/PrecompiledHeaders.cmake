# Precompiled headers, with Clang only. Most of a batch's front end was reading the same system headers
# again (the standard library, nlohmann-json, fmt; gtest and gmock in the tests): Clang reads a
# precompiled header lazily, so every target of a kind shares one, built once per preset. GCC's own
# format loads whole and gained a few percent at most, so a GCC build reads the headers as before.
#
# Only headers whose meaning no definition of ours changes go in: a header the targets see under other
# macros (asio, SDL) would be compiled once with the wrong ones. The files still include what they use;
# a build with HALL_PRECOMPILED_HEADERS=OFF (or with GCC) is what checks that.
option(HALL_PRECOMPILED_HEADERS "Share precompiled system headers between the targets (Clang)" ON)

set(hall_pch_headers
  <algorithm> <array> <atomic> <cctype> <charconv> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib>
  <cstring> <deque> <filesystem> <fstream> <functional> <iostream> <limits> <map> <memory> <mutex> <numeric>
  <optional> <random> <set> <span> <sstream> <stdexcept> <string> <string_view> <system_error> <thread>
  <tuple> <type_traits> <unordered_map> <unordered_set> <utility> <variant> <vector>
  <fmt/format.h> <nlohmann/json.hpp>)

set(HALL_PCH OFF)
if(HALL_PRECOMPILED_HEADERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(HALL_PCH ON)
  # One for the code under test (the preset's optimisation) and one for the tests' own files, compiled
  # without: a precompiled header holds only under the flags it was made with.
  add_library(hall_pch_code OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
  target_link_libraries(hall_pch_code PRIVATE hall_options fmt::fmt nlohmann_json::nlohmann_json)
  target_precompile_headers(hall_pch_code PRIVATE ${hall_pch_headers})
  if(HALL_BUILD_TESTS)
    add_library(hall_pch_test OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
    target_link_libraries(hall_pch_test PRIVATE hall_options hall_test_options fmt::fmt
      nlohmann_json::nlohmann_json GTest::gtest GTest::gmock)
    target_precompile_headers(hall_pch_test PRIVATE ${hall_pch_headers} <gtest/gtest.h> <gmock/gmock.h>)
  endif()
endif()

# Called once every folder has been read: each C++ target built with the project's options takes the
# precompiled header of its kind. The fuzz targets are built with other flags and keep none.
function(hall_pch_apply)
  if(NOT HALL_PCH)
    return()
  endif()
  set(queue ${CMAKE_SOURCE_DIR})
  while(queue)
    list(POP_FRONT queue dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND queue ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      if(target MATCHES "^hall_pch_" OR dir MATCHES "/fuzz$")
        continue()
      endif()
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        continue()
      endif()
      get_target_property(links ${target} LINK_LIBRARIES)
      if(NOT links OR NOT "hall_options" IN_LIST links)
        continue()
      endif()
      if("hall_test_options" IN_LIST links)
        if(TARGET hall_pch_test)
          target_precompile_headers(${target} REUSE_FROM hall_pch_test)
        endif()
      else()
        target_precompile_headers(${target} REUSE_FROM hall_pch_code)
      endif()
    endforeach()
  endwhile()
endfunction()
