# The kinds of target in this project. Each function takes: name SOURCES file... LINKS library...

set(LERNWERK_PROGRAM_DIR "${PROJECT_BINARY_DIR}/bin" CACHE PATH "Where the seven programs are put")

macro(lernwerk_executable name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
endmacro()

function(lernwerk_library name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
endfunction()

# One of the seven programs.
function(lernwerk_program name)
    lernwerk_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE platform_launcher)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${LERNWERK_PROGRAM_DIR}")
endfunction()

function(lernwerk_test name)
    lernwerk_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE test_support GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# A benchmark that defines no main() of its own gets the usual one.
function(lernwerk_benchmark name)
    lernwerk_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE test_support benchmark::benchmark_main)
endfunction()

# The libraries that a fuzzer names, and only those, report their coverage to it.
function(lernwerk_fuzzer name)
    lernwerk_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE test_support)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    foreach(target ${name} ${arg_LINKS})
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endforeach()
endfunction()
