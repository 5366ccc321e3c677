# hall_library(NAME SOURCES ... DEPS ...): a static library of one folder of src/.
function(hall_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC hall_options ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# The tests' own files are compiled without optimisation: most of a build's time was the optimiser going
# over the expanded assertion macros of the test files, which run once each. The code under test keeps the
# preset's flags (its libraries, and the programs the end-to-end tests start).
set(HALL_TEST_OPTIMIZATION "-O0" CACHE STRING "Optimisation flag of the test files' own objects (empty: the preset's)")
add_library(hall_test_options INTERFACE)
target_compile_options(hall_test_options INTERFACE ${HALL_TEST_OPTIMIZATION})

# hall_test(NAME SOURCES ... DEPS ... LABELS ...): one group of GoogleTest cases, each test its own ctest
# entry. The group is an OBJECT library named NAME (so a CMakeLists can still add definitions, libraries
# and dependencies to it); its objects go into one program per subsystem (tests_<subsystem>): eighty
# programs each carrying its own copy of the same static libraries filled most of a build folder.
# The program lists and runs only the group's own tests when given the group's source files (as a flag,
# and for the discovery's listing as a filter: see tests/support/TestMain.cpp).
function(hall_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  set(support_dir ${CMAKE_SOURCE_DIR}/tests/support/)
  set(own_sources)
  set(support_objects)
  foreach(source ${ARG_SOURCES})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE path)
    string(FIND "${path}" "${support_dir}" at)
    if(at EQUAL 0)
      # Fixtures shared by several groups are compiled once, or the program would hold them twice.
      hall_test_support_object(${path} object)
      list(APPEND support_objects ${object})
    else()
      list(APPEND own_sources ${path})
    endif()
  endforeach()
  add_library(${name} OBJECT ${own_sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PUBLIC hall_options ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_link_libraries(${name} PRIVATE hall_test_options)

  hall_test_program_name(program)
  if(NOT TARGET ${program})
    add_executable(${program} ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
    target_include_directories(${program} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${program} PRIVATE hall_options hall_test_options GTest::gtest GTest::gmock)
    set_property(GLOBAL APPEND PROPERTY HALL_TEST_PROGRAMS ${program})
  endif()
  target_link_libraries(${program} PRIVATE ${name})
  get_property(linked TARGET ${program} PROPERTY HALL_SUPPORT_OBJECTS)
  foreach(object ${support_objects})
    if(NOT object IN_LIST linked)
      target_link_libraries(${program} PRIVATE ${object})
      set_property(TARGET ${program} APPEND PROPERTY HALL_SUPPORT_OBJECTS ${object})
    endif()
  endforeach()

  # Lists inside PROPERTIES are flattened by gtest_discover_tests: escape their separators.
  string(REPLACE ";" "\\;" labels "${ARG_LABELS}")
  # The group's files as its target holds them at the end, with those a CMakeLists adds after this call.
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
  set(files "${folder}|$<JOIN:$<TARGET_PROPERTY:${name},SOURCES>,$<COMMA>>")
  set(environment "HALL_ASSET_DIR=${CMAKE_SOURCE_DIR}/assets\\;SDL_AUDIODRIVER=dummy\\;SDL_VIDEODRIVER=dummy")
  gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_LIST ${name}_TESTS
    TEST_FILTER hall_sources=${files} EXTRA_ARGS --hall_sources=${files}
    PROPERTIES LABELS "${labels}" ENVIRONMENT "${environment}")
endfunction()

# The program of the calling folder's subsystem: tests/platform/<component> each have their own, every
# other folder shares the program of its top folder (tests/games/poker -> tests_games).
function(hall_test_program_name out)
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY ${CMAKE_SOURCE_DIR}/tests OUTPUT_VARIABLE dir)
  string(REPLACE "/" ";" parts "${dir}")
  list(GET parts 0 top)
  if(top STREQUAL "platform")
    list(GET parts 1 component)
    set(top platform_${component})
  endif()
  set(${out} tests_${top} PARENT_SCOPE)
endfunction()

# One OBJECT library per source file of tests/support, shared by every program that needs it.
function(hall_test_support_object path out)
  cmake_path(GET path STEM stem)
  set(object hall_test_support_${stem})
  if(NOT TARGET ${object})
    add_library(${object} OBJECT ${path})
    target_include_directories(${object} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${object} PRIVATE hall_options hall_test_options hall_asio)
    if(COMMAND hall_link_allow_asio_fences)
      hall_link_allow_asio_fences(${object})
    endif()
  endif()
  set(${out} ${object} PARENT_SCOPE)
endfunction()
