# Shared build settings and helpers for every folder.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

set(GAMES_OUTPUT_DIR ${CMAKE_BINARY_DIR}/games CACHE PATH "Where each program's folder is laid out")
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${CMAKE_BINARY_DIR}/generated/build_version.h @ONLY)

add_library(games_warnings INTERFACE)
target_compile_options(games_warnings INTERFACE -Wall -Wextra)
target_include_directories(games_warnings INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)

if(GAMES_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(GAMES_FUZZ)
  # Every library is instrumented for coverage; only the fuzz targets link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(GAMES_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # The test programs' main sets SDL's dummy drivers and Qt's offscreen platform itself.
  add_library(games_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/test_support/test_main.cpp)
  target_link_libraries(games_test_main PUBLIC GTest::gmock GTest::gtest)
  # Shared test helpers (temp_folder.h) are included as "temp_folder.h".
  target_include_directories(games_test_main PUBLIC ${CMAKE_CURRENT_LIST_DIR}/test_support)
endif()

# games_add_test(<name> LABEL <folder> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable; every test case becomes a CTest test labelled <folder>.
function(games_add_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT GAMES_TESTS)
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} games_test_main games_warnings)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT})
endfunction()

# games_add_program(<name> SOURCES <files...> LIBS <targets...>)
# The program lands in ${GAMES_OUTPUT_DIR}/<name>/, the folder its generated data goes into too.
function(games_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} games_warnings)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${GAMES_OUTPUT_DIR}/${name}
    BUILD_RPATH "$ORIGIN")
endfunction()

# games_add_fuzzer(<name> SOURCES <files...> LIBS <targets...>): built only with GAMES_FUZZ.
function(games_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT GAMES_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} games_warnings)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
endfunction()

# games_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(games_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT GAMES_BENCH)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark games_warnings)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()
