# Small helpers so every module, test suite and benchmark is declared in one line
# and picks up the .cpp files of its folder by itself.

set(BALLPUSH_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
    # GCC 12's optimiser reports impossible overlapping copies inside std::string concatenation
    # (a known false alarm of -Wrestrict at -O2 and above); the debug build keeps the check.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-restrict>)

# bp_library(NAME <target> [DIRS <dir>...] [DEPS <target>...] [PRIVATE_DEPS <target>...])
# A static library from every .cpp in the given folders (default: the current one).
function(bp_library)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${ARG_NAME} PRIVATE ${BALLPUSH_WARNINGS})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# bp_test(NAME <target> [DIRS <dir>...] [DEPS <target>...] [LABELS <label>...])
# A GoogleTest executable from every .cpp in the given folders (default: the current one),
# registered with CTest test by test. Tests run in their own folder under the build tree.
function(bp_test)
  cmake_parse_arguments(ARG "" "NAME" "DIRS;DEPS;LABELS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A suite whose folder holds no test yet is skipped rather than breaking the configure step.
    message(STATUS "bp_test: ${ARG_NAME} has no sources yet, skipped")
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${ARG_NAME} PRIVATE ${BALLPUSH_WARNINGS})
  target_compile_definitions(${ARG_NAME} PRIVATE
    BALLPUSH_SOURCE_DIR="${CMAKE_SOURCE_DIR}" BALLPUSH_BINARY_DIR="${CMAKE_BINARY_DIR}")
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# bp_bench(NAME <target> SOURCES <file>... [DEPS <target>...])
function(bp_bench)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_include_directories(${ARG_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench)
  target_compile_options(${ARG_NAME} PRIVATE ${BALLPUSH_WARNINGS})
  target_compile_definitions(${ARG_NAME} PRIVATE BALLPUSH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

# Adds every listed subfolder that has a CMakeLists.txt, in the order given.
function(bp_add_existing_subdirs)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
