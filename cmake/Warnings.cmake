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
endif()
