# Common compile options for every target of the project.
add_library(hall_options INTERFACE)
target_compile_options(hall_options INTERFACE -Wall -Wextra -Wpedantic)
if(HALL_WERROR)
  target_compile_options(hall_options INTERFACE -Werror)
endif()
target_compile_definitions(hall_options INTERFACE MSGPACK_NO_BOOST ASIO_STANDALONE
  HALL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
if(HALL_SANITIZE)
  target_compile_options(hall_options INTERFACE -fsanitize=${HALL_SANITIZE} -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(hall_options INTERFACE -fsanitize=${HALL_SANITIZE})
  # A program built with the address and undefined-behaviour checks carries millions of pointers to its
  # checks' data; as a position-independent program it relocates them all at each start, which was nearly
  # half of a test's time (a test is a program started for that one test). Fixed addresses need none.
  if(HALL_SANITIZE MATCHES "address")
    target_link_options(hall_options INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
  endif()
endif()
# With GCC, debug information stays in one .dwo file per object instead of being copied into every program
# that links the object: the test programs share the libraries, so this is most of a build folder's disk.
# Clang (the presets' compiler) writes less of it: its normal build folder is about as big without.
# Not for a sanitizer build: GCC's sanitizers symbolize with their own reader, which does not open .dwo
# files, and their reports would name functions without files and lines (the address sanitizer's preset
# builds with Clang now, whose llvm-symbolizer reads the same line tables). A sanitizer build keeps its
# debug information in the objects and programs instead, the line tables alone (the presets' -g1),
# compressed (gdb, addr2line and the sanitizers read them as they are).
set(hall_split_dwarf_default ON)
if(HALL_SANITIZE)
  set(hall_split_dwarf_default OFF)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-gz HALL_HAS_GZ)
  if(HALL_HAS_GZ)
    target_compile_options(hall_options INTERFACE -gz)
    target_link_options(hall_options INTERFACE -gz)
  endif()
endif()
option(HALL_SPLIT_DWARF "Keep debug information in .dwo files beside the objects" ${hall_split_dwarf_default})
if(HALL_SPLIT_DWARF AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(hall_options INTERFACE -gsplit-dwarf)
  # What stays in a program (the line tables and the index of names) is still most of its size: gold
  # turns the name tables into one small index (what gdb reads fastest) and the linker writes the rest
  # compressed, which gdb and the sanitizers' symbolizer read as they are. Gold reads only version 4
  # skeleton units.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=gold;-Wl,--gdb-index" HALL_HAS_GOLD_GDB_INDEX)
  if(HALL_HAS_GOLD_GDB_INDEX)
    target_compile_options(hall_options INTERFACE -gdwarf-4)
    target_link_options(hall_options INTERFACE -fuse-ld=gold -Wl,--gdb-index)
  endif()
  target_link_options(hall_options INTERFACE -Wl,--compress-debug-sections=zlib)
endif()
# In a batch a test's fixture from an anonymous namespace sits in an included file, which GCC reports as
# if a header's type used one; each file's anonymous namespace is still its own in a build of single files.
if(HALL_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(hall_options INTERFACE -Wno-subobject-linkage)
endif()
