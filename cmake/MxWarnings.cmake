# One set of build options for every target of this project (mx_build_options): the language
# standard, the warnings, warnings as errors when MX_WERROR is on (our own checks: the test
# command and CI turn it on; a user's or a packager's build never fails on a compiler's warning),
# and, for the programs' own code below src/, the Qt strictness defines (mx_qt_strictness: no
# implicit conversion between 8-bit text and QString, where a student's name or a path could be
# misread). mx_apply_build_options(), called at the end of the top-level CMakeLists.txt, links
# them into every target defined in this tree, so no new target can miss them. Tests and
# benchmarks, which compare with plain ASCII literals, leave the defines out.
option(MX_WERROR "Treat compiler warnings as errors (the test command and CI turn it on)" OFF)

add_library(mx_build_options INTERFACE)
target_compile_features(mx_build_options INTERFACE cxx_std_20)
target_compile_options(mx_build_options INTERFACE
  -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
  $<$<BOOL:${MX_WERROR}>:-Werror>)
# GCC 12 at -O3 (Release) reports a false -Wrestrict inside std::string wherever a text literal
# is added to a temporary string ("a" + std::string(...), GCC bug 105329). Off for that compiler
# and that configuration only; the sanitizer build still catches a real overlapping copy.
target_compile_options(mx_build_options INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<CONFIG:Release>>:-Wno-restrict>)
add_library(mx_qt_strictness INTERFACE)
target_compile_definitions(mx_qt_strictness INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

function(mx_apply_build_options dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      target_link_libraries(${target} PRIVATE mx_build_options)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${dir})
      if(relative MATCHES "^src(/|$)")
        target_link_libraries(${target} PRIVATE mx_qt_strictness)
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    mx_apply_build_options(${subdir})
  endforeach()
endfunction()

# mx_core_library(NAME dir SOURCES ... DEPENDS ...): one static library per core folder.
function(mx_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
endfunction()

# Test targets are named test_<folder> (GoogleTest) and test_ui_<name> (Qt Test).

# mx_test(NAME SOURCES ... DEPENDS ...): a GoogleTest executable registered with CTest.
function(mx_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} mx_os_for_tests GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE MX_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  # Discover at test time, so that building never runs a test binary.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "MX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# mx_qt_test(NAME SOURCES ... DEPENDS ...): a Qt Test executable for windows and Qt services,
# run on the offscreen platform.
function(mx_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} mx_os_for_tests Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# mx_bench(NAME SOURCES ... DEPENDS ...): a Google Benchmark executable (not a test).
function(mx_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} mx_os_for_tests benchmark::benchmark
                                        benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE MX_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# mx_fuzz(NAME SOURCES ... DEPENDS ...): a libFuzzer target.
function(mx_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
