# hall_library(NAME SOURCES ... DEPS ...): a static library of one folder of src/.
function(hall_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC hall_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# hall_test(NAME SOURCES ... DEPS ...): one GoogleTest executable, each test its own ctest entry.
function(hall_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE hall_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Lists inside PROPERTIES are flattened by gtest_discover_tests: escape their separators.
  string(REPLACE ";" "\\;" labels "${ARG_LABELS}")
  set(environment "HALL_ASSET_DIR=${CMAKE_SOURCE_DIR}/assets\\;SDL_AUDIODRIVER=dummy\\;SDL_VIDEODRIVER=dummy")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}" ENVIRONMENT "${environment}")
endfunction()
