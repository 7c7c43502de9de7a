# Warnings are errors in every target of this project.
add_compile_options(-Wall -Wextra -Werror)

# mx_core_library(NAME dir SOURCES ... DEPENDS ...): one static library per core folder.
function(mx_core_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
endfunction()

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
