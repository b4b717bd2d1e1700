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

if(GAMES_THREADS)
  if(GAMES_SANITIZE OR GAMES_FUZZ)
    message(FATAL_ERROR "GAMES_THREADS (ThreadSanitizer) builds apart from GAMES_SANITIZE and GAMES_FUZZ")
  endif()
  # ThreadSanitizer; only the tests declared THREADS are built (target games_thread_tests) and run.
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  # Races, lock-order inversions and threads still running at exit fail a test; the
  # suppressions name only faults inside system libraries.
  set(GAMES_TSAN_OPTIONS
      "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp second_deadlock_stack=1 report_thread_leaks=1 exitcode=66")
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

# games_add_test(<name> LABEL <folder> [THREADS] SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable; every test case becomes a CTest test labelled <folder>. THREADS marks
# a program whose tests start threads: its tests also carry the label "threads", and they are the
# ones the ThreadSanitizer build (GAMES_THREADS) builds and runs.
function(games_add_test name)
  cmake_parse_arguments(ARG "THREADS" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT GAMES_TESTS)
    return()
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} games_test_main games_warnings)
  set(_properties LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT})
  if(ARG_THREADS)
    # A list cannot pass through the discovery's properties: a script run after the discovery
    # gives the discovered tests both labels.
    set(_labels ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
    file(WRITE ${_labels}
         "if(DEFINED ${name}_TESTS)\n"
         "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABEL};threads\")\n"
         "endif()\n")
    set_property(GLOBAL APPEND PROPERTY GAMES_THREAD_TESTS ${name})
  endif()
  if(GAMES_THREADS)
    if(NOT ARG_THREADS)
      set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
      return()
    endif()
    list(APPEND _properties ENVIRONMENT "${GAMES_TSAN_OPTIONS}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${_properties})
  if(ARG_THREADS)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_labels})
  endif()
endfunction()

# The target that builds every test program declared THREADS; called once every folder is added.
function(games_add_thread_tests_target)
  if(NOT GAMES_TESTS)
    return()
  endif()
  get_property(_tests GLOBAL PROPERTY GAMES_THREAD_TESTS)
  add_custom_target(games_thread_tests)
  if(_tests)
    add_dependencies(games_thread_tests ${_tests})
  endif()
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
